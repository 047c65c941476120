/*
 * Holds the program's commands as data and answers questions about them by id. Menus, toolbar and
 * keys are lists of command ids, so a label, prompt, icon, action or state is written once, in
 * that command's record, and looked up from there. Running a command finds its record, checks that
 * the caller has the files or frame side it needs, asks the play object whether the engine's turn
 * blocks it, then calls the record's function. The enabled and checked queries take the same
 * lookup but accept a null frame, so their tests must cope with one. The tables are constant;
 * state lives in the play object, the frame and the current language.
 */
#include "play/command_table.h"

#include <algorithm>
#include <array>

#include "play/client_play.h"
#include "play/command_ids.h"
#include "play/file_commands.h"
#include "play/frame_commands.h"

namespace {

using Target = const CommandTarget&;
using Frame = const CFrameCommands*;

// Shared by the one-move step, the ten-move step and the rewind. The ten-move command is therefore
// not disabled merely because fewer than ten moves lie behind the position. The unnamed frame
// parameter is there so that the signature fits the table's enabled and checked tests.
bool CanStepBack(const CClientPlay& play, Frame) {
  return play.Doc().CanStepBack();
}

// The forward counterpart, shared by one move, ten moves and the run to the end, so those three
// are enabled and disabled together.
bool CanStepForward(const CClientPlay& play, Frame) {
  return play.Doc().CanStepForward();
}

// The number display: "none" is in force whenever no other display is.
bool ShowsNoNumbers(const CClientPlay& play, Frame) {
  // The three fields count as on only at exactly 1, the same comparison that the other three
  // number commands make for their check marks. With last 0, lastTen 1 and all 0 this gives false
  // while the last-ten command is checked. At start all three fields are 0, so "none" is checked.
  return play.m_nShowLastNumber != 1 && play.m_nShowLastTenNumbers != 1 &&
         play.m_nShowAllNumbers != 1;
}

// The size is a template argument so that an instance keeps the plain two-parameter signature of a
// checked test and can be named directly in a record.
template <BoardSize size>
bool IsOnBoard(const CClientPlay& play, Frame) {
  // Reads the document's own board and not the last command run, so the mark is also right after a
  // new document of another size has come from an import. A board has one size, so at most one of
  // the three size commands is checked.
  return play.Doc().GetBoardSize() == size;
}

// One instance for each size command. Choosing the size already in force is not filtered out here:
// it calls the handler too, which also starts a new game on the same board.
template <BoardSize size>
void NewOnBoard(Target t) {
  // The handler's result, false when the user kept the modified game, is dropped. RunCommand
  // reports only whether the command was handled, so a refused new game still counts as handled.
  t.play.OnBoardSize(size);
}

// May be used only in records whose side is Frame. RunCommand turns such a command away when the
// target has no frame, and that check is what allows the pointer to be used here without a test.
template <BoardDisplay display>
void ToggleDisplay(Target t) {
  // The frame owns the on or off state of a display. This only asks for a change; the matching
  // check mark reads the state back through ShowsDisplay with the same template argument, so a
  // record must name the same display in both places.
  t.frame->OnToggleBoardDisplay(display);
}

// Like ToggleDisplay it relies on RunCommand having checked the frame, so its records must have
// the Frame side.
template <Language language>
void ChooseLanguage(Target t) {
  t.frame->OnChooseLanguage(language);
}

// Needs neither the play object nor the frame, because the language is kept for the whole program.
// The check mark is therefore right even when the caller passes a null frame.
template <Language language>
bool SpeaksLanguage(const CClientPlay&, Frame) {
  // Compares with the language in force at the moment of the call. Nothing is stored here, so a
  // caller that shows the mark has to ask again after the language has changed.
  return texts::CurrentLanguage() == language;
}

// Unlike the run functions, a checked test is called with whatever frame the caller of
// IsCommandChecked has, including none.
template <BoardDisplay display>
bool ShowsDisplay(const CClientPlay&, Frame frame) {
  // The null test must stay first: && stops there, so the frame is not touched when there is none,
  // and the display then counts as not shown.
  return frame != nullptr && frame->IsBoardDisplayShown(display);
}

// Each record names only what its command has; GCC 12 warns of every member that a designated
// initializer leaves to its default.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
constexpr std::array kCommands = {
    // The commands of kavo-tool's action words, in the order of its help.
    CommandInfo{.id = ID_COUNT,
                .word = "count",
                .wordHelp = "Kavo's count of the board as it stands (see kavo-tool match --help), "
                            "added to\n               the report: a \"count: \" line, or the key "
                            "count in JSON, with --komi (default 7.5)",
                .menuText = {"数子(&K)\tCtrl+K", "Coun&t\tCtrl+K"},
                .prompt = {"数子：双方的子数和地，贴目和胜负\n数子",
                           "Count: both sides' stones and territory, komi and the result\nCount"},
                .run = [](Target t) { t.play.OnCount(); },
                // It reads the board and keeps the game as it is; while the engine thinks the
                // board is about to change.
                .enabled = [](const CClientPlay& play, Frame) { return !play.IsEngineThinking(); }},
    CommandInfo{.id = ID_PASS,
                .word = "pass",
                .wordHelp = "one pass",
                .menuText = {"虚着Pass(&P)", "&Pass"},
                .prompt = {"Pass 1手/虚着1手\n虚着Pass", "Pass one move\nPass"},
                .icon = "pass",
                .changesGame = true,
                .run = [](Target t) { t.play.OnPass(); }},
    CommandInfo{
        .id = ID_PASS_TO_EIGHT,
        .word = "pass8",
        .wordHelp = "passes until the move number ends in 8",
        .menuText = {"虚着到尾数第8手(&H)\tCtrl+H", "Pass to a move ending in 8(&H)\tCtrl+H"},
        .prompt = {"虚着到尾数第8手\n虚着到尾数第8手",
                   "Pass until the move number ends in 8\nPass to a move ending in 8"},
        .icon = "pass8",
        .changesGame = true,
        .run = [](Target t) { t.play.OnPassToEight(); }},
    CommandInfo{
        .id = ID_FLOWER_CONVERSION,
        .word = "convert",
        .wordHelp = "the coming flower stone becomes black or white",
        .menuText = {"花子条件变黑白(&B)", "Convert the flower stone(&B)"},
        .prompt = {"花子条件变黑白\n花子条件变黑白",
                   "Convert the coming flower stone to black or white\nConvert the flower stone"},
        .icon = "conversion",
        .changesGame = true,
        .run = [](Target t) { t.play.OnFlowerConversion(); }},
    CommandInfo{.id = ID_STEP_BACK,
                .word = "back",
                .wordHelp = "one move back",
                .menuText = {"后退一手(&B)\tCtrl+B", "&Back one move\tCtrl+B"},
                .prompt = {"后退一手\n后退1手", "Back one move\nBack 1 move"},
                .icon = "back",
                .changesGame = true,
                .run = [](Target t) { t.play.OnStepBack(); },
                .enabled = CanStepBack},
    CommandInfo{.id = ID_STEP_BACK_TEN,
                .word = "back10",
                .wordHelp = "ten moves back",
                .menuText = {"后退十手", "Back ten moves"},
                .prompt = {"后退十手\n后退10手", "Back ten moves\nBack 10 moves"},
                .icon = "back10",
                .changesGame = true,
                .run = [](Target t) { t.play.OnStepBackTen(); },
                .enabled = CanStepBack},
    CommandInfo{.id = ID_STEP_FORWARD,
                .word = "forward",
                .wordHelp = "one move forward",
                .menuText = {"前进一手(&F)\tCtrl+F", "&Forward one move\tCtrl+F"},
                .prompt = {"前进一手\n前进1手", "Forward one move\nForward 1 move"},
                .icon = "forward",
                .changesGame = true,
                .run = [](Target t) { t.play.OnStepForward(); },
                .enabled = CanStepForward},
    CommandInfo{.id = ID_STEP_FORWARD_TEN,
                .word = "forward10",
                .wordHelp = "ten moves forward",
                .menuText = {"前进十手", "Forward ten moves"},
                .prompt = {"前进十手\n前进10手", "Forward ten moves\nForward 10 moves"},
                .icon = "forward10",
                .changesGame = true,
                .run = [](Target t) { t.play.OnStepForwardTen(); },
                .enabled = CanStepForward},
    CommandInfo{.id = ID_REWIND_TO_START,
                .word = "start",
                .wordHelp = "back to the start",
                .menuText = {"后退到开局(&S)", "Back to the &start"},
                .prompt = {"到棋谱还没有落子的开始\n到开局",
                           "Go to the start of the record, before any move\nTo the start"},
                .icon = "start",
                .changesGame = true,
                .run = [](Target t) { t.play.OnRewindToStart(); },
                .enabled = CanStepBack},
    CommandInfo{
        .id = ID_RUN_TO_END,
        .word = "end",
        .wordHelp = "forward to the end of the record",
        .menuText = {"前进到终局(&E)", "Forward to the &end"},
        .prompt = {"前进到棋谱的最后一手\n到终局", "Go to the last move of the record\nTo the end"},
        .icon = "end",
        .changesGame = true,
        .run = [](Target t) { t.play.OnRunToEnd(); },
        .enabled = CanStepForward},
    CommandInfo{.id = ID_NEXT_ARRANGED_PASS,
                .word = "nextpass",
                .wordHelp = "forward to the next move that the last arrangement made a pass",
                .menuText = {"下一个排局虚着(&N)", "&Next pass of the arrangement"},
                .prompt = {"前进到机械排局变为虚着的下一手\n下一个排局虚着",
                           "Forward to the next move that the arrangement made a pass\nNext pass "
                           "of the arrangement"},
                .changesGame = true,
                .run = [](Target t) { t.play.OnNextArrangedPass(); },
                .enabled = [](const CClientPlay& play,
                              Frame) { return play.ArrangedPassAfter().has_value(); }},
    CommandInfo{.id = ID_PREVIOUS_ARRANGED_PASS,
                .word = "prevpass",
                .wordHelp = "back to the move before that the last arrangement made a pass",
                .menuText = {"上一个排局虚着(&R)", "P&revious pass of the arrangement"},
                .prompt = {"后退到机械排局变为虚着的上一手\n上一个排局虚着",
                           "Back to the previous move that the arrangement made a pass\nPrevious "
                           "pass of the arrangement"},
                .changesGame = true,
                .run = [](Target t) { t.play.OnPreviousArrangedPass(); },
                .enabled = [](const CClientPlay& play,
                              Frame) { return play.ArrangedPassBefore().has_value(); }},
    CommandInfo{
        .id = ID_TOGGLE_CAPTURE_MODE,
        .word = "capture",
        .wordHelp = "switch between automatic and manual capture",
        .menuText = {"切换手动和自动提吃方式", "Switch between manual and automatic capture"},
        .prompt = {"切换手动和自动提吃棋串\n切换手动和自动提吃棋串",
                   "Switch between capturing chains by hand and automatically\nManual or automatic "
                   "capture"},
        .icon = "capture-mode",
        .changesGame = true,
        .run = [](Target t) { t.play.OnToggleCaptureMode(); },
        .checked = [](const CClientPlay& play,
                      Frame) { return play.Doc().GetCaptureMode() % 2 != 0; }},
    CommandInfo{
        .id = ID_DELETE_CHAIN_MODE,
        .word = "chainmode",
        .wordHelp = "a right click deletes the whole chain",
        .prompt = {"定义鼠标右键点击手动删除棋串\n定义鼠标右键点击手动删除棋串",
                   "A right click removes a whole chain by hand\nRight click removes a chain"},
        .icon = "chain-mode",
        .run = [](Target t) { t.play.OnDeleteChainMode(); },
        .checked = [](const CClientPlay& play,
                      Frame) { return play.m_nDeleteChainOnRightClick == 1; }},
    CommandInfo{
        .id = ID_DELETE_STONE_MODE,
        .word = "stonemode",
        .wordHelp = "a right click deletes one stone",
        .prompt = {"定义鼠标右键点击手动删除单个棋子\n定义鼠标右键点击手动删除单个棋子",
                   "A right click removes a single stone by hand\nRight click removes a stone"},
        .icon = "stone-mode",
        .run = [](Target t) { t.play.OnDeleteStoneMode(); },
        .checked = [](const CClientPlay& play,
                      Frame) { return play.m_nDeleteStoneOnRightClick == 1; }},
    CommandInfo{.id = ID_BOARD_SIZE_19,
                .word = "size19",
                .wordHelp = "new game on the 19-line board",
                .menuText = {"切换为19路棋盘", "19×19 board"},
                .changesGame = true,
                .run = NewOnBoard<BoardSize::Lines19>,
                .checked = IsOnBoard<BoardSize::Lines19>},
    CommandInfo{.id = ID_BOARD_SIZE_13,
                .word = "size13",
                .wordHelp = "new game on the 13-line board",
                .menuText = {"切换为13路棋盘", "13×13 board"},
                .changesGame = true,
                .run = NewOnBoard<BoardSize::Lines13>,
                .checked = IsOnBoard<BoardSize::Lines13>},
    CommandInfo{.id = ID_BOARD_SIZE_9,
                .word = "size9",
                .wordHelp = "new game on the 9-line board",
                .menuText = {"切换为9路棋盘", "9×9 board"},
                .changesGame = true,
                .run = NewOnBoard<BoardSize::Lines9>,
                .checked = IsOnBoard<BoardSize::Lines9>},
    CommandInfo{.id = ID_FILE_NEW,
                .word = "new",
                .wordHelp = "new game on the same board",
                .menuText = {"新建(&N)\tCtrl+N", "&New\tCtrl+N"},
                .prompt = {"建立新文档\n新建", "Start a new record\nNew"},
                .icon = "new",
                .changesGame = true,
                .run = [](Target t) { t.play.OnFileNew(); }},
    CommandInfo{
        .id = ID_ARRANGE_GO_RECORD,
        .word = "arrange",
        .wordHelp = "arrange the record as a three-colour game",
        .menuText = {"围棋SGF棋谱机械排局(&J)", "Arrange a Go SGF record(&J)"},
        .prompt = {"导入围棋SGF棋谱机械排局\n围棋棋谱机械排局",
                   "Import a Go SGF record and arrange it mechanically\nArrange a Go record"},
        .changesGame = true,
        .run = [](Target t) { t.play.OnArrangeGoRecord(); }},
    CommandInfo{
        .id = ID_TOGGLE_PLAY_MODE,
        .word = "mode",
        .wordHelp = "switch between play of two people and play against the engine",
        .menuText = {"切换人机和人人对弈模式", "Switch between playing the engine and two players"},
        .prompt = {"切换人机和人人对弈模式\n切换人机和人人对弈模式",
                   "Switch between playing the engine and two players\nEngine or two players"},
        .icon = "play-mode",
        .run = [](Target t) { t.play.OnTogglePlayMode(); },
        .checked = [](const CClientPlay& play, Frame) { return play.m_nPlayMode == 2; }},
    CommandInfo{.id = ID_EDIT_UNDO,
                .word = "undo",
                .wordHelp = "take back the last change to the game (stepping is none)",
                .menuText = {"撤消(&U)\tCtrl+Z", "&Undo\tCtrl+Z"},
                .prompt = {"撤消最后一步操作\n撤消", "Undo the last action\nUndo"},
                .icon = "undo",
                .changesGame = true,
                .run = [](Target t) { t.play.OnEditUndo(); },
                .enabled = [](const CClientPlay& play, Frame) { return play.CanUndo(); }},
    CommandInfo{.id = ID_EDIT_REDO,
                .word = "redo",
                .wordHelp = "make the last change that undo took back again",
                .menuText = {"重做(&R)\tCtrl+Y", "&Redo\tCtrl+Y"},
                .prompt = {"重做上次撤消的操作\n重做", "Redo the last undone action\nRedo"},
                .icon = "redo",
                .changesGame = true,
                .run = [](Target t) { t.play.OnEditRedo(); },
                .enabled = [](const CClientPlay& play, Frame) { return play.CanRedo(); }},

    // The view's number display, which changes how the game is shown and not the game.
    CommandInfo{.id = ID_NUMBERS_NONE,
                .menuText = {"不显示手数(&O)", "N&o move numbers"},
                .prompt = {"不显示手数\n不显示手数", "Show no move numbers\nNo move numbers"},
                .icon = "numbers-none",
                .run = [](Target t) { t.play.OnNumbersNone(); },
                .checked = ShowsNoNumbers},
    CommandInfo{
        .id = ID_NUMBERS_LAST,
        .menuText = {"显示最后1手手数(&A)", "Number of the l&ast move"},
        .prompt = {"显示最后1手手数\n显示最后1手手数",
                   "Show the number of the last move\nNumber of the last move"},
        .icon = "numbers-last",
        .run = [](Target t) { t.play.OnNumbersLast(); },
        .checked = [](const CClientPlay& play, Frame) { return play.m_nShowLastNumber == 1; }},
    CommandInfo{
        .id = ID_NUMBERS_LAST_TEN,
        .menuText = {"显示最后10手手数(&J)", "Numbers of the last 10 moves(&J)"},
        .prompt = {"显示最后10手手数\n显示最后10手手数",
                   "Show the numbers of the last 10 moves\nNumbers of the last 10 moves"},
        .icon = "numbers-last10",
        .run = [](Target t) { t.play.OnNumbersLastTen(); },
        .checked = [](const CClientPlay& play, Frame) { return play.m_nShowLastTenNumbers == 1; }},
    CommandInfo{
        .id = ID_NUMBERS_ALL,
        .menuText = {"显示全部手数(&N)", "All move &numbers"},
        .prompt = {"显示全部手数\n显示全部手数", "Show the numbers of all moves\nAll move numbers"},
        .icon = "numbers-all",
        .run = [](Target t) { t.play.OnNumbersAll(); },
        .checked = [](const CClientPlay& play, Frame) { return play.m_nShowAllNumbers == 1; }},

    // The view's options, each on or off and none of them a change of the game.
    CommandInfo{.id = ID_CENTRED_NUMBERS,
                .menuText = {"手数居中显示(&C)", "&Centred numbers"},
                .prompt = {"手数居中写在棋子上，黑子上白字，白子和花子上黑字\n手数居中显示",
                           "Write the numbers centred on the stones: white on black, black on "
                           "white and flower stones\nCentred numbers"},
                .run = [](Target t) { t.play.OnToggleCentredNumbers(); },
                .checked = [](const CClientPlay& play,
                              Frame) { return play.m_viewOptions.centredNumbers; }},
    CommandInfo{.id = ID_USUAL_COORDINATES,
                .menuText = {"通用坐标A-T/1-19(&G)", "Common coordinates A-T/1-19(&G)"},
                .prompt = {"棋盘和状态行用通用坐标：列A到T（无I），行从下往上1到19\n通用坐标",
                           "The board and the status line use common coordinates: columns A to T "
                           "(no I), rows 1 to 19 from the bottom\nCommon coordinates"},
                .run = [](Target t) { t.play.OnToggleUsualCoordinates(); },
                .checked = [](const CClientPlay& play,
                              Frame) { return play.m_viewOptions.usualCoordinates; }},
    CommandInfo{.id = ID_SOUND,
                .menuText = {"落子声音(&Y)", "Stone sounds(&Y)"},
                .prompt = {"落子和提子时发出声音\n落子声音",
                           "Play a sound for each stone placed and captured\nStone sounds"},
                .run = [](Target t) { t.play.OnToggleSound(); },
                .checked = [](const CClientPlay& play, Frame) { return play.m_viewOptions.sound; }},

    // The file commands, with their dialogs.
    CommandInfo{.id = ID_FILE_OPEN,
                .side = CommandSide::Files,
                .word = "open",
                .menuText = {"打开(&O)...\tCtrl+O", "&Open...\tCtrl+O"},
                .prompt = {"打开一个现有文档\n打开", "Open an existing record\nOpen"},
                .icon = "open",
                .changesGame = true,
                .run = [](Target t) { t.files->OnFileOpen(); }},
    CommandInfo{
        .id = ID_IMPORT_SGF,
        .side = CommandSide::Files,
        .word = "import",
        .menuText = {"导入SGF文件(&W)...", "Import SGF file(&W)..."},
        .prompt = {"导入SGF棋谱文件\n导入sgf文件", "Import an SGF record file\nImport SGF file"},
        .changesGame = true,
        .run = [](Target t) { t.files->OnImportSgf(); }},
    CommandInfo{.id = ID_FILE_SAVE,
                .side = CommandSide::Files,
                .word = "save",
                .menuText = {"保存(&S)\tCtrl+S", "&Save\tCtrl+S"},
                .prompt = {"保存活动文档\n保存", "Save the record\nSave"},
                .icon = "save",
                .run = [](Target t) { t.files->OnFileSave(); },
                .enabled = [](const CClientPlay& play, Frame) { return play.Doc().IsModified(); }},
    CommandInfo{.id = ID_FILE_SAVE_AS,
                .side = CommandSide::Files,
                .word = "saveas",
                .menuText = {"另存为(&A)...", "Save &As..."},
                .prompt = {"将活动文档以一个新文件名保存\n另存为",
                           "Save the record under a new name\nSave As"},
                .run = [](Target t) { t.files->OnFileSaveAs(); }},
    CommandInfo{.id = ID_EXPORT_SGF,
                .side = CommandSide::Files,
                .word = "export",
                .menuText = {"另存为SGF文件(&F)...", "Save as SGF &file..."},
                .prompt = {"将棋谱保存为SGF格式\n另存为SGF文件",
                           "Save the record in SGF format\nSave as SGF file"},
                .run = [](Target t) { t.files->OnExportSgf(); }},
    CommandInfo{.id = ID_EXPORT_PICTURE,
                .side = CommandSide::Files,
                .word = "picture",
                .menuText = {"导出图片", "Export picture"},
                .prompt = {"将棋盘保存为PNG或SVG图片\n导出图片",
                           "Save the board as a PNG or SVG picture\nExport picture"},
                .run = [](Target t) { t.files->OnExportPicture(); }},

    // The frame's own commands.
    CommandInfo{.id = ID_FILE_PRINT,
                .side = CommandSide::Frame,
                .word = "print",
                .menuText = {"打印(&P)...\tCtrl+P", "&Print...\tCtrl+P"},
                .prompt = {"打印活动文档\n打印", "Print the record\nPrint"},
                .run = [](Target t) { t.frame->OnPrint(); }},
    CommandInfo{.id = ID_FILE_PRINT_PREVIEW,
                .side = CommandSide::Frame,
                .word = "preview",
                .menuText = {"打印预览(&V)", "Print Pre&view"},
                .prompt = {"显示整页\n打印预览", "Show the whole page\nPrint Preview"},
                .run = [](Target t) { t.frame->OnPrintPreview(); }},
    CommandInfo{.id = ID_FILE_PAGE_SETUP,
                .side = CommandSide::Frame,
                .word = "pagesetup",
                .menuText = {"打印设置(&R)...", "P&rint Setup..."},
                .prompt = {"改变打印机及打印选项\n打印设置",
                           "Change the printer and printing options\nPrint Setup"},
                .run = [](Target t) { t.frame->OnPageSetup(); }},
    // It opens the list of the recent files, whose items open a file each.
    CommandInfo{.id = ID_FILE_MRU_FILE1,
                .side = CommandSide::Frame,
                .word = "recent",
                .menuText = {"最近文件", "Recent file"},
                .prompt = {"打开该文档", "Open this record"},
                .enabled =
                    [](const CClientPlay& play, Frame frame) {
                      // The null test guards the call after it, since IsCommandEnabled passes the
                      // frame on unchecked. The engine's turn is tested here because this record
                      // does not set changesGame, although opening one of the listed files would
                      // replace the game. The record has no run function: RunCommand accepts the
                      // id and does nothing.
                      return frame != nullptr && frame->HasRecentFiles() &&
                             !play.IsEngineThinking();
                    }},
    CommandInfo{.id = ID_APP_EXIT,
                .side = CommandSide::Frame,
                .word = "exit",
                .menuText = {"退出(&X)", "E&xit"},
                .prompt = {"退出应用程序；提示保存文档\n退出",
                           "Quit the program; asks to save the record\nExit"},
                .run = [](Target t) { t.frame->OnAppExit(); }},
    CommandInfo{.id = ID_EDIT_CUT,
                .side = CommandSide::Frame,
                .word = "cut",
                .menuText = {"剪切(&T)\tCtrl+X", "Cu&t\tCtrl+X"},
                .prompt = {"剪切被选对象并将其置于剪贴板上\n剪切",
                           "Cut the selection and put it on the clipboard\nCut"},
                .enabled = [](const CClientPlay&, Frame) { return false; }},
    CommandInfo{.id = ID_EDIT_COPY,
                .side = CommandSide::Frame,
                .word = "copy",
                .menuText = {"复制(&C)\tCtrl+C", "&Copy\tCtrl+C"},
                .prompt = {"复制被选对象并将其置于剪贴板上\n复制",
                           "Copy the selection and put it on the clipboard\nCopy"},
                .run = [](Target t) { t.frame->OnEditCopy(); }},
    CommandInfo{.id = ID_EDIT_PASTE,
                .side = CommandSide::Frame,
                .word = "paste",
                .menuText = {"粘贴(&P)\tCtrl+V", "&Paste\tCtrl+V"},
                .prompt = {"插入剪贴板内容\n粘贴", "Insert the clipboard's contents\nPaste"},
                .changesGame = true,
                .run = [](Target t) { t.frame->OnEditPaste(); }},
    CommandInfo{
        .id = ID_ENGINE_SETTINGS,
        .side = CommandSide::Frame,
        .word = "engine",
        .menuText = {"引擎设置(&E)...", "&Engine settings..."},
        .prompt = {"选择人机对弈的GTP引擎程序、参数和棋力\n引擎设置",
                   "Choose the GTP engine program, its arguments and its level\nEngine settings"},
        .run = [](Target t) { t.frame->OnEngineSettings(); }},
    CommandInfo{
        .id = ID_VIEW_TOOLBAR,
        .side = CommandSide::Frame,
        .word = "toolbar",
        .menuText = {"工具栏(&T)", "&Toolbar"},
        .prompt = {"显示或隐藏工具栏\n显隐工具栏", "Show or hide the toolbar\nToggle toolbar"},
        .run = [](Target t) { t.frame->OnViewToolbar(); },
        .checked = [](const CClientPlay&,
                      Frame frame) { return frame != nullptr && frame->IsToolbarShown(); }},
    CommandInfo{
        .id = ID_VIEW_STATUS_BAR,
        .side = CommandSide::Frame,
        .word = "statusbar",
        .menuText = {"状态栏(&S)", "&Status bar"},
        .prompt = {"显示或隐藏状态栏\n显隐状态栏",
                   "Show or hide the status bar\nToggle status bar"},
        .run = [](Target t) { t.frame->OnViewStatusBar(); },
        .checked = [](const CClientPlay&,
                      Frame frame) { return frame != nullptr && frame->IsStatusBarShown(); }},
    CommandInfo{
        .id = ID_VIEW_NEXT_MOVE,
        .side = CommandSide::Frame,
        .word = "shownext",
        .menuText = {"下一手提示(&X)", "Ne&xt move"},
        .prompt =
            {"在状态栏旁显示下一手的手数、在十手中的位置和颜色，并在鼠标下显示淡色棋子\n下一手提示",
             "Show the coming move's number, its place among ten and its colour beside the status "
             "bar, and a faint stone under the mouse\nNext move"},
        .run = ToggleDisplay<BoardDisplay::NextMove>,
        .checked = ShowsDisplay<BoardDisplay::NextMove>},
    CommandInfo{.id = ID_VIEW_FORBIDDEN,
                .side = CommandSide::Frame,
                .word = "showforbidden",
                .menuText = {"禁着点标记(&F)", "&Forbidden points"},
                .prompt = {"在棋盘上标出下一手不能下的点，提示写明禁手\n禁着点标记",
                           "Mark the points where the coming move may not go; the tooltip names "
                           "the prohibition\nForbidden points"},
                .run = ToggleDisplay<BoardDisplay::Forbidden>,
                .checked = ShowsDisplay<BoardDisplay::Forbidden>},
    CommandInfo{.id = ID_VIEW_CONVERTED,
                .side = CommandSide::Frame,
                .word = "showconverted",
                .menuText = {"变色花子标记(&H)", "Converted flower stones(&H)"},
                .prompt = {"在变为黑白的花子上标一朵小花\n变色花子标记",
                           "Mark a small flower on flower stones converted to black or "
                           "white\nConverted flower stones"},
                .run = ToggleDisplay<BoardDisplay::Converted>,
                .checked = ShowsDisplay<BoardDisplay::Converted>},
    CommandInfo{
        .id = ID_VIEW_CAPTURES,
        .side = CommandSide::Frame,
        .word = "showtaken",
        .menuText = {"提子数(&R)", "Captu&res"},
        .prompt = {"在状态栏旁显示被提的黑子和白子数\n提子数",
                   "Show the black and white stones captured beside the status bar\nCaptures"},
        .run = ToggleDisplay<BoardDisplay::Captures>,
        .checked = ShowsDisplay<BoardDisplay::Captures>},
    CommandInfo{.id = ID_VIEW_ARRANGEMENT,
                .side = CommandSide::Frame,
                .word = "showarranged",
                .menuText = {"排局结果(&P)", "Arrangement &passes"},
                .prompt = {"机械排局后在状态栏旁显示变为虚着的手数及其禁手\n排局结果",
                           "After an arrangement, show beside the status bar the moves made passes "
                           "and their prohibitions\nArrangement passes"},
                .run = ToggleDisplay<BoardDisplay::Arrangement>,
                .checked = ShowsDisplay<BoardDisplay::Arrangement>},
    CommandInfo{
        .id = ID_VIEW_COMMENT_PANE,
        .side = CommandSide::Frame,
        .word = "commentpane",
        .menuText = {"评论栏(&M)", "Co&mment pane"},
        .prompt = {"显示或隐藏棋盘下的评论栏\n显隐评论栏",
                   "Show or hide the comment pane under the board\nToggle comment pane"},
        .run = [](Target t) { t.frame->OnViewCommentPane(); },
        .checked = [](const CClientPlay&,
                      Frame frame) { return frame != nullptr && frame->IsCommentPaneShown(); }},
    CommandInfo{.id = ID_GAME_INFO,
                .side = CommandSide::Frame,
                .word = "gameinfo",
                .menuText = {"棋局信息(&I)...", "Game &information..."},
                .prompt = {"查看和编辑对局者、段位、贴目、结果、日期等棋局信息\n棋局信息",
                           "View and edit the game information: players, ranks, komi, result, date "
                           "and more\nGame information"},
                .changesGame = true,
                .run = [](Target t) { t.frame->OnGameInfo(); }},
    CommandInfo{.id = ID_HELP_CONTENTS,
                .side = CommandSide::Frame,
                .word = "help",
                .menuText = {"Kavo软件帮助文档(&H)...", "Kavo &Help..."},
                .run = [](Target t) { t.frame->OnHelpContents(); }},
    // The language holds the two languages' commands; each names itself in its own language.
    CommandInfo{.id = ID_LANGUAGE,
                .side = CommandSide::Frame,
                .word = "language",
                .menuText = {"语言 / Language(&L)", "&Language"},
                .prompt = {"选择界面的语言\n语言", "Choose the language of the program\nLanguage"},
                .run = [](Target) {}},
    CommandInfo{.id = ID_LANGUAGE_CHINESE,
                .side = CommandSide::Frame,
                .word = "chinese",
                .menuText = {"中文", "中文"},
                .prompt = {"界面使用中文\n中文", "Show the program in Chinese\nChinese"},
                .run = ChooseLanguage<Language::Chinese>,
                .checked = SpeaksLanguage<Language::Chinese>},
    CommandInfo{.id = ID_LANGUAGE_ENGLISH,
                .side = CommandSide::Frame,
                .word = "english",
                .menuText = {"English", "English"},
                .prompt = {"界面使用英文\nEnglish", "Show the program in English\nEnglish"},
                .run = ChooseLanguage<Language::English>,
                .checked = SpeaksLanguage<Language::English>},
    CommandInfo{.id = ID_HELP_GUIDE,
                .side = CommandSide::Frame,
                .word = "guide",
                .menuText = {"三色围棋规则指南(&G)...", "Rules &guide..."},
                .prompt = {"三色围棋规则的图解指南\n规则指南",
                           "A guide to the rules of three-colour Go, with diagrams\nRules guide"},
                .run = [](Target t) { t.frame->OnHelpGuide(); }},
    CommandInfo{.id = ID_APP_ABOUT,
                .side = CommandSide::Frame,
                .word = "about",
                .menuText = {"关于墨岚三色围棋Kavo(&A)...", "&About Kavo..."},
                .prompt = {"显示程序信息，版本号和版权\n关于",
                           "Show the program's information, version and copyright\nAbout"},
                .run = [](Target t) { t.frame->OnAppAbout(); }},
};
#pragma GCC diagnostic pop

// A menu is a list of ids in display order, with kSeparator between groups; texts and states come
// from the records. The length is part of the type, so it has to be changed together with the
// entries. An id placed here should also have a record in kCommands, because FindCommand gives
// null for one that has none.
constexpr std::array<int, 16> kFileMenu = {
    ID_FILE_NEW,          ID_FILE_OPEN,          ID_IMPORT_SGF,
    ID_ARRANGE_GO_RECORD, ID_FILE_SAVE,          ID_FILE_SAVE_AS,
    ID_EXPORT_SGF,        ID_EXPORT_PICTURE,     kSeparator,
    ID_FILE_PRINT,        ID_FILE_PRINT_PREVIEW, ID_FILE_PAGE_SETUP,
    kSeparator,           ID_FILE_MRU_FILE1,     kSeparator,
    ID_APP_EXIT,
};
// Cut is listed although its enabled test is false in every state and it has no run function, so
// the item is there but never available. Undo and redo follow the play object's history, and the
// game information sets changesGame because editing it changes the game.
constexpr std::array<int, 8> kEditMenu = {ID_EDIT_UNDO, ID_EDIT_REDO,  kSeparator, ID_EDIT_CUT,
                                          ID_EDIT_COPY, ID_EDIT_PASTE, kSeparator, ID_GAME_INFO};
// The separator divides the three commands that set changesGame from the count, which reads the
// board and leaves the game and its undo history as they are.
constexpr std::array<int, 5> kFunctionMenu = {ID_PASS, ID_PASS_TO_EIGHT, ID_FLOWER_CONVERSION,
                                              kSeparator, ID_COUNT};
// All eight commands here set changesGame, though stepping is no undo step: they move the position
// that an engine's turn is working on. Each also has an enabled test, the first six on the
// record's position and the last two on the passes of the last arrangement.
constexpr std::array<int, 9> kReplayMenu = {
    ID_STEP_BACK,        ID_STEP_FORWARD,       ID_STEP_BACK_TEN,
    ID_STEP_FORWARD_TEN, ID_REWIND_TO_START,    ID_RUN_TO_END,
    kSeparator,          ID_NEXT_ARRANGED_PASS, ID_PREVIOUS_ARRANGED_PASS};
// The three board sizes stand together as one choice group, see ChoiceGroups. The commands for the
// single languages are in none of the menu lists; ID_LANGUAGE stands for both of them.
constexpr std::array<int, 9> kSettingsMenu = {ID_TOGGLE_PLAY_MODE, ID_TOGGLE_CAPTURE_MODE,
                                              ID_BOARD_SIZE_19,    ID_BOARD_SIZE_13,
                                              ID_BOARD_SIZE_9,     kSeparator,
                                              ID_ENGINE_SETTINGS,  kSeparator,
                                              ID_LANGUAGE};
constexpr std::array<int, 19> kViewMenu = {
    ID_NUMBERS_NONE,  ID_NUMBERS_LAST,    ID_NUMBERS_LAST_TEN,  ID_NUMBERS_ALL,
    kSeparator,       ID_CENTRED_NUMBERS, ID_USUAL_COORDINATES, ID_SOUND,
    kSeparator,       ID_VIEW_TOOLBAR,    ID_VIEW_STATUS_BAR,   ID_VIEW_COMMENT_PANE,
    kSeparator,       ID_VIEW_NEXT_MOVE,  ID_VIEW_FORBIDDEN,    ID_VIEW_CONVERTED,
    ID_VIEW_CAPTURES, ID_VIEW_ARRANGEMENT};
constexpr std::array<int, 3> kHelpMenu = {ID_HELP_CONTENTS, ID_HELP_GUIDE, ID_APP_ABOUT};

// The order here is the order of the menus from left to right, and the titles give the Chinese
// text first and the English second, as the records do. The array takes its length from the list,
// so another menu needs only its id array above and a line here. The entries refer to the id
// arrays, which live as long as the program.
const std::array kMenuBar = {
    MenuInfo{{"文件(&F)", "&File"}, kFileMenu},
    MenuInfo{{"编辑(&E)", "&Edit"}, kEditMenu},
    MenuInfo{{"功能(&G)", "&Game"}, kFunctionMenu},
    MenuInfo{{"打谱(&D)", "Replay(&D)"}, kReplayMenu},
    MenuInfo{{"设置(&S)", "&Settings"}, kSettingsMenu},
    MenuInfo{{"查看(&V)", "&View"}, kViewMenu},
    MenuInfo{{"帮助(&H)", "&Help"}, kHelpMenu},
};

// The chain and stone deletion modes appear here and in no menu; their records have no menu text.
// Each command in this list has an icon in its record, and one that is added needs an icon too.
// The order is that of the buttons, independent of the menus: the ten-move steps stand outside the
// one-move steps here, between the jumps to the start and the end.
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
    KeyBinding{"End", ID_RUN_TO_END},          KeyBinding{"Ctrl+K", ID_COUNT},
};

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run and nothing is
// copied. The order of the records carries meaning: the commands with words for kavo-tool come
// first, in the order in which its help lists them.
std::span<const CommandInfo> CommandTable() {
  return kCommands;
}

