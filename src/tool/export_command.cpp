#include "tool/export_command.h"

#include "sgf/sgf_commands.h"
#include "support/file_names.h"
#include "tool/exit_status.h"
#include "tool/output_paths.h"
#include "tool/record_input.h"
#include "tool/tool_messages.h"

int RunExport(const ConversionOptions& options, std::ostream& out, std::ostream& err) {
  const std::string output = options.outPath.value_or(WithExtension(options.input, ".sgf"));
  const bool toStandardOutput = output == "-";
  if (!toStandardOutput && IsSameFile(output, options.input)) {
    err << "kavo-tool export: " << ShownFileName(output)
        << " is the input file, which is never overwritten\n";
    return kFileFailure;
  }
  // Beside a record there is often the SGF file it was imported from: it is never replaced
  // unless asked.
  const bool mayReplace = options.outPath.has_value() || options.force;
  if (!toStandardOutput && !mayReplace && PathExists(output)) {
    err << "kavo-tool export: "
        << ExistingOutputText(output, "name it with -o or give --force to replace it") << '\n';
    return kFileFailure;
  }
  CClientDoc doc;
  // A record cut short is written as far as it goes, after its notice.
  if (const auto message = OpenInNewDocument(doc, options.input, options.size)) {
    err << "kavo-tool export: " << ShownFileName(options.input) << ": " << ReadFailureText(*message)
        << '\n';
    if (message->kind == MessageKind::FileError) {
      return kFileFailure;
    }
  }
  if (toStandardOutput) {
    out << ExportSgfText(doc);
    return 0;
  }
  if (const auto message = ExportSgfFile(doc, output, mayReplace)) {
    err << "kavo-tool export: " << ShownFileName(output) << ": " << WriteFailureText(*message)
        << '\n';
    return kFileFailure;
  }
  out << ShownFileName(output) << ": " << DescribeRecord(doc) << '\n';
  return 0;
}
