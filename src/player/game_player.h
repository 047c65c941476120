#pragma once

#include <memory>
#include <string>

#include "player/kavo_player.h"

class CClientDoc;

// One side of a game between two players: asked for the document's next move, and told every
// move that was placed, its own and the other side's.
class GamePlayer {
 public:
  virtual ~GamePlayer() = default;
  // The next move of the colour sequence, for whichever side it is. A stone it proposes is
  // judged by the document's verdict before it is placed.
  virtual PlayerMove NextMove(CClientDoc& doc) = 0;
  // The move now last in the document was placed (or passed): `own` when it was this player's.
  virtual void MovePlayed(const CClientDoc& doc, bool own) {
    (void)doc;
    (void)own;
  }
  virtual std::string Name() const = 0;
};

// Kavo's player.
std::unique_ptr<GamePlayer> MakeKavoGamePlayer(const PlayerSettings& settings, std::string name);
// A uniformly random legal move (no conversion), a pass only when none is left.
std::unique_ptr<GamePlayer> MakeRandomGamePlayer(uint64_t seed);
