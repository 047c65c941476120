#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "engine/engine_command.h"
#include "messages/version_text.h"
#include "tool/arrange_command.h"
#include "tool/exit_status.h"
#include "tool/export_command.h"
#include "tool/import_command.h"
#include "tool/play_actions.h"
#include "tool/play_command.h"
#include "tool/show_command.h"

namespace {

constexpr const char* kSgfBoardHelp =
    "Board lines: 19, 13 or 9 (default: the file's SZ when it is one of them, else 19)";

// The paragraph of play's help on play against the engine.
std::string EngineHelp() {
  const std::string variable = kEngineVariable;
  const std::string command(kDefaultEngineCommand);
  const std::string games(kGamesFolder);
  return "Play against a GTP engine: mode starts the engine and a second mode quits it. In\n"
         "between every click is one engine turn, run to its end: the click's stone goes to the\n"
         "engine as black, the engine is asked for white, and its move is placed when the\n"
         "three-colour rules allow it, else taken back and replaced by a stone of the program's\n"
         "own random choice (--seed N makes that choice repeatable). The engine is the command\n"
         "of --engine, else of the environment variable " +
         variable + ", else\n\"" + command + "\" (found on PATH or in " + games +
         ");\n"
         "the text is split into a program and its arguments as a shell splits words and quotes,\n"
         "and started without a shell. The engine's messages are messages of the report; its\n"
         "standard error goes to kavo-tool's. An engine still in play is quit at the end.\n"
         "Example: kavo-tool play --seed 1 mode 5,5 3,7\n";
}

std::string PlayFooter() {
  return R"(Actions, applied in order:
  X,Y          left click on column X, row Y (1-based; a point off the board is ignored)
  rclick:X,Y   right click on column X, row Y
  open:PATH    Open the record file PATH, on a board that holds it (an SGF file is imported
               into a new game)
  save:PATH    Save As PATH
  import:PATH  Import the SGF file PATH: its moves are added to the record when its board
               (SZ, 19 when it gives none) is the game's, else they start a new game on it
  export:PATH  Export the record as the SGF file PATH
  paste:PATH   Paste the SGF text in the file PATH, as if it were on the clipboard
)" + CommandHelp(2) +
         R"(The save question is never asked: new, open:, the board sizes and an import or paste of
a game of another board go on as if it were answered "no".
Example: kavo-tool play --open examples/opening.kvo end

)" + EngineHelp() +
         R"(
Text output: every message the actions showed, each on its own line (the file-not-found
message takes two); then the board, row 1 (top) first, one character per point from
column 1 on ('.' empty, 'X' black, 'O' white, '*' flower); then "status: " followed by
the status text (colour word, move number, '.', column and row label; empty at move 0), a
blank and the capture-mode text; last "moves: " followed by the move counter, '/' and the
number of record entries.

JSON output (--json): one object with the keys size, moveCount, record, board, colour,
colLabel, rowLabel, status, captureText, captureMode, modified, flowerConvertible,
flowerConvert and messages, and nothing else on standard output.

Exit status: 0 when every action was well formed (refused moves, failed file actions and the
engine's failures are messages, not errors); 2 for a malformed action or option, or a --open
record that cannot be opened.)";
}

constexpr const char* kImportFooter =
    R"(The moves of the SGF file's main line, imported into a new document as the program's
Import does, saved as a record file (".kvo"). The board decides the entries of the passes.
Without -o the record goes beside the input as NAME.kvo; the input is never overwritten.
A file with setup stones (AB/AW) gets a warning: a record of moves leaves them out.

Exit status: 0 when the record was written; 1 when the input cannot be read or holds no SGF
game, or the record cannot be written; 2 for a usage error.)";

constexpr const char* kExportFooter =
    R"(The record file opened in a new document and written as the program's SGF export writes
it: the header of the board, then every entry of the record. Without -o the file goes beside
the input as NAME.sgf; "-o -" writes it to standard output. The input is never overwritten.

Exit status: 0 when the SGF was written; 1 when the record cannot be opened or the SGF cannot
be written; 2 for a usage error.)";

constexpr const char* kArrangeFooter =
    R"(Each input, an SGF file or a folder searched recursively for *.sgf files (in any case), is