// A linear search from the front, so of two records with the same id the later one could never be
// reached; ids have to be unique. The other functions that take an id go through here, except
// IsChoiceCommand, which looks at the groups instead.
const CommandInfo* FindCommand(int id) {
  const auto* it = std::find_if(kCommands.begin(), kCommands.end(),
                                [id](const CommandInfo& command) { return command.id == id; });
  // A failed search gives the end position, which is not null and must not be read. It is turned
  // into nullptr so that callers have one simple test. The result otherwise points into the
  // constant table and is not to be freed.
  return it == kCommands.end() ? nullptr : it;
}

// Finds the command for an action word of kavo-tool. The match is exact and depends on case:
// "back10" is found, "Back10" and "back1" are not.
const CommandInfo* FindGameCommand(std::string_view word) {
  const auto* it =
      std::find_if(kCommands.begin(), kCommands.end(), [word](const CommandInfo& command) {
        // Words such as "open" and "print" exist in the table but belong to the Files and Frame
        // sides, so the side test keeps them from being found here. The number display records
        // have no word at all; without the test for an empty word, an empty search word would
        // match the first of them.
        return command.side == CommandSide::Game && !command.word.empty() && command.word == word;
      });
  return it == kCommands.end() ? nullptr : it;
}

// The result says whether this target can handle the id, not whether anything happened. The
// record's enabled test is not consulted, so a caller that wants a disabled command left alone
// asks IsCommandEnabled first, and the handlers have to cope with being called in such a state.
bool RunCommand(const CommandTarget& target, int id) {
  const CommandInfo* command = FindCommand(id);
  // The order matters: the record must be known to exist before its side is read. The side tests
  // are the only guard for the files and frame pointers, which the run functions use without a
  // test. For example, ID_IMPORT_SGF with a target that has no files object ends here with false,
  // while ID_PASS needs only the play object and goes on.
  if (command == nullptr || (command->side == CommandSide::Files && target.files == nullptr) ||
      (command->side == CommandSide::Frame && target.frame == nullptr)) {
    return false;
  }
  // While the engine's turn blocks the command nothing is run and nothing is queued for later. A
  // missing run function is legal as well: Cut and the recent files item have none.
  if (!target.play.IsBlockedByEngineTurn(id) && command->run != nullptr) {
    command->run(target);
  }
  // Also reached when the command was blocked or had nothing to run. False would tell the caller
  // that the id is not handled here, which is a different case.
  return true;
}

