/*
 * Checks undo and redo by comparing the whole game with copies of its state taken earlier. A table
 * of cases, each a setup and a change, runs through one parameterised test that goes back and
 * forth between the states before and after the change. Separate tests cover the limits of the
 * history, commands that must not become steps, saving, and the question asked before another
 * document starts. The last test plays random games, keeps its own stacks of expected states
 * beside the real history, and compares every position with a fresh replay of the record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "document/document_state.h"
#include "document/record_file.h"
#include "messages/message_texts.h"
#include "play_harness.h"
#include "support/chain_check.h"
#include "support/document_edit.h"
#include "support/temp_dir.h"

namespace {

// A game with its files: the play handlers, and a folder for what they open and import.
struct UndoGame {
  PlayHarness h;
  TempDir dir;

  void Clicks(const std::vector<Point>& points) {
    for (const Point p : points) {
      EXPECT_EQ(h.Click(p), "") << p.x << "," << p.y;
    }
  }

  // Writes the characters as bytes, unchanged, and returns the path so that the call can stand
  // inside an open or import.
  std::string Write(const std::string& name, const std::string& text) {
    const std::string path = dir.File(name);
    WriteBytes(path, {text.begin(), text.end()});
    return path;
  }

  void Paste(const std::string& text) {
    h.play.OnEditPaste(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  }
};

using Step = std::function<void(UndoGame&)>;

// Steps taken in setup are forgotten before change runs, so change alone must make exactly one
// undo step.
struct UndoCase {
  const char* name;
  Step setup;
  Step change;
};

// Lets googletest show the case by its name; it has to live in the same namespace as UndoCase to
// be found.
void PrintTo(const UndoCase& c, std::ostream* os) {
  *os << c.name;
}

// White's 8th move at (2, 1) puts black (1, 1) in atari, so the coming flower stone may be
// converted.
const std::vector<Point> kConversionOpening = {{1, 1}, {9, 9}, {5, 5}, {8, 9},
                                               {6, 6}, {9, 8}, {7, 7}, {2, 1}};

// A Go game whose 9th move the arrangement turns into a pass.
constexpr const char* kGoGame =
    "(;SZ[9];B[ba];W[aa];B[ab];W[ii];B[ee];W[ia];B[ha];W[cg];B[ib];W[gg];B[gc])";

void Nothing(UndoGame&) {}

void ThreeMoves(UndoGame& g) {
  // Three stones that do not touch, so nothing is captured and the game stands at move 3 of 3.
  g.Clicks({{3, 3}, {4, 4}, {5, 5}});
}

// The armed conversion is a flag of the play handlers, not of the document, so it is kept beside
// the document's state.
struct PlayState {
  DocumentState document;
  bool flowerConvert;
};

PlayState StateOfGame(const UndoGame& g) {
  return {StateOf(g.h.doc), g.h.play.m_bFlowerConvert};
}

::testing::AssertionResult Holds(const UndoGame& g, const PlayState& state) {
  // The message sums up where the game stands and where it should stand. A difference in the board
  // or in the conversion flag alone shows the same figures on both sides.
  if (!Holds(g.h.doc, state.document) || g.h.play.m_bFlowerConvert != state.flowerConvert) {
    return ::testing::AssertionFailure()
           << "the game is at move " << g.h.doc.GetMoveCount() << " of "
           << g.h.doc.GetMoves().GetSize() << " on " << LineCount(g.h.doc.GetBoardSize())
           << " lines, modified " << g.h.doc.IsModified() << ", titled " << g.h.doc.GetTitle()
           << "; expected move " << state.document.m_nMoveCount << " of "
           << state.document.moves.size() << " on " << LineCount(state.document.m_boardSize)
           << " lines, modified " << state.document.m_bModified << ", titled "
           << state.document.m_strTitle;
  }
  // Equal states are not enough: the chain list must also agree with the stones on the board,
  // since later captures are worked out from it.
  const std::vector<std::string> problems =
      ChainListProblems(g.h.doc.GetBoard(), g.h.doc.GetChainList(), g.h.doc.GetBoardSize());
  if (!problems.empty()) {
    return ::testing::AssertionFailure() << problems.front();
  }
  return ::testing::AssertionSuccess();
}

class UndoTest : public ::testing::TestWithParam<UndoCase> {};

// Undo puts back exactly the game before the change, redo exactly the game after it, as often
// as they are asked.
TEST_P(UndoTest, UndoAndRedoGoBetweenTheGamesBeforeAndAfterTheChange) {
  UndoGame g;
  GetParam().setup(g);
  // Drops the steps that setup made, so that the history holds nothing but the change under test.
  g.h.play.ForgetHistory();
  ASSERT_FALSE(g.h.play.IsCommandEnabled(ID_EDIT_UNDO));
  const PlayState before = StateOfGame(g);
  GetParam().change(g);
  // Guards against a case that alters nothing, for which the checks after undo would prove
  // nothing.
  ASSERT_FALSE(Holds(g, before)) << "the change changed nothing";
  const PlayState after = StateOfGame(g);
  ASSERT_TRUE(g.h.play.IsCommandEnabled(ID_EDIT_UNDO));
  ASSERT_FALSE(g.h.play.IsCommandEnabled(ID_EDIT_REDO));

  // The second round shows that a redo puts the undo step back and that going to and fro does not
  // wear the kept states.
  for (int round = 0; round < 2; ++round) {
    const int redraws = g.h.redraws;
    EXPECT_TRUE(g.h.play.OnCommand(ID_EDIT_UNDO));
    EXPECT_TRUE(Holds(g, before)) << "after undo, round " << round;
    EXPECT_GT(g.h.redraws, redraws);
    // Setup's steps were forgotten, so one undo must empty the history. A change recorded as two
    // steps fails here.
    EXPECT_FALSE(g.h.play.IsCommandEnabled(ID_EDIT_UNDO));
    EXPECT_TRUE(g.h.play.IsCommandEnabled(ID_EDIT_REDO));
    g.h.play.OnCommand(ID_EDIT_REDO);
    EXPECT_TRUE(Holds(g, after)) << "after redo, round " << round;
    EXPECT_FALSE(g.h.play.IsCommandEnabled(ID_EDIT_REDO));
  }
}

// OpenMalformed is listed although the open returns false: the test requires the game to differ
// afterwards and one undo to bring it back. A file that does not exist is the opposite case,
// tested below as no step at all.
INSTANTIATE_TEST_SUITE_P(
    EveryChange, UndoTest,
    ::testing::Values(
        UndoCase{"FirstClick", Nothing,
                 [](UndoGame& g) {
                   g.Clicks({{5, 5}});
                 }},
        UndoCase{"ClickThatCaptures",
                 [](UndoGame& g) {
                   // Black at (1, 2) and white in the corner at (1, 1). Black's click at (2, 1)
                   // then fills the corner stone's last liberty, so undo must bring back a
                   // captured stone as well as remove a played one.
                   g.Clicks({{1, 2}, {1, 1}});
                 },
                 [](UndoGame& g) {
                   g.Clicks({{2, 1}});
                 }},
        UndoCase{"ClickAfterSteppingBackCutsTheRecord",
                 [](UndoGame& g) {
                   // Two steps back from move 3 leave move 1 showing, so the click at (7, 7) is
                   // played as move 2. Undo must bring back the two moves it replaced and the
                   // counter at 1.
                   ThreeMoves(g);
                   g.h.play.OnStepBack();
                   g.h.play.OnStepBack();
                 },
                 [](UndoGame& g) {
                   g.Clicks({{7, 7}});
                 }},
        UndoCase{"ArmingTheConversion", [](UndoGame& g) { g.Clicks(kConversionOpening); },
                 [](UndoGame& g) { g.h.play.OnFlowerConversion(); }},
        UndoCase{"ConvertedStone",
                 [](UndoGame& g) {
                   g.Clicks(kConversionOpening);
                   // Arming belongs to setup here, so the state before the change holds the armed
                   // flag and undo must restore it together with the stones.
                   g.h.play.OnFlowerConversion();
                 },
                 [](UndoGame& g) {
                   g.Clicks({{1, 2}});
                 }},
        UndoCase{"Pass", ThreeMoves, [](UndoGame& g) { g.h.play.OnPass(); }},
        UndoCase{"PassToTheEighthMove", ThreeMoves, [](UndoGame& g) { g.h.play.OnPassToEight(); }},
        UndoCase{"ChainDeletedByHand",
                 [](UndoGame& g) {
                   // Black's stones at (3, 3) and (3, 4) touch and form one chain; white's at (7,
                   // 7) only keeps the turns alternating.
                   g.Clicks({{3, 3}, {7, 7}, {3, 4}});
                   g.h.play.OnDeleteChainMode();
                 },
                 [](UndoGame& g) {
                   g.h.play.OnRButtonDown({3, 4});
                 }},
        UndoCase{"StoneDeletedByHand",
                 [](UndoGame& g) {
                   // Black holds (3, 3), (3, 4) and (3, 5) in a row. Deleting the middle stone
                   // splits one chain into two, which undo has to join again; the chain check in
                   // Holds watches this.
                   g.Clicks({{3, 3}, {7, 7}, {3, 4}, {7, 8}, {3, 5}});
                   g.h.play.OnDeleteStoneMode();
                 },
                 [](UndoGame& g) {
                   g.h.play.OnRButtonDown({3, 4});
                 }},
        UndoCase{"CaptureModeChange", ThreeMoves,
                 [](UndoGame& g) { g.h.play.OnToggleCaptureMode(); }},
        UndoCase{"Arrangement",
                 [](UndoGame& g) {
                   g.Paste(kGoGame);
                   // Moves to the end of the pasted record, so that the arrangement does not
                   // depend on the move the paste left showing.
                   g.h.play.OnRunToEnd();
                 },
                 [](UndoGame& g) { g.h.play.OnArrangeGoRecord(); }},
        UndoCase{"ImportOnTheSameBoard", ThreeMoves,
                 [](UndoGame& g) { g.h.play.OnImportSgf(g.Write("nine.sgf", kGoGame)); }},
        UndoCase{
            "ImportOfAnotherBoard", ThreeMoves,
            [](UndoGame& g) { g.h.play.OnImportSgf(g.Write("big.sgf", "(;SZ[19];B[pd];W[dp])")); }},
        UndoCase{"Paste", ThreeMoves, [](UndoGame& g) { g.Paste("(;SZ[13];B[mm])"); }},
        UndoCase{"New", ThreeMoves, [](UndoGame& g) { g.h.play.OnFileNew(); }},
        UndoCase{"BoardSize", ThreeMoves,
                 [](UndoGame& g) { g.h.play.OnBoardSize(BoardSize::Lines13); }},
        UndoCase{"OpenRecord", ThreeMoves,
                 [](UndoGame& g) {
                   MoveRecord record;
                   // The point (16, 16) does not fit on nine lines, so undo has to come back from
                   // a record that the board in use could not hold.
                   record.Append({16, 16});
                   WriteBytes(g.dir.File("big.kvo"), StoreRecord(record));
                   EXPECT_TRUE(g.h.play.OnFileOpen(g.dir.File("big.kvo")));
                 }},
        UndoCase{"OpenSgf", ThreeMoves,
                 [](UndoGame& g) {
                   EXPECT_TRUE(g.h.play.OnFileOpen(g.Write("game.sgf", "(;SZ[9];B[aa])")));
                 }},
        UndoCase{
            "OpenMalformed", ThreeMoves,
            [](UndoGame& g) { EXPECT_FALSE(g.h.play.OnFileOpen(g.Write("bad.kvo", "\x05"))); }},
        UndoCase{"SavedGameChanged",
                 [](UndoGame& g) {
                   ThreeMoves(g);
                   // Saving in setup makes the starting state an unmodified one with a path;
                   // undoing the pass must make it unmodified again.
                   ASSERT_EQ(g.h.play.SaveDocument(g.dir.File("game.kvo")), std::nullopt);
                 },
                 [](UndoGame& g) { g.h.play.OnPass(); }}),
    [](const ::testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

TEST(UndoHistoryTest, CommandsThatChangeNothingAreNoSteps) {
  UndoGame g;
  ThreeMoves(g);
  // The three clicks were steps; from here on the history must stay empty. It is checked once,
  // after all the commands, so any one of them that records a step fails the test.
  g.h.play.ForgetHistory();
  EXPECT_EQ(g.h.Click({3, 3}), texts::kOccupied);
  g.h.play.OnRButtonDown({3, 3});  // no right-click mode chosen
  g.h.play.OnDeleteChainMode();
  g.h.play.OnRButtonDown({1, 1});  // an empty point
  g.h.play.OnFlowerConversion();   // not after an 8th or 9th move
  // Moving through the record changes the counter but not the game, and ends at the last move
  // again.
  g.h.play.OnStepBack();
  g.h.play.OnRewindToStart();
  g.h.play.OnRunToEnd();
  g.h.play.OnNumbersAll();
  // Four inputs that give no game to use: a missing file, a board of seven lines, text that is no
  // record, and another missing file. Each must leave the three moves alone.
  g.h.play.OnImportSgf(g.dir.File("missing.sgf"));
  g.Paste("(;SZ[7];B[aa])");
  g.Paste("no game");
  EXPECT_FALSE(g.h.play.OnFileOpen(g.dir.File("missing.kvo")));
  EXPECT_FALSE(g.h.play.IsCommandEnabled(ID_EDIT_UNDO));
  EXPECT_EQ(g.h.doc.GetMoves().GetSize(), 3u);

  // New on an unmodified new game is no step either.
  UndoGame fresh;
  fresh.h.play.OnFileNew();
  // The first New may itself be a step, so it is forgotten. The next New and the choice of nine
  // lines, already in use, then have nothing to change.
  fresh.h.play.ForgetHistory();
  fresh.h.play.OnFileNew();
  fresh.h.play.OnBoardSize(BoardSize::Lines9);
  EXPECT_FALSE(fresh.h.play.IsCommandEnabled(ID_EDIT_UNDO));
}

TEST(UndoHistoryTest, TheOldestChangesGoFirst) {
  UndoGame g;
  // Each pass is one step. With 20 more passes than the history keeps, the oldest state left is
  // the one before pass 21, so undoing everything stops at move 20. This holds only while the
  // limit on steps is reached before the one on entries.
  for (std::size_t i = 0; i < CUndoHistory::kMaxSteps + 20; ++i) {
    g.h.play.OnPass();
  }
  while (g.h.play.IsCommandEnabled(ID_EDIT_UNDO)) {
    g.h.play.OnEditUndo();
  }
  EXPECT_EQ(g.h.doc.GetMoveCount(), 20);
  EXPECT_EQ(g.h.doc.GetMoves().GetSize(), 20u);
}

TEST(UndoHistoryTest, ManyLongRecordsAreKeptWithinTheirLimit) {
  CUndoHistory history;
  GameSnapshot big;
  // Each record takes half of the permitted entries, so two fit and a third goes over. Of the five
  // recorded, the three oldest are dropped.
  big.document.moves =
      RecordCopy(std::vector<MoveEntry>(CUndoHistory::kMaxEntries / 2, MoveEntry{1, 1}));
  for (int i = 0; i < 5; ++i) {
    history.Record(big);
  }
  int undone = 0;
  while (history.CanUndo()) {
    // Undo takes the current state to keep it for redo; an empty one adds no moves to what the
    // history holds.
    history.Undo(GameSnapshot{});
    ++undone;
  }
  EXPECT_EQ(undone, 2);

  // The last change stays undoable, however long its record.
  big.document.moves =
      RecordCopy(std::vector<MoveEntry>(CUndoHistory::kMaxEntries + 1, MoveEntry{1, 1}));
  history.Record(big);
  EXPECT_TRUE(history.CanUndo());
  // The undos above left states to redo, and recording a new change must drop them.
  EXPECT_FALSE(history.CanRedo());
}

TEST(UndoHistoryTest, AChangeAfterUndoDropsWhatCouldBeRedone) {
  UndoGame g;
  ThreeMoves(g);
  g.h.play.OnEditUndo();
  g.h.play.OnEditUndo();
  EXPECT_TRUE(g.h.play.IsCommandEnabled(ID_EDIT_REDO));
  // Two undos left only (3, 3), so this stone becomes move 2.
  g.Clicks({{8, 8}});
  EXPECT_FALSE(g.h.play.IsCommandEnabled(ID_EDIT_REDO));
  // With nothing to redo the handler must leave the game alone, even when called directly rather
  // than through a disabled command.
  g.h.play.OnEditRedo();
  EXPECT_EQ(g.h.doc.GetMoves().GetSize(), 2u);
  EXPECT_EQ(g.h.doc.GetMoves()[1], (Point{8, 8}));
}

// After a save the states of the game know the file: undo keeps its name, and says modified
// exactly when the record differs from what the file holds.
TEST(UndoHistoryTest, SavingTellsTheKeptStatesOfTheFile) {
  UndoGame g;
  g.h.play.OnFileNew();
  g.h.play.ForgetHistory();
  g.Clicks({{3, 3}});
  // Starts a second document after the first one's move. The history now spans both, and only the
  // second is saved below.
  g.h.play.OnFileNew();
  g.Clicks({{5, 5}});
  const std::string path = g.dir.File("game.kvo");
  ASSERT_EQ(g.h.play.SaveDocument(path), std::nullopt);
  g.Clicks({{6, 6}});

  // Back to the game as it was saved: the same record as the file, so unmodified.
  g.h.play.OnEditUndo();
  EXPECT_FALSE(g.h.doc.IsModified());
  EXPECT_EQ(g.h.doc.GetPathName(), path);
  // Back before (5, 5). This state was kept before the save, yet it must now carry the file's
  // name, and be modified because its record is empty while the file holds one move.
  g.h.play.OnEditUndo();
  EXPECT_TRUE(g.h.doc.IsModified());
  EXPECT_EQ(g.h.doc.GetTitle(), "game.kvo");
  EXPECT_EQ(g.h.doc.GetMoves().GetSize(), 0u);
  // The game before New is another document: it keeps its own name.
  g.h.play.OnEditUndo();
  EXPECT_EQ(g.h.doc.GetMoves().GetSize(), 1u);
  EXPECT_EQ(g.h.doc.GetTitle(), "Kavo");
  EXPECT_EQ(g.h.doc.GetPathName(), "");
  EXPECT_TRUE(g.h.doc.IsModified());
  // The three redos repeat New, then (5, 5), then (6, 6). The last goes one move beyond the file,
  // so the game is modified but keeps its path.
  g.h.play.OnEditRedo();
  g.h.play.OnEditRedo();
  g.h.play.OnEditRedo();
  EXPECT_EQ(g.h.doc.GetMoves().GetSize(), 2u);
  EXPECT_TRUE(g.h.doc.IsModified());
  EXPECT_EQ(g.h.doc.GetPathName(), path);
}

// A game of another board than the one in use starts a new document, but only when the save
// question lets it.
TEST(UndoHistoryTest, AnImportOfAnotherBoardAsksFirst) {
  UndoGame g;
  ThreeMoves(g);
  int questions = 0;
  bool answer = false;
  // Counts the questions and returns the current value of answer, so the same callback first
  // refuses and later agrees.
  g.h.play.m_askSaveModified = [&] {
    ++questions;
    return answer;
  };
  const std::string big = g.Write("big.sgf", "(;SZ[19];B[pd])");
  g.h.play.OnImportSgf(big);
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(g.h.doc.GetBoardSize(), BoardSize::Lines9);
  EXPECT_EQ(g.h.doc.GetMoves().GetSize(), 3u);

  // A record for the nine lines in use joins the game instead of replacing it: 3 moves and 1 make
  // 4, with no question asked.
  g.h.play.OnImportSgf(g.Write("nine.sgf", "(;SZ[9];B[aa])"));
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(g.h.doc.GetMoves().GetSize(), 4u);

  // Now the question is agreed to, so the pasted game replaces the old one and its single move is
  // all that is left.
  answer = true;
  g.Paste("(;SZ[19];B[pd])");
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(g.h.doc.GetBoardSize(), BoardSize::Lines19);
  EXPECT_EQ(g.h.doc.GetMoves().GetSize(), 1u);
}

}  // namespace

namespace {

// The playing area of the board: pass cells hold what a pass wrote, which a replay captures.
std::vector<PointState> PlayingArea(const CClientDoc& doc) {
  // Points count from 1 to n. Cells outside that range are left out, and both boards are read in
  // the same order, so equal lists mean equal positions.
  std::vector<PointState> area;
  const int32_t n = LineCount(doc.GetBoardSize());
  for (int32_t x = 1; x <= n; ++x) {
    for (int32_t y = 1; y <= n; ++y) {
      area.push_back(doc.GetBoard().At({x, y}));
    }
  }
  return area;
}

// The same record replayed to the same counter in a document that never undid anything.
struct Replayed {
  explicit Replayed(const CClientDoc& doc) {
    // The size is set before any move is added, and the whole record is copied, including moves
    // beyond the counter. Only then is the counter set and the board rebuilt up to it.
    fresh.SetBoardSize(doc.GetBoardSize());
    for (const MoveEntry& e : doc.GetMoves().Entries()) {
      AppendEntries(fresh, {e});
    }
    EditState(fresh, [&](DocumentState& state) { state.m_nMoveCount = doc.GetMoveCount(); });
    fresh.ReplayToMoveCount();
  }
  // Must be declared before play, which is constructed from it.
  CClientDoc fresh;
  CClientPlay play{fresh};
};

// Undo and redo in the middle of random games: every state they come back to is the one kept
// before or after the change, and the rules afterwards judge clicks as in a game replayed from
// its record, so nothing that the document keeps between clicks is left stale.
TEST(UndoHistoryTest, RandomGamesWithUndoAndRedo) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    // Fixed seeds and plain remainders give the same games on every platform; the standard's
    // distributions may differ between libraries.
    std::mt19937 rng(seed);
    UndoGame g;
    // The test's own model of the history, with the newest state last. It has no limit, so the
    // number of actions must stay within what the real history keeps.
    std::vector<PlayState> undoable;
    std::vector<PlayState> redoable;
    for (int action = 0; action < 250; ++action) {
      // Of 20 rolls, 12 click, 1 passes, 2 step back, 1 steps forward, 2 undo and 2 redo. An undo
      // roll with nothing to undo falls through to the redo branch, and does nothing if that is
      // empty as well.
      const uint32_t roll = rng() % 20;
      const Point p{1 + static_cast<int32_t>(rng() % 9), 1 + static_cast<int32_t>(rng() % 9)};
      if (roll < 12) {
        const PlayState before = StateOfGame(g);
        const std::size_t messages = g.h.messages.size();
        g.h.play.OnLButtonDown(p);
        // A refused click adds a message, so an unchanged count means that the stone was played
        // and a step recorded.
        if (g.h.messages.size() == messages) {
          undoable.push_back(before);
          redoable.clear();
        }
      } else if (roll < 13) {
        const PlayState before = StateOfGame(g);
        g.h.play.OnPass();
        undoable.push_back(before);
        redoable.clear();
      } else if (roll < 15) {
        // Stepping is no step of the history, so neither stack changes, though the counter does.
        g.h.play.OnStepBack();
      } else if (roll < 16) {
        g.h.play.OnStepForwardTen();
      } else if (roll < 18 && !undoable.empty()) {
        // Kept before the undo, because stepping may have moved the counter since the change. Redo
        // must return to the state the undo was asked from, not to the one right after the change.
        redoable.push_back(StateOfGame(g));
        g.h.play.OnEditUndo();
        ASSERT_TRUE(Holds(g, undoable.back())) << "seed " << seed << ", action " << action;
        undoable.pop_back();
      } else if (roll < 20 && !redoable.empty()) {
        undoable.push_back(StateOfGame(g));
        g.h.play.OnEditRedo();
        ASSERT_TRUE(Holds(g, redoable.back())) << "seed " << seed << ", action " << action;
        redoable.pop_back();
      }
      // Made anew after every action, so a difference is reported at the action that caused it.
      Replayed replayed(g.h.doc);
      ASSERT_EQ(PlayingArea(g.h.doc), PlayingArea(replayed.fresh))
          << "seed " << seed << ", action " << action;
      // The boards can agree while something remembered between clicks does not. Asking both games
      // about the same random point brings such a difference to light.
      const Point probe{1 + static_cast<int32_t>(rng() % 9), 1 + static_cast<int32_t>(rng() % 9)};
      ASSERT_EQ(g.h.play.RefusalFor(probe), replayed.play.RefusalFor(probe))
          << "seed " << seed << ", action " << action;
    }
  }
}

}  // namespace
