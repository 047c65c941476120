/*
 * Supplies the closing help paragraphs of the tool's commands and the one-line help on board
 * sizes. The footer of play is a function, because it joins its prose with command help, engine
 * settings and a list of JSON keys defined elsewhere; the other texts are plain literals. Lines
 * are broken by hand except for the key list, whose length is not known here and which goes
 * through Wrapped. Limits, defaults and exit statuses in the prose are typed in, so a change of
 * behaviour has to be repeated here.
 */
#include "tool/help_texts.h"

#include "engine/engine_command.h"
#include "script/action_words.h"
#include "script/game_json.h"

// A namespace-scope const is private to its source file unless a visible declaration says extern,
// so these constants depend on the include of tool/help_texts.h to be reachable from elsewhere.
const char* const kSgfBoardHelp =
    "Board lines: 19, 13 or 9 (default: the file's SZ when it is one of them, else 19)";

namespace {

// The widest line of the help's paragraphs.
constexpr std::size_t kHelpWidth = 95;

// The text broken into lines of at most kHelpWidth characters at its blanks, each line ended.
std::string Wrapped(const std::string& text) {
  // Each word is copied with one blank after it, and a break overwrites such a blank instead of
  // adding a character. Offsets in `wrapped` therefore equal offsets in `text`, which lets
  // lineStart and word serve for both.
  std::string wrapped;
  std::size_t lineStart = 0;
  std::size_t word = 0;
  while (word < text.size()) {
    // Only blanks separate words. Two in a row give an empty word between them, so both are kept,
    // and a line feed already in the text does not restart the width count.
    std::size_t end = text.find(' ', word);
    if (end == std::string::npos) {
      end = text.size();
    }
    // end - lineStart is the line's length with this word on it, counted in bytes. With lineStart
    // 0, a word from 90 to 95 still fits; one from 90 to 97 does not, so the blank at 89 becomes
    // the line feed and the next line starts at 90. The second test lets a word wider than the
    // limit stand alone on its line, and guarantees that there is a previous blank to overwrite.
    if (end - lineStart > kHelpWidth && word > lineStart) {
      wrapped.back() = '\n';
      lineStart = word;
    }
    wrapped.append(text, word, end - word);
    wrapped += ' ';
    // Steps over the blank. After the last word this is one past the size of the text, which ends
    // the loop as well.
    word = end + 1;
  }
  // The blank after the last word becomes the closing line feed. Empty text has no such blank, and
  // back() on an empty string is undefined, so it stays empty.
  if (!wrapped.empty()) {
    wrapped.back() = '\n';
  }
  return wrapped;
}

// The paragraph of play's help on play against the engine.
std::string EngineHelp() {
  // Copied into strings so that + joins them with the literals below. The result is not wrapped
  // again: a longer default command or folder name simply makes its line wider.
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
         "With --engine kavo or kavo:LEVEL (1 to 10) the engine is Kavo's own player, which\n"
         "knows the three-colour sequence and answers for whichever side the move is;\n"
         "--seed N then seeds its search too.\n"
         "Example: kavo-tool play --seed 1 mode 5,5 3,7\n";
}

}  // namespace

// Built anew at each call, so the texts it borrows are read when help is asked for and not during
// static initialisation, when constants of other source files might not be ready.
std::string PlayHelpFooter() {
  // The pieces must meet at line ends. The literal after CommandHelp starts with its first word,
  // so that help has to end in a line feed of its own; EngineHelp and Wrapped both end in one, so
  // the literals after them begin with a line feed to leave a blank line. The whole ends without a
  // line feed. Inside these raw literals a closing parenthesis directly followed by a double quote
  // would end the text, so the prose must not contain that pair.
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
  info:KEY=TEXT Set one field of the game information, as the 棋局信息 dialog does: KEY is
               PB, PW (players), BR, WR (ranks), KM (komi), RE (result), DT (date), EV
               (event), RO (round), PC (place), GN (game name) or GC (a note on the game);
               an empty TEXT takes the field away
  comment:TEXT The comment on the position shown (on the last move played, or on the game
               before the first at move 0); an empty TEXT takes it away
)" + CommandHelp(2) +
         R"(The count is kept until the board changes: the report then ends with a "count: " line,
