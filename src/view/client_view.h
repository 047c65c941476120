#pragma once

#include <QWidget>

#include "files/file_io.h"
#include "play/board_displays.h"
#include "play/client_play.h"
#include "script/board_geometry.h"
#include "script/scene_description.h"
#include "view/board_pictures.h"

class QPrinter;

// Where the scene lies in the view: its scale and its top-left corner in the view's pixels.
struct SceneLayout {
  qreal scale = 1;
  QPointF origin;
};

// The scene in a view of this size: at the top-left corner and unscaled while the view is no
// larger than the 615 x 730 window gives it at the start; beyond that scaled evenly to fill the
// view, and centred. The corner lies on a whole device pixel.
SceneLayout FitScene(QSizeF view, qreal devicePixelRatio);

// The board view: turns mouse pixels into board points for the play controller and paints
// the board. The controller decides everything else.
class CClientView : public QWidget {
  Q_OBJECT

 public:
  explicit CClientView(CClientPlay& play, QWidget* parent = nullptr);

  // The point under a pixel of the view, at the scene's present scale.
  Point PointFromPixel(QPointF pixel) const;
  SceneLayout Layout() const;
  PixelRect CellRect(Point p) const;
  // Repaints the whole view before returning.
  void RequestRedraw();
  // The board and its texts as shapes and text, scaled to fit the printer's page.
  void Print(QPrinter& printer);
  // The board, its status line and the line of game information, at the start size, for the
  // clipboard.
  QImage Picture();
  // A PNG file of the scene as large as the view shows it, in device pixels, or an SVG file;
  // the line under the board names the game's file only with namesFile.
  std::optional<FileError> WritePicture(const std::string& path, bool namesFile = false);

  QSize sizeHint() const override;
  // What the board shows besides the game: by default every display.
  void SetDisplays(const BoardDisplays& displays);
  // The empty point under the mouse, where the faint stone of the coming move stands.
  std::optional<Point> HoverPoint() const { return m_hover; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // Qt sends the second press of a double click as this event, whose default runs the press
  // handler again: the click would count twice.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // The wheel steps through the record: away from the user back, towards the user forward; as
  // the step commands, it waits while the engine thinks.
  void wheelEvent(QWheelEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  // A tooltip over a point a click would refuse names the refusal.
  bool event(QEvent* event) override;

 private:
  // The pictures are drawn once for the whole program, however many views come and go.
  static CBoardPictures& Pictures();

  // The scene as this view shows it: the converted stones' badges only while they are shown.
  SceneDescription ShownScene(bool namesFile = true) const;
  void SetHover(std::optional<Point> p);

  CClientPlay& m_play;
  int m_nWheelDelta = 0;
  BoardDisplays m_displays;
  std::optional<Point> m_hover;
};
