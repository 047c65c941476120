#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "differential/game_pair.h"
#include "document/record_file.h"
#include "files/file_io.h"
#include "sgf/sgf_commands.h"
#include "support/temp_dir.h"

namespace {

// Games per run: KAVO_DIFFERENTIAL_GAMES, else fewer under the sanitizers than in a release
// build, so the suite stays fast there.
int GameCount() {
  // The variable wins over the build type. Text that does not start with a number gives 0, and
  // then no game is played.
  if (const char* text = std::getenv("KAVO_DIFFERENTIAL_GAMES")) {
    return std::atoi(text);
  }
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
  // A build with assertions on lands here too, with or without a sanitizer.
  return 80;
#else
  return 2000;
#endif
}

// A record in SGF with points anywhere on a 26-letter square, empty values and odd ones.
std::vector<uint8_t> RandomSgf(std::mt19937& random) {
  std::string text = "(;FF[4]";
  if (random() % 8 == 0) {
    // The moves and the closing bracket are still appended, giving text such as "not a
    // game;B[dd])".
    text = "not a game";
  }
  const uint32_t moves = random() % 40;
  for (uint32_t i = 0; i < moves; ++i) {
    text += i % 2 == 0 ? ";B[" : ";W[";
    const uint32_t kind = random() % 10;
    if (kind == 0) {
      text += "";
    } else if (kind == 1) {
      text += "tt";
    } else {
      // One move in ten draws its letters from a to z, the plain ones from a to s, which on the
      // smaller boards still reaches past the last line.
      const uint32_t span = kind == 2 ? 26 : 19;
      // Two statements rather than one expression, so the order of the two draws is fixed and a
      // seed gives the same text everywhere.
      text += static_cast<char>('a' + random() % span);
      text += static_cast<char>('a' + random() % span);
    }
    text += "]";
  }
  text += ")";
  return {text.begin(), text.end()};
}

class RandomGames {
 public:
  // The directory is kept by reference and must outlive the game.
  RandomGames(uint32_t seed, const TempDir& dir) : m_random(seed), m_dir(dir) {}

  ::testing::AssertionResult Run(int actions) {
    const BoardSize sizes[] = {BoardSize::Lines9, BoardSize::Lines13, BoardSize::Lines19};
    const BoardSize size = sizes[m_random() % 3];
    // The starting size goes through the handler like any other action; its effect is first
    // compared after the first action of the loop.
    Both([&](auto& play) { play.OnBoardSize(size); });
    for (int i = 0; i < actions; ++i) {
      const std::string action = Act();
      if (auto same = SameState(m_pair); !same) {
        return same << "\nafter action " << i << " (" << action << ")";
      }
    }
    return ::testing::AssertionSuccess();
  }

 private:
  template <typename Fn>
  void Both(Fn fn) {
    m_pair.Both(fn);
  }

  // A point mostly on the board, sometimes on its border or far off.
  Point AnyPoint() {
    const int32_t n = LineCount(m_pair.doc.GetBoardSize());
    if (m_random() % 50 == 0) {
      // Here x runs from -20 to 39 and y from 0 to 59. Braces evaluate left to right, so x is
      // drawn first.
      return {static_cast<int32_t>(m_random() % 60) - 20, static_cast<int32_t>(m_random() % 60)};
    }
    if (m_random() % 10 == 0) {
      // Gives -1 to n + 2: on 9 lines the remainder is 0 to 12, so the coordinate is -1 to 11.
      return {static_cast<int32_t>(m_random() % static_cast<uint32_t>(n + 4)) - 1,
              static_cast<int32_t>(m_random() % static_cast<uint32_t>(n + 4)) - 1};
    }
    return {1 + static_cast<int32_t>(m_random() % static_cast<uint32_t>(n)),
            1 + static_cast<int32_t>(m_random() % static_cast<uint32_t>(n))};
  }

