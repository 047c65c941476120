#pragma once

#include <string_view>

// The words of Kavo's count (数子) as the user reads them: the winner and the margin follow.
namespace texts {

inline constexpr std::string_view kBlackWins = "黑胜";
inline constexpr std::string_view kWhiteWins = "白胜";
inline constexpr std::string_view kDrawnGame = "和棋";
// The count as the board shows it: "数子：黑 45，白 36，贴目 7.5，黑胜 1.5".
inline constexpr std::string_view kCountShown = "数子：";
inline constexpr std::string_view kBlackPoints = "黑 ";
inline constexpr std::string_view kWhitePoints = "白 ";
inline constexpr std::string_view kKomiPoints = "贴目 ";
inline constexpr std::string_view kCountSeparator = "，";

}  // namespace texts