or in JSON with the key count; its komi is --komi (default 7.5).
The save question is never asked: new, open:, the board sizes and an import or paste of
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

)" +
         Wrapped("JSON output (--json): one object with the keys " + GameJsonKeyList() +
                 ", and nothing else on standard output.") +
         R"(
save: and export: never replace a file that this run did not write, unless --force is given:
such an action is left out and named on standard error. The reason of a failed file action goes
to standard error too.

Exit status: 0 when every action was well formed and every file action worked (refused moves
and the engine's failures are messages, not errors); 1 when a file action failed (open:,
import:, paste:, save: or export: could not read or write its file, or found no game in it) or
a save: or export: was left out because its file exists, or standard output cannot be written,
the report being printed all the same; 2 for a malformed action or option, or a --open record
that cannot be opened.)";
}

// The exit statuses named here have to agree with exit_status.h: kFileFailure is 1 and kUsageError
// is 2. The size and move limits are prose and follow no constant.
const char* const kImportHelpFooter =
    R"(The moves of the SGF file's main line, imported into a new document as the program's
Import does, saved as a record file (".kvo"). The board decides the entries of the passes.
Without -o the record goes beside the input as NAME.kvo, but an existing NAME.kvo is kept
unless --force is given; a file named by -o is replaced. The input is never overwritten.
Only a regular file of at most 64 MB is read, and a game of more than 1,000,000 moves, more
than a record file holds, is refused. A file with setup stones (AB/AW) gets a warning: a record
of moves leaves them out; so do the variations of the game and the other games of a file of
several, which are left out too. A file that is not UTF-8 is read in the character set that
its CA names, or else in the one it most likely is in (GB18030 first).

Exit status: 0 when the record was written; 1 when the input cannot be read or holds no SGF
game, the record would be too long or cannot be written, or the output exists; 2 for a usage
error.)";

// Mirrors RunExport: a name given by -o counts as leave to replace, just as --force does, but the
// check against the input comes first and holds for both. Status 0 also covers a record cut short,
// since RunExport prints the notice and goes on to write what was read unless the message is a
// file error.
const char* const kExportHelpFooter =
    R"(The record file opened in a new document and written as the program's SGF export writes
it: the header of the board, then every entry of the record, a pass or any entry off the
board as the empty pass "[]". Without -o the file goes beside the input as NAME.sgf, but an
existing NAME.sgf (often the game the record was imported from) is kept unless --force is
given; a file named by -o is replaced; "-o -" writes to standard output. The input is never
overwritten.

Exit status: 0 when the SGF was written; 1 when the record cannot be opened, the SGF cannot be
written or the output exists; 2 for a usage error.)";

// The naming rules restate what ArrangePlan does. For the folder games and the file games/a/b.SGF,
// --out-dir out gives out/a/b.kvo, or out/a/b.sgf with --sgf; without a folder the output is
// games/a/b.kvo or games/a/b.arranged.sgf. The longer extension keeps an SGF output beside its
// input from taking the input's name. The signal statuses are kStoppedBySignal plus the signal's
// number: 128 + 2 is 130 for SIGINT, 128 + 15 is 143 for SIGTERM.
const char* const kArrangeHelpFooter =
    R"(Each input, an SGF file or a folder searched recursively for *.sgf files (in any case), is
imported into a new document and arranged mechanically as a three-colour game: every move that
the three-colour rules forbid becomes a pass.

Outputs: with --out-dir each keeps its input's path relative to the folder given (a file given
by itself: its name), with the extension .kvo (.sgf with --sgf); with -o (one input file only)
that path; otherwise beside its input as NAME.kvo (NAME.arranged.sgf with --sgf). Folders are
made as needed. No input file is ever overwritten: a file whose output would be one fails. An
output that exists already is kept, and its file fails, unless --force is given (the output
named by -o is replaced). Only regular files of at most 64 MB are read. A folder below the ones
given that cannot be listed is named and passed over; the rest are arranged. An entry named
*.sgf in a folder that is no regular file (a named pipe, a link that leads nowhere or in a loop,
a link to a folder, which is never followed) is named as skipped, with the reason, and counted
in the summary; it fails nothing. Each output gets its name only once it is whole: a stopped
run leaves no half-written file and no temporary one (with --force, but for the instant in
which a new output takes the place of an old one). A new
--out-dir folder is filled under a hidden name beside it, .NAME.kavo-XXXXXX, and takes its name
when the run is over; only a run killed outright (SIGKILL) leaves that folder behind, and the
next run into the same folder removes it (a running one holds a lock on its own, which no other
run touches).

