// Engine turns against the fake GTP engine, run to their end as kavo-tool runs them: the exact
// bytes the engine receives on every path, and what the board and the click gate show after.
#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/gtp_vertex.h"
#include "fake_engine.h"
#include "messages/message_texts.h"
#include "play/client_play.h"
#include "rules/move_colour.h"
#include "support/board_diagram.h"
#include "support/document_edit.h"
#include "support/ko_record.h"
#include "support/point_print.h"
#include "support/temp_dir.h"

namespace {

// Board points count from 1, column from the left and row from the top, so (0, 0) lies on no board
// and is free to mean a pass in a list of moves.
constexpr Point kPass{0, 0};
// What the engine receives at its start on a 9-line board. Tests that leave the size alone expect
// this prefix, so they also rely on a new document having 9 lines.
const std::string kStart9 = "boardsize 9\nclear_board\n";

// A game in a folder of its own, with the fake engine as the engine.
class EngineGame {
 public:
  // The folder must exist already: FakeEngine writes an empty script into it at once, and an
  // ofstream creates no folders. The callbacks capture this, so a game must stay where it was
  // built and not be copied or moved.
  explicit EngineGame(const std::filesystem::path& folder) : engine(folder) {
    doc.OnNewDocument();
    play.m_showMessage = [this](const UserMessage& message) { messages.push_back(message); };
    play.m_engineThinking = [this](bool thinking) { thinkingShown.push_back(thinking); };
    // The starter holds a command line with the paths of the log and the script, not the script's
    // contents. The engine reads the script when it starts, so a test may still call Script up to
    // the moment it switches engine mode on.
    play.m_startEngine = engine.Starter();
    // A fixed seed makes the program's replacement stones the same from run to run. A test may
    // seed again before its first turn.
    play.SeedFallback(7);
  }

  // Moves of two people before the engine comes; kPass passes.
  void PlayFirst(const std::vector<Point>& moves) {
    for (const Point& p : moves) {
      if (p == kPass) {
        play.OnPass();
      } else {
        play.OnLButtonDown(p);
      }
    }
    // A refused setup move shows up here as a count that is too low. A failed ASSERT leaves this
    // helper but not the test that called it, so later failures in the same test may be mere
    // consequences.
    ASSERT_EQ(doc.GetMoveCount(), static_cast<int32_t>(moves.size()));
    // The streamed text is evaluated only when the assertion fails, so front() is not reached on
    // an empty list.
    ASSERT_TRUE(messages.empty()) << messages.front().text;
  }

  // A click on the board in engine mode, with the engine's turn run to its end.
  void Click(Point p) {
    // The press sends the move and returns while the engine is still thinking; FinishEngineTurn
    // then waits for the outcome. Tests that need to look at the game in mid-turn call
    // OnLButtonDown directly.
    play.OnLButtonDown(p);
    play.FinishEngineTurn();
  }

  // GTP counts rows from the bottom while Point counts from the top, and the result depends on the
  // current board size: (3, 3) is C7 on 9 lines, (4, 4) is D16 on 19.
  std::string Vertex(Point p) const { return GtpVertex(p, LineCount(doc.GetBoardSize())); }

