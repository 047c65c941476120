#include "play/command_table.h"

#include <algorithm>
#include <array>

#include "play/command_ids.h"

namespace {

constexpr std::array kCommands = {
    CommandInfo{ID_FILE_NEW, "新建(&N)\tCtrl+N", "建立新文档\n新建"},
    CommandInfo{ID_FILE_OPEN, "打开(&O)...\tCtrl+O", "打开一个现有文档\n打开"},
    CommandInfo{ID_IMPORT_SGF, "导入SGF文件(&W)...", "导入SGF棋谱文件\n导入sgf文件"},
    CommandInfo{ID_ARRANGE_GO_RECORD, "围棋SGF棋谱机械排局(&J)",
                "导入围棋SGF棋谱机械排局\n围棋棋谱机械排局"},
    CommandInfo{ID_FILE_SAVE, "保存(&S)\tCtrl+S", "保存活动文档\n保存"},
    CommandInfo{ID_FILE_SAVE_AS, "另存为(&A)...", "将活动文档以一个新文件名保存\n另存为"},
    CommandInfo{ID_EXPORT_SGF, "另存为SGF文件(&F)...", "将棋谱保存为SGF格式\n另存为SGF文件"},
    CommandInfo{ID_EXPORT_PICTURE, "导出图片", "将棋盘保存为PNG或SVG图片\n导出图片"},
    CommandInfo{ID_FILE_PRINT, "打印(&P)...\tCtrl+P", "打印活动文档\n打印"},
    CommandInfo{ID_FILE_PRINT_PREVIEW, "打印预览(&V)", "显示整页\n打印预览"},
    CommandInfo{ID_FILE_PAGE_SETUP, "打印设置(&R)...", "改变打印机及打印选项\n打印设置"},
    CommandInfo{ID_FILE_MRU_FILE1, "最近文件", "打开该文档"},
    CommandInfo{ID_APP_EXIT, "退出(&X)", "退出应用程序；提示保存文档\n退出"},
    CommandInfo{ID_EDIT_UNDO, "撤消(&U)\tCtrl+Z", "撤消最后一步操作\n撤消"},
    CommandInfo{ID_EDIT_REDO, "重做(&R)\tCtrl+Y", "重做上次撤消的操作\n重做"},
    CommandInfo{ID_EDIT_CUT, "剪切(&T)\tCtrl+X", "剪切被选对象并将其置于剪贴板上\n剪切"},
    CommandInfo{ID_EDIT_COPY, "复制(&C)\tCtrl+C", "复制被选对象并将其置于剪贴板上\n复制"},
    CommandInfo{ID_EDIT_PASTE, "粘贴(&P)\tCtrl+V", "插入剪贴板内容\n粘贴"},
    CommandInfo{ID_PASS, "虚着Pass(&P)", "Pass 1手/虚着1手\n虚着Pass"},
    CommandInfo{ID_PASS_TO_EIGHT, "虚着到尾数第8手(&H)\tCtrl+H",
                "虚着到尾数第8手\n虚着到尾数第8手"},
    CommandInfo{ID_FLOWER_CONVERSION, "花子条件变黑白(&B)", "花子条件变黑白\n花子条件变黑白"},
    CommandInfo{ID_STEP_BACK, "后退一手(&B)\tCtrl+B", "后退一手\n后退1手"},
    CommandInfo{ID_STEP_FORWARD, "前进一手(&F)\tCtrl+F", "前进一手\n前进1手"},
    CommandInfo{ID_STEP_BACK_TEN, "后退十手", "后退十手\n后退10手"},
    CommandInfo{ID_STEP_FORWARD_TEN, "前进十手", "前进十手\n前进10手"},
    CommandInfo{ID_REWIND_TO_START, "后退到开局(&S)", "到棋谱还没有落子的开始\n到开局"},
    CommandInfo{ID_RUN_TO_END, "前进到终局(&E)", "前进到棋谱的最后一手\n到终局"},
    CommandInfo{ID_TOGGLE_PLAY_MODE, "切换人机和人人对弈模式",
                "切换人机和人人对弈模式\n切换人机和人人对弈模式"},
    CommandInfo{ID_TOGGLE_CAPTURE_MODE, "切换手动和自动提吃方式",
                "切换手动和自动提吃棋串\n切换手动和自动提吃棋串"},
    CommandInfo{ID_ENGINE_SETTINGS, "引擎设置(&E)...",
                "选择人机对弈的GTP引擎程序、参数和棋力\n引擎设置"},
    CommandInfo{ID_BOARD_SIZE_19, "切换为19路棋盘", ""},
    CommandInfo{ID_BOARD_SIZE_13, "切换为13路棋盘", ""},
    CommandInfo{ID_BOARD_SIZE_9, "切换为9路棋盘", ""},
    CommandInfo{ID_NUMBERS_NONE, "不显示手数(&O)", "不显示手数\n不显示手数"},
    CommandInfo{ID_NUMBERS_LAST, "显示最后1手手数(&A)", "显示最后1手手数\n显示最后1手手数"},
    CommandInfo{ID_NUMBERS_LAST_TEN, "显示最后10手手数(&J)", "显示最后10手手数\n显示最后10手手数"},
    CommandInfo{ID_NUMBERS_ALL, "显示全部手数(&N)", "显示全部手数\n显示全部手数"},
    CommandInfo{ID_VIEW_TOOLBAR, "工具栏(&T)", "显示或隐藏工具栏\n显隐工具栏"},
    CommandInfo{ID_VIEW_STATUS_BAR, "状态栏(&S)", "显示或隐藏状态栏\n显隐状态栏"},
    CommandInfo{ID_HELP_CONTENTS, "Kavo软件帮助文档(&H)...", ""},
    CommandInfo{ID_APP_ABOUT, "关于墨岚三色围棋Kavo(&A)...", "显示程序信息，版本号和版权\n关于"},
    CommandInfo{ID_DELETE_CHAIN_MODE, "",
                "定义鼠标右键点击手动删除棋串\n定义鼠标右键点击手动删除棋串"},
    CommandInfo{ID_DELETE_STONE_MODE, "",
                "定义鼠标右键点击手动删除单个棋子\n定义鼠标右键点击手动删除单个棋子"},
};

constexpr std::array<int, 16> kFileMenu = {
    ID_FILE_NEW,          ID_FILE_OPEN,          ID_IMPORT_SGF,
    ID_ARRANGE_GO_RECORD, ID_FILE_SAVE,          ID_FILE_SAVE_AS,
    ID_EXPORT_SGF,        ID_EXPORT_PICTURE,     kSeparator,
    ID_FILE_PRINT,        ID_FILE_PRINT_PREVIEW, ID_FILE_PAGE_SETUP,
    kSeparator,           ID_FILE_MRU_FILE1,     kSeparator,
    ID_APP_EXIT,
};
constexpr std::array<int, 6> kEditMenu = {ID_EDIT_UNDO, ID_EDIT_REDO, kSeparator,
                                          ID_EDIT_CUT,  ID_EDIT_COPY, ID_EDIT_PASTE};
constexpr std::array<int, 3> kFunctionMenu = {ID_PASS, ID_PASS_TO_EIGHT, ID_FLOWER_CONVERSION};
constexpr std::array<int, 6> kReplayMenu = {ID_STEP_BACK,       ID_STEP_FORWARD,
                                            ID_STEP_BACK_TEN,   ID_STEP_FORWARD_TEN,
                                            ID_REWIND_TO_START, ID_RUN_TO_END};
constexpr std::array<int, 7> kSettingsMenu = {ID_TOGGLE_PLAY_MODE, ID_TOGGLE_CAPTURE_MODE,
                                              ID_BOARD_SIZE_19,    ID_BOARD_SIZE_13,
                                              ID_BOARD_SIZE_9,     kSeparator,
                                              ID_ENGINE_SETTINGS};
constexpr std::array<int, 6> kViewMenu = {ID_NUMBERS_NONE, ID_NUMBERS_LAST, ID_NUMBERS_LAST_TEN,
                                          ID_NUMBERS_ALL,  ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR};
constexpr std::array<int, 2> kHelpMenu = {ID_HELP_CONTENTS, ID_APP_ABOUT};

const std::array kMenuBar = {
    MenuInfo{"文件(&F)", kFileMenu},     MenuInfo{"编辑(&E)", kEditMenu},
    MenuInfo{"功能(&G)", kFunctionMenu}, MenuInfo{"打谱(&D)", kReplayMenu},
    MenuInfo{"设置(&S)", kSettingsMenu}, MenuInfo{"查看(&V)", kViewMenu},
    MenuInfo{"帮助(&H)", kHelpMenu},
};

constexpr std::array<int, 27> kToolbar = {
    ID_FILE_NEW,
    ID_FILE_OPEN,
    ID_FILE_SAVE,
    kSeparator,
    ID_EDIT_UNDO,
    ID_EDIT_REDO,
    kSeparator,
    ID_REWIND_TO_START,
    ID_STEP_BACK_TEN,
    ID_STEP_BACK,
    ID_STEP_FORWARD,
    ID_STEP_FORWARD_TEN,
    ID_RUN_TO_END,
    kSeparator,
    ID_NUMBERS_NONE,
    ID_NUMBERS_LAST,
    ID_NUMBERS_LAST_TEN,
    ID_NUMBERS_ALL,
    ID_PASS,
    ID_PASS_TO_EIGHT,
    kSeparator,
    ID_DELETE_CHAIN_MODE,
    ID_FLOWER_CONVERSION,
    ID_DELETE_STONE_MODE,
    kSeparator,
    ID_TOGGLE_PLAY_MODE,
    ID_TOGGLE_CAPTURE_MODE,
};

// The keys bind what the menu shows beside its items: Ctrl+B steps back, Ctrl+F steps forward
// and Ctrl+H passes to the 8th move. F6 and Shift+F6 (next and previous pane) are left unbound:
// the window has one pane. The arrow, page and Home/End keys step through the record.
constexpr std::array kKeys = {
    KeyBinding{"Ctrl+N", ID_FILE_NEW},         KeyBinding{"Ctrl+O", ID_FILE_OPEN},
    KeyBinding{"Ctrl+S", ID_FILE_SAVE},        KeyBinding{"Ctrl+P", ID_FILE_PRINT},
    KeyBinding{"Ctrl+Z", ID_EDIT_UNDO},        KeyBinding{"Alt+Backspace", ID_EDIT_UNDO},
    KeyBinding{"Ctrl+Y", ID_EDIT_REDO},        KeyBinding{"Ctrl+Shift+Z", ID_EDIT_REDO},
    KeyBinding{"Ctrl+X", ID_EDIT_CUT},         KeyBinding{"Shift+Del", ID_EDIT_CUT},
    KeyBinding{"Ctrl+C", ID_EDIT_COPY},        KeyBinding{"Ctrl+Ins", ID_EDIT_COPY},
    KeyBinding{"Ctrl+V", ID_EDIT_PASTE},       KeyBinding{"Shift+Ins", ID_EDIT_PASTE},
    KeyBinding{"Ctrl+H", ID_PASS_TO_EIGHT},    KeyBinding{"Ctrl+B", ID_STEP_BACK},
    KeyBinding{"Ctrl+F", ID_STEP_FORWARD},     KeyBinding{"Left", ID_STEP_BACK},
    KeyBinding{"Right", ID_STEP_FORWARD},      KeyBinding{"Up", ID_STEP_BACK_TEN},
    KeyBinding{"PgUp", ID_STEP_BACK_TEN},      KeyBinding{"Down", ID_STEP_FORWARD_TEN},
    KeyBinding{"PgDown", ID_STEP_FORWARD_TEN}, KeyBinding{"Home", ID_REWIND_TO_START},
    KeyBinding{"End", ID_RUN_TO_END},
};

}  // namespace

std::span<const CommandInfo> CommandTable() {
  return kCommands;
}

const CommandInfo* FindCommand(int id) {
  const auto* it = std::find_if(kCommands.begin(), kCommands.end(),
                                [id](const CommandInfo& command) { return command.id == id; });
  return it == kCommands.end() ? nullptr : it;
}

std::span<const MenuInfo> MenuBar() {
  return kMenuBar;
}

std::span<const int> ToolbarButtons() {
  return kToolbar;
}

std::span<const KeyBinding> KeyBindings() {
  return kKeys;
}

std::string_view StatusPrompt(const CommandInfo& command) {
  return command.prompt.substr(0, command.prompt.find('\n'));
}

std::string_view ToolTip(const CommandInfo& command) {
  const auto newline = command.prompt.find('\n');
  return newline == std::string_view::npos ? std::string_view{}
                                           : command.prompt.substr(newline + 1);
}
