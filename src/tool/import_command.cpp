/*
 * Converts one SGF file to a record file by way of a document that is never shown. The output path
 * is settled and checked first, so a refused output costs no import. Then the file is read into
 * the document, its warnings go to err, and the document is saved. A warning does not change the
 * status; a failed read or save does.
 */
#include "tool/import_command.h"

#include <span>

#include "support/file_names.h"
#include "tool/exit_status.h"
#include "tool/output_paths.h"
#include "tool/record_input.h"
#include "tool/tool_messages.h"

int RunImport(const ConversionOptions& options, std::ostream& out, std::ostream& err) {
  const std::string output = options.outPath.value_or(WithExtension(options.input, ".kvo"));
  if (IsSameFile(output, options.input)) {
    err << "kavo-tool import: " << ShownFileName(output)
        << " is the input file, which is never overwritten\n";
    return kFileFailure;
  }
  // Naming the output with -o counts as consent to replace it, just as --force does. The same
  // answer is passed to the save below.
  const bool mayReplace = options.outPath.has_value() || options.force;
  if (!mayReplace && PathExists(output)) {
    err << "kavo-tool import: "
        << ExistingOutputText(output, "name it with -o or give --force to replace it") << '\n';
    return kFileFailure;
  }
  CClientDoc doc;
  const SgfImportResult imported = ImportFileIntoNewDocument(doc, options.input, options.size);
  if (imported.message) {
    err << "kavo-tool import: " << ShownFileName(options.input) << ": "
        << ReadFailureText(*imported.message) << '\n';
    return kFileFailure;
  }
  if (imported.hasSetupStones) {
    err << "kavo-tool import: " << SetupStonesWarning(options.input) << '\n';
  }
  // The setup stones have the warning above; the variations and the other games of the file
  // are named in the program's own words.
  const std::span<const UserMessage> notices(imported.notices);
  // The setup stones' notice must come first in the list. When hasSetupStones is set the list must
  // not be empty, as subspan(1) of an empty span is undefined.
  for (const UserMessage& notice : notices.subspan(imported.hasSetupStones ? 1 : 0)) {
    err << "kavo-tool import: warning: " << ShownFileName(options.input) << ": " << notice.text
        << '\n';
  }
  if (const auto message = doc.OnSaveDocument(output, mayReplace)) {
    err << "kavo-tool import: " << ShownFileName(output) << ": " << WriteFailureText(*message)
        << '\n';
    return kFileFailure;
  }
  out << ShownFileName(output) << ": " << DescribeRecord(doc) << '\n';
  return 0;
}
