#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <limits>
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
         "standard error goes to kavo-tool's. A reply that begins with \"?\" is the engine's\n"
         "error, shown with its text; a reply that answers no command is dropped and named on\n"
         "standard error. An engine that keeps a command waiting longer than --engine-timeout\n"
         "seconds (default 120), or writes more than 64 KB without a whole reply, counts as "
         "failed\n"
         "and is ended. An engine still in play is quit at the end; SIGINT and SIGTERM end it\n"
         "with the tool.\n"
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

save: and export: never replace a file that this run did not write, unless --force is given:
such an action is left out and named on standard error. The reason of a failed file action goes
to standard error too.

Exit status: 0 when every action was well formed (refused moves, failed file actions and the
engine's failures are messages, not errors); 1 when a save: or export: was left out because its
file exists, or standard output cannot be written; 2 for a malformed action or option, or a
--open record that cannot be opened.)";
}

constexpr const char* kImportFooter =
    R"(The moves of the SGF file's main line, imported into a new document as the program's
Import does, saved as a record file (".kvo"). The board decides the entries of the passes.
Without -o the record goes beside the input as NAME.kvo, but an existing NAME.kvo is kept
unless --force is given; a file named by -o is replaced. The input is never overwritten.
Only a regular file of at most 64 MB is read, and a game of more than 1,000,000 moves, more
than a record file holds, is refused. A file with setup stones (AB/AW) gets a warning: a record
of moves leaves them out.

Exit status: 0 when the record was written; 1 when the input cannot be read or holds no SGF
game, the record would be too long or cannot be written, or the output exists; 2 for a usage
error.)";

constexpr const char* kExportFooter =
    R"(The record file opened in a new document and written as the program's SGF export writes
it: the header of the board, then every entry of the record, a pass or any entry off the
board as the empty pass "[]". Without -o the file goes beside the input as NAME.sgf, but an
existing NAME.sgf (often the game the record was imported from) is kept unless --force is
given; a file named by -o is replaced; "-o -" writes to standard output. The input is never
overwritten.

Exit status: 0 when the SGF was written; 1 when the record cannot be opened, the SGF cannot be
written or the output exists; 2 for a usage error.)";

constexpr const char* kArrangeFooter =
    R"(Each input, an SGF file or a folder searched recursively for *.sgf files (in any case), is
imported into a new document and arranged mechanically as a three-colour game: every move that
the three-colour rules forbid becomes a pass.

Outputs: with --out-dir each keeps its input's path relative to the folder given (a file given
by itself: its name), with the extension .kvo (.sgf with --sgf); with -o (one input file only)
that path; otherwise beside its input as NAME.kvo (NAME.arranged.sgf with --sgf). Folders are
made as needed. No input file is ever overwritten: a file whose output would be one fails. An
output that exists already is kept, and its file fails, unless --force is given (the output
named by -o is replaced). Only regular files of at most 64 MB are read. A folder below the ones
given that cannot be listed is named and passed over; the rest are arranged. Each output gets
its name only once it is whole: a stopped run leaves no half-written file and no temporary one
(with --force, but for the instant in which a new output takes the place of an old one).

On a terminal a progress bar shows on standard error while the files are worked on. Afterwards
standard error names, in the order of the inputs, every file that failed (it cannot be read,
holds no SGF game, its record would be too long, or its output exists or cannot be written)
and every file whose setup stones (AB/AW) are left out; standard output gets the summary:
games arranged, moves, moves turned into passes, files with setup stones left out, files
failed, time. The outputs do not depend on -j. SIGINT or SIGTERM stop the run: the files in
hand are finished, no other is taken, and the summary so far names the files not arranged.

Exit status: 0 when every file was arranged; 1 when a file failed; 2 for a usage error; 130 or
143 when SIGINT or SIGTERM stopped the run.)";

constexpr const char* kShowFooter =
    R"(A record file (.kvo) is opened in a new document; an SGF file (.sgf, a regular file of at
most 64 MB) is imported into a new document. Then --arrange arranges the record,
--manual-capture switches the capture mode once, and the position steps forward --move K times
from the start (default: to the end). The report is the one of kavo-tool play: text, or one
JSON object with --json.

Exit status: 0 when the file was read; 1 when it cannot be read or holds no SGF game (or no
record); 2 for a usage error.)";

// Checks of option values whose complaints read as sentences: "--jobs: must be a whole
// number from 1 to 1024, not "0"".
CLI::Validator Check(std::function<bool(const std::string&)> accepts, std::string rule) {
  return CLI::Validator(
      [accepts = std::move(accepts), rule = std::move(rule)](std::string& input) -> std::string {
        return accepts(input) ? std::string() : "must be " + rule + ", not \"" + input + "\"";
      },
      "");
}

