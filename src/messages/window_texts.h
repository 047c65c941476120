#pragma once

#include <array>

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
// The picture of the board: an SVG file when the name ends in ".svg", else a PNG file.
inline constexpr std::string_view kPictureFilter = "PNG图片 (*.png);;SVG图片 (*.svg)";
// The picture dialog's choice to write the file's name and "*" into the line under the board.
inline constexpr std::string_view kPictureNamesFile = "图片下方写上文件名(&L)";
inline constexpr std::string_view kPngExtension = ".png";
inline constexpr std::string_view kSvgExtension = ".svg";

// The status bar: the idle message and the three lock indicators.
inline constexpr std::string_view kReady = "就绪";
inline constexpr std::string_view kCapsLock = "大写";
inline constexpr std::string_view kNumLock = "数字";
inline constexpr std::string_view kScrollLock = "滚动";
// In engine play: the engine answers every stone of the player's as black.
inline constexpr std::string_view kEngineModePane = "人机对弈：您执黑，引擎执白";
// Against Kavo's player with the human on white.
inline constexpr std::string_view kEngineModePaneWhite = "人机对弈：您执白，引擎执黑";

// The standard buttons of the boxes and the file box's name field, as Qt's Chinese
// translations name them in the desktop's boxes; "&" marks the letter that presses the button.
inline constexpr std::string_view kOkButton = "确定";
inline constexpr std::string_view kYesButton = "是(&Y)";
inline constexpr std::string_view kNoButton = "否(&N)";
inline constexpr std::string_view kCancelButton = "取消";
inline constexpr std::string_view kSaveButton = "保存(&S)";
inline constexpr std::string_view kFileNameLabel = "文件名称(&N)：";

// The panes beside the status line: the coming move (%1 its number, %2 its place in the block
// of ten, %3 its colour), the stones taken (%1 black, %2 white) and what the last arrangement
// made passes (%1 how many, %2 how many by each refusal); a refusal and its count are "%1 %2".
inline constexpr std::string_view kNextMovePane = "下一手 第%1手 %2/10 %3";
inline constexpr std::string_view kTakenPane = "被提 黑%1 白%2";
inline constexpr std::string_view kArrangedPane = "排局虚着%1手 %2";
inline constexpr std::string_view kArrangedRule = "%1 %2";
// The tooltip of the arrangement's pane: %1 the move numbers of its passes.
inline constexpr std::string_view kArrangedMoves = "变为虚着的手数: %1";

// The About box.
inline constexpr std::string_view kAboutCaption = "关于墨岚三色围棋Kavo";
inline constexpr std::string_view kAboutText = "墨岚三色围棋Kavo1.2版";

// The help page, below the program's folder in a build tree and below the data folder in an
// installed one.
inline constexpr std::string_view kHelpPage = "help/kavo.html";
// The guide to the rules, beside the help page.
inline constexpr std::string_view kGuidePage = "guide.html";

// The engine settings.
inline constexpr std::string_view kEngineDlgCaption = "引擎设置";
inline constexpr std::string_view kEngineDlgOpponent = "对手:";
inline constexpr std::string_view kEngineDlgKavoPlayer = "Kavo棋手";
inline constexpr std::string_view kEngineDlgGtpEngine = "GTP引擎";
inline constexpr std::string_view kEngineDlgPlayerLevel = "Kavo棋手棋力(1-10):";
inline constexpr std::string_view kEngineDlgSide = "执子:";
inline constexpr std::string_view kEngineDlgHumanBlack = "我执黑";
inline constexpr std::string_view kEngineDlgHumanWhite = "我执白";
inline constexpr std::string_view kEngineDlgKomi = "贴目:";
inline constexpr std::string_view kEngineDlgThreads = "线程数:";
inline constexpr std::string_view kEngineDlgProgram = "GTP引擎程序:";
inline constexpr std::string_view kEngineDlgBrowse = "浏览...";
inline constexpr std::string_view kEngineDlgArguments = "参数:";
inline constexpr std::string_view kEngineDlgLevel = "GNU Go棋力(1-10):";
inline constexpr std::string_view kEngineDlgTest = "测试";
inline constexpr std::string_view kEngineDlgTesting = "正在启动引擎……";
// %1 the engine's name, %2 its version.
inline constexpr std::string_view kEngineDlgIdentity = "引擎: %1 %2";
inline constexpr std::string_view kEngineDlgNoAnswer =
    "无法启动引擎，或引擎没有回答name和version命令。";
// %1 the engine of --engine or KAVO_ENGINE.
inline constexpr std::string_view kEngineDlgOverridden =
    "本次运行使用命令行--engine或环境变量KAVO_ENGINE指定的引擎: %1。这里的选择从下次启动起生效。";

// The 棋局信息 dialog: the label of each field of the game information, in the order of
// kGameInfoProperties (PB PW BR WR KM RE DT EV RO PC GN GC).
inline constexpr std::string_view kGameInfoCaption = "棋局信息";
inline constexpr std::array<std::string_view, 12> kGameInfoLabels = {
    "黑方", "白方", "黑方段位", "白方段位", "贴目",     "结果",
    "日期", "赛事", "轮次",     "地点",     "棋局名称", "备注"};
// The comment pane under the board: the comment on the position shown.
inline constexpr std::string_view kCommentPaneCaption = "评论";

// The help window.
inline constexpr std::string_view kHelpCaption = "Kavo软件帮助文档";
inline constexpr std::string_view kHelpBack = "后退";
inline constexpr std::string_view kHelpForward = "前进";
inline constexpr std::string_view kHelpHome = "首页";
inline constexpr std::string_view kHelpFind = "查找";
inline constexpr std::string_view kHelpFindPrevious = "上一个";
inline constexpr std::string_view kHelpFindNext = "下一个";
inline constexpr std::string_view kHelpNotFound = "找不到";

}  // namespace shell
