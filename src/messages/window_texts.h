#pragma once

#include <string_view>

// The texts of the window's frame, dialogs and status bar, and the file extensions of records
// and SGF files.
namespace shell {

inline constexpr std::string_view kFrameTitle =
    "墨岚三色围棋Kavo1.2  …… 墨岚围棋BrackwellGo打谱及人机对弈软件 ……";
// The caption of the program's message boxes.
inline constexpr std::string_view kAppTitle = "MorlanGo";
inline constexpr std::string_view kEngineErrorCaption = "错误提示";

// File dialogs: the filter text and the extension added to a name typed without one.
inline constexpr std::string_view kRecordFilter = "Qipu Files(*.kvo)";
inline constexpr std::string_view kRecordExtension = ".kvo";
inline constexpr std::string_view kSgfFilter = "Kavo File (*.sgf)";
inline constexpr std::string_view kSgfExtension = ".sgf";

// The status bar: the idle message and the three lock indicators.
inline constexpr std::string_view kReady = "就绪";
inline constexpr std::string_view kCapsLock = "大写";
inline constexpr std::string_view kNumLock = "数字";
inline constexpr std::string_view kScrollLock = "滚动";

// The About box.
inline constexpr std::string_view kAboutCaption = "关于墨岚三色围棋Kavo";
inline constexpr std::string_view kAboutText = "墨岚三色围棋Kavo1.2版";
inline constexpr std::string_view kAboutOk = "确定";

// The help page, below the program's folder in a build tree and below the data folder in an
// installed one.
inline constexpr std::string_view kHelpPage = "help/kavo.html";

}  // namespace shell
