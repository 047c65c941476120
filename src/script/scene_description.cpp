#include "script/scene_description.h"

#include "play/board_marks.h"
#include "play/client_play.h"
#include "play/game_info_line.h"
#include "play/move_outlook.h"

SceneDescription DescribeScene(const CClientPlay& play) {
  const CClientDoc& doc = play.Doc();
  SceneDescription scene;
  scene.size = doc.GetBoardSize();
  const int32_t n = LineCount(scene.size);
  scene.points.reserve(static_cast<std::size_t>(n * n));
  for (int32_t y = 1; y <= n; ++y) {
    for (int32_t x = 1; x <= n; ++x) {
      scene.points.push_back(doc.GetBoard().At({x, y}));
    }
  }
  scene.marker = LastMoveMarker(doc);
  const std::vector<bool> converted = ConvertedStones(doc);
  for (int32_t y = 1; y <= n; ++y) {
    for (int32_t x = 1; x <= n; ++x) {
      if (converted[static_cast<std::size_t>((y - 1) * n + (x - 1))]) {
        scene.converted.push_back({x, y});
      }
    }
  }
  for (const MoveNumberMark& mark : MoveNumbersToShow(doc, play)) {
    scene.numbers.push_back({mark.point, mark.number, doc.GetBoard().At(mark.point) == kFlower});
  }
  scene.showsStatusLine = doc.GetMoveCount() > 0;
  scene.statusText = StatusText(doc);
  scene.captureText = doc.GetCaptureText();
  scene.infoLine = GameInfoLine(play);
  return scene;
}
