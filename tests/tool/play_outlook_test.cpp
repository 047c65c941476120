#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "messages/message_texts.h"
#include "reference/reference_play.h"
#include "rules/move_colour.h"
#include "tool_process.h"

// What `kavo-tool play --json` says of the coming move, the points a click refuses and the
// stones taken, against the straightforward reference model fed the same actions.

namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

// Clicks that crowd a 9-line board, with passes to bring flower moves sooner and the conversion
// asked for now and then.
struct RandomGame {
  Words words;
  reference::ReferencePlay reference;
  // The black and the white stones that accepted clicks put down.
  int32_t placedBlack = 0;
  int32_t placedWhite = 0;
};

RandomGame PlayRandomGame(uint32_t seed) {
  std::mt19937 random(seed);
  RandomGame game;
  const uint32_t actions = 20 + random() % 100;
  for (uint32_t i = 0; i < actions; ++i) {
    const uint32_t kind = random() % 20;
    if (kind == 0) {
      game.words.push_back("pass8");
      game.reference.OnPassToEight();
    } else if (kind <= 2) {
      game.words.push_back("convert");
      game.reference.OnFlowerConversion();
    } else if (kind == 3) {
      game.words.push_back("pass");
      game.reference.OnPass();
    } else {
      const Point p{static_cast<int32_t>(1 + random() % 9), static_cast<int32_t>(1 + random() % 9)};
      game.words.push_back(std::to_string(p.x) + "," + std::to_string(p.y));
      const int32_t before = game.reference.m_doc.m_nMoveCount;
      game.reference.OnLButtonDown(p);
      if (game.reference.m_doc.m_nMoveCount != before) {
        const PointState placed = game.reference.m_doc.m_board.At(p);
        (placed == kBlack ? game.placedBlack : game.placedWhite) +=
            placed == kBlack || placed == kWhite ? 1 : 0;
      }
    }
  }
  return game;
}

int32_t StonesOn(const reference::ReferenceDoc& doc, PointState state) {
  int32_t count = 0;
  for (int32_t x = 1; x <= 9; ++x) {
    for (int32_t y = 1; y <= 9; ++y) {
      count += doc.m_board.At({x, y}) == state ? 1 : 0;
    }
  }
  return count;
}

// The refusal the reference gives a click at every empty point; the remembered liberty that the
// tests leave behind is put back after each.
Json ReferenceForbidden(reference::ReferencePlay& play) {
  Json forbidden = Json::array();
  for (int32_t x = 1; x <= 9; ++x) {
    for (int32_t y = 1; y <= 9; ++y) {
      if (play.m_doc.m_board.At({x, y}) != kEmpty) {
        continue;
      }
      const int32_t libertyX = play.m_doc.m_nLibertyX;
      const int32_t libertyY = play.m_doc.m_nLibertyY;
      const std::string reason(play.RefusalFor({x, y}));
      play.m_doc.m_nLibertyX = libertyX;
      play.m_doc.m_nLibertyY = libertyY;
      if (!reason.empty()) {
        forbidden.push_back({{"x", x}, {"y", y}, {"reason", reason}});
      }
    }
  }
  return forbidden;
}

// The coming move; convertible when the reference's conversion command would arm, which is then
// undone.
Json ReferenceNext(reference::ReferencePlay& play) {
  const int64_t n = static_cast<int64_t>(play.m_doc.m_nMoveCount) + 1;
  const bool armed = play.m_bFlowerConvert;
  const PointState state = ColourOfMove(n, armed).state;
  const std::size_t messages = play.m_messages.size();
  play.OnFlowerConversion();
  const bool convertible =
      play.m_messages.size() > messages && play.m_messages.back().text == texts::kConversionArmed;
  play.m_messages.resize(messages);
  play.m_bFlowerConvert = armed;
  return {{"move", n},
          {"colour", state == kBlack   ? "black"
                     : state == kWhite ? "white"
                                       : "flower"},
          {"convertible", convertible}};
}

