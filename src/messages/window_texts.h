#pragma once

#include <array>

#include <string_view>

#include "messages/text.h"

// The texts of the window's frame, dialogs and status bar, and the file extensions of records
// and SGF files.
namespace shell {

inline constexpr Text kFrameTitle = {
    "墨岚三色围棋Kavo1.2  …… 墨岚围棋BrackwellGo打谱及人机对弈软件 ……",
    "Kavo 1.2  …… three-colour Go: replay records and play the engine ……"};
// The caption of the program's message boxes.
inline constexpr std::string_view kAppTitle = "MorlanGo";
inline constexpr Text kEngineErrorCaption = {"错误提示", "Error"};

// File dialogs: the filter text and the extension added to a name typed without one.
inline constexpr std::string_view kRecordFilter = "Qipu Files(*.kvo)";
inline constexpr std::string_view kRecordExtension = ".kvo";
inline constexpr std::string_view kSgfFilter = "Kavo File (*.sgf)";
inline constexpr std::string_view kSgfExtension = ".sgf";
// The picture of the board: an SVG file when the name ends in ".svg", else a PNG file.
inline constexpr Text kPictureFilter = {"PNG图片 (*.png);;SVG图片 (*.svg)",
                                        "PNG pictures (*.png);;SVG pictures (*.svg)"};
// The picture dialog's choice to write the file's name and "*" into the line under the board.
inline constexpr Text kPictureNamesFile = {"图片下方写上文件名(&L)",
                                           "Write the fi&le name under the picture"};
inline constexpr std::string_view kPngExtension = ".png";
inline constexpr std::string_view kSvgExtension = ".svg";

// The status bar: the idle message and the three lock indicators.
inline constexpr Text kReady = {"就绪", "Ready"};
inline constexpr Text kCapsLock = {"大写", "CAP"};
inline constexpr Text kNumLock = {"数字", "NUM"};
inline constexpr Text kScrollLock = {"滚动", "SCRL"};
// In engine play: the engine answers every stone of the player's as black.
inline constexpr Text kEngineModePane = {"人机对弈：您执黑，引擎执白",
                                         "Playing the engine: you are black, the engine white"};
// Against Kavo's player with the human on white.
inline constexpr Text kEngineModePaneWhite = {
    "人机对弈：您执白，引擎执黑", "Playing the engine: you are white, the engine black"};

// The standard buttons of the boxes and the file box's name field, as Qt's Chinese
// translations name them in the desktop's boxes; "&" marks the letter that presses the button.
inline constexpr Text kOkButton = {"确定", "OK"};
inline constexpr Text kYesButton = {"是(&Y)", "&Yes"};
inline constexpr Text kNoButton = {"否(&N)", "&No"};
inline constexpr Text kCancelButton = {"取消", "Cancel"};
inline constexpr Text kSaveButton = {"保存(&S)", "&Save"};
inline constexpr Text kFileNameLabel = {"文件名称(&N)：", "File &name:"};

// The panes beside the status line: the coming move (%1 its number, %2 its place in the block
// of ten, %3 its colour), the stones taken (%1 black, %2 white) and what the last arrangement
// made passes (%1 how many, %2 how many by each refusal); a refusal and its count are "%1 %2".
inline constexpr Text kNextMovePane = {"下一手 第%1手 %2/10 %3", "Next: move %1 %2/10 %3"};
inline constexpr Text kTakenPane = {"被提 黑%1 白%2", "Captured: black %1 white %2"};
inline constexpr Text kArrangedPane = {"排局虚着%1手 %2", "Arrangement passes: %1 %2"};
inline constexpr std::string_view kArrangedRule = "%1 %2";
// Between the refusals of the arrangement's pane.
inline constexpr Text kArrangedRuleSeparator = {"，", ", "};
// The tooltip of the arrangement's pane: %1 the move numbers of its passes.
inline constexpr Text kArrangedMoves = {"变为虚着的手数: %1", "Moves made passes: %1"};

// The About box.
inline constexpr Text kAboutCaption = {"关于墨岚三色围棋Kavo", "About Kavo"};
inline constexpr Text kAboutText = {"墨岚三色围棋Kavo1.2版", "Kavo three-colour Go 1.2"};

// The help page, below the program's folder in a build tree and below the data folder in an
// installed one.
inline constexpr std::string_view kHelpPage = "help/kavo.html";
// The help page in the language in force, beside the found one.
inline constexpr Text kHelpContentsPage = {"kavo.html", "kavo-en.html"};
// The guide to the rules, beside the help page.
inline constexpr Text kGuidePage = {"guide.html", "guide-en.html"};

// The engine settings.
inline constexpr Text kEngineDlgCaption = {"引擎设置", "Engine settings"};
inline constexpr Text kEngineDlgOpponent = {"对手:", "Opponent:"};
inline constexpr Text kEngineDlgKavoPlayer = {"Kavo棋手", "Kavo player"};
inline constexpr Text kEngineDlgGtpEngine = {"GTP引擎", "GTP engine"};
inline constexpr Text kEngineDlgPlayerLevel = {"Kavo棋手棋力(1-10):", "Kavo player level (1-10):"};
inline constexpr Text kEngineDlgSide = {"执子:", "Your colour:"};
inline constexpr Text kEngineDlgHumanBlack = {"我执黑", "I play black"};
inline constexpr Text kEngineDlgHumanWhite = {"我执白", "I play white"};
inline constexpr Text kEngineDlgKomi = {"贴目:", "Komi:"};
inline constexpr Text kEngineDlgThreads = {"线程数:", "Threads:"};
inline constexpr Text kEngineDlgProgram = {"GTP引擎程序:", "GTP engine program:"};
inline constexpr Text kEngineDlgBrowse = {"浏览...", "Browse..."};
inline constexpr Text kEngineDlgArguments = {"参数:", "Arguments:"};
inline constexpr Text kEngineDlgLevel = {"GNU Go棋力(1-10):", "GNU Go level (1-10):"};
inline constexpr Text kEngineDlgTest = {"测试", "Test"};
inline constexpr Text kEngineDlgTesting = {"正在启动引擎……", "Starting the engine…"};
// %1 the engine's name, %2 its version.
inline constexpr Text kEngineDlgIdentity = {"引擎: %1 %2", "Engine: %1 %2"};
inline constexpr Text kEngineDlgNoAnswer = {
    "无法启动引擎，或引擎没有回答name和version命令。",
    "The engine could not be started, or it did not answer the name and version commands."};
// %1 the engine of --engine or KAVO_ENGINE.
inline constexpr Text kEngineDlgOverridden = {
    "本次运行使用命令行--engine或环境变量KAVO_ENGINE指定的引擎: %1。这里的选择从下次启动起生效。",
    "This run uses the engine given by --engine or KAVO_ENGINE: %1. The choice made here takes "
    "effect from the next start."};

// The 棋局信息 dialog: the label of each field of the game information, in the order of
// kGameInfoProperties (PB PW BR WR KM RE DT EV RO PC GN GC).
inline constexpr Text kGameInfoCaption = {"棋局信息", "Game information"};
inline constexpr std::array<Text, 12> kGameInfoLabels = {
    Text{"黑方", "Black"},          Text{"白方", "White"},         Text{"黑方段位", "Black rank"},
    Text{"白方段位", "White rank"}, Text{"贴目", "Komi"},          Text{"结果", "Result"},
    Text{"日期", "Date"},           Text{"赛事", "Event"},         Text{"轮次", "Round"},
    Text{"地点", "Place"},          Text{"棋局名称", "Game name"}, Text{"备注", "Notes"}};
// The comment pane under the board: the comment on the position shown.
inline constexpr Text kCommentPaneCaption = {"评论", "Comment"};

// The help window.
inline constexpr Text kHelpCaption = {"Kavo软件帮助文档", "Kavo Help"};
inline constexpr Text kHelpBack = {"后退", "Back"};
inline constexpr Text kHelpForward = {"前进", "Forward"};
inline constexpr Text kHelpHome = {"首页", "Home"};
inline constexpr Text kHelpFind = {"查找", "Find"};
inline constexpr Text kHelpFindPrevious = {"上一个", "Previous"};
inline constexpr Text kHelpFindNext = {"下一个", "Next"};
inline constexpr Text kHelpNotFound = {"找不到", "Not found"};

}  // namespace shell