// Serves callers with and without a window. The frame may be null, and enabled tests that need it
// have to check that themselves.
bool IsCommandEnabled(const CClientPlay& play, const CFrameCommands* frame, int id) {
  // Comes before the lookup and before the record's own test, so those tests need not repeat the
  // rule for commands that change the game. Undo, for instance, is off during the engine's turn
  // even when the history has a step to take back.
  if (play.IsBlockedByEngineTurn(id)) {
    return false;
  }
  const CommandInfo* command = FindCommand(id);
  // The tests run from left to right and each protects the next. An id without a record and a
  // record without a test both count as enabled. ID_PASS has no test, so outside a blocking turn
  // it is enabled; ID_STEP_BACK has one and follows the position in the record. A missing frame
  // alone does not disable a command of the Frame side, though RunCommand would refuse it.
  return command == nullptr || command->enabled == nullptr || command->enabled(play, frame);
}

// The engine's turn plays no part here: a command that is disabled for the moment keeps its mark,
// since the mode it shows is still in force.
bool IsCommandChecked(const CClientPlay& play, const CFrameCommands* frame, int id) {
  const CommandInfo* command = FindCommand(id);
  // The default is the opposite of the one for enabling: an unknown id, or a command without a
  // checked test, is not checked. The result is read afresh from the play object, the frame or the
  // language at each call.
  return command != nullptr && command->checked != nullptr && command->checked(play, frame);
}

