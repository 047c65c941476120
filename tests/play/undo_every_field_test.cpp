// Undo brings back every part of the game that a command changes: for each thing the document
// and the controller answer, a change that alters it, and an undo that must bring back all of
// them. A field that the document's kept states leave out fails here.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/record_file.h"
#include "play_harness.h"
#include "support/temp_dir.h"

namespace {

// Setup and change steps get the same instance by reference, so a change starts from what its
// setup left behind.
struct Game {
  PlayHarness h;
  TempDir dir;

  // An empty answer means the click was accepted. A refused click is reported with its point, and
  // the remaining clicks are still played.
  void Clicks(const std::vector<Point>& points) {
    for (const Point p : points) {
      EXPECT_EQ(h.Click(p), "") << p.x << "," << p.y;
    }
  }

  void Paste(const std::string& text) {
    h.play.OnEditPaste(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  }

  std::string File(const std::string& name, const std::string& text) {
    const std::string path = dir.File(name);
    WriteText(path, text);
    return path;
  }
};

using Step = std::function<void(Game&)>;

// One thing the game answers, printed, and a change that alters it.
struct Field {
  // The test runs setup, reads every value, then runs change. The name also becomes part of the
  // test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::function<std::string(const Game&)> value;
  Step setup;
  Step change;
};

// googletest finds this by argument lookup, so it must stay in the namespace of Field; without it
// a failing case would not be printed by name.
void PrintTo(const Field& field, std::ostream* os) {
  *os << field.name;
}

// Every cell, since the printer shows the first few elements of a container only.
std::string BoardText(const BoardGrid& board) {
  // The space after each number keeps neighbouring cells apart in the text.
  std::string text;
  for (const PointState state : board.cells) {
    text += std::to_string(state) + " ";
  }
  return text;
}

// Turning every answer into a string lets fields of different types share one table and one
// comparison.
template <typename T>
std::string Printed(const T& value) {
  return testing::PrintToString(value);
}

const CClientDoc& Doc(const Game& g) {
  return g.h.doc;
}

// White's 8th move at (2, 1) puts black (1, 1) in atari.
const std::vector<Point> kConversionOpening = {{1, 1}, {9, 9}, {5, 5}, {8, 9},
                                               {6, 6}, {9, 8}, {7, 7}, {2, 1}};

void Nothing(Game&) {}

// Leaves out the last point, (2, 1), so the game stops just before white's 8th move.
void SevenMoves(Game& g) {
  g.Clicks({kConversionOpening.begin(), kConversionOpening.end() - 1});
}

// Counts the liberties of black (1, 1) and finds one.
void EighthMove(Game& g) {
  // The corner stone at (1, 1) has two neighbours. White takes (2, 1), which leaves (1, 2) as its
  // one liberty.
  g.Clicks({kConversionOpening.back()});
}

void Click(Game& g) {
  g.Clicks({{5, 5}});
}

void ThreeMoves(Game& g) {
  g.Clicks({{3, 3}, {4, 4}, {5, 5}});
}

// A Go game whose arrangement leaves the conversion of its last flower move, both atari
// checks and a remembered liberty set.
void ArrangeableGame(Game& g) {
  g.Paste(
      "(;SZ[9];B[cb];W[bg];B[ec];W[cf];B[ab];W[bh];B[eh];W[fi];B[aa];W[ac];B[hb];W[fb];B[fe];"
      "W[ch];B[ai];W[hc];B[ga];W[fa];B[ci];W[bf];B[dc];W[db];B[ff];W[dd];B[ed];W[ee];B[ge];"
      "W[ii];B[af];W[ah];B[eb];W[ae];B[gi];W[fd];B[ia];W[cg];B[ic];W[id];B[ie];W[bi])");
  // The arrangement starts from the end of the record, whichever move the paste left showing.
  g.h.play.OnRunToEnd();
}

void Arrange(Game& g) {
  g.h.play.OnArrangeGoRecord();
}

// The file is made from a record of its own, so path and title both change. The assertion needs a
// void function, and on failure it leaves only this function, not the test.
void OpenRecord(Game& g) {
  MoveRecord record;
  record.Append({2, 2});
  const std::string path = g.dir.File("game.kvo");
  WriteBytes(path, StoreRecord(record));
  ASSERT_TRUE(g.h.play.OnFileOpen(path));
}

// Built once, on the first call. Values and Differences match entries by index, so both rely on
// this one order. ImportedComments asks for move 4 because three moves are played first and the
// imported one follows them.
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = {
      {"Board", [](const Game& g) { return BoardText(Doc(g).GetBoard()); }, Nothing, Click},
      {"ChainList", [](const Game& g) { return Printed(ChainsOf(Doc(g).GetChainList())); }, Nothing,
       Click},
      {"Liberty", [](const Game& g) { return Printed(Doc(g).GetLiberty()); }, SevenMoves,
       EighthMove},
      {"MoveCount", [](const Game& g) { return Printed(Doc(g).GetMoveCount()); }, ThreeMoves,
       [](Game& g) { g.h.play.OnPass(); }},
      {"Moves",
       [](const Game& g) {
         // The span is copied into a vector, which the printer shows element by element.
         const std::span<const MoveEntry> entries = Doc(g).GetMoves().Entries();
         return Printed(std::vector<MoveEntry>(entries.begin(), entries.end()));
       },
       [](Game& g) {
         // One step back from move 3 leaves move 2 showing, so the click at (7, 7) becomes the new
         // move 3. The record still has three entries, and only the contents of the last one tell
         // the two games apart.
         ThreeMoves(g);
         g.h.play.OnStepBack();
       },
       [](Game& g) {
         g.Clicks({{7, 7}});
       }},
      {"BoardSize", [](const Game& g) { return Printed(Doc(g).GetBoardSize()); }, ThreeMoves,
       [](Game& g) { g.h.play.OnBoardSize(BoardSize::Lines13); }},
      {"CaptureMode", [](const Game& g) { return Printed(Doc(g).GetCaptureMode()); }, ThreeMoves,
       [](Game& g) { g.h.play.OnToggleCaptureMode(); }},
      {"FlowerConvertible", [](const Game& g) { return Printed(Doc(g).GetFlowerConvertible()); },
       [](Game& g) {
         g.Clicks({kConversionOpening.begin(), kConversionOpening.end() - 1});
       },
       [](Game& g) { g.Clicks({kConversionOpening.back()}); }},
      {"ArrangeConvert", [](const Game& g) { return Printed(Doc(g).GetArrangeConvert()); },
       ArrangeableGame, Arrange},
      {"ArrangeAtari8", [](const Game& g) { return Printed(Doc(g).GetArrangeAtari8()); },
       ArrangeableGame, Arrange},
      {"ArrangeAtari9", [](const Game& g) { return Printed(Doc(g).GetArrangeAtari9()); },
       ArrangeableGame, Arrange},
      {"ColourText", [](const Game& g) { return Doc(g).GetColourText(); }, Nothing, Click},
      {"CaptureText", [](const Game& g) { return Doc(g).GetCaptureText(); }, Nothing, Click},
      {"ColLabel", [](const Game& g) { return Doc(g).GetColLabel(); }, Nothing, Click},
      {"RowLabel", [](const Game& g) { return Printed(Doc(g).GetRowLabel()); }, Nothing, Click},
      {"PathName", [](const Game& g) { return Doc(g).GetPathName(); }, ThreeMoves, OpenRecord},
      {"Title", [](const Game& g) { return Doc(g).GetTitle(); }, ThreeMoves, OpenRecord},
      {"Modified", [](const Game& g) { return Printed(Doc(g).IsModified()); }, Nothing, Click},
      {"FlowerConvert", [](const Game& g) { return Printed(g.h.play.m_bFlowerConvert); },
       [](Game& g) { g.Clicks(kConversionOpening); },
       [](Game& g) { g.h.play.OnFlowerConversion(); }},
      {"GameInfo", [](const Game& g) { return Doc(g).GetGameInfo().blackPlayer; }, ThreeMoves,
       [](Game& g) { g.h.play.OnImportSgf(g.File("named.sgf", "(;SZ[9]PB[Honinbo];B[aa])")); }},
      {"EditedGameInfo", [](const Game& g) { return Doc(g).GetGameInfo().place; }, ThreeMoves,
       [](Game& g) {
         // This field reads the place, while GameInfo reads the black player, so information set
         // by editing and by an import are both covered.
         GameInfo info;
         info.komi = "7.5";
         info.place = "Tokyo";
         g.h.play.OnEditGameInfo(info);
       }},
      {"Comments", [](const Game& g) { return Doc(g).CommentAt(Doc(g).GetMoveCount()); },
       ThreeMoves, [](Game& g) { g.h.play.OnEditComment("a fine move"); }},
      {"ImportedComments", [](const Game& g) { return Doc(g).CommentAt(4); }, ThreeMoves,
       [](Game& g) { g.h.play.OnImportSgf(g.File("noted.sgf", "(;SZ[9];B[aa]C[cut])")); }},
  };
  return fields;
}

// Every field's value, in the table's order.
std::vector<std::string> Values(const Game& g) {
  std::vector<std::string> values;
  for (const Field& field : Fields()) {
    values.push_back(field.value(g));
  }
  return values;
}

// The names of the fields whose values differ, each followed by a comma.
std::string Differences(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  // Both lists must come from Values, since they are indexed by the table. The comma after each
  // name lets a caller search for a whole name.
  std::string names;
  for (std::size_t i = 0; i < Fields().size(); ++i) {
    if (a[i] != b[i]) {
      names += std::string(Fields()[i].name) + ",";
    }
  }
  return names;
}

class UndoEveryField : public testing::TestWithParam<Field> {};

// All fields are compared after undo and redo, not just the one the case is named for, so a change
// that disturbs a second field is caught too.
TEST_P(UndoEveryField, UndoBringsBackWhatTheChangeAltered) {
  Game g;
  GetParam().setup(g);
  const std::vector<std::string> before = Values(g);
  GetParam().change(g);
  const std::vector<std::string> after = Values(g);
  // Without this check a change that did nothing would pass, since undo would have nothing to
  // bring back.
  ASSERT_NE(Differences(before, after), "") << "the change changed nothing";
  // Commas on both sides make the search match whole names: ",EditedGameInfo," does not contain
  // ",GameInfo,", though the bare name is part of it.
  ASSERT_NE(("," + Differences(before, after)).find("," + std::string(GetParam().name) + ","),
            std::string::npos)
      << "the change left it as it was";

  // One undo has to be enough, so each change in the table must amount to a single step.
  g.h.play.OnEditUndo();
  EXPECT_EQ(Differences(Values(g), before), "") << "after undo";
  g.h.play.OnEditRedo();
  EXPECT_EQ(Differences(Values(g), after), "") << "after redo";
}

INSTANTIATE_TEST_SUITE_P(Fields, UndoEveryField, testing::ValuesIn(Fields()),
                         [](const testing::TestParamInfo<Field>& info) {
                           // googletest accepts only letters, digits and underscores here.
                           return std::string(info.param.name);
                         });

}  // namespace
