/*
 * Keeps four permanent labels of the status bar, and the light of one toolbar button, in step with
 * the game. An update reads the play controller and the document afresh and remembers nothing but
 * what the labels show, so it has to run again after a change of the game or of the displays.
 * Texts come from patterns whose numbered places one helper fills, and the small stone is painted
 * by the board's own drawing code.
 */
#include "app/outlook_panes.h"

#include <QPainter>
#include <QPixmap>
#include <QStringList>

#include "messages/move_verdict.h"
#include "messages/window_texts.h"
#include "play/move_outlook.h"
#include "script/board_geometry.h"
#include "view/board_drawing.h"
#include "view/qt_text.h"

namespace {

constexpr int kStoneIconPixels = 16;

// The pixmap is sized in device pixels and then told its ratio, so the painter works in 16 logical
// units on any screen: a ratio of 2 gives 32 by 32 pixels, 1.25 gives 20 by 20.
QPixmap StoneIcon(PointState state, qreal ratio) {
  constexpr BoardSize kSize = BoardSize::Lines9;
  QPixmap icon(static_cast<int>(kStoneIconPixels * ratio),
               static_cast<int>(kStoneIconPixels * ratio));
  icon.setDevicePixelRatio(ratio);
  // A new pixmap starts with undefined contents, which would show around the round stone.
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  // Shrinks one cell of the nine-line board to the icon's side, so that the stone is drawn in
  // board units.
  const qreal scale = static_cast<qreal>(kStoneIconPixels) / CellSize(kSize);
  painter.scale(scale, scale);
  PaintStone(painter, kSize, state, StoneDrawing::Shapes);
  return icon;
}

// Each call of arg() fills the lowest numbered place still left, so the arguments go in the order
// of the numbers, and none may itself contain a marker such as %1.
QString Filled(std::string_view pattern, const QStringList& arguments) {
  QString text = QtText(pattern);
  for (const QString& argument : arguments) {
    text = text.arg(argument);
  }
  return text;
}

}  // namespace

COutlookPanes::COutlookPanes(QStatusBar& bar)
    : m_nextStone(new QLabel(&bar)),
      m_nextMove(new QLabel(&bar)),
      m_taken(new QLabel(&bar)),
      m_arranged(new QLabel(&bar)) {
  // This order, not that of the members, is the order of the panes from left to right.
  for (QLabel* pane : {m_arranged, m_nextStone, m_nextMove, m_taken}) {
    pane->hide();
    bar.addPermanentWidget(pane);
  }
}

void COutlookPanes::Update(const CClientPlay& play, const BoardDisplays& displays,
                           QToolButton* conversion) {
  const NextMove next = NextMoveOf(play);
  const bool showsNext = displays.Shows(BoardDisplay::NextMove);
  m_nextStone->setVisible(showsNext);
  m_nextMove->setVisible(showsNext);
  if (showsNext) {
    m_nextStone->setPixmap(StoneIcon(next.state, m_nextStone->devicePixelRatioF()));
    m_nextMove->setText(Filled(shell::kNextMovePane,
                               {QString::number(next.number), QString::number(next.placeInBlock),
                                QtText(NextColourWord(next))}));
  }
  // The empty style sheet takes the light away again, also when the display is switched off while
  // the stone could still be converted.
  if (conversion != nullptr) {
    conversion->setStyleSheet(showsNext && next.convertible ? kLitButtonStyle : "");
  }

  const TakenStones taken = play.Doc().GetTaken();
  m_taken->setVisible(displays.Shows(BoardDisplay::Captures));
  m_taken->setText(
      Filled(shell::kTakenPane, {QString::number(taken.black), QString::number(taken.white)}));

  const auto& made = play.LastArrangement();
  m_arranged->setVisible(displays.Shows(BoardDisplay::Arrangement) && made.has_value());
  // Without an arrangement the label keeps its old text, but the line above has already hidden it.
  if (made) {
    const ArrangementSummary summary = SummarizeArrangement(*made);
    QStringList rules;
    for (const auto& rule : summary.byRule) {
      rules << Filled(shell::kArrangedRule,
                      {QtText(RefusalText(rule.verdict)), QString::number(rule.count)});
    }
    m_arranged->setText(Filled(
        shell::kArrangedPane,
        {QString::number(summary.passes), rules.join(QtText(shell::kArrangedRuleSeparator))}));
    QStringList moves;
    for (const int64_t move : summary.moves) {
      moves << QString::number(move);
    }
    m_arranged->setToolTip(Filled(shell::kArrangedMoves, {moves.join(QStringLiteral(", "))}));
  }
}