// Tells whether a command can carry a mark at all, as opposed to whether it carries one now. The
// capture mode command gives true in both of its states, while undo gives false.
bool ShowsItsMode(int id) {
  const CommandInfo* command = FindCommand(id);
  // The test function itself is not called, so neither a play object nor a frame is needed and the
  // answer for an id never changes.
  return command != nullptr && command->checked != nullptr;
}

// Lists the sets of commands of which one is in force at a time: four number displays, three board
// sizes and two languages. A command that joins such a set has to be added to its array, or
// IsChoiceCommand will treat it as an independent switch.
std::span<const std::span<const int>> ChoiceGroups() {
  static constexpr std::array<int, 2> kLanguageCommands = {ID_LANGUAGE_CHINESE,
                                                           ID_LANGUAGE_ENGLISH};
  // Both levels must be static. The result is a span over this array, whose elements are spans
  // over the id arrays; with automatic storage they would refer to memory that is gone after the
  // return.
  static constexpr std::array<std::span<const int>, 3> kGroups = {
      kNumbersCommands, kBoardSizeCommands, kLanguageCommands};
  return kGroups;
}

// Separates one-of-several commands from plain switches, both of which have check marks.
// ID_BOARD_SIZE_13 is in a group and gives true; ID_SOUND has a mark but stands alone and gives
// false.
bool IsChoiceCommand(int id) {
  // Emscripten's library has no ranges algorithms.
  const auto groups = ChoiceGroups();
  // Looks through the groups in turn and stops at the first that holds the id. The inner spans
  // have different lengths, 4, 3 and 2, which is why they are searched one by one and not as a
  // rectangular table.
  return std::any_of(groups.begin(), groups.end(), [id](std::span<const int> group) {
    return std::find(group.begin(), group.end(), id) != group.end();
  });
}

