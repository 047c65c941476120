#pragma once

#include <string>
#include <vector>

#include "play/client_play.h"
#include "play/frame_commands.h"

// What a frame around the board shows of the document and its commands, besides the board.

// A command of the table, enabled or not, and checked while its mode is in force.
struct CommandState {
  int id = 0;
  bool enabled = true;
  // Whether it shows a mode at all: only then does checked mean anything.
  bool showsMode = false;
  bool checked = false;
};

struct FrameState {
  // The document's title ("Kavo" before it has one) and its file, empty before it has one.
  std::string title;
  std::string path;
  // The question before a modified game is put aside.
  std::string saveQuestion;
  // The name Save writes under without a box; empty when Save is Save As.
  std::string saveTo;
  // The names the save and the SGF export boxes propose.
  std::string saveName;
  std::string exportName;
  // Every command of the table, in its order.
  std::vector<CommandState> commands;
  // The view's modes in force that a frame keeps with the game and chooses again when it brings
  // the game back (the number display and the right-click mode), and the view's options that
  // stand otherwise than in a new window, as command ids.
  std::vector<int> keptModes;
};

// The frame's state for a frame of its own, or for none (nullptr).
FrameState FrameStateOf(const CClientPlay& play, const CFrameCommands* frame);

// The page's frame state as one JSON object: FrameState's fields (the commands as the objects
// enabled and checked, by id), the view's modes, the last-move marker and the move numbers with
// their places, the converted stones (converted, as points), whether the last actions ended before
// putting a modified game aside (putAsideRefused), the line of game information under the board,
// and the kept count (count: its text and territory rows, or null).
std::string FrameStateJson(const CClientPlay& play, bool putAsideRefused);