imported into a new document and arranged mechanically as a three-colour game: every move that
the three-colour rules forbid becomes a pass.

Outputs: with --out-dir each keeps its input's path relative to the folder given (a file given
by itself: its name), with the extension .kvo (.sgf with --sgf); with -o (one input file only)
that path; otherwise beside its input as NAME.kvo (NAME.arranged.sgf with --sgf). Folders are
made as needed. No input file is ever overwritten: a file whose output would be one fails.

On a terminal a progress bar shows on standard error while the files are worked on. Afterwards
standard error names, in the order of the inputs, every file that failed (it cannot be read,
holds no SGF game, or its output cannot be written) and every file whose setup stones (AB/AW)
are left out; standard output gets the summary: games arranged, moves, moves turned into
passes, files with setup stones left out, files failed, time. The outputs do not depend on -j.

Exit status: 0 when every file was arranged; 1 when a file failed; 2 for a usage error.)";

constexpr const char* kShowFooter =
    R"(A record file (.kvo) is opened in a new document; an SGF file (.sgf) is imported into a new
document. Then --arrange arranges the record, --manual-capture switches the capture mode once,
and the position steps forward --move K times from the start (default: to the end). The report
is the one of kavo-tool play: text, or one JSON object with --json.

Exit status: 0 when the file was read; 1 when it cannot be read or holds no SGF game (or no
record); 2 for a usage error.)";

// --size: 19, 13 or 9; 0 while not given.
void AddSizeOption(CLI::App* command, int& lines, const std::string& help) {
  command->add_option("--size", lines, help)->check(CLI::IsMember({19, 13, 9}));
}

// A subcommand that works on one input file.
CLI::App* AddFileCommand(CLI::App& app, const std::string& name, const std::string& description,
                         const std::string& footer, std::string& input,
                         const std::string& inputType) {
  CLI::App* command = app.add_subcommand(name, description);
  command->footer(footer);
  command->add_option("input", input, "The input file")->required()->type_name(inputType);
  return command;
}

std::optional<BoardSize> ChosenSize(int lines) {
  if (lines == 0) {
    return std::nullopt;
  }
  return static_cast<BoardSize>(lines);
}

struct PlayArguments {
  int lines = 9;
  PlayOptions options;
};

CLI::App* AddPlayCommand(CLI::App& app, PlayArguments& arguments) {
  CLI::App* play = app.add_subcommand("play", "Play a game by clicks and commands, then report it");
  play->footer(PlayFooter());
  AddSizeOption(play, arguments.lines, "Board lines at start (default 9)");
  play->add_option("--open", arguments.options.openPath,
                   "Open this record (or SGF file) before the actions")
      ->type_name("FILE.kvo");
  play->add_flag("--json", arguments.options.json, "Print one JSON object instead of text");
  play->add_option("--engine", arguments.options.engine,
                   "The GTP engine's command for mode (default: " + std::string(kEngineVariable) +
                       ", else GNU Go)")
      ->type_name("\"PROGRAM ARGS\"");
  play->add_option("--seed", arguments.options.seed,
                   "Seed of the program's own moves in place of illegal engine moves")
      ->type_name("N");
  play->add_option("actions", arguments.options.actions, "The actions, in order")
      ->type_name("ACTION");
  return play;
}

struct ConversionArguments {
  int lines = 0;
  ConversionOptions options;
};

// What sets import and export apart on the command line.
struct ConversionCommand {
  const char* name;
  const char* description;
  const char* footer;
  const char* inputType;
  const char* sizeHelp;
  const char* outputHelp;
  const char* outputType;
};

constexpr ConversionCommand kImportCommand{
    .name = "import",
    .description = "Import an SGF file and save it as a record",
    .footer = kImportFooter,
    .inputType = "FILE.sgf",
    .sizeHelp = kSgfBoardHelp,
    .outputHelp = "The record file to write",
    .outputType = "OUT.kvo",
};
constexpr ConversionCommand kExportCommand{
    .name = "export",
    .description = "Export a record as an SGF file",
    .footer = kExportFooter,
    .inputType = "FILE.kvo",
    .sizeHelp = "Board lines of the SGF: 19, 13 or 9 (default 19)",
    .outputHelp = "The SGF file to write, - for standard output",
    .outputType = "OUT.sgf",
};