std::optional<long long> WholeNumber(const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end || text.empty()) {
    return std::nullopt;
  }
  return value;
}

CLI::Validator WholeNumberFrom(long long least, long long most) {
  return Check(
      [least, most](const std::string& text) {
        const std::optional<long long> value = WholeNumber(text);
        return value && *value >= least && *value <= most;
      },
      "a whole number from " + std::to_string(least) + " to " + std::to_string(most));
}

CLI::Validator NotEmpty() {
  return Check([](const std::string& text) { return !text.empty(); }, "a path that is not empty");
}

CLI::Validator PositiveSeconds() {
  return Check(
      [](const std::string& text) {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        return !text.empty() && end == text.c_str() + text.size() && value > 0 && value <= 1e9;
      },
      "a number of seconds above 0");
}

// --size: 19, 13 or 9; 0 while not given.
void AddSizeOption(CLI::App* command, int& lines, const std::string& help) {
  command->add_option("--size", lines, help)
      ->check(Check(
          [](const std::string& text) {
            const std::optional<long long> value = WholeNumber(text);
            return value && (*value == 19 || *value == 13 || *value == 9);
          },
          "19, 13 or 9"));
}

void AddForceFlag(CLI::App* command, bool& force, const std::string& help) {
  command->add_flag("--force", force, help);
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
      ->type_name("N")
      ->check(WholeNumberFrom(0, 4294967295LL));
  play->add_option("--engine-timeout", arguments.options.engineTimeout,
                   "Seconds to wait for each answer of the engine before it counts as failed "
                   "(default 120)")
      ->type_name("SECONDS")
      ->check(PositiveSeconds());
  AddForceFlag(play, arguments.options.force,
               "save: and export: may replace a file that this run did not write");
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
    .sizeHelp =
        "Board lines of the SGF: 19, 13 or 9 (default: the smallest that holds the "
        "record)",
    .outputHelp = "The SGF file to write, - for standard output",
    .outputType = "OUT.sgf",
};

CLI::App* AddConversionCommand(CLI::App& app, const ConversionCommand& kind,
                               ConversionArguments& arguments) {
  CLI::App* command = AddFileCommand(app, kind.name, kind.description, kind.footer,
                                     arguments.options.input, kind.inputType);
  AddSizeOption(command, arguments.lines, kind.sizeHelp);
  command->add_option("-o,--output", arguments.options.outPath, kind.outputHelp)
      ->type_name(kind.outputType)
      ->check(NotEmpty());
  AddForceFlag(command, arguments.options.force,
               "Replace an existing output beside the input (one named by -o is replaced)");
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
          ->type_name("OUT")
          ->check(NotEmpty());
  command
      ->add_option("--out-dir", arguments.options.outputs.folder,
                   "The folder of the outputs, keeping the inputs' relative paths")
      ->type_name("DIR")
      ->excludes(file)
      ->check(NotEmpty());
  command->add_flag("--sgf", arguments.options.outputs.sgf, "Write SGF instead of records");
  AddForceFlag(command, arguments.options.outputs.force,
               "Replace outputs that exist already (one named by -o is replaced)");
  command
      ->add_option("-j,--jobs", arguments.jobs, "Files worked on at once (default: one per core)")
      ->check(WholeNumberFrom(1, 1024));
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
                "else 19; for a record the smallest that holds it)");
  command->add_option("--move", arguments.options.move, "Moves to step forward from the start")
      ->check(WholeNumberFrom(0, std::numeric_limits<int64_t>::max()))
      ->type_name("K");
  command->add_flag("--manual-capture", arguments.options.manualCapture,
                    "Switch the capture mode once before stepping");
  command->add_flag("--arrange", arguments.options.arrange, "Arrange the record first");
  command->add_flag("--json", arguments.options.json, "Print one JSON object instead of text");
  return command;
}

}  // namespace

namespace {

// Standard output that could not take the report (a full disk, a closed pipe) fails the command.
int CheckedStandardOutput(int status) {
  std::cout.flush();
  const bool written = std::cout.good() && std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
  if (written) {
    return status;
  }
  const int error = errno;
  std::cerr << "kavo-tool: standard output cannot be written";
  if (error != 0) {
    std::cerr << ": " << std::strerror(error);
  }
  std::cerr << '\n';
  return status == 0 ? kFileFailure : status;
}

int Run(int argc, char** argv) {
  CLI::App app{"kavo-tool: the command-line companion of Kavo (three-colour Go)", "kavo-tool"};
  app.set_version_flag("--version", VersionText("kavo-tool"), "Print the version and the licence");
  app.require_subcommand(1);
  app.footer("Every command fails with status 1 when its standard output cannot be written.");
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

}  // namespace

int main(int argc, char** argv) {
  return CheckedStandardOutput(Run(argc, argv));
}
