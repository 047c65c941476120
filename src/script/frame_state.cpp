#include "script/frame_state.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "messages/window_texts.h"
#include "play/command_ids.h"
#include "play/command_table.h"
#include "play/file_commands.h"
#include "play/move_outlook.h"
#include "script/board_geometry.h"
#include "script/scene_description.h"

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

// The kept count as the page draws it: its text and, row by row from the top, whom each point
// counts for ('X' black, 'O' white, '.' nobody); null while no count is kept.
Json CountJson(const SceneDescription& scene) {
  if (scene.territory.empty()) {
    return nullptr;
  }
  const int32_t n = LineCount(scene.size);
  Json rows = Json::array();
  for (int32_t y = 1; y <= n; ++y) {
    std::string row;
    for (int32_t x = 1; x <= n; ++x) {
      const PointState owner = scene.OwnerOf({x, y});
      row += owner == kBlack ? 'X' : owner == kWhite ? 'O' : '.';
    }
    rows.push_back(std::move(row));
  }
  return {{"text", scene.countText}, {"territory", std::move(rows)}};
}

// An option turns over when it runs, so a frame runs it again only where it stands otherwise
// than in a new window.
bool IsChangedOption(const CClientPlay& play, int id) {
  static CClientDoc newDoc;
  static const CClientPlay newPlay(newDoc);
  return IsCommandChecked(play, nullptr, id) != IsCommandChecked(newPlay, nullptr, id);
}

}  // namespace

FrameState FrameStateOf(const CClientPlay& play, const CFrameCommands* frame) {
  const CClientDoc& doc = play.Doc();
  FrameState state;
  state.title = TitleOf(doc);
  state.path = doc.GetPathName();
  state.saveQuestion = SaveQuestion(state.title);
  state.saveTo = state.path.empty() ? std::string() : state.title;
  state.saveName = ProposedRecordName(doc);
  state.exportName =
      std::filesystem::path(state.title).stem().string() + std::string(shell::kSgfExtension);
  for (const CommandInfo& command : CommandTable()) {
    const bool showsMode = ShowsItsMode(command.id);
    const bool checked = IsCommandChecked(play, frame, command.id);
    state.commands.push_back(
        {command.id, IsCommandEnabled(play, frame, command.id), showsMode, checked});
    // Neither the number display, the right-click mode nor an option of the view changes the
    // game; engine play is started anew, never brought back.
    const bool option = std::find(kViewOptionCommands.begin(), kViewOptionCommands.end(),
                                  command.id) != kViewOptionCommands.end();
    if (option ? IsChangedOption(play, command.id)
               : command.side == CommandSide::Game && !command.changesGame && checked &&
                     command.id != ID_TOGGLE_PLAY_MODE) {
      state.keptModes.push_back(command.id);
    }
  }
  return state;
}

std::string FrameStateJson(const CClientPlay& play, bool putAsideRefused) {
  const FrameState state = FrameStateOf(play, nullptr);
  const SceneDescription scene = DescribeScene(play);
  Json view;
  view["title"] = state.title;
  view["path"] = state.path;
  view["saveQuestion"] = state.saveQuestion;
  view["saveTo"] = state.saveTo;
  view["saveName"] = state.saveName;
  view["exportName"] = state.exportName;
  view["numbers"] = NumberMode(play);
  view["rightClick"] = RightClickMode(play);
  view["playMode"] = play.m_nPlayMode;
  if (scene.marker) {
    view["marker"] = {{"point", PointJson(*scene.marker)},
                      {"rect", RectJson(CellRect(*scene.marker, scene.size))}};
  } else {
    view["marker"] = nullptr;
  }
  Json numbers = Json::array();
  for (const SceneDescription::Number& mark : scene.numbers) {
    const PixelPoint corner = MoveNumberCorner(mark.point, scene.size);
    numbers.push_back({{"point", PointJson(mark.point)},
                       {"number", mark.number},
                       {"corner", Json::array({corner.x, corner.y})},
                       {"commented", mark.commented}});
  }
  view["moveNumbers"] = std::move(numbers);
  Json converted = Json::array();
  for (const Point& p : scene.converted) {
    converted.push_back(PointJson(p));
  }
  view["converted"] = std::move(converted);
  Json enabled = Json::object();
  Json checked = Json::object();
  for (const CommandState& command : state.commands) {
    enabled[std::to_string(command.id)] = command.enabled;
    if (command.showsMode) {
      checked[std::to_string(command.id)] = command.checked;
    }
  }
  view["enabled"] = std::move(enabled);
  view["checked"] = std::move(checked);
  view["keptModes"] = state.keptModes;
  view["putAsideRefused"] = putAsideRefused;
  view["infoLine"] = scene.infoLine;
  // What the pane of the coming move shows besides the game's JSON.
  const NextMove next = NextMoveOf(play);
  view["outlook"] = {{"place", next.placeInBlock}, {"colourWord", NextColourWord(next)}};
  view["status"] = scene.statusText;
  view["centredNumbers"] = scene.centredNumbers;
  view["usualCoordinates"] = scene.labels == LabelStyle::Usual;
  view["count"] = CountJson(scene);
  // What an SGF file says of its game may hold bytes that are not UTF-8.
  return view.dump(-1, ' ', false, Json::error_handler_t::replace);
}
