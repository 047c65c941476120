#pragma once

// The options of the view menu besides the number display: they change how the game is shown
// and heard, never the game.
struct ViewOptions {
  // Move numbers centred on their stones, in a colour that stands out from the stone, instead
  // of at the corner of the cell.
  bool centredNumbers = false;
  // Coordinates as Go players write them, A to T without I and 1 up from the bottom line,
  // instead of counted out from the centre line.
  bool usualCoordinates = false;
  // A click when a stone is placed, another when it captures.
  bool sound = true;

  friend bool operator==(const ViewOptions&, const ViewOptions&) = default;
};

// What a stone placed by a person or the engine sounds like.
enum class StoneSound { Placed, Captured };
