#include "tool/show_command.h"

#include <vector>

#include "script/game_json.h"
#include "support/file_names.h"
#include "tool/exit_status.h"
#include "tool/record_input.h"
#include "tool/show_picture.h"
#include "tool/tool_messages.h"

namespace {

std::optional<UserMessage> Load(CClientDoc& doc, const ShowOptions& options,
                                std::vector<UserMessage>& notices) {
  if (IsSgfPath(options.input)) {
    SgfImportResult imported = ImportFileIntoNewDocument(doc, options.input, options.size);
    notices = std::move(imported.notices);
    return imported.message;
  }
  return OpenInNewDocument(doc, options.input, options.size);
}

}  // namespace

int RunShow(const ShowOptions& options, std::ostream& out, std::ostream& err) {
  CClientDoc doc;
  std::vector<std::string> messages;
  std::vector<UserMessage> notices;
  // A record cut short is shown as far as it goes, its notice a message of the report, and so
  // is what an SGF import leaves out.
  if (const auto message = Load(doc, options, notices)) {
    if (message->kind == MessageKind::FileError) {
      err << "kavo-tool show: " << ShownFileName(options.input) << ": " << ReadFailureText(*message)
          << '\n';
      return kFileFailure;
    }
    messages.push_back(message->text);
  }
  for (const UserMessage& notice : notices) {
    messages.push_back(notice.text);
  }

  // The same handlers as the actions of `kavo-tool play`, so both report the same game alike.
  CClientPlay play(doc);
  play.m_showMessage = [&messages](const UserMessage& message) {
    messages.push_back(message.text);
  };
  if (options.arrange) {
    play.OnArrangeGoRecord();
  }
  if (options.manualCapture) {
    play.OnToggleCaptureMode();
  }
  if (options.move) {
    for (int64_t step = 0; step < *options.move && doc.CanStepForward(); ++step) {
      play.OnStepForward();
    }
  } else {
    play.OnRunToEnd();
  }

  out << GameReport(play, messages, options.json);
  if (options.pngPath || options.svgPath) {
    play.OnCommand(options.numbersCommand);
    return WriteShowPictures(play, options, err);
  }
  return 0;
}
