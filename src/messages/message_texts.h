#pragma once

#include <string>
#include <string_view>

#include "messages/text.h"

// Every message text of the program, in one place.
namespace texts {

// Rule refusals of a click.
inline constexpr Text kOccupied = {"禁手!有棋子!", "Illegal: a stone is already there!"};
inline constexpr Text kSuicide = {"禁手!自提!", "Illegal: suicide!"};
inline constexpr Text kKo = {"禁手!打劫!", "Illegal: ko!"};
inline constexpr Text kOpponentEye = {"花子禁手!彼方一气眼!",
                                      "Flower stone prohibition: the opponent's one-liberty eye!"};
inline constexpr Text kOpponentTigersMouth = {
    "花子禁手!彼方虎口!", "Flower stone prohibition: the opponent's tiger's mouth!"};
inline constexpr Text kFillsLastLiberty = {"花子禁手!花子紧气式提吃!",
                                           "Flower stone prohibition: filling a last liberty!"};

// The flower-stone conversion command.
inline constexpr Text kConversionRefused = {
    "*8手或*9手棋子非叫吃对方棋串状态，禁用花子条件变黑白!",
    "The stone of move *8 or *9 does not put an opponent's chain in atari: the flower stone cannot "
    "be converted!"};
inline constexpr Text kConversionArmed = {
    "花子条件变黑白，请另下黑子或白子!",
    "Convert the flower stone: play a black or white stone instead!"};

// Files.
inline constexpr Text kFileNotFound = {
    "无法找到该文件。\n请验证给出的路径和文件名是否正确。",
    "Cannot find this file.\nPlease check that the path and file name are correct."};
// A file that is there but cannot be read (it may not be read, it is a folder, ...); %1 is the
// system's reason.
inline constexpr Text kFileUnreadable = {"无法读取该文件（%1）。", "Cannot read this file (%1)."};
inline constexpr Text kBadFileFormat = {"非预期的文件格式。", "Unexpected file format."};
inline constexpr Text kSaveFailed = {"保存文档失败。", "Failed to save the document."};
inline constexpr Text kPictureSaveFailed = {"保存图片失败。", "Failed to save the picture."};
// SGF input: only a regular file of at most 64 MB is read, and a record of at most 1,000,000
// entries is made.
inline constexpr Text kSgfFileTooLarge = {
    "SGF文件大于64MB，无法导入。", "The SGF file is larger than 64 MB and cannot be imported."};
inline constexpr Text kNotARegularFile = {"不是普通文件，无法导入。",
                                          "Not a regular file: cannot be imported."};
inline constexpr Text kRecordTooLong = {
    "棋谱将超过1000000手，无法导入。",
    "The record would have more than 1000000 moves and cannot be imported."};
// A move, a pass or the engine's answer that would take the record past what a record file holds.
inline constexpr Text kRecordFull = {
    "棋谱已有1000000手，无法再落子或PASS。",
    "The record already has 1000000 moves: no more moves or passes."};
// Before a modified record is left; %1 is the document's title.
inline constexpr Text kSaveChangesQuestion = {"将改动保存到 %1？", "Save changes to %1?"};
// At start, when the last run ended without closing its window and left a game unsaved: Yes
// brings it back, No lets it go, Cancel leaves it for the next start.
inline constexpr Text kRestoreQuestion = {
    "上次运行没有正常结束，留下了未保存的棋谱 %1。恢复这个棋谱吗？",
    "The last run did not end normally and left the unsaved record %1. Restore this record?"};
// A record file that ends before the moves its count announces; %1 is the moves read.
inline constexpr Text kRecordCutShort = {"棋谱文件不完整，只读入了%1手。",
                                         "The record file is incomplete: only %1 moves were read."};
// A record file whose moves are whole but whose game information and comments after them are
// damaged: the moves are opened without them.
inline constexpr Text kRecordNotesDamaged = {
    "棋谱文件中的棋局信息和评论已损坏，只读入了着法。",
    "The game information and comments in the record file are damaged: only the moves were read."};
// An SGF game on a board that the program does not have.
inline constexpr Text kSgfBoardRefused = {
    "只能导入19路、13路或9路棋盘的SGF棋谱。",
    "Only SGF records on a 19x19, 13x13 or 9x9 board can be imported."};
// The help page that the program carries cannot be read; %1 is where it was looked for.
inline constexpr Text kHelpPageMissing = {"找不到帮助文档 %1。", "Cannot find the help page %1."};
// What an SGF import leaves out, which a three-colour record has no place for; %1 is how many.
// It keeps the moves of the main line of the first game of the file.
inline constexpr Text kSgfSetupStonesLeftOut = {
    "此棋谱有让子/摆子 %1 个，三色围棋棋谱不含摆子，已略去",
    "This record has %1 handicap/setup stones; a three-colour record has no setup stones, so they "
    "were left out"};
inline constexpr Text kSgfVariationsLeftOut = {
    "此棋谱有变化 %1 个，只导入了主线，变化已略去",
    "This record has %1 variations; only the main line was imported, the variations were left out"};
inline constexpr Text kSgfOtherGamesLeftOut = {
    "此文件有棋谱 %1 局，只导入了第一局", "This file has %1 games; only the first was imported"};
// Paste found no SGF game in the text.
inline constexpr Text kNoSgfToPaste = {"剪贴板中没有SGF棋谱。",
                                       "The clipboard holds no SGF record."};

// The engine opponent. Starting it fails in the view's box; the rest are owner-less boxes
// captioned "错误提示".
inline constexpr Text kEngineStartFailed = {"加载程序gnogo失败!",
                                            "Failed to start the engine program!"};
inline constexpr Text kEngineWriteFailed = {"写管道消息失败!",
                                            "Failed to write to the engine's pipe!"};
inline constexpr Text kEngineReadFailed = {"读取管道消息失败!",
                                           "Failed to read from the engine's pipe!"};
inline constexpr Text kEngineReplyEmpty = {"读管道消息为空!", "The engine's reply is empty!"};
inline constexpr Text kEnginePassed = {"无点可下，PASS一手!", "No move left to play: pass!"};
// Kavo's player passes by its own choice, with points still open.
inline constexpr Text kPlayerPassed = {"Kavo棋手虚着一手", "Kavo's player passes"};
// A reply that begins with "?": this, then the engine's own words.
inline constexpr Text kEngineErrorReply = {"引擎报错: ", "The engine reports an error: "};
// The status bar while the engine thinks.
inline constexpr Text kEngineThinking = {"引擎思考中……", "The engine is thinking…"};

// Status texts of the document.
inline constexpr Text kManualCapture = {"全局手动提吃", "Manual capture"};
inline constexpr Text kAutomaticCapture = {" ", " "};

// Colour words of a move.
inline constexpr Text kBlackWord = {"黑", "Black"};
inline constexpr Text kWhiteWord = {"白", "White"};
inline constexpr Text kNinthFlowerWord = {"华", "Flower (9)"};
inline constexpr Text kTenthFlowerWord = {"花", "Flower (10)"};
// The coming move's colour beside the status line: a flower stone, or one that may be converted.
inline constexpr Text kFlowerWord = {"花", "Flower"};
inline constexpr Text kConvertibleWord = {"可变黑白", "Convertible"};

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
