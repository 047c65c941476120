#pragma once

#include <string_view>

#include "messages/text.h"

// The words of Kavo's count (数子) as the user reads them: the winner and the margin follow.
namespace texts {

inline constexpr Text kBlackWins = {"黑胜", "Black wins by"};
inline constexpr Text kWhiteWins = {"白胜", "White wins by"};
inline constexpr Text kDrawnGame = {"和棋", "Draw"};
// The count as the board shows it: "数子：黑 45，白 36，贴目 7.5，黑胜 1.5".
inline constexpr Text kCountShown = {"数子：", "Count: "};
inline constexpr Text kBlackPoints = {"黑 ", "Black "};
inline constexpr Text kWhitePoints = {"白 ", "White "};
inline constexpr Text kKomiPoints = {"贴目 ", "komi "};
inline constexpr Text kCountSeparator = {"，", ", "};

}  // namespace texts
