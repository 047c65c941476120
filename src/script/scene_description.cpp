/*
 * Copies what the picture of a game shows out of the play controller and its document into one
 * SceneDescription of plain values. Both public functions go through Describe and differ only in
 * whether the information line may name the file. The document is only read, and the scene is
 * built afresh on each call, so a scene made earlier does not follow later moves.
 */
#include "script/scene_description.h"

#include "play/board_marks.h"
#include "play/client_play.h"
#include "play/game_info_line.h"
#include "play/move_outlook.h"
#include "script/count_report.h"

namespace {

// The status line with the last point named as Go players name it; a pass, off the board, keeps
// the program's own name.
std::string StatusTextOf(const CClientDoc& doc, LabelStyle labels) {
  const std::string text = StatusText(doc);
  const std::optional<Point> last = LastMoveMarker(doc);
  if (labels != LabelStyle::Usual || text.empty() || !last ||
      !IsPlayable(*last, doc.GetBoardSize())) {
    return text;
  }
  // For move 12 this gives the colour's text, then "12." and the point's usual label.
  return doc.GetColourText() + std::to_string(doc.GetMoveCount()) + "." +
         UsualPointLabel(*last, doc.GetBoardSize());
}

SceneDescription Describe(const CClientPlay& play, GameInfoFile file) {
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
      // The flags lie row by row like scene.points: on 9 lines the point (3, 2) has index (2 - 1)
      // * 9 + 2 = 11.
      if (converted[static_cast<std::size_t>((y - 1) * n + (x - 1))]) {
        scene.converted.push_back({x, y});
      }
    }
  }
  for (const MoveNumberMark& mark : MoveNumbersToShow(doc, play)) {
    const PointState stone = doc.GetBoard().At(mark.point);
    scene.numbers.push_back({mark.point, mark.number, stone == kFlower, stone == kBlack,
                             !doc.CommentAt(mark.number).empty()});
  }
  scene.centredNumbers = play.m_viewOptions.centredNumbers;
  scene.labels = play.m_viewOptions.usualCoordinates ? LabelStyle::Usual : LabelStyle::FromCentre;
  scene.showsStatusLine = doc.GetMoveCount() > 0;
  // Reads scene.labels, so the label style has to be set before this line.
  scene.statusText = StatusTextOf(doc, scene.labels);
  scene.captureText = doc.GetCaptureText();
  scene.infoLine = GameInfoLine(play, file);
  // Without a kept count the territory stays empty, which OwnerOf tests before it indexes; a
  // filled one needs an entry for every point.
  if (const GameCount* count = play.KeptCount()) {
    scene.territory = CountedOwners(doc.GetBoard(), scene.size);
    scene.countText = CountShownText(*count);
  }
  return scene;
}

}  // namespace

SceneDescription DescribeScene(const CClientPlay& play) {
  return Describe(play, GameInfoFile::Named);
}

SceneDescription DescribeSceneWithoutFile(const CClientPlay& play) {
  return Describe(play, GameInfoFile::Omitted);
}
