#include <CLI/CLI.hpp>
#include <iostream>

#include "tool/play_actions.h"
#include "tool/play_command.h"

namespace {

std::string PlayFooter() {
  return R"(Actions, applied in order:
  X,Y          left click on column X, row Y (1-based; a point off the board is ignored)
  rclick:X,Y   right click on column X, row Y
  open:PATH    Open the record file PATH
  save:PATH    Save As PATH
)" + CommandHelp(2) +
         R"(The save question is never asked: new and open: go on as if it were answered "no".
Example: kavo-tool play --open examples/opening.kvo end

Text output: every message the actions showed, each on its own line (the file-not-found
message takes two); then the board, row 1 (top) first, one character per point from
column 1 on ('.' empty, 'X' black, 'O' white, '*' flower); then "status: " followed by
the status text (colour word, move number, '.', column and row label; empty at move 0), a
blank and the capture-mode text; last "moves: " followed by the move counter, '/' and the
number of record entries.

JSON output (--json): one object with the keys size, moveCount, record, board, colour,
colLabel, rowLabel, status, captureText, captureMode, modified, flowerConvertible,
flowerConvert and messages, and nothing else on standard output.

Exit status: 0 when every action was well formed (refused moves and failed file actions are
messages, not errors); 2 for a malformed action or a --open record that cannot be opened.)";
}

struct PlayArguments {
  int lines = 9;
  PlayOptions options;
};

CLI::App* AddPlayCommand(CLI::App& app, PlayArguments& arguments) {
  CLI::App* play = app.add_subcommand("play", "Play a game by clicks and commands, then report it");
  play->footer(PlayFooter());
  play->add_option("--size", arguments.lines, "Board lines at start (default 9)")
      ->check(CLI::IsMember({19, 13, 9}));
  play->add_option("--open", arguments.options.openPath, "Open this record before the actions")
      ->type_name("FILE.kvo");
  play->add_flag("--json", arguments.options.json, "Print one JSON object instead of text");
  play->add_option("actions", arguments.options.actions, "The actions, in order")
      ->type_name("ACTION");
  return play;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"kavo-tool: the command-line companion of Kavo (three-colour Go)", "kavo-tool"};
  app.require_subcommand(1);
  PlayArguments play;
  const CLI::App* playCommand = AddPlayCommand(app, play);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help ends with status 0; every other complaint about the command line is a usage error.
    return app.exit(e) == 0 ? 0 : kUsageError;
  }
  if (*playCommand) {
    play.options.size = static_cast<BoardSize>(play.lines);
    return RunPlay(play.options, std::cout, std::cerr);
  }
  return kUsageError;
}