  std::string Act() {
    // The limits below are cumulative, so an action's share is the gap to the limit before it: 700
    // to 739 is a right click, 40 in 1000. Changing one limit also changes the share of the next
    // action.
    const uint32_t roll = m_random() % 1000;
    if (roll < 700) {
      const Point p = AnyPoint();
      Both([&](auto& play) { play.OnLButtonDown(p); });
      return "click " + std::to_string(p.x) + "," + std::to_string(p.y);
    }
    if (roll < 740) {
      const Point p = AnyPoint();
      Both([&](auto& play) { play.OnRButtonDown(p); });
      return "right click " + std::to_string(p.x) + "," + std::to_string(p.y);
    }
    if (roll < 760) {
      Both([&](auto& play) { play.OnDeleteChainMode(); });
      return "chain mode";
    }
    if (roll < 780) {
      Both([&](auto& play) { play.OnDeleteStoneMode(); });
      return "stone mode";
    }
    if (roll < 800) {
      Both([&](auto& play) { play.OnPass(); });
      return "pass";
    }
    if (roll < 810) {
      Both([&](auto& play) { play.OnPassToEight(); });
      return "pass to eight";
    }
    if (roll < 840) {
      Both([&](auto& play) { play.OnFlowerConversion(); });
      return "conversion";
    }
    if (roll < 850) {
      Both([&](auto& play) { play.OnToggleCaptureMode(); });
      return "capture mode";
    }
    if (roll < 870) {
      Both([&](auto& play) { play.OnStepBack(); });
      return "step back";
    }
    if (roll < 885) {
      Both([&](auto& play) { play.OnStepForward(); });
      return "step forward";
    }
    if (roll < 895) {
      Both([&](auto& play) { play.OnStepBackTen(); });
      return "step back ten";
    }
    if (roll < 905) {
      Both([&](auto& play) { play.OnStepForwardTen(); });
      return "step forward ten";
    }
    if (roll < 912) {
      Both([&](auto& play) { play.OnRewindToStart(); });
      return "rewind";
    }
    if (roll < 922) {
      Both([&](auto& play) { play.OnRunToEnd(); });
      return "run to end";
    }
    if (roll < 927) {
      const BoardSize sizes[] = {BoardSize::Lines9, BoardSize::Lines13, BoardSize::Lines19};
      const BoardSize size = sizes[m_random() % 3];
      Both([&](auto& play) { play.OnBoardSize(size); });
      return "board size";
    }
    if (roll < 930) {
      Both([&](auto& play) { play.OnFileNew(); });
      return "new";
    }
    if (roll < 950) {
      return SaveAndOpen();
    }
    if (roll < 970) {
      const std::vector<uint8_t> bytes = RandomSgf(m_random);
      // The fast import is called on the document, not through play, so its message is added by
      // hand to keep the list comparable with the reference's.
      if (const auto message = ImportSgfBytes(m_pair.doc, bytes).message) {
        m_pair.messages.push_back(*message);
      }
      m_pair.ref.OnImportSgfBytes(bytes);
      return "import";
    }
    if (roll < 980) {
      Both([&](auto& play) { play.OnArrangeGoRecord(); });
      return "arrange";
    }
    return OpenOther();
  }

  // Saves the record, checks both wrote the same bytes, and opens it again.
  std::string SaveAndOpen() {
    // Both sides save to the same path, because SameState also compares path name and title.
    const std::string path = m_dir.File("game.kvo");
    m_pair.play.OnFileSaveAs(path);
    // Has to be read before the reference saves, which overwrites the file.
    const auto fastBytes = ReadWholeFile(path);
    m_pair.ref.OnFileSaveAs(path);
    const auto refBytes = ReadWholeFile(path);
    // Not fatal, as ASSERT_EQ cannot be used in a function that returns a string; the game goes on
    // after a mismatch.
    EXPECT_EQ(fastBytes, refBytes) << "saved bytes differ";
    if (m_random() % 2 == 0) {
      Both([&](auto& play) { play.OnFileOpen(path); });
      return "save and open";
    }
    return "save";
  }

