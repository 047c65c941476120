#include "arrangement/arrangement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "document/client_doc.h"
#include "sgf/sgf_commands.h"
#include "support/document_edit.h"
#include "support/sgf_corpus.h"

namespace {

CClientDoc DocWithRecord(BoardSize size, const std::vector<Point>& moves) {
  CClientDoc doc;
  doc.SetBoardSize(size);
  doc.OnNewDocument();
  doc.ReplaceRecord(RecordWith(moves));
  return doc;
}

std::vector<Point> RecordOf(const CClientDoc& doc) {
  return {doc.GetMoves().Entries().begin(), doc.GetMoves().Entries().end()};
}

// A harmless opening on the 9-line board that leaves black (1, 1) alone in its corner and
// puts moves 9 and 10 on open points away from everything.
std::vector<Point> CornerOpening() {
  return {{1, 1}, {9, 9}, {5, 5}, {9, 7}, {5, 7}, {7, 9}, {3, 5}, {7, 7},
          {3, 8}, {8, 3}, {5, 3}, {9, 5}, {3, 3}, {7, 5}, {6, 1}};
}

BoardGrid EmptyGrid(BoardSize size) {
  BoardGrid grid;
  ResetBoard(grid, size);
  return grid;
}

}  // namespace

TEST(Arrangement, EmptyRecordOnlyResetsTheWorkingBoard) {
  CClientDoc doc = DocWithRecord(BoardSize::Lines9, {});
  EditState(doc, [](DocumentState& state) {
    state.board.Set({3, 3}, kBlack);
    state.chains.points = {{3, 3}};
    state.chains.ends = {1};
  });
  ArrangeGoRecord(doc);
  EXPECT_EQ(doc.GetBoard(), EmptyGrid(BoardSize::Lines9));
  EXPECT_TRUE(doc.GetChainList().empty());
  EXPECT_EQ(doc.GetMoves().GetSize(), 0u);
  EXPECT_FALSE(doc.IsModified());
}

TEST(Arrangement, NinthAndTenthMovesOnOpenPointsStayAndReplayAsFlowers) {
  std::vector<Point> moves = CornerOpening();
  moves.resize(10);
  CClientDoc doc = DocWithRecord(BoardSize::Lines9, moves);
  EXPECT_EQ(ArrangeGoRecord(doc).passesMade, 0u);
  EXPECT_EQ(RecordOf(doc), moves);

  for (int i = 0; i < 9; ++i) {
    doc.StepForward();
  }
  EXPECT_EQ(doc.GetColourText(), "华");
  EXPECT_EQ(doc.GetBoard().At({3, 8}), kFlower);
  doc.StepForward();
  EXPECT_EQ(doc.GetColourText(), "花");
  EXPECT_EQ(doc.GetBoard().At({8, 3}), kFlower);
}

TEST(Arrangement, OccupiedAndOffGridPointsBecomePasses) {
  struct Case {
    const char* name;
    BoardSize size;
    std::vector<Point> moves;
    std::vector<Point> expected;
  };
  const Point pass19 = PassPoint(BoardSize::Lines19);
  const Point pass9 = PassPoint(BoardSize::Lines9);
  const std::vector<Case> cases = {
      {"second stone on the same point", BoardSize::Lines9, {{3, 3}, {3, 3}}, {{3, 3}, pass9}},
      {"tt on 19 lines",
       BoardSize::Lines19,
       {{4, 4}, {20, 20}, {16, 16}},
       {{4, 4}, pass19, {16, 16}}},
      {"coordinate above 21", BoardSize::Lines19, {{25, 3}, {3, 30}}, {pass19, pass19}},
      {"far outside the grid",
       BoardSize::Lines19,
       {{-2147483647 - 1, 5}, {5, 2147483647}},
       {pass19, pass19}},
      {"a 19-line game on the 9-line board",
       BoardSize::Lines9,
       {{4, 4}, {16, 16}, {9, 10}},
       {{4, 4}, pass9, pass9}},
      {"a pass stays a pass", BoardSize::Lines9, {pass9, {5, 5}}, {pass9, {5, 5}}},
  };
  for (const Case& c : cases) {
    CClientDoc doc = DocWithRecord(c.size, c.moves);
    ArrangeGoRecord(doc);
    EXPECT_EQ(RecordOf(doc), c.expected) << c.name;
    EXPECT_EQ(doc.GetBoard(), EmptyGrid(c.size)) << c.name;
  }
}

