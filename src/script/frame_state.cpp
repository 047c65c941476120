#include "script/frame_state.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "messages/window_texts.h"
#include "play/board_marks.h"
#include "play/command_ids.h"
#include "play/command_table.h"
#include "play/file_commands.h"
#include "play/game_info_line.h"
#include "script/board_geometry.h"

namespace {

using Json = nlohmann::ordered_json;

std::string NumberMode(const CClientPlay& play) {
  if (play.m_nShowLastNumber == 1) {
    return "last";
  }
  if (play.m_nShowLastTenNumbers == 1) {
    return "lastTen";
  }
  return play.m_nShowAllNumbers == 1 ? "all" : "none";
}

std::string RightClickMode(const CClientPlay& play) {
  if (play.m_nDeleteChainOnRightClick == 1) {
    return "chain";
  }
  return play.m_nDeleteStoneOnRightClick == 1 ? "stone" : "none";
}

Json PointJson(Point p) {
  return Json::array({p.x, p.y});
}

Json RectJson(const PixelRect& r) {
  return Json::array({r.left, r.top, r.right, r.bottom});
}

// The view's modes in force that a frame keeps with the game and chooses again when it brings
// the game back: the number display and the right-click mode. Neither changes the game.
Json KeptModes(const CClientPlay& play) {
  Json modes = Json::array();
  for (const CommandInfo& command : CommandTable()) {
    if (command.side == CommandSide::Game && !command.changesGame && command.checked != nullptr &&
        command.id != ID_TOGGLE_PLAY_MODE && command.checked(play, nullptr)) {
      modes.push_back(command.id);
    }
  }
  return modes;
}

}  // namespace

// The view's modes, the last-move marker and the move numbers with their places, the enabled
// commands, the document's title and save question, and the line of game information under
// the board.
std::string FrameStateJson(const CClientPlay& play, bool putAsideRefused) {
  const CClientDoc& doc = play.Doc();
  const BoardSize size = doc.GetBoardSize();
  Json view;
  const std::string title = TitleOf(doc);
  view["title"] = title;
  view["path"] = doc.GetPathName();
  view["saveQuestion"] = SaveQuestion(title);
  // Save writes under the document's own name without a box while it has a file; else it is
  // Save As.
  view["saveTo"] = doc.GetPathName().empty() ? std::string() : title;
  // The names the save and export boxes propose.
  view["saveName"] = ProposedRecordName(doc);
  view["exportName"] =
      std::filesystem::path(title).stem().string() + std::string(shell::kSgfExtension);
  view["numbers"] = NumberMode(play);
  view["rightClick"] = RightClickMode(play);
  view["playMode"] = play.m_nPlayMode;
  if (const auto marker = LastMoveMarker(doc)) {
    view["marker"] = {{"point", PointJson(*marker)}, {"rect", RectJson(CellRect(*marker, size))}};
  } else {
    view["marker"] = nullptr;
  }
  Json numbers = Json::array();
  for (const MoveNumberMark& mark : MoveNumbersToShow(doc, play)) {
    const PixelPoint corner = MoveNumberCorner(mark.point, size);
    numbers.push_back({{"point", PointJson(mark.point)},
                       {"number", mark.number},
                       {"corner", Json::array({corner.x, corner.y})}});
  }
  view["moveNumbers"] = std::move(numbers);
  Json enabled = Json::object();
  Json checked = Json::object();
  for (const CommandInfo& command : CommandTable()) {
    enabled[std::to_string(command.id)] = play.IsCommandEnabled(command.id);
    if (ShowsItsMode(command.id)) {
      checked[std::to_string(command.id)] = play.IsCommandChecked(command.id);
    }
  }
  view["enabled"] = std::move(enabled);
  view["checked"] = std::move(checked);
  view["keptModes"] = KeptModes(play);
  view["putAsideRefused"] = putAsideRefused;
  view["infoLine"] = GameInfoLine(play);
  // What an SGF file says of its game may hold bytes that are not UTF-8.
  return view.dump(-1, ' ', false, Json::error_handler_t::replace);
}
