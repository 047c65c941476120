/*
 * Plays seeded random clicks through CClientPlay on a 19-line board until the record has the
 * wanted length.
 */
#include "long_game.h"

#include <random>

#include "play/client_play.h"

MoveRecord LongRandomGame(int32_t moves, uint32_t seed) {
  CClientDoc doc;
  CClientPlay play(doc);
  play.OnBoardSize(BoardSize::Lines19);
  std::mt19937 random(seed);
  int32_t refusedInARow = 0;
  while (doc.GetMoveCount() < moves) {
    // Braces fix the order of the two draws, x before y, which keeps the record the same for a
    // given seed.
    const Point p{1 + static_cast<int32_t>(random() % 19), 1 + static_cast<int32_t>(random() % 19)};
    if (doc.GetBoard().At(p) != kEmpty || !play.RefusalFor(p).empty()) {
      // After 200 refusals in a row a pass moves the game on, so a nearly full board cannot hold
      // the loop up.
      if (++refusedInARow == 200) {
        play.OnPass();
        refusedInARow = 0;
      }
      continue;
    }
    refusedInARow = 0;
    play.OnLButtonDown(p);
  }
  return doc.GetMoves();
}
