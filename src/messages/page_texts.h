#pragma once

#include "messages/text.h"

// The page's own texts: what the browser cannot do that the desktop does, and its settings box.
namespace page_texts {

inline constexpr Text kNoExit = {"网页版没有退出命令：关闭浏览器的标签页即可。",
                                 "The page has no Exit: close the browser's tab."};
inline constexpr Text kNoPicture = {
    "网页版不能导出图片：请用桌面版Kavo或kavo-tool show --png。",
    "The page cannot export pictures: use the desktop Kavo or kavo-tool show --png."};
inline constexpr Text kNoRecentFiles = {
    "网页版没有最近文件列表：棋局保存在本浏览器中，重新加载网页即可找回。",
    "The page has no recent files: the game is kept in this browser, reload the page to get it "
    "back."};
// Shown while the game is too large for the browser's storage.
inline constexpr Text kNotKept = {
    "棋局太大，浏览器的存储已放不下：此后的改动不再留在浏览器中，重新载入页面只能找回最后一次放得下"
    "的棋"
    "局。请用“另存为”把棋谱保存到文件。",
    "The game is too large for the browser's storage: later changes are no longer kept in the "
    "browser, and reloading the page brings back only the last game that fitted. Use \"Save As\" "
    "to save the record to a file."};
// The settings box of the page.
inline constexpr Text kHumanBlack = {"我执黑", "I play black"};
inline constexpr Text kHumanWhite = {"我执白", "I play white"};
inline constexpr Text kLevel = {"级别", "Level"};
inline constexpr Text kKept = {"以下设置保存在本浏览器中。",
                               "These settings are kept in this browser."};
inline constexpr Text kConfirmTap = {
    "触屏落子需确认：点一下先标出该点，在同一点再点一下才落子",
    "Confirm taps: a first tap marks the point, a second tap on it plays the stone"};

}  // namespace page_texts
