#pragma once

#include <string_view>

#include "messages/text.h"

// The words of Kavo's count (数子) as the user reads them: the winner and the margin follow.
namespace texts {

inline constexpr Text kBlackWins = {"黑胜", "Black wins by"};
inline constexpr Text kWhiteWins = {"白胜", "White wins by"};
inline constexpr Text kDrawnGame = {"和棋", "Draw"};

}  // namespace texts
