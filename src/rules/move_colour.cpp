/*
 * Derives a move's state and display word from the last digit of its number; the flag changes the
 * answer for 9 and 0 only.
 */
#include "rules/move_colour.h"

#include "messages/message_texts.h"

StoneColour ColourOfMove(int64_t moveNumber, bool flowerConvert) {
  switch (LastDigit(moveNumber)) {
    case 9:
      return flowerConvert ? StoneColour{kBlack, texts::kBlackWord}
                           : StoneColour{kFlower, texts::kNinthFlowerWord};
    case 0:
      return flowerConvert ? StoneColour{kWhite, texts::kWhiteWord}
                           : StoneColour{kFlower, texts::kTenthFlowerWord};
    default:
      // Parity decides: 13 is black, 14 white.
      return moveNumber % 2 != 0 ? StoneColour{kBlack, texts::kBlackWord}
                                 : StoneColour{kWhite, texts::kWhiteWord};
  }
}
