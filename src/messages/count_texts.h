#pragma once

#include <string_view>

// The words of Kavo's count (数子) as the user reads them: the winner and the margin follow.
namespace texts {

inline constexpr std::string_view kBlackWins = "黑胜";
inline constexpr std::string_view kWhiteWins = "白胜";
inline constexpr std::string_view kDrawnGame = "和棋";

}  // namespace texts