  // Opens a file that is missing, damaged, or a short record written here.
  std::string OpenOther() {
    const std::string path = m_dir.File("other.kvo");
    const uint32_t kind = m_random() % 3;
    if (kind == 0) {
      // Removing a file that does not exist is no error, so this also works before any was
      // written.
      std::filesystem::remove(path);
    } else {
      std::vector<uint8_t> bytes;
      // Kind 1 writes a count of 1 to 30 that matches its data; kind 2 claims 65535 entries but is
      // followed by just 3 bytes.
      const uint32_t count = kind == 1 ? 1 + m_random() % 30 : 0xFFFFu;
      // The count takes two bytes, low byte first: 5 is written as 5, 0 and followed by 40 bytes
      // of entries.
      bytes.push_back(static_cast<uint8_t>(count & 0xFF));
      bytes.push_back(static_cast<uint8_t>(count >> 8));
      for (uint32_t i = 0; i < (kind == 1 ? 8 * count : 3); ++i) {
        // Bytes 0 and 4 of each group of eight get a value from 0 to 20, the others are zero.
        bytes.push_back(static_cast<uint8_t>(i % 8 == 0 || i % 8 == 4 ? m_random() % 21 : 0));
      }
      WriteBytes(path, bytes);
    }
    Both([&](auto& play) { play.OnFileOpen(path); });
    return "open other";
  }

  std::mt19937 m_random;
  const TempDir& m_dir;
  GamePair m_pair;
};

// Thousands of random games through the fast code and the reference, compared after every
// action: clicks anywhere, passes, conversions, navigation, hand edits, sizes, files, imports
// and arrangements.
TEST(DifferentialTest, RandomGamesMatchTheReference) {
  // Shared by all games. A file left by an earlier one does no harm, since it is rewritten or
  // removed before it is opened.
  const TempDir dir;
  const int games = GameCount();
  for (int g = 0; g < games; ++g) {
    // Seeds are fixed, so a short run plays the first games of a longer one.
    const uint32_t seed = 1000u + static_cast<uint32_t>(g);
    RandomGames game(seed, dir);
    // Gives 30 to 189 actions, set by the seed alone: 1000 * 7919 leaves 120 modulo 160, so seed
    // 1000 plays 150.
    const int actions = 30 + static_cast<int>(seed * 7919u % 160u);
    ASSERT_TRUE(game.Run(actions)) << "game seed " << seed;
  }
}

// A record of more entries than the kept positions cover at their first spacing, opened in
// both and walked mostly by jumps: runs to the end and back to the start, steps and tens, so
// that kept positions are made, thinned out and taken as starting points of later replays.
TEST(DifferentialTest, JumpsThroughALongRecordMatchTheReference) {
  const TempDir dir;
  std::mt19937 random(77);
  MoveRecord record;
  for (int i = 0; i < 2100; ++i) {
    // Any point, taken or not (the record is the truth), and now and then a pass.
    record.Append(random() % 40 == 0 ? PassPoint(BoardSize::Lines19)
                                     : Point{1 + static_cast<int32_t>(random() % 19),
                                             1 + static_cast<int32_t>(random() % 19)});
  }
  GamePair pair;
  pair.OpenInBoth(dir, record, BoardSize::Lines19);
  for (int i = 0; i < 80; ++i) {
    const uint32_t roll = random() % 100;
    pair.Both([roll](auto& play) {
      if (roll < 30) {
        play.OnRunToEnd();
      } else if (roll < 45) {
        play.OnRewindToStart();
      } else if (roll < 70) {
        play.OnStepBack();
      } else if (roll < 85) {
        play.OnStepForward();
      } else if (roll < 95) {
        play.OnStepBackTen();
      } else {
        play.OnStepForwardTen();
      }
    });
    ASSERT_TRUE(SameState(pair)) << "after action " << i << " (roll " << roll << ")";
  }
}

}  // namespace
