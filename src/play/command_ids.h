#pragma once

#include <array>

// Command identifiers, shared by menus, toolbar, keys and prompts.
enum CommandId : int {
  ID_FILE_NEW = 57600,
  ID_FILE_OPEN = 57601,
  ID_FILE_SAVE = 57603,
  ID_FILE_SAVE_AS = 57604,
  ID_FILE_PAGE_SETUP = 57606,
  ID_FILE_PRINT = 57607,
  ID_FILE_PRINT_PREVIEW = 57609,
  ID_FILE_MRU_FILE1 = 57616,
  ID_EDIT_COPY = 57634,
  ID_EDIT_CUT = 57635,
  ID_EDIT_PASTE = 57637,
  ID_EDIT_UNDO = 57643,
  ID_EDIT_REDO = 57644,
  ID_APP_ABOUT = 57664,
  ID_APP_EXIT = 57665,
  ID_VIEW_TOOLBAR = 59392,
  ID_VIEW_STATUS_BAR = 59393,

  ID_PASS_TO_EIGHT = 32774,
  ID_STEP_BACK = 32776,
  ID_STEP_FORWARD = 32778,
  ID_REWIND_TO_START = 32780,
  ID_RUN_TO_END = 32782,
  ID_PASS = 32785,
  ID_NUMBERS_LAST_TEN = 32787,
  ID_NUMBERS_ALL = 32790,
  ID_NUMBERS_LAST = 32791,
  ID_DELETE_CHAIN_MODE = 32792,
  ID_DELETE_STONE_MODE = 32796,
  ID_FLOWER_CONVERSION = 32797,
  ID_STEP_BACK_TEN = 32798,
  ID_STEP_FORWARD_TEN = 32799,
  ID_TOGGLE_CAPTURE_MODE = 32800,
  ID_NUMBERS_NONE = 32801,
  ID_IMPORT_SGF = 32802,
  ID_HELP_CONTENTS = 32804,
  ID_TOGGLE_PLAY_MODE = 32808,
  ID_ARRANGE_GO_RECORD = 32811,
  ID_EXPORT_SGF = 32812,
  ID_BOARD_SIZE_19 = 32817,
  ID_BOARD_SIZE_13 = 32818,
  ID_BOARD_SIZE_9 = 32819,
  ID_ENGINE_SETTINGS = 32830,
  ID_EXPORT_PICTURE = 32831,
  ID_COUNT = 32832,
  ID_NEXT_ARRANGED_PASS = 32840,
  ID_PREVIOUS_ARRANGED_PASS = 32841,
  ID_VIEW_NEXT_MOVE = 32842,
  ID_VIEW_FORBIDDEN = 32843,
  ID_VIEW_CONVERTED = 32844,
  ID_VIEW_CAPTURES = 32845,
  ID_VIEW_ARRANGEMENT = 32846,
  ID_CENTRED_NUMBERS = 32850,
  ID_USUAL_COORDINATES = 32851,
  ID_SOUND = 32852,
  ID_HELP_GUIDE = 32853,
  ID_GAME_INFO = 32833,
  ID_VIEW_COMMENT_PANE = 32834,
};

// The four commands of the number display, as one mode of which one is in force.
inline constexpr std::array<int, 4> kNumbersCommands = {ID_NUMBERS_NONE, ID_NUMBERS_LAST,
                                                        ID_NUMBERS_LAST_TEN, ID_NUMBERS_ALL};
// The board sizes, one in force.
inline constexpr std::array<int, 3> kBoardSizeCommands = {ID_BOARD_SIZE_19, ID_BOARD_SIZE_13,
                                                          ID_BOARD_SIZE_9};

// The view's options, each on or off: running one turns it over.
inline constexpr std::array<int, 3> kViewOptionCommands = {ID_CENTRED_NUMBERS, ID_USUAL_COORDINATES,
                                                           ID_SOUND};