  FakeEngine engine;
  // Members are built in the order of declaration, and play is constructed from doc, so doc has to
  // stay ahead of it.
  CClientDoc doc;
  CClientPlay play{doc};
  std::vector<UserMessage> messages;
  std::vector<bool> thinkingShown;
};

// Tests compare the whole message list with a vector holding this one value, which checks kind,
// text and that nothing else was shown.
UserMessage EngineError(std::string_view text) {
  return {MessageKind::EngineError, std::string(text)};
}

class EngineTurnTest : public ::testing::Test {
 protected:
  // Declared before m_game, which takes its path from it; destruction runs the other way, so the
  // game is gone before the folder object is.
  TempDir m_dir;
  EngineGame m_game{m_dir.Path()};
};

TEST_F(EngineTurnTest, SwitchingOnStartsTheEngineAndSwitchingOffQuitsIt) {
  m_game.play.OnCommand(ID_TOGGLE_PLAY_MODE);
  EXPECT_EQ(m_game.play.m_nPlayModeToggles, 1);
  // Mode 2 is play against the engine and 0 is play without it; one toggle moves between the two.
  EXPECT_EQ(m_game.play.m_nPlayMode, 2);
  EXPECT_TRUE(m_game.play.m_bEngineLinkOk);
  m_game.play.OnCommand(ID_TOGGLE_PLAY_MODE);
  EXPECT_EQ(m_game.play.m_nPlayModeToggles, 2);
  EXPECT_EQ(m_game.play.m_nPlayMode, 0);
  EXPECT_EQ(m_game.engine.Log(), kStart9 + "quit\n");
  EXPECT_TRUE(m_game.messages.empty());

  // The engine is told the board size of the moment it starts.
  m_game.play.OnBoardSize(BoardSize::Lines19);
  m_game.play.OnTogglePlayMode();
  m_game.play.OnTogglePlayMode();
  // The fake opens its log for appending, so the bytes of the second session follow those of the
  // first, and the expected text must hold both.
  EXPECT_EQ(m_game.engine.Log(), kStart9 + "quit\nboardsize 19\nclear_board\nquit\n");
}

TEST_F(EngineTurnTest, ALegalReplyIsPlacedAsTheEnginesMove) {
  m_game.play.OnBoardSize(BoardSize::Lines19);
  // Scripted before the mode is switched on, because the engine loads its script once, at its
  // start.
  m_game.engine.Script({Reply("genmove", "= Q4\n\n")});
  m_game.play.OnTogglePlayMode();
  m_game.Click({4, 4});
  EXPECT_EQ(m_game.engine.Log(), "boardsize 19\nclear_board\nplay black D16\ngenmove white\n");
  EXPECT_EQ(m_game.doc.GetMoveCount(), 2);
  EXPECT_EQ(m_game.doc.GetBoard().At({4, 4}), kBlack);
  // Q4 on 19 lines: GTP columns skip the letter I, so Q is column 16, and row 4 from the bottom is
  // row 16 from the top.
  EXPECT_EQ(m_game.doc.GetBoard().At({16, 16}), kWhite);
  EXPECT_EQ(m_game.doc.GetMoves().Entries().back(), (Point{16, 16}));
  EXPECT_TRUE(m_game.play.m_bClickEnabled);
  EXPECT_FALSE(m_game.play.IsEngineThinking());
  // The indicator goes on once and off once for the turn; a repeated notice would lengthen this
  // list.
  EXPECT_EQ(m_game.thinkingShown, (std::vector<bool>{true, false}));
  EXPECT_TRUE(m_game.messages.empty());

  m_game.play.OnTogglePlayMode();
  EXPECT_TRUE(m_game.engine.Log().ends_with("genmove white\nquit\n"));
}

// A position played by two people, the human's click in engine mode, and the engine's reply.
struct IllegalReplyCase {
  const char* name;
  // An even number of moves, so that the human's click falls to black and the engine answers as
  // white.
  std::vector<Point> before;
  Point human;
  const char* reply;
};

// Some positions traced: in "suicide", A9 is (1, 1), whose two neighbours (2, 1) and (1, 2) are
// both black. In "opponent's tiger's mouth", (1, 2) is empty, so a white stone there would have a
// single liberty. In "filling a last liberty", E4 is (5, 6), the one free neighbour of the white
// stone at (5, 5). K1 and A10 lie one line beyond a 9-line board.
TEST_F(EngineTurnTest, AnIllegalReplyIsTakenBackAndReplacedByAStoneOfTheProgramsChoice) {
  const IllegalReplyCase cases[] = {
      {"occupied", {}, {5, 5}, "E5"},
      {"suicide", {{2, 1}, {9, 9}, {1, 2}, {8, 9}}, {5, 5}, "A9"},
      {"ko", kKoOpening, kKoTake, "B8"},
      {"opponent's eye",
       {{2, 1}, {9, 9}, {1, 2}, {8, 9}, {5, 5}, {7, 9}, {5, 4}, {6, 9}},
       {3, 7},
       "A9"},
      {"opponent's tiger's mouth",
       {{2, 1}, {9, 9}, {5, 5}, {8, 9}, {5, 4}, {7, 9}, {5, 3}, {6, 9}},
       {3, 7},
       "A9"},
      {"filling a last liberty",
       {{4, 5}, {5, 5}, {6, 5}, {9, 9}, {5, 4}, {9, 8}, {1, 9}, {9, 7}},
       {1, 1},
       "E4"},
      {"column off the board", {}, {5, 5}, "K1"},
      {"row off the board", {}, {5, 5}, "A10"},
      {"row zero", {}, {5, 5}, "A0"},
      {"no vertex", {}, {5, 5}, "xyz"},
      {"nothing after the sign", {}, {5, 5}, ""},
  };
  for (const IllegalReplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path folder = m_dir.Path() / c.name;
    // A folder for each case keeps its script and log apart from the others; the log is appended
    // to, so sharing one would mix their bytes.
    std::filesystem::create_directories(folder);
    EngineGame game(folder);
    game.PlayFirst(c.before);
    game.engine.Script({Reply("genmove", std::string("= ") + c.reply + "\n\n")});
    game.play.OnTogglePlayMode();
    game.Click(c.human);

    // With four moves before, the human's click is move 5 and the engine's answer is move 6, which
    // is white by its number.
    const int32_t engineMove = static_cast<int32_t>(c.before.size()) + 2;
    ASSERT_EQ(game.doc.GetMoveCount(), engineMove);
    const Point fallback = game.doc.GetMoves().Entries().back();
    // The first undo takes back the engine's own move, then the engine hears the replacement, and
    // a second undo takes that back as well. The replacement nevertheless stays on the document's
    // board, as the next check shows.
    EXPECT_EQ(game.engine.Log(), kStart9 + "play black " + game.Vertex(c.human) +
                                     "\ngenmove white\nundo\nplay white " + game.Vertex(fallback) +
                                     "\nundo\n");
    EXPECT_EQ(game.doc.GetBoard().At(fallback), StateByNumber(engineMove));
    // Replies such as "xyz" name no point, so there is nothing to compare. Where there is one, the
    // replacement must lie elsewhere and the refused point must not carry the engine's colour: in
    // "occupied", E5 keeps the human's black stone.
    if (const std::optional<Point> replied = PointFromGtpVertex(c.reply, 9)) {
      EXPECT_NE(fallback, *replied);
      EXPECT_NE(game.doc.GetBoard().At(*replied), StateByNumber(engineMove));
    }
    EXPECT_TRUE(game.play.m_bClickEnabled);
    EXPECT_TRUE(game.messages.empty());
  }
}

TEST_F(EngineTurnTest, TheFallbackFollowsTheSeed) {
  std::vector<Point> fallbacks;
  for (const char* name : {"first", "second"}) {
    const std::filesystem::path folder = m_dir.Path() / name;
    std::filesystem::create_directories(folder);
    EngineGame game(folder);
    // Overrides the seed 7 set by the constructor. Both games have the same position and the same
    // seed, so their choices must agree.
    game.play.SeedFallback(2024);
    // E5 is (5, 5), the point the human is about to take, so the answer is illegal and forces a
    // replacement.
    game.engine.Script({Reply("genmove", "= E5\n\n")});
    game.play.OnTogglePlayMode();
    game.Click({5, 5});
    fallbacks.push_back(game.doc.GetMoves().Entries().back());
  }
  EXPECT_EQ(fallbacks[0], fallbacks[1]);
}

TEST_F(EngineTurnTest, APassOrResignationPlacesNothingAndTheHumanPlaysOnAsBlack) {
  for (const char* reply : {"= PASS", "= resign"}) {
    SCOPED_TRACE(reply);
    const std::filesystem::path folder = m_dir.Path() / reply;
    std::filesystem::create_directories(folder);
    EngineGame game(folder);
    game.engine.Script({Reply("genmove", std::string(reply) + "\n\n")});
    game.play.OnTogglePlayMode();
    game.Click({3, 3});
    // The pass takes no move number, so the human's next click becomes move 2.
    EXPECT_EQ(game.doc.GetMoveCount(), 1);
    EXPECT_EQ(game.messages, std::vector<UserMessage>{EngineError(texts::kEnginePassed)});
    EXPECT_TRUE(game.play.m_bClickEnabled);

    // Move 2 is white in the program's sequence but goes to the engine as black.
    game.Click({5, 5});
    EXPECT_EQ(game.doc.GetBoard().At({5, 5}), kWhite);
    EXPECT_EQ(game.doc.GetMoveCount(), 3);
    EXPECT_EQ(game.engine.Log(), kStart9 +
                                     "play black C7\ngenmove white\n"
                                     "play black E5\ngenmove white\n");
    // The one scripted genmove answer is used up, so the fake answers the second by itself with
    // the first vertex free in its record, A1, which is (1, 9) on 9 lines.
    EXPECT_EQ(game.doc.GetMoves().Entries().back(), (Point{1, 9}));
  }
}

TEST_F(EngineTurnTest, AReplyThatIsNoGtpReplyPlacesNothing) {
  // The text contains "= C3" but does not begin with the sign, so C3 must not be taken for a move.
  // Unlike a failed read, this leaves clicks enabled.
  m_game.engine.Script({Reply("genmove", "thinking = C3\n\n")});
  m_game.play.OnTogglePlayMode();
  m_game.Click({3, 3});
  EXPECT_EQ(m_game.engine.Log(), kStart9 + "play black C7\ngenmove white\n");
  EXPECT_EQ(m_game.doc.GetMoveCount(), 1);
  EXPECT_EQ(m_game.messages, std::vector<UserMessage>{EngineError(texts::kEngineReplyEmpty)});
  EXPECT_TRUE(m_game.play.m_bClickEnabled);
}

// "?" is the engine's error, whatever follows it: an "=" in its text is no move.
TEST_F(EngineTurnTest, AnErrorReplyToGenmoveIsShownAndPlacesNothing) {
  m_game.engine.Script({Reply("genmove", "? illegal move: C3 = occupied\n\n")});
  m_game.play.OnTogglePlayMode();
  m_game.Click({3, 3});
  EXPECT_EQ(m_game.engine.Log(), kStart9 + "play black C7\ngenmove white\n");
  EXPECT_EQ(m_game.doc.GetMoveCount(), 1);
  // The message carries the engine's text without the leading "? " and without the line ends, and
  // keeps the "=" inside it.
  EXPECT_EQ(m_game.messages,
            std::vector<UserMessage>{EngineError("引擎报错: illegal move: C3 = occupied")});
  EXPECT_TRUE(m_game.play.m_bClickEnabled);
}

TEST_F(EngineTurnTest, ASlowReplyInPiecesWithCarriageReturnsIsAwaitedWhole) {
  // Joined, the pieces read "= G3\r\n\r\n". The pauses split the reply after the sign, inside the
  // vertex and before the blank line that ends it, so acting on an early piece would miss the
  // move. G3 is (7, 7).
  m_game.engine.Script({Answer("genmove", {{{"send", "="}},
                                           {{"pause_ms", 50}},
                                           {{"send", " G"}},
                                           {{"pause_ms", 50}},
                                           {{"send", "3\r\n"}},
                                           {{"pause_ms", 50}},
                                           {{"send", "\r\n"}}})});
  m_game.play.OnTogglePlayMode();
  m_game.Click({3, 3});
  EXPECT_EQ(m_game.doc.GetBoard().At({7, 7}), kWhite);
  EXPECT_EQ(m_game.doc.GetMoveCount(), 2);
  EXPECT_TRUE(m_game.messages.empty());
}

// White's 8th move, the human's, puts the black stone at (1, 1) in atari.
const std::vector<Point> kBeforeAtari = {{1, 1}, {9, 9}, {5, 5}, {9, 8}, {5, 4}, {9, 7}, {3, 3}};

TEST_F(EngineTurnTest, AnEngineThatCrashesDuringTheTurnIsAFailedRead) {
  // Seven moves are played, so the click at (2, 1) is move 8. It leaves the black stone at (1, 1)
  // with (1, 2) as its sole liberty.
  m_game.PlayFirst(kBeforeAtari);
  m_game.engine.Script({Answer("genmove", {{{"crash", true}}})});
  m_game.play.OnTogglePlayMode();
  m_game.Click({2, 1});
  // The engine is not told the seven earlier moves, and the click goes to it as black although
  // move 8 is white in the program's sequence.
  EXPECT_EQ(m_game.engine.Log(), kStart9 + "play black B9\ngenmove white\n");
  EXPECT_EQ(m_game.messages, std::vector<UserMessage>{EngineError(texts::kEngineReadFailed)});
  EXPECT_EQ(m_game.doc.GetMoveCount(), 8);
  EXPECT_FALSE(m_game.play.IsEngineThinking());
  EXPECT_EQ(m_game.thinkingShown, (std::vector<bool>{true, false}));
  // The human's 8th move still opens the conversion, as a placement of a click does.
  EXPECT_EQ(m_game.doc.GetFlowerConvertible(), 1);

  // Clicks stay blocked until the mode is switched.
  m_game.Click({7, 7});
  EXPECT_EQ(m_game.doc.GetMoveCount(), 8);
  // This switches engine mode off, so the click that follows is an ordinary placement, move 9,
  // with no engine involved.
  m_game.play.OnTogglePlayMode();
  EXPECT_TRUE(m_game.play.m_bClickEnabled);
  m_game.Click({7, 7});
  EXPECT_EQ(m_game.doc.GetMoveCount(), 9);
  // Switching off after the crash must not report the dead engine a second time.
  EXPECT_EQ(m_game.messages.size(), 1u);
}

// The engine's illegal answer is in, and the engine dies while it takes it back, hears the
// program's own stone or takes that back too: the stone stands all the same, the failure is
// shown, and the human plays on at once.
TEST_F(EngineTurnTest, AnEngineThatDiesWhileItsIllegalMoveIsReplacedLeavesTheProgramsStone) {
  struct Case {
    const char* name;
    std::vector<nlohmann::json> script;
    // "@" stands for the vertex of the program's stone, which is known only after the turn and is
    // filled in below.
    std::string received;  // after "genmove white\n"
  };
  const nlohmann::json crash = {{"crash", true}};
  const nlohmann::json answered = Reply("play", "= \n\n");
  // A command takes the first unused answer for its own word, so a spare normal answer must come
  // first to let the crash hit the second "play" or "undo". In the middle case the first "play" is
  // the human's move and the second is the program's stone.
  const Case cases[] = {
      {"the first undo", {Answer("undo", {crash})}, "undo\n"},
      {"the play of the program's stone", {answered, Answer("play", {crash})}, "undo\nplay white "},
      {"the second undo",
       {Reply("undo", "= \n\n"), Answer("undo", {crash})},
       "undo\nplay white @\nundo\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path folder = m_dir.Path() / c.name;
    std::filesystem::create_directories(folder);
    EngineGame game(folder);
    std::vector<nlohmann::json> script = c.script;
    // Its place in the list does not matter, since answers to different commands do not compete.
    script.push_back(Reply("genmove", "= E5\n\n"));
    game.engine.Script(script);
    game.play.OnTogglePlayMode();
    game.Click({5, 5});

    ASSERT_EQ(game.doc.GetMoveCount(), 2);
    const Point fallback = game.doc.GetMoves().Entries().back();
    EXPECT_NE(fallback, (Point{5, 5}));
    EXPECT_EQ(game.doc.GetBoard().At(fallback), kWhite);
    std::string received = c.received;
    if (const std::size_t at = received.find('@'); at != std::string::npos) {
      received.replace(at, 1, game.Vertex(fallback));
    }
    // A prefix is compared because in the middle case the expected text stops before the vertex,
    // which the log goes on to show.
    EXPECT_TRUE(
        game.engine.Log().starts_with(kStart9 + "play black E5\ngenmove white\n" + received))
        << game.engine.Log();
    ASSERT_EQ(game.messages.size(), 1u);
    EXPECT_EQ(game.messages[0].kind, MessageKind::EngineError);
    // Clicks are open here, whereas an engine that dies before giving its answer to genmove leaves
    // them blocked.
    EXPECT_TRUE(game.play.m_bClickEnabled);
    EXPECT_FALSE(game.play.IsEngineThinking());
    EXPECT_EQ(game.thinkingShown, (std::vector<bool>{true, false}));
  }
}

// The same position as in the crash test, where the conversion opened with 1. Here genmove has no
// script, the fake answers A1, and that becomes move 9, so the value must stay 0.
TEST_F(EngineTurnTest, AfterAnAnsweredTurnTheConversionIsNotLookedAt) {
  m_game.PlayFirst(kBeforeAtari);
  m_game.play.OnTogglePlayMode();
  m_game.Click({2, 1});
  EXPECT_EQ(m_game.doc.GetMoveCount(), 9);
  EXPECT_EQ(m_game.doc.GetFlowerConvertible(), 0);
}

TEST_F(EngineTurnTest, AnEngineThatExitsBeforeAnsweringIsAFailedRead) {
  // An exit code of 0 makes no difference: the reply to "play" is missing, so the turn fails there
  // and genmove is not sent.
  m_game.engine.Script({Answer("play", {{{"exit", 0}}})});
  m_game.play.OnTogglePlayMode();
  m_game.Click({3, 3});
  EXPECT_EQ(m_game.engine.Log(), kStart9 + "play black C7\n");
  EXPECT_EQ(m_game.messages, std::vector<UserMessage>{EngineError(texts::kEngineReadFailed)});
  EXPECT_EQ(m_game.doc.GetMoveCount(), 1);
  EXPECT_FALSE(m_game.play.m_bClickEnabled);
}

TEST_F(EngineTurnTest, WithoutAPointLeftForTheProgramTheTurnEndsAsAPass) {
  // Black everywhere but four single holes: a white stone in any of them is suicide.
  SetStones(m_game.doc, {
                            "X X X X X X X X X",
                            "X . X X X X X X X",
                            "X X X X X X X X X",
                            "X X X X X X X X X",
                            "X X X X . X X X X",
                            "X X X X X X X X X",
                            "X X X X X X . X X",
                            "X X X X X X X X X",
                            "X X X X X X X X .",
                        });
  m_game.engine.Script({Reply("genmove", "= E5\n\n")});
  m_game.play.OnTogglePlayMode();
  m_game.Click({2, 2});
  // The human fills the hole at B8 and the engine names another, E5, which is suicide. After the
  // undo no "play white" follows, because the remaining holes are suicide too. The stones set up
  // beforehand are neither sent to the engine nor counted as moves.
  EXPECT_EQ(m_game.engine.Log(), kStart9 + "play black B8\ngenmove white\nundo\n");
  EXPECT_EQ(m_game.messages, std::vector<UserMessage>{EngineError(texts::kEnginePassed)});
  EXPECT_EQ(m_game.doc.GetMoveCount(), 1);
  EXPECT_TRUE(m_game.play.m_bClickEnabled);
}

TEST_F(EngineTurnTest, AMissingEngineLeavesEngineModeWithoutALink) {
  // Replaces the starter set by the constructor, so the switch below tries to run a program that
  // is not there.
  m_game.play.m_startEngine = [] {
    return StartGtpProcess(ParseEngineCommand("/nonexistent/engine --mode gtp"));
  };
  m_game.play.OnTogglePlayMode();
  EXPECT_EQ(m_game.messages, (std::vector<UserMessage>{{MessageKind::ViewNotice,
                                                        std::string(texts::kEngineStartFailed)}}));
  // The mode changes even though the start failed; it is the link flag that records the failure,
  // and clicks place nothing until the mode is switched again.
  EXPECT_EQ(m_game.play.m_nPlayMode, 2);
  EXPECT_FALSE(m_game.play.m_bEngineLinkOk);
  m_game.Click({3, 3});
  EXPECT_EQ(m_game.doc.GetMoveCount(), 0);

  m_game.play.OnTogglePlayMode();
  EXPECT_EQ(m_game.play.m_nPlayMode, 0);
  // Leaving engine mode sets the flag back, so play between two people is not held up by the
  // failed start.
  EXPECT_TRUE(m_game.play.m_bEngineLinkOk);
  m_game.Click({3, 3});
  EXPECT_EQ(m_game.doc.GetMoveCount(), 1);
  EXPECT_EQ(m_game.messages.size(), 1u);
}

TEST_F(EngineTurnTest, WhileTheEngineThinksTheGameStaysAsItIs) {
  // Nothing creates this file, so genmove stays unanswered and the turn remains open for as long
  // as the test needs.
  m_game.engine.Script({Answer("genmove", {{{"wait_for", (m_dir.Path() / "never").string()}}})});
  m_game.play.OnTogglePlayMode();
  // Not Click, because that would wait for the end of a turn that has no answer coming.
  m_game.play.OnLButtonDown({3, 3});
  ASSERT_TRUE(m_game.play.IsEngineThinking());
  EXPECT_EQ(m_game.doc.GetBoard().At({3, 3}), kBlack);

  for (const int id : {ID_PASS, ID_PASS_TO_EIGHT, ID_STEP_BACK, ID_REWIND_TO_START, ID_FILE_NEW,
                       ID_BOARD_SIZE_19, ID_TOGGLE_CAPTURE_MODE, ID_ARRANGE_GO_RECORD}) {
    EXPECT_FALSE(m_game.play.IsCommandEnabled(id)) << id;
    // A blocked command still counts as handled, so true is expected; that it changed nothing is
    // checked further down through the move count, board size and capture mode.
    EXPECT_TRUE(m_game.play.OnCommand(id)) << id;
  }
  for (const int id : {ID_FILE_OPEN, ID_IMPORT_SGF}) {
    EXPECT_TRUE(m_game.play.IsBlockedByEngineTurn(id)) << id;
  }
  for (const int id : {ID_NUMBERS_ALL, ID_FILE_SAVE_AS, ID_EXPORT_SGF, ID_TOGGLE_PLAY_MODE}) {
    EXPECT_FALSE(m_game.play.IsBlockedByEngineTurn(id)) << id;
  }
  // With this set, a right click could remove the stone at (3, 3), so the check that it still
  // stands has something to prove.
  m_game.play.m_nDeleteStoneOnRightClick = 1;
  m_game.play.OnRButtonDown({3, 3});
  m_game.play.OnLButtonDown({5, 5});
  EXPECT_EQ(m_game.doc.GetMoveCount(), 1);
  EXPECT_EQ(m_game.doc.GetMoves().GetSize(), 1u);
  EXPECT_EQ(m_game.doc.GetBoard().At({3, 3}), kBlack);
  EXPECT_EQ(m_game.doc.GetCaptureMode(), 0);
  EXPECT_EQ(m_game.doc.GetBoardSize(), BoardSize::Lines9);

  // Switching the mode off ends the turn and stops the engine.
  m_game.play.OnCommand(ID_TOGGLE_PLAY_MODE);
  EXPECT_FALSE(m_game.play.IsEngineThinking());
  EXPECT_EQ(m_game.thinkingShown, (std::vector<bool>{true, false}));
  EXPECT_TRUE(m_game.play.m_bClickEnabled);
  // Engine mode is off now, so the press alone completes the move, and the stone from the
  // interrupted turn still counts as move 1.
  m_game.play.OnLButtonDown({5, 5});
  EXPECT_EQ(m_game.doc.GetMoveCount(), 2);
  EXPECT_TRUE(m_game.messages.empty());
}

TEST_F(EngineTurnTest, ClosingTheWindowQuitsTheEngine) {
  m_game.play.OnTogglePlayMode();
  m_game.Click({3, 3});
  // Takes the place of the second toggle: the engine must still receive "quit", but the link flag
  // ends up false.
  m_game.play.OnDestroy();
  EXPECT_FALSE(m_game.play.m_bEngineLinkOk);
  EXPECT_EQ(m_game.engine.Log(), kStart9 + "play black C7\ngenmove white\nquit\n");
}

// --- Engines that misbehave ------------------------------------------------------------------

// The engine's process id as it wrote it, and whether a process of that id still runs.
bool EngineRuns(const std::filesystem::path& pidFile) {
  std::ifstream in(pidFile);
  pid_t pid = 0;
  in >> pid;
  // Signal 0 delivers nothing and just tests whether the process exists. The check for a positive
  // id matters because kill with 0 addresses the caller's own process group. An ended child that
  // has not been waited for still exists, so false for a started engine means it was also reaped.
  return pid > 0 && ::kill(pid, 0) == 0;
}

struct FloodCase {
  const char* name;
  std::string text;  // written over and over in place of the answer to genmove
};

// GoogleTest finds this overload by argument lookup and prints the short name instead of 4096
// bytes of text.
void PrintTo(const FloodCase& c, std::ostream* os) {
  *os << c.name;
}

class EngineFloodTest : public EngineTurnTest, public testing::WithParamInterface<FloodCase> {};

// An engine that writes without end takes no more than a reply's worth of memory: it counts as
// failed, is stopped, and the game goes on as after a failed read.
TEST_P(EngineFloodTest, IsAFailedReadAndTheEngineIsStopped) {
  const std::filesystem::path pidFile = m_dir.Path() / "engine.pid";
  // The id is written first, because the flood step does not return: it ends with the process.
  m_game.engine.Script(
      {Answer("genmove", {{{"pid_to", pidFile.string()}}, {{"flood", GetParam().text}}})});
  m_game.play.OnTogglePlayMode();
  m_game.Click({3, 3});
  EXPECT_EQ(m_game.messages, std::vector<UserMessage>{EngineError(texts::kEngineReadFailed)});
  EXPECT_EQ(m_game.doc.GetMoveCount(), 1);
  EXPECT_FALSE(m_game.play.IsEngineThinking());
  EXPECT_FALSE(EngineRuns(pidFile));
  m_game.Click({5, 5});
  EXPECT_EQ(m_game.doc.GetMoveCount(), 1) << "clicks wait for the next switch of the mode";
  // Turns engine mode off, so the next click is a plain placement and becomes move 2.
  m_game.play.OnTogglePlayMode();
  m_game.Click({5, 5});
  EXPECT_EQ(m_game.doc.GetMoveCount(), 2);
}

// The first text has no line end, so no line is ever complete; the second is nothing but line
// ends, so no line has any content. Reading must be bounded in both cases.
INSTANTIATE_TEST_SUITE_P(Output, EngineFloodTest,
                         testing::Values(FloodCase{"OneEndlessLine", std::string(4096, 'x')},
                                         FloodCase{"EmptyLines", std::string(4096, '\n')}),
                         [](const testing::TestParamInfo<FloodCase>& info) {
                           // The name becomes part of the test's name, so it must be unique within
                           // the suite and free of spaces.
                           return std::string(info.param.name);
                         });

// An engine that answers "play" twice: the second answer came before "genmove" was sent, so
// it answers nothing and is dropped; genmove's own answer is the move.
TEST_F(EngineTurnTest, ASecondAnswerToOneCommandIsDroppedAndNoted) {
  std::vector<std::string> unasked;
  m_game.play.m_engineUnaskedReply = [&unasked](const std::string& reply) {
    unasked.push_back(reply);
  };
  // Both answers to "play" go out in one write, while genmove's own comes 100 ms later. Taking the
  // next waiting text as the move would therefore place A1 instead of G3.
  m_game.engine.Script({Reply("play", "= \n\n= A1\n\n"),
                        Answer("genmove", {{{"pause_ms", 100}}, {{"send", "= G3\n\n"}}})});
  m_game.play.OnTogglePlayMode();
  m_game.Click({3, 3});
  EXPECT_EQ(m_game.engine.Log(), kStart9 + "play black C7\ngenmove white\n");
  EXPECT_EQ(m_game.doc.GetMoveCount(), 2);
  EXPECT_EQ(m_game.doc.GetBoard().At({7, 7}), kWhite);
  // A1 is (1, 9); it must stay empty, and the dropped text reaches the callback without its blank
  // line.
  EXPECT_EQ(m_game.doc.GetBoard().At({1, 9}), kEmpty);
  EXPECT_EQ(unasked, std::vector<std::string>{"= A1"});
  EXPECT_TRUE(m_game.messages.empty());
  EXPECT_TRUE(m_game.play.m_bClickEnabled);
}

// "?" to a command other than genmove is shown; the turn goes on.
TEST_F(EngineTurnTest, AnErrorReplyToPlayIsShownAndTheTurnGoesOn) {
  m_game.engine.Script({Reply("play", "? illegal move\n\n"), Reply("genmove", "= G3\n\n")});
  m_game.play.OnTogglePlayMode();
  m_game.Click({3, 3});
  // One message and two moves: the error is reported once, and genmove is still sent and its G3
  // placed at (7, 7).
  EXPECT_EQ(m_game.messages, std::vector<UserMessage>{EngineError("引擎报错: illegal move")});
  EXPECT_EQ(m_game.doc.GetMoveCount(), 2);
  EXPECT_EQ(m_game.doc.GetBoard().At({7, 7}), kWhite);
}

}  // namespace