CLI::App* AddConversionCommand(CLI::App& app, const ConversionCommand& kind,
                               ConversionArguments& arguments) {
  CLI::App* command = AddFileCommand(app, kind.name, kind.description, kind.footer,
                                     arguments.options.input, kind.inputType);
  AddSizeOption(command, arguments.lines, kind.sizeHelp);
  command->add_option("-o,--output", arguments.options.outPath, kind.outputHelp)
      ->type_name(kind.outputType);
  return command;
}

struct ArrangeArguments {
  int lines = 0;
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  ArrangeOptions options;
};

CLI::App* AddArrangeCommand(CLI::App& app, ArrangeArguments& arguments) {
  CLI::App* command =
      app.add_subcommand("arrange", "Arrange Go games from SGF files as three-colour records");
  command->footer(kArrangeFooter);
  command->add_option("inputs", arguments.options.inputs, "SGF files and folders")
      ->required()
      ->type_name("INPUT");
  AddSizeOption(command, arguments.lines, kSgfBoardHelp);
  CLI::Option* file =
      command->add_option("-o,--output", arguments.options.outputs.file, "The output of one input")
          ->type_name("OUT");
  command
      ->add_option("--out-dir", arguments.options.outputs.folder,
                   "The folder of the outputs, keeping the inputs' relative paths")
      ->type_name("DIR")
      ->excludes(file);
  command->add_flag("--sgf", arguments.options.outputs.sgf, "Write SGF instead of records");
  command
      ->add_option("-j,--jobs", arguments.jobs, "Files worked on at once (default: one per core)")
      ->check(CLI::PositiveNumber);
  return command;
}

struct ShowArguments {
  int lines = 0;
  ShowOptions options;
};

CLI::App* AddShowCommand(CLI::App& app, ShowArguments& arguments) {
  CLI::App* command = AddFileCommand(app, "show", "Show the position of a record or an SGF file",
                                     kShowFooter, arguments.options.input, "FILE.kvo|FILE.sgf");
  AddSizeOption(command, arguments.lines,
                "Board lines: 19, 13 or 9 (default: an SGF file's SZ when it is one of them, "
                "else 19)");
  command->add_option("--move", arguments.options.move, "Moves to step forward from the start")
      ->check(CLI::NonNegativeNumber)
      ->type_name("K");
  command->add_flag("--manual-capture", arguments.options.manualCapture,
                    "Switch the capture mode once before stepping");
  command->add_flag("--arrange", arguments.options.arrange, "Arrange the record first");
  command->add_flag("--json", arguments.options.json, "Print one JSON object instead of text");
  return command;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"kavo-tool: the command-line companion of Kavo (three-colour Go)", "kavo-tool"};
  app.set_version_flag("--version", VersionText("kavo-tool"), "Print the version and the licence");
  app.require_subcommand(1);
  PlayArguments play;
  ConversionArguments import;
  ConversionArguments exportArguments;
  ArrangeArguments arrange;
  ShowArguments show;
  const CLI::App* playCommand = AddPlayCommand(app, play);
  const CLI::App* importCommand = AddConversionCommand(app, kImportCommand, import);
  const CLI::App* exportCommand = AddConversionCommand(app, kExportCommand, exportArguments);
  const CLI::App* arrangeCommand = AddArrangeCommand(app, arrange);
  const CLI::App* showCommand = AddShowCommand(app, show);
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
  if (*importCommand) {
    import.options.size = ChosenSize(import.lines);
    return RunImport(import.options, std::cout, std::cerr);
  }
  if (*exportCommand) {
    exportArguments.options.size = ChosenSize(exportArguments.lines);
    return RunExport(exportArguments.options, std::cout, std::cerr);
  }
  if (*arrangeCommand) {
    arrange.options.size = ChosenSize(arrange.lines);
    arrange.options.jobs = arrange.jobs;
    arrange.options.progress = ::isatty(STDERR_FILENO) == 1;
    return RunArrange(arrange.options, std::cout, std::cerr);
  }
  if (*showCommand) {
    show.options.size = ChosenSize(show.lines);
    return RunShow(show.options, std::cout, std::cerr);
  }
  return kUsageError;
}