TEST(PlayOutlook, RandomGamesAgreeWithTheReference) {
  int32_t forbiddenSeen = 0;
  int32_t flowerRefusalsSeen = 0;
  int32_t convertibleSeen = 0;
  int32_t takenSeen = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomGame game = PlayRandomGame(seed);
    const Json json = PlayJson(game.words);
    ASSERT_EQ(json["moveCount"], game.reference.m_doc.m_nMoveCount);
    EXPECT_EQ(json["forbidden"], ReferenceForbidden(game.reference));
    EXPECT_EQ(json["next"], ReferenceNext(game.reference));
    const Json taken = {{"black", game.placedBlack - StonesOn(game.reference.m_doc, kBlack)},
                        {"white", game.placedWhite - StonesOn(game.reference.m_doc, kWhite)}};
    EXPECT_EQ(json["taken"], taken);
    forbiddenSeen += static_cast<int32_t>(json["forbidden"].size());
    for (const Json& point : json["forbidden"]) {
      flowerRefusalsSeen += point["reason"] != std::string(texts::kSuicide) &&
                                    point["reason"] != std::string(texts::kKo)
                                ? 1
                                : 0;
    }
    convertibleSeen += json["next"]["convertible"] == true ? 1 : 0;
    takenSeen += taken["black"].get<int32_t>() + taken["white"].get<int32_t>();
  }
  // The games reach what is compared.
  EXPECT_GT(forbiddenSeen, 20);
  EXPECT_GT(flowerRefusalsSeen, 5);
  EXPECT_GT(convertibleSeen, 0);
  EXPECT_GT(takenSeen, 10);
}

// A click at a listed point is refused with its reason and leaves the game as it was; a click at
// an empty point not listed places a stone.
TEST(PlayOutlook, ClicksGetWhatTheListSays) {
  int32_t checked = 0;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const RandomGame game = PlayRandomGame(seed);
    const Json json = PlayJson(game.words);
    std::map<std::pair<int32_t, int32_t>, std::string> listed;
    for (const Json& point : json["forbidden"]) {
      listed[{point["x"].get<int32_t>(), point["y"].get<int32_t>()}] = point["reason"];
    }
    for (int32_t x = 1; x <= 9; ++x) {
      for (int32_t y = 1; y <= 9; ++y) {
        if (json["board"][y - 1].get<std::string>()[static_cast<std::size_t>(x - 1)] != '.') {
          continue;
        }
        Words words = game.words;
        words.push_back(std::to_string(x) + "," + std::to_string(y));
        const Json clicked = PlayJson(words);
        const auto found = listed.find({x, y});
        if (found != listed.end()) {
          EXPECT_EQ(clicked["moveCount"], json["moveCount"]) << x << "," << y;
          EXPECT_EQ(clicked["messages"].back(), found->second) << x << "," << y;
        } else {
          EXPECT_EQ(clicked["moveCount"], json["moveCount"].get<int32_t>() + 1) << x << "," << y;
        }
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 100);
}

// Black 1 and 3 take white 2 in the corner; the count follows the position shown, whatever
// route led there, and a stone deleted by hand is not counted.
TEST(PlayOutlook, TakenFollowsThePositionShown) {
  const Words capture = {"2,1", "1,1", "1,2"};
  const auto with = [&](const Words& more) {
    Words words = capture;
    words.insert(words.end(), more.begin(), more.end());
    return words;
  };
  struct Case {
    const char* name;
    Words words;
    int32_t black;
    int32_t white;
  };
  const std::vector<Case> cases = {
      {"the capture", capture, 0, 1},
      {"a step back", with({"back"}), 0, 0},
      {"back and forward", with({"back", "forward"}), 0, 1},
      {"to the start", with({"start"}), 0, 0},
      {"start and end", with({"start", "end"}), 0, 1},
      {"undo of the capture", with({"undo"}), 0, 0},
      {"hand deletion", with({"chainmode", "rclick:2,1"}), 0, 1},
      {"manual capture", {"capture", "2,1", "1,1", "1,2"}, 0, 0},
      {"a new game", with({"new"}), 0, 0},
  };
  for (const Case& c : cases) {
    const Json json = PlayJson(c.words);
    EXPECT_EQ(json["taken"], Json({{"black", c.black}, {"white", c.white}})) << c.name;
  }
}

}  // namespace
