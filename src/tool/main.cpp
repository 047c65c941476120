/*
 * Builds the command line of kavo-tool and hands the parsed command to its runner. The Add
 * functions register subcommands whose options are bound by reference to argument structs that Run
 * owns. Run parses once, converts the values that the parser does not store in their final form,
 * such as board lines, and calls the runner of the chosen subcommand. Validators made by Check
 * reject bad values during the parse, and the conversions after it rely on that. The resulting
 * status passes through CheckedStandardOutput last, because only a flush shows whether the report
 * was really written.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <thread>

#include "engine/engine_command.h"
#include "messages/version_text.h"
#include "play/command_ids.h"
#include "script/action_words.h"
#include "tool/arrange_command.h"
#include "tool/exit_status.h"
#include "tool/export_command.h"
#include "tool/help_texts.h"
#include "tool/import_command.h"
#include "tool/match_command.h"
#include "tool/play_command.h"
#include "tool/show_command.h"

namespace {

// Checks of option values whose complaints read as sentences: "--jobs: must be a whole
// number from 1 to 1024, not "0"".
CLI::Validator Check(std::function<bool(const std::string&)> accepts, std::string rule) {
  // CLI11 takes an empty string from the function as acceptance and other text as the complaint.
  // The lambda owns the predicate and the rule, since the validator outlives this call. The empty
  // description adds nothing to the option's help line.
  return CLI::Validator(
      [accepts = std::move(accepts), rule = std::move(rule)](std::string& input) -> std::string {
        return accepts(input) ? std::string() : "must be " + rule + ", not \"" + input + "\"";
      },
      "");
}

// Reads a decimal number only when it fills the whole text. "12" gives 12, while "12x" stops
// before the end, "+5" and " 5" do not start as a number for from_chars, and a value too large for
// long long sets ec. All of these give nullopt, as does an empty text.
std::optional<long long> WholeNumber(const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end || text.empty()) {
    return std::nullopt;
  }
  return value;
}

// Both bounds are included. Text that is no number fails with the same sentence as a number out of
// range, so from 1 to 1024 both "x" and "1025" are answered alike.
CLI::Validator WholeNumberFrom(long long least, long long most) {
  return Check(
      [least, most](const std::string& text) {
        const std::optional<long long> value = WholeNumber(text);
        return value && *value >= least && *value <= most;
      },
      "a whole number from " + std::to_string(least) + " to " + std::to_string(most));
}

// An empty argument would still give a value to the optional behind an option such as --output,
// and so count as a named output. The check stops it during the parse.
CLI::Validator NotEmpty() {
  return Check([](const std::string& text) { return !text.empty(); }, "a path that is not empty");
}

CLI::Validator PositiveSeconds() {
  return Check(
      [](const std::string& text) {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // The end pointer must reach the end of the text, so "5s" is refused. NaN fails the
        // comparison with 0 and infinity the one with 1e9, so the value is always a finite number.
        return !text.empty() && end == text.c_str() + text.size() && value > 0 && value <= 1e9;
      },
      "a number of seconds above 0");
}

// --size: 19, 13 or 9; 0 while not given.
void AddSizeOption(CLI::App* command, int& lines, const std::string& help) {
  // The variable keeps its initial value when --size is absent: 9 for play and match, 0 for the
  // other commands. The check looks only at a value given by the user, so the 0 passes through to
  // ChosenSize.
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
  // The app owns the subcommand and the returned pointer is only borrowed. The input string is
  // bound by reference and is filled during the parse, so it must still exist then.
  CLI::App* command = app.add_subcommand(name, description);
  command->footer(footer);
  command->add_option("input", input, "The input file")->required()->type_name(inputType);
  return command;
}

// Turns the 0 of an absent --size into nullopt, which leaves the choice of the board to the
// command. Other values come from the check in AddSizeOption, so only 19, 13 and 9 reach the cast,
// which takes the enumerators' values to be line counts.
std::optional<BoardSize> ChosenSize(int lines) {
  if (lines == 0) {
    return std::nullopt;
  }
  return static_cast<BoardSize>(lines);
}

// --komi: a number of points, a half or a whole one usually.
CLI::Validator KomiValue() {
  return Check(
      [](const std::string& text) {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // Negative komi is allowed, and both limits are included: "-6.5" and "1000" pass, "1000.5"
        // does not. NaN fails the comparison, and trailing text such as "7.5k" leaves the end
        // pointer short.
        return !text.empty() && end == text.c_str() + text.size() && std::abs(value) <= 1000;
      },
      "a number of points from -1000 to 1000");
}

// The board is held as a plain number of lines, because --size is parsed and checked as a number.
// Run turns it into the BoardSize of the options after the parse. The 9 here is the default that
// the help of --size names, so the two must change together.
struct PlayArguments {
  int lines = 9;
  PlayOptions options;
};

CLI::App* AddPlayCommand(CLI::App& app, PlayArguments& arguments) {
  CLI::App* play = app.add_subcommand("play", "Play a game by clicks and commands, then report it");
  play->footer(PlayHelpFooter());
  AddSizeOption(play, arguments.lines, "Board lines at start (default 9)");
  play->add_option("--open", arguments.options.openPath,
                   "Open this record (or SGF file) before the actions")
      ->type_name("FILE.kvo");
  play->add_flag("--json", arguments.options.json, "Print one JSON object instead of text");
  play->add_option("--engine", arguments.options.engine,
                   "The GTP engine's command for mode, or kavo[:LEVEL] for Kavo's own player "
                   "(default: " +
                       std::string(kEngineVariable) + ", else GNU Go)")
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
  play->add_option("--komi", arguments.options.komi, "Komi of the count action (default 7.5)")
      ->type_name("K")
      ->check(KomiValue());
  // The actions are not marked as required, so a play without them is no usage error here and
  // reaches RunPlay with an empty list.
  play->add_option("actions", arguments.options.actions, "The actions, in order")
      ->type_name("ACTION");
  return play;
}

// Used by both import and export, with one instance for each. The 0 stands for a --size that was
// not given.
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

// The pointers kImportHelpFooter and kSgfBoardHelp are copied during static initialisation, before
// main. They must therefore be initialised by constants, or this table could copy them while they
// are still null.
const ConversionCommand kImportCommand{
    .name = "import",
    .description = "Import an SGF file and save it as a record",
    .footer = kImportHelpFooter,
    .inputType = "FILE.sgf",
    .sizeHelp = kSgfBoardHelp,
    .outputHelp = "The record file to write",
    .outputType = "OUT.kvo",
};
const ConversionCommand kExportCommand{
    .name = "export",
    .description = "Export a record as an SGF file",
    .footer = kExportHelpFooter,
    .inputType = "FILE.kvo",
    .sizeHelp =
        "Board lines of the SGF: 19, 13 or 9 (default: the smallest that holds the "
        "record)",
    .outputHelp = "The SGF file to write, - for standard output",
    .outputType = "OUT.sgf",
};

// Registers import or export from its table, so that an option added here appears in both. What
// differs between the two belongs in ConversionCommand.
CLI::App* AddConversionCommand(CLI::App& app, const ConversionCommand& kind,
                               ConversionArguments& arguments) {
  CLI::App* command = AddFileCommand(app, kind.name, kind.description, kind.footer,
                                     arguments.options.input, kind.inputType);
  AddSizeOption(command, arguments.lines, kind.sizeHelp);
  // The path stays unset without -o. RunImport uses that twice: to derive a name beside the input,
  // and to refuse an existing file unless --force is given.
  command->add_option("-o,--output", arguments.options.outPath, kind.outputHelp)
      ->type_name(kind.outputType)
      ->check(NotEmpty());
  AddForceFlag(command, arguments.options.force,
               "Replace an existing output beside the input (one named by -o is replaced)");
  return command;
}

struct ArrangeArguments {
  int lines = 0;
  // hardware_concurrency may return 0 when the number of cores is unknown; max turns that into one
  // job, so the default keeps the least value that --jobs accepts.
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  ArrangeOptions options;
};

CLI::App* AddArrangeCommand(CLI::App& app, ArrangeArguments& arguments) {
  CLI::App* command =
      app.add_subcommand("arrange", "Arrange Go games from SGF files as three-colour records");
  command->footer(kArrangeHelpFooter);
  command->add_option("inputs", arguments.options.inputs, "SGF files and folders")
      ->required()
      ->type_name("INPUT");
  AddSizeOption(command, arguments.lines, kSgfBoardHelp);
  // The option is kept in a variable because --out-dir has to name it as excluded. Giving both is
  // then a usage error, and the runner never has to choose between a file and a folder.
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

// A picture narrower than this has unreadable labels; one wider needs hundreds of megabytes.
constexpr int kMinPictureWidth = 60;
constexpr int kMaxPictureWidth = 6000;

// The number displays of --numbers.
const std::map<std::string, int> kPictureNumbers = {{"none", ID_NUMBERS_NONE},
                                                    {"last", ID_NUMBERS_LAST},
                                                    {"last10", ID_NUMBERS_LAST_TEN},
                                                    {"all", ID_NUMBERS_ALL}};

// The word of --numbers is stored as text and looked up in kPictureNumbers after the parse. The
// validator does not see the default, so "none" must remain a key of that map, or the lookup in
// Run would throw.
struct ShowArguments {
  int lines = 0;
  std::string numbers = "none";
  ShowOptions options;
};

CLI::App* AddShowCommand(CLI::App& app, ShowArguments& arguments) {
  CLI::App* command = AddFileCommand(app, "show", "Show the position of a record or an SGF file",
                                     kShowHelpFooter, arguments.options.input, "FILE.kvo|FILE.sgf");
  AddSizeOption(command, arguments.lines,
                "Board lines: 19, 13 or 9 (default: an SGF file's SZ when it is one of them, "
                "else 19; for a record the smallest that holds it)");
  // The upper bound is the largest int64_t, so in practice the check refuses negative numbers,
  // text that is no number and values that overflow. A count beyond the record's length is not
  // caught here.
  command->add_option("--move", arguments.options.move, "Moves to step forward from the start")
      ->check(WholeNumberFrom(0, std::numeric_limits<int64_t>::max()))
      ->type_name("K");
  command->add_flag("--manual-capture", arguments.options.manualCapture,
                    "Switch the capture mode once before stepping");
  command->add_flag("--arrange", arguments.options.arrange, "Arrange the record first");
  command->add_flag("--json", arguments.options.json, "Print one JSON object instead of text");
  // The option is kept so that --px can require it. A width without --png would have no picture to
  // apply to, and the parser refuses it.
  CLI::Option* png =
      command->add_option("--png", arguments.options.pngPath, "Write the picture as a PNG file")
          ->type_name("OUT.png")
          ->check(NotEmpty());
  command
      ->add_option("--px", arguments.options.pngWidth,
                   "The PNG picture's width in pixels (default 600, the window's own size)")
      ->type_name("N")
      ->check(WholeNumberFrom(kMinPictureWidth, kMaxPictureWidth))
      ->needs(png);
  command->add_option("--svg", arguments.options.svgPath, "Write the picture as an SVG file")
      ->type_name("OUT.svg")
      ->check(NotEmpty());
  command
      ->add_option("--numbers", arguments.numbers,
                   "Move numbers on the pictures' stones: none (default), last, last10 or all")
      ->type_name("WHICH")
      ->check(Check([](const std::string& text) { return kPictureNumbers.contains(text); },
                    "none, last, last10 or all"));
  AddForceFlag(command, arguments.options.force, "Replace picture files that exist already");
  return command;
}

// Unlike show and arrange, match starts from a fixed board of 9 lines, so its value is never 0 and
// Run casts it without ChosenSize.
struct MatchArguments {
  int lines = 9;
  MatchOptions options;
};

CLI::App* AddMatchCommand(CLI::App& app, MatchArguments& arguments) {
  CLI::App* command = app.add_subcommand("match", "Play games between two players and sum them up");
  command->footer(kMatchHelpFooter);
  MatchOptions& options = arguments.options;
  command->add_option("first", options.first, "Black in the first game")
      ->required()
      ->type_name("PLAYER");
  command->add_option("second", options.second, "White in the first game")
      ->required()
      ->type_name("PLAYER");
  command->add_option("--games", options.games, "Games to play (default 10)")
      ->type_name("N")
      ->check(WholeNumberFrom(1, 100000));
  AddSizeOption(command, arguments.lines, "Board lines (default 9)");
  // Time and playouts are two ways to limit the same search, so --playouts excludes this option.
  // With neither given, both members keep the defaults of MatchOptions.
  CLI::Option* seconds =
      command->add_option("--seconds", options.seconds, "Seconds a move of Kavo's player")
          ->type_name("T")
          ->check(PositiveSeconds());
  command
      ->add_option("--playouts", options.playouts,
                   "Playouts a move of Kavo's player (default: its level's)")
      ->type_name("P")
      ->check(WholeNumberFrom(1, 1000000000))
      ->excludes(seconds);
  command->add_option("--komi", options.komi, "Komi of the count (default 7.5)")
      ->type_name("K")
      ->check(KomiValue());
  // The range is that of an unsigned 32-bit number, the same as for the seed of play. RunMatch
  // adds the game's index to it, so consecutive games get consecutive seeds.
  command->add_option("--seed", options.seed, "Seed of the first game (default 1)")
      ->type_name("S")
      ->check(WholeNumberFrom(0, 4294967295LL));
  command->add_option("-j,--jobs", options.jobs, "Games played at once (default 1)")
      ->type_name("J")
      ->check(WholeNumberFrom(1, 1024));
  command
      ->add_option("--threads", options.threads,
                   "Threads of each of Kavo's players, their searches summed (default 1)")
      ->type_name("N")
      ->check(WholeNumberFrom(1, 256));
  command->add_option("--out-dir", options.outDir, "The folder of the games' records")
      ->type_name("DIR")
      ->check(NotEmpty());
  command->add_flag("--json", options.json, "Print one JSON object instead of text");
  command
      ->add_option("--engine-timeout", options.engineTimeout,
                   "Seconds to wait for each answer of an engine (default 120)")
      ->type_name("SECONDS")
      ->check(PositiveSeconds());
  return command;
}

}  // namespace

namespace {

// Standard output that could not take the report (a full disk, a closed pipe) fails the command.
int CheckedStandardOutput(int status) {
  // The order matters: flushing cout first hands its text to the C stream or the system, and
  // fflush then pushes out what the C stream still holds. A full disk often shows only at this
  // point, long after the writes seemed to succeed.
  std::cout.flush();
  const bool written = std::cout.good() && std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
  if (written) {
    return status;
  }
  // Saved at once, because the writes to cerr below may change errno. It can be 0 when the stream
  // failed without a system error, and the reason is then left out.
  const int error = errno;
  std::cerr << "kavo-tool: standard output cannot be written";
  if (error != 0) {
    std::cerr << ": " << std::strerror(error);
  }
  std::cerr << '\n';
  // A command that had already failed keeps its own status; only a success is turned into a file
  // failure.
  return status == 0 ? kFileFailure : status;
}

int Run(int argc, char** argv) {
  CLI::App app{"kavo-tool: the command-line companion of Kavo (three-colour Go)", "kavo-tool"};
  app.set_version_flag("--version", VersionText("kavo-tool"), "Print the version and the licence");
  app.require_subcommand(1);
  app.footer("Every command fails with status 1 when its standard output cannot be written.");
  // The options registered below hold references to these structs, and the parse writes through
  // them. They must stay in place until it has ended, so they live here and not in the Add
  // functions.
  PlayArguments play;
  ConversionArguments import;
  ConversionArguments exportArguments;
  ArrangeArguments arrange;
  ShowArguments show;
  MatchArguments match;
  // The pointers are kept to ask after the parse which subcommand was given: an App converts to
  // true when it was parsed.
  const CLI::App* playCommand = AddPlayCommand(app, play);
  const CLI::App* importCommand = AddConversionCommand(app, kImportCommand, import);
  const CLI::App* exportCommand = AddConversionCommand(app, kExportCommand, exportArguments);
  const CLI::App* arrangeCommand = AddArrangeCommand(app, arrange);
  const CLI::App* showCommand = AddShowCommand(app, show);
  const CLI::App* matchCommand = AddMatchCommand(app, match);
  try {
    // Fills the argument structs. Help and version requests also leave by an exception, which is
    // why the handler has to tell success from failure.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help ends with status 0; every other complaint about the command line is a usage error.
    return app.exit(e) == 0 ? 0 : kUsageError;
  }
  if (*playCommand) {
    // Play always has a board, 9 lines unless --size says otherwise, so no nullopt is needed here.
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
    // Progress is meant for a person at a terminal. When the error stream goes to a file or a pipe
    // it is switched off, so a log holds only messages.
    arrange.options.progress = ::isatty(STDERR_FILENO) == 1;
    return RunArrange(arrange.options, std::cout, std::cerr);
  }
  if (*showCommand) {
    show.options.size = ChosenSize(show.lines);
    // The lookup cannot throw: the word is either the default, which is a key, or one that the
    // validator found in this same map.
    show.options.numbersCommand = kPictureNumbers.at(show.numbers);
    return RunShow(show.options, std::cout, std::cerr);
  }
  if (*matchCommand) {
    match.options.size = static_cast<BoardSize>(match.lines);
    return RunMatch(match.options, std::cout, std::cerr);
  }
  // The parse throws unless one subcommand is given, so this is reached only if a subcommand is
  // registered above but has no branch here.
  return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
  // Run returns first, so everything the command prints is in the streams before they are flushed
  // and checked.
  return CheckedStandardOutput(Run(argc, argv));
}