TEST(Arrangement, FlowerFillingALastLibertyWithoutAtariBeforeItBecomesAPass) {
  // White 16 puts black (1, 1) in atari; white 18 puts nothing in atari; move 19 at (1, 2)
  // would fill black's last liberty.
  std::vector<Point> moves = CornerOpening();
  moves.push_back({2, 1});  // 16 white
  moves.push_back({4, 6});  // 17 black
  moves.push_back({8, 8});  // 18 white
  moves.push_back({1, 2});  // 19
  moves.push_back({1, 3});  // 20, examined as recorded
  CClientDoc doc = DocWithRecord(BoardSize::Lines9, moves);
  EXPECT_EQ(ArrangeGoRecord(doc).passesMade, 1u);
  std::vector<Point> expected = moves;
  expected[18] = PassPoint(BoardSize::Lines9);
  EXPECT_EQ(RecordOf(doc), expected);
}

TEST(Arrangement, FlowerOnTheLastLibertyOfTheChainThatMoveEightPutInAtariIsConverted) {
  std::vector<Point> moves = CornerOpening();
  moves.push_back({7, 3});  // 16 white
  moves.push_back({4, 6});  // 17 black
  moves.push_back({2, 1});  // 18 white: black (1, 1) in atari
  moves.push_back({1, 2});  // 19: black, joins (1, 1)
  CClientDoc doc = DocWithRecord(BoardSize::Lines9, moves);

  std::vector<BoardGrid> boards;
  ArrangeGoRecord(doc, [&](std::size_t, const BoardGrid& b) { boards.push_back(b); });
  EXPECT_EQ(RecordOf(doc), moves);
  EXPECT_EQ(boards.back().At({1, 2}), kBlack);
  EXPECT_EQ(doc.GetArrangeAtari8(), 1);

  doc.RunToEnd();
  EXPECT_EQ(doc.GetColourText(), "黑");
  EXPECT_EQ(doc.GetBoard().At({1, 2}), kBlack);
  EXPECT_EQ(doc.GetBoard().At({1, 1}), kBlack);
}

TEST(Arrangement, ConvertedNinthMoveCapturesAWhiteChainInAtari) {
  // Black 3 leaves white (1, 5) one liberty at (2, 5); white 18 puts black (9, 1) in atari;
  // move 19 on (2, 5) is kept as a black stone and captures.
  const std::vector<Point> moves = {
      {1, 4}, {1, 5}, {1, 6}, {5, 5}, {9, 1}, {7, 7}, {3, 3}, {6, 4}, {3, 7}, {7, 3},
      {4, 4}, {6, 6}, {4, 6}, {6, 5}, {5, 8}, {5, 2}, {8, 8}, {9, 2}, {2, 5},
  };
  CClientDoc doc = DocWithRecord(BoardSize::Lines9, moves);
  std::vector<BoardGrid> boards;
  ArrangeGoRecord(doc, [&](std::size_t, const BoardGrid& b) { boards.push_back(b); });
  EXPECT_EQ(RecordOf(doc), moves);
  ASSERT_EQ(boards.size(), moves.size());
  EXPECT_EQ(boards[17].At({9, 1}), kBlack);
  EXPECT_EQ(boards.back().At({2, 5}), kBlack);
  EXPECT_EQ(boards.back().At({1, 5}), kEmpty);
}

TEST(Arrangement, SuicideBecomesAPassButAFlowerInAClosedPointStays) {
  // Black 5 at (1, 1) between white (2, 1) and (1, 2): no empty neighbour, captures nothing.
  const std::vector<Point> suicide = {{5, 5}, {2, 1}, {6, 6}, {1, 2}, {1, 1}};
  CClientDoc doc = DocWithRecord(BoardSize::Lines9, suicide);
  ArrangeGoRecord(doc);
  EXPECT_EQ(RecordOf(doc)[4], PassPoint(BoardSize::Lines9));

  // Move 19 in the corner between black (2, 1), which keeps two liberties, and the flower
  // (1, 2): a neighbour of its own side, so neither the eye nor the tiger's mouth forbids it.
  const std::vector<Point> flower = {{2, 1}, {9, 9}, {5, 5}, {9, 8}, {5, 6}, {8, 9}, {4, 4},
                                     {8, 8}, {1, 2}, {7, 7}, {4, 6}, {6, 6}, {3, 3}, {6, 7},
                                     {3, 4}, {6, 8}, {3, 5}, {7, 6}, {1, 1}};
  CClientDoc doc2 = DocWithRecord(BoardSize::Lines9, flower);
  std::vector<BoardGrid> boards;
  ArrangeGoRecord(doc2, [&](std::size_t, const BoardGrid& b) { boards.push_back(b); });
  EXPECT_EQ(RecordOf(doc2), flower);
  EXPECT_EQ(boards.back().At({1, 1}), kFlower);
}

