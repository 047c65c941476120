// Feeds arbitrary bytes to the SGF reader. Besides the sanitizers it checks what every result
// must satisfy (texts in UTF-8 within their limit, whatever character set the bytes are in),
// and that a UTF-8 byte-order mark and UTF-16 text read like the plain bytes.
#include <cstdlib>
#include <string>
#include <vector>

#include "sgf/sgf_reader.h"
#include "sgf/text_decoding.h"

namespace {

// Aborts instead of using assert, so the checks also hold in builds with NDEBUG, and the fuzzer
// records the input as a crash.
void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// A plain range test does not depend on the locale, and bytes from 0x80 up fail it whether char is
// signed or not.
bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}

void CheckGame(const SgfGame& game) {
  for (const SgfMove& move : game.moves) {
    Require(move.colour == 'B' || move.colour == 'W');
    const bool twoLetters =
        move.value.size() == 2 && IsLower(move.value[0]) && IsLower(move.value[1]);
    // A point is present exactly when the value is two lower-case letters. Coordinates count from
    // 1: "pd" gives x = 112 - 96 = 16 and y = 100 - 96 = 4. The board size plays no part, so "tt"
    // must give (20, 20).
    Require(move.point.has_value() == twoLetters);
    if (twoLetters) {
      Require(move.point->x == move.value[0] - 96 && move.point->y == move.value[1] - 96);
    }
  }
  Require(game.boardSize >= 0);
  for (const std::string* text :
       {&game.info.blackPlayer, &game.info.whitePlayer, &game.info.blackRank, &game.info.whiteRank,
        &game.info.result, &game.info.date, &game.info.event, &game.info.gameName}) {
    Require(text->size() <= kMaxGameInfoBytes);
    Require(IsValidUtf8({reinterpret_cast<const uint8_t*>(text->data()), text->size()}));
  }
  Require(game.declaredCharset.size() <= kMaxCharsetNameBytes);
  Require(game.hasSetupStones == (game.setupPoints > 0));
  Require(game.games >= 1);
}

// Two failed reads count as the same. The declared character set is not compared.
bool SameGame(const std::optional<SgfGame>& a, const std::optional<SgfGame>& b) {
  if (a.has_value() != b.has_value()) {
    return false;
  }
  return !a || (a->moves == b->moves && a->boardSize == b->boardSize &&
                a->hasSetupStones == b->hasSetupStones && a->truncated == b->truncated &&
                a->info == b->info && a->setupPoints == b->setupPoints &&
                a->variationsLeftOut == b->variationsLeftOut && a->games == b->games);
}

// The length is tested before the bytes are indexed, so empty and one-byte inputs give false.
bool StartsWithByteOrderMark(std::span<const uint8_t> bytes) {
  return (bytes.size() >= 2 &&
          ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) ||
         (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF);
}

bool IsAscii(std::span<const uint8_t> bytes) {
  for (const uint8_t b : bytes) {
    if (b >= 0x80) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const std::optional<SgfGame> game = ReadSgf(bytes);
  if (game) {
    CheckGame(*game);
  }
  // Such input has already been read by its own mark; another one in front would make it a
  // different text.
  if (StartsWithByteOrderMark(bytes)) {
    return 0;
  }

  std::vector<uint8_t> marked = {0xEF, 0xBB, 0xBF};
  marked.insert(marked.end(), bytes.begin(), bytes.end());
  Require(SameGame(ReadSgf(marked), game));

  // Below 0x80 a byte and its 16-bit unit stand for the same character, so '(' (0x28) becomes 00
  // 28 or 28 00. Higher bytes depend on the character set and cannot be widened this way.
  if (IsAscii(bytes)) {
    for (const bool bigEndian : {false, true}) {
      std::vector<uint8_t> wide =
          bigEndian ? std::vector<uint8_t>{0xFE, 0xFF} : std::vector<uint8_t>{0xFF, 0xFE};
      for (const uint8_t b : bytes) {
        wide.push_back(bigEndian ? 0 : b);
        wide.push_back(bigEndian ? b : 0);
      }
      Require(SameGame(ReadSgf(wide), game));
    }
  }
  return 0;
}