On a terminal a progress bar shows on standard error while the files are worked on. As the
files are done, standard error names, in the order of the inputs, every file that failed (it
cannot be read, holds no SGF game, its record would be too long, or its output exists or cannot
be written) and every file whose setup stones (AB/AW) are left out; at the end standard output
gets the summary: games arranged, moves, moves turned into passes, files with setup stones left
out, files failed, files skipped (when there are any), time. The outputs do not depend on -j.
SIGINT or SIGTERM stop the run: the files in hand are finished, no other is taken, and the
summary so far names the files not arranged.

Exit status: 0 when every file was arranged; 1 when a file failed; 2 for a usage error; 130 or
143 when SIGINT or SIGTERM stopped the run.)";

// The options act in the order described, whatever their order on the command line: arrange,
// switch the capture mode, then step. The picture height scales with the width, so --px 1200
// doubles 600 by 654 to 1200 by 1308; a change to the scene's proportions has to be carried into
// these numbers.
const char* const kShowHelpFooter =
    R"(A record file (.kvo) is opened in a new document; an SGF file (.sgf, a regular file of at
most 64 MB) is imported into a new document. Then --arrange arranges the record,
--manual-capture switches the capture mode once, and the position steps forward --move K times
from the start (default: to the end). The report is the one of kavo-tool play: text, or one
JSON object with --json.

Pictures: --png and --svg also draw the position as the window draws it, with the move numbers
of --numbers (default none). The PNG file has the window's own pixels at the scale that makes
it --px pixels wide (default 600, the window's size at the start); its height follows the
scene: the board, the status line and the line of game information, 654 pixels at 600. The SVG
file is the same scene, 600 pixels wide, in shapes and text. They are drawn on Qt's offscreen
platform, so no display is needed. An existing picture file is replaced only with --force; the
input is never overwritten.

Exit status: 0 when the file was read and every picture written; 1 when it cannot be read or
holds no SGF game (or no record), or a picture exists or cannot be written (its reason is
named); 2 for a usage error.)";

// A worked count with komi 7.5: black 45 and white 35 give 45 - 35 - 7.5 = 2.5, shown as "B+2.5";
// 44 and 37 give -0.5, shown as "W+0.5". With a half-point komi the difference is never zero, so
// such a game cannot be drawn. The cap of four moves a point is 324 moves on 9 lines (81 points)
// and 1444 on 19 lines (361 points).
const char* const kMatchHelpFooter =
    R"(Players: kavo or kavo:LEVEL (Kavo's own player, levels 1 to 10, default 8, which answers in
about a second on 9 lines; --playouts or --seconds set its budget instead), random (a uniformly
random legal move, a pass only when none is left), or the command of any GTP engine, such as
"gnugo --mode gtp --never-resign --quiet --level 10". The first player takes black in the first
game and the colours alternate. Black's turns are the odd moves, the 9th of each block of ten
included; an engine asked for a flower move is asked for its side's colour, and its move is
judged by the flower tests. A move the rules forbid is replaced by a random legal point, as in
play against the engine. A pass of either player is recorded as a pass; two passes in a row end
the game, and so does a cap of four moves a point.

Kavo's count: area counting of the board as it stands. A side's points are its stones and every
empty point whose region touches its stones and none of the other side's; flower stones and the
edge neither count nor decide. The result is black's points minus white's minus komi (7.5
unless --komi): "B+2.5" or "W+0.5".

The summary names each game's result and record (game-001.kvo ... in --out-dir), the wins of
each player, the first player's share with its 95 % interval, the mean result for the first
player, and games and moves per second; --json prints it as one JSON object. With a playout
budget a match is repeatable from its --seed.

Exit status: 0 when the games were played and their records written; 1 when a record cannot be
written; 2 for a usage error.)";
