#pragma once

#include <string>
#include <string_view>

// Every message text of the program, in one place.
namespace texts {

// Rule refusals of a click.
inline constexpr std::string_view kOccupied = "禁手!有棋子!";
inline constexpr std::string_view kSuicide = "禁手!自提!";
inline constexpr std::string_view kKo = "禁手!打劫!";
inline constexpr std::string_view kOpponentEye = "花子禁手!彼方一气眼!";
inline constexpr std::string_view kOpponentTigersMouth = "花子禁手!彼方虎口!";
inline constexpr std::string_view kFillsLastLiberty = "花子禁手!花子紧气式提吃!";

// The flower-stone conversion command.
inline constexpr std::string_view kConversionRefused =
    "*8手或*9手棋子非叫吃对方棋串状态，禁用花子条件变黑白!";
inline constexpr std::string_view kConversionArmed = "花子条件变黑白，请另下黑子或白子!";

// Files.
inline constexpr std::string_view kFileNotFound =
    "无法找到该文件。\n请验证给出的路径和文件名是否正确。";
// A file that is there but cannot be read (it may not be read, it is a folder, ...); %1 is the
// system's reason.
inline constexpr std::string_view kFileUnreadable = "无法读取该文件（%1）。";
inline constexpr std::string_view kBadFileFormat = "非预期的文件格式。";
inline constexpr std::string_view kSaveFailed = "保存文档失败。";
inline constexpr std::string_view kPictureSaveFailed = "保存图片失败。";
// SGF input: only a regular file of at most 64 MB is read, and a record of at most 1,000,000
// entries is made.
inline constexpr std::string_view kSgfFileTooLarge = "SGF文件大于64MB，无法导入。";
inline constexpr std::string_view kNotARegularFile = "不是普通文件，无法导入。";
inline constexpr std::string_view kRecordTooLong = "棋谱将超过1000000手，无法导入。";
// A move, a pass or the engine's answer that would take the record past what a record file holds.
inline constexpr std::string_view kRecordFull = "棋谱已有1000000手，无法再落子或PASS。";
// Before a modified record is left; %1 is the document's title.
inline constexpr std::string_view kSaveChangesQuestion = "将改动保存到 %1？";
// At start, when the last run ended without closing its window and left a game unsaved: Yes
// brings it back, No lets it go, Cancel leaves it for the next start.
inline constexpr std::string_view kRestoreQuestion =
    "上次运行没有正常结束，留下了未保存的棋谱 %1。恢复这个棋谱吗？";
// A record file that ends before the moves its count announces; %1 is the moves read.
inline constexpr std::string_view kRecordCutShort = "棋谱文件不完整，只读入了%1手。";
// A record file whose moves are whole but whose game information and comments after them are
// damaged: the moves are opened without them.
inline constexpr std::string_view kRecordNotesDamaged =
    "棋谱文件中的棋局信息和评论已损坏，只读入了着法。";
// An SGF game on a board that the program does not have.
inline constexpr std::string_view kSgfBoardRefused = "只能导入19路、13路或9路棋盘的SGF棋谱。";
// The help page that the program carries cannot be read; %1 is where it was looked for.
inline constexpr std::string_view kHelpPageMissing = "找不到帮助文档 %1。";
// What an SGF import leaves out, which a three-colour record has no place for; %1 is how many.
// It keeps the moves of the main line of the first game of the file.
inline constexpr std::string_view kSgfSetupStonesLeftOut =
    "此棋谱有让子/摆子 %1 个，三色围棋棋谱不含摆子，已略去";
inline constexpr std::string_view kSgfVariationsLeftOut =
    "此棋谱有变化 %1 个，只导入了主线，变化已略去";
inline constexpr std::string_view kSgfOtherGamesLeftOut = "此文件有棋谱 %1 局，只导入了第一局";
// Paste found no SGF game in the text.
inline constexpr std::string_view kNoSgfToPaste = "剪贴板中没有SGF棋谱。";

// The engine opponent. Starting it fails in the view's box; the rest are owner-less boxes
// captioned "错误提示".
inline constexpr std::string_view kEngineStartFailed = "加载程序gnogo失败!";
inline constexpr std::string_view kEngineWriteFailed = "写管道消息失败!";
inline constexpr std::string_view kEngineReadFailed = "读取管道消息失败!";
inline constexpr std::string_view kEngineReplyEmpty = "读管道消息为空!";
inline constexpr std::string_view kEnginePassed = "无点可下，PASS一手!";
// Kavo's player passes by its own choice, with points still open.
inline constexpr std::string_view kPlayerPassed = "Kavo棋手虚着一手";
// A reply that begins with "?": this, then the engine's own words.
inline constexpr std::string_view kEngineErrorReply = "引擎报错: ";
// The status bar while the engine thinks.
inline constexpr std::string_view kEngineThinking = "引擎思考中……";

// Status texts of the document.
inline constexpr std::string_view kManualCapture = "全局手动提吃";
inline constexpr std::string_view kAutomaticCapture = " ";

// Colour words of a move.
inline constexpr std::string_view kBlackWord = "黑";
inline constexpr std::string_view kWhiteWord = "白";
inline constexpr std::string_view kNinthFlowerWord = "华";
inline constexpr std::string_view kTenthFlowerWord = "花";

// The name of a document that was never saved.
inline constexpr std::string_view kUntitled = "Kavo";
// After the document's name while it has unsaved changes.
inline constexpr std::string_view kUnsavedMark = " *";

// The text with its "%1" replaced by the value.
inline std::string WithArgument(std::string_view text, std::string_view value) {
  const std::size_t at = text.find("%1");
  if (at == std::string_view::npos) {
    return std::string(text);
  }
  std::string filled(text.substr(0, at));
  filled.append(value).append(text.substr(at + 2));
  return filled;
}

}  // namespace texts