TEST(Arrangement, ImmediateKoRetakeStays) {
  // Black 11 takes white 8 at (5, 5); white 12 takes back at once.
  const std::vector<Point> moves = {{4, 5}, {6, 4}, {5, 4}, {6, 6}, {5, 6}, {7, 5},
                                    {1, 1}, {5, 5}, {9, 9}, {1, 9}, {6, 5}, {5, 5}};
  CClientDoc doc = DocWithRecord(BoardSize::Lines9, moves);
  std::vector<BoardGrid> boards;
  ArrangeGoRecord(doc, [&](std::size_t, const BoardGrid& b) { boards.push_back(b); });
  EXPECT_EQ(RecordOf(doc), moves);
  EXPECT_EQ(boards[10].At({5, 5}), kEmpty);
  EXPECT_EQ(boards[11].At({5, 5}), kWhite);
  EXPECT_EQ(boards[11].At({6, 5}), kEmpty);
}

TEST(Arrangement, LeavesCounterCaptureModeAndModifiedFlagAlone) {
  CClientDoc doc = DocWithRecord(BoardSize::Lines9, {{3, 3}, {3, 3}, {4, 4}});
  EditState(doc, [](DocumentState& state) {
    state.m_nMoveCount = 2;
    state.m_nCaptureMode = 1;
    state.m_strCaptureMode = "全局手动提吃";
  });
  ArrangeGoRecord(doc);
  EXPECT_EQ(doc.GetMoveCount(), 2);
  EXPECT_EQ(doc.GetCaptureMode(), 1);
  EXPECT_EQ(doc.GetCaptureText(), "全局手动提吃");
  EXPECT_FALSE(doc.IsModified());
}

namespace {

BoardSize SizeFor(int32_t sz) {
  return sz == 13 ? BoardSize::Lines13 : sz == 9 ? BoardSize::Lines9 : BoardSize::Lines19;
}

}  // namespace

TEST(Arrangement, RealGamesReplayToThePositionsTheArrangementMade) {
  // A few games of every folder of the corpus that the corpus has: professional games on all
  // three boards, the programs' games, and the engine games on boards of every size.
  std::vector<std::filesystem::path> files;
  const std::vector<std::pair<const char*, std::size_t>> folders = {
      {"pro", 20}, {"pro-small-boards", 16}, {"ai-games", 20}, {"engine-games", 20}};
  for (const auto& [folder, count] : folders) {
    for (const auto& file : sgf_corpus::Spread(sgf_corpus::FilesIn(folder), count)) {
      files.push_back(file);
    }
  }
  std::size_t replayed = 0;
  for (const auto& file : files) {
    CClientDoc probe;
    const SgfImportResult read = ImportSgfFile(probe, file.string());
    // Engine positions without moves, and the one engine file that holds no game.
    if (file.string().find("/engine-games/") != std::string::npos && read.moves == 0) {
      continue;
    }
    ASSERT_FALSE(read.message) << file;
    ASSERT_GT(read.moves, 0u) << file;
    ++replayed;

    CClientDoc doc;
    doc.SetBoardSize(SizeFor(read.boardSize));
    doc.OnNewDocument();
    ImportSgfFile(doc, file.string());
    std::vector<BoardGrid> boards;
    ArrangeGoRecord(doc, [&](std::size_t, const BoardGrid& b) { boards.push_back(b); });
    ASSERT_EQ(boards.size(), doc.GetMoves().GetSize()) << file;

    const MoveRecord arranged = doc.GetMoves();
    ArrangeGoRecord(doc);
    EXPECT_EQ(doc.GetMoves(), arranged) << "arranging twice changes the record: " << file;

    // Step through the arranged record one move at a time.
    CClientDoc replay;
    replay.SetBoardSize(doc.GetBoardSize());
    replay.OnNewDocument();
    const int32_t n = LineCount(doc.GetBoardSize());
    for (std::size_t i = 0; i < arranged.GetSize(); ++i) {
      AppendEntries(replay, {arranged[i]});
      replay.RunToEnd();
      for (int32_t x = 1; x <= n; ++x) {
        for (int32_t y = 1; y <= n; ++y) {
          ASSERT_EQ(replay.GetBoard().At({x, y}), boards[i].At({x, y}))
              << file << " move " << i + 1 << " at " << x << "," << y;
        }
      }
    }
  }
  EXPECT_GE(replayed, 30u);
}
