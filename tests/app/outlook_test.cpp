// The window's displays of the coming move, the refused points, the stones taken, the converted
// stones and the arrangement's passes, on a shown window offscreen, read from its panes and its
// pixels; each switched off in 查看 and kept in the settings file.
#include <QLabel>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include "app/frame_test_base.h"
#include "app/outlook_panes.h"
#include "messages/message_texts.h"
#include "play/command_ids.h"
#include "view/board_scene.h"
#include "view/outlook_marks.h"
#include "view/qt_text.h"

namespace {

// Black's corner stone at 1,1 is put in atari by white's 8th move at 2,1: the 9th may be
// converted, and a flower stone may not fill the corner's last liberty at 1,2.
const std::vector<Point> kAtariGame = {{1, 1}, {9, 9}, {5, 5}, {9, 7},
                                       {5, 6}, {9, 5}, {5, 7}, {2, 1}};
// White's stones at 2,1 and 1,2 leave black 5 no liberty at 1,1: suicide.
const std::vector<Point> kSuicideCorner = {{5, 5}, {2, 1}, {6, 6}, {1, 2}};
// Black 1 and 3 take white 2 in the corner.
const std::vector<Point> kCapture = {{2, 1}, {1, 1}, {1, 2}};
constexpr int kCell = 60;

bool Near(QColor a, QColor b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether a pixel of the colour lies within the square of the given half size about the
// centre.
bool HasColourNear(const QImage& image, QPoint centre, int half, QColor colour, int tolerance) {
  for (int x = centre.x() - half; x <= centre.x() + half; ++x) {
    for (int y = centre.y() - half; y <= centre.y() + half; ++y) {
      if (Near(image.pixelColor(x, y), colour, tolerance)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

class OutlookTest : public FrameTestBase {
  Q_OBJECT

 private:
  COutlookPanes& Panes() { return m_frame->OutlookPanes(); }

  void Play(const std::vector<Point>& points) {
    for (const Point p : points) {
      ClickPoint(p);
    }
  }

  QImage Shown() {
    QImage image = m_frame->View().grab().toImage();
    image.setDevicePixelRatio(1);
    return image;
  }

  QString ToolTipAt(Point p) {
    const QPoint pos(kCell * p.x, kCell * p.y);
    QHelpEvent help(QEvent::ToolTip, pos, m_frame->View().mapToGlobal(pos));
    QCoreApplication::sendEvent(&m_frame->View(), &help);
    return help.isAccepted() ? QToolTip::text() : QString();
  }

  QToolButton* ConversionButton() {
    return qobject_cast<QToolButton*>(
        m_frame->ToolBar().widgetForAction(m_frame->Action(ID_FLOWER_CONVERSION)));
  }

 private slots:
  void init() { OpenFrame(); }
  void cleanup() { CloseFrame(); }

  void theNextMoveIsShownWithItsStone() {
    QVERIFY(Panes().NextMovePane().isVisible());
    QCOMPARE(Panes().NextMovePane().text(), QString("下一手 第1手 1/10 黑"));
    const QImage black = Panes().NextStonePane().pixmap().toImage();
    QVERIFY(!black.isNull());
    Play({{5, 5}});
    QCOMPARE(Panes().NextMovePane().text(), QString("下一手 第2手 2/10 白"));
    const QImage white = Panes().NextStonePane().pixmap().toImage();
    const QPoint centre(black.width() / 2, black.height() / 2);
    QVERIFY(black.pixelColor(centre).lightness() < 100);
    QVERIFY(white.pixelColor(centre).lightness() > 180);
    Run(ID_PASS_TO_EIGHT);
    QCOMPARE(Panes().NextMovePane().text(), QString("下一手 第9手 9/10 花"));

    Run(ID_VIEW_NEXT_MOVE);
    QVERIFY(!m_frame->Action(ID_VIEW_NEXT_MOVE)->isChecked());
    QVERIFY(!Panes().NextMovePane().isVisible());
    QVERIFY(!Panes().NextStonePane().isVisible());
  }

  void aFaintStoneFollowsTheMouseOnEmptyPoints() {
    // Off the grid lines, inside the stone's disc.
    const QPoint at(kCell * 3 + 8, kCell * 3 + 8);
    const QColor bare = Shown().pixelColor(at);
    QTest::mouseMove(&m_frame->View(), QPoint(kCell * 3, kCell * 3));
    QCOMPARE(m_frame->View().HoverPoint(), std::optional<Point>(Point{3, 3}));
    const QColor hovered = Shown().pixelColor(at);
    QVERIFY2(hovered.lightness() < bare.lightness() - 40,
             qPrintable(hovered.name() + " over " + bare.name()));
    // The mouse stays on the black stone now there: the faint white stone keeps off it.
    Play({{3, 3}});
    QCOMPARE(m_frame->View().HoverPoint(), std::optional<Point>(Point{3, 3}));
    const QColor onStone = Shown().pixelColor(at);
    Run(ID_VIEW_NEXT_MOVE);
    QCOMPARE(Shown().pixelColor(at), onStone);
    Run(ID_VIEW_NEXT_MOVE);
    const QPoint next(kCell * 4 + 8, kCell * 4 + 8);
    const QColor nextBare = Shown().pixelColor(next);
    QTest::mouseMove(&m_frame->View(), QPoint(kCell * 4, kCell * 4));
    QVERIFY(Shown().pixelColor(next) != nextBare);
    Run(ID_VIEW_NEXT_MOVE);
    QCOMPARE(Shown().pixelColor(next), nextBare);
  }

  // A red cross on the point where black's move would be suicide, a violet shade where the
  // flower stone may not fill the last liberty; each with the refusal as its tooltip.
  void theRefusedPointsAreMarked() {
    Play(kSuicideCorner);
    const QPoint corner(kCell, kCell);
    QVERIFY(HasColourNear(Shown(), corner, 1, kForbiddenCrossColour, 10));
    QCOMPARE(ToolTipAt({1, 1}), QtText(texts::kSuicide));
    QCOMPARE(ToolTipAt({4, 4}), QString());
    // The box after a refused click stays.
    ClickPoint({1, 1});
    QCOMPARE(m_dialogs->messages.back().text, std::string(texts::kSuicide));

    m_dialogs->saveAnswers = {SaveAnswer::No};
    Run(ID_FILE_NEW);
    Play(kAtariGame);
    QCOMPARE(Doc().GetMoveCount(), 8);
    const QPoint inside(kCell * 1 + 12, kCell * 2 + 12);
    const QColor shaded = Shown().pixelColor(inside);
    QVERIFY2(shaded.blue() > shaded.green() + 30, qPrintable(shaded.name()));
    QCOMPARE(ToolTipAt({1, 2}), QtText(texts::kFillsLastLiberty));
    QVERIFY(!HasColourNear(Shown(), QPoint(kCell, 2 * kCell), 1, kForbiddenCrossColour, 10));

    Run(ID_VIEW_FORBIDDEN);
    QVERIFY(!m_frame->Action(ID_VIEW_FORBIDDEN)->isChecked());
    const QColor bare = Shown().pixelColor(inside);
    QVERIFY2(bare.blue() < bare.green(), qPrintable(bare.name()));
    QCOMPARE(ToolTipAt({1, 2}), QString());
  }

  void theConversionIsLitAndTheConvertedStoneBadged() {
    QCOMPARE(ConversionButton()->styleSheet(), QString());
    Play(kAtariGame);
    QCOMPARE(ConversionButton()->styleSheet(), QString(kLitButtonStyle));
    QCOMPARE(Panes().NextMovePane().text(), QString("下一手 第9手 9/10 可变黑白"));
    Run(ID_FLOWER_CONVERSION);
    QCOMPARE(Panes().NextMovePane().text(), QString("下一手 第9手 9/10 黑"));
    ClickPoint({1, 2});
    QCOMPARE(Doc().GetMoveCount(), 9);
    QCOMPARE(ConversionButton()->styleSheet(), QString());

    // The badge in the stone's upper right, on the screen and in the picture of the board.
    const QPoint badge(kCell * 1 + 30 - 12, kCell * 2 - 30 + 12);
    QVERIFY(HasColourNear(Shown(), badge, 8, kBadgePetalColour, 12));
    QVERIFY(HasColourNear(m_frame->View().Picture(), badge, 8, kBadgePetalColour, 12));
    // Stepped away and back, the stone is still known as converted.
    Run(ID_STEP_BACK);
    QVERIFY(!HasColourNear(Shown(), badge, 8, kBadgePetalColour, 12));
    Run(ID_STEP_FORWARD);
    QVERIFY(HasColourNear(Shown(), badge, 8, kBadgePetalColour, 12));
    Run(ID_VIEW_CONVERTED);
    QVERIFY(!HasColourNear(Shown(), badge, 8, kBadgePetalColour, 12));
  }

  void theStonesTakenAreCounted() {
    QCOMPARE(Panes().TakenPane().text(), QString("被提 黑0 白0"));
    Play(kCapture);
    QCOMPARE(Panes().TakenPane().text(), QString("被提 黑0 白1"));
    Run(ID_STEP_BACK);
    QCOMPARE(Panes().TakenPane().text(), QString("被提 黑0 白0"));
    Run(ID_STEP_FORWARD);
    QCOMPARE(Panes().TakenPane().text(), QString("被提 黑0 白1"));
    Run(ID_VIEW_CAPTURES);
    QVERIFY(!Panes().TakenPane().isVisible());
  }

  void theArrangementTellsItsPassesAndStepsToThem() {
    QVERIFY(!Panes().ArrangedPane().isVisible());
    Write("game.sgf",
          "(;GM[1]FF[4]SZ[9];B[ba];W[aa];B[ab];W[ii];B[ee];W[ia];B[ha];W[cg];B[ib];W[gg];B[gc])");
    QVERIFY(m_frame->Play().OnImportSgf(PathText("game.sgf")));
    QVERIFY(!Enabled(ID_NEXT_ARRANGED_PASS));
    Run(ID_ARRANGE_GO_RECORD);
    QVERIFY(Panes().ArrangedPane().isVisible());
    QCOMPARE(Panes().ArrangedPane().text(),
             QString("排局虚着1手 ") + QtText(texts::kFillsLastLiberty) + " 1");
    QCOMPARE(Panes().ArrangedPane().toolTip(), QString("变为虚着的手数: 9"));
    QVERIFY(Enabled(ID_NEXT_ARRANGED_PASS));
    QVERIFY(!Enabled(ID_PREVIOUS_ARRANGED_PASS));
    Run(ID_NEXT_ARRANGED_PASS);
    QCOMPARE(Doc().GetMoveCount(), 9);
    QVERIFY(!Enabled(ID_NEXT_ARRANGED_PASS));
    Run(ID_RUN_TO_END);
    QVERIFY(Enabled(ID_PREVIOUS_ARRANGED_PASS));
    Run(ID_PREVIOUS_ARRANGED_PASS);
    QCOMPARE(Doc().GetMoveCount(), 9);
    // A change of the game forgets it.
    Run(ID_PASS);
    QVERIFY(!Panes().ArrangedPane().isVisible());
  }

  // Every display is on in a first run; what the user switched off stays off in the next.
  void theDisplaysAreKeptInTheSettings() {
    const QString ini = Path("kavo.ini");
    const std::vector<int> displays = {ID_VIEW_NEXT_MOVE, ID_VIEW_FORBIDDEN, ID_VIEW_CONVERTED,
                                       ID_VIEW_CAPTURES, ID_VIEW_ARRANGEMENT};
    m_frame->EnableSettings(std::make_unique<QSettings>(ini, QSettings::IniFormat));
    for (const int id : displays) {
      QVERIFY(m_frame->Action(id)->isChecked());
    }
    Run(ID_VIEW_FORBIDDEN);
    Run(ID_VIEW_CAPTURES);
    QVERIFY(m_frame->close());
    m_frame = MakeFrame(m_dialogs);
    m_frame->EnableSettings(std::make_unique<QSettings>(ini, QSettings::IniFormat));
    for (const int id : displays) {
      const bool off = id == ID_VIEW_FORBIDDEN || id == ID_VIEW_CAPTURES;
      QCOMPARE(m_frame->Action(id)->isChecked(), !off);
    }
    QVERIFY(!Panes().TakenPane().isVisible());
    Play(kSuicideCorner);
    QVERIFY(!HasColourNear(Shown(), QPoint(kCell, kCell), 1, kForbiddenCrossColour, 10));
  }
};

QTEST_MAIN(OutlookTest)
#include "outlook_test.moc"
