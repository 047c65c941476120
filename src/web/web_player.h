#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "document/client_doc.h"
#include "player/kavo_player.h"

// Kavo's player for the page's worker: it is handed the game as the page keeps it and answers
// the next move, which the page then plays through the same actions as a click. It keeps its
// search tree from one move to the next, as the desktop's player does.
class CWebPlayer {
 public:
  // The settings as JSON: {"level": L} or {"playouts": P}, with "seed" and "komi"; what is
  // missing keeps its default.
  explicit CWebPlayer(const std::string& settingsJson);

  // The move for the side to move in the kept game (CWebGame::KeptGame's bytes), with the
  // game's chance of a conversion (its report's flowerConvertible):
  // {"pass": true} or {"pass": false, "point": [x, y], "convert": C}, with the "playouts" it
  // spent; {"error": "..."} when the bytes hold no game.
  std::string Move(std::span<const uint8_t> keptGame, int32_t flowerConvertible);

 private:
  CClientDoc m_doc;
  KavoPlayer m_player;
};