// The menus from left to right, as a view of constant data that the caller may keep.
std::span<const MenuInfo> MenuBar() {
  return kMenuBar;
}

// The ids include kSeparator entries, so a caller has to handle those before it looks up a record.
std::span<const int> ToolbarButtons() {
  return kToolbar;
}

// A command can occur several times, as ID_STEP_BACK does with Ctrl+B and Left, so a search from
// command to key finds the first of several. Menu texts repeat a key after their tab in both
// languages; a key changed in this list has to be changed there as well.
std::span<const KeyBinding> KeyBindings() {
  return kKeys;
}

// A prompt holds two texts split by a newline: the long one for the status bar, then the short one
// for the tooltip. The result is a view of the prompt's own characters and not a copy.
std::string_view StatusPrompt(const CommandInfo& command) {
  const std::string_view prompt = command.prompt;
  // For "Pass one move\nPass" the newline is at index 13, so the first 13 characters, "Pass one
  // move", are returned. Without a newline find gives npos, which substr takes as "to the end":
  // "Open this record" comes back whole, and an empty prompt stays empty.
  return prompt.substr(0, prompt.find('\n'));
}

// The second half of the split that StatusPrompt makes. For "Pass one move\nPass" it starts at
// index 14 and gives "Pass".
std::string_view ToolTip(const CommandInfo& command) {
  const std::string_view prompt = command.prompt;
  const auto newline = prompt.find('\n');
  // The case without a newline has to be caught first: npos + 1 wraps round to 0, and substr(0)
  // would return the whole status text as the tooltip. A command such as the recent files item has
  // no short text and so gets an empty tooltip. A newline as the last character is no problem,
  // since substr at exactly the length gives an empty view.
  return newline == std::string_view::npos ? std::string_view{} : prompt.substr(newline + 1);
}
