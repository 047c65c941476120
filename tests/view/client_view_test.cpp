/*
 * Drives a real CClientView with mouse and wheel events and checks what comes out: the record and
 * board in CClientDoc, the messages CClientPlay hands back, and the colours of grabbed pixels.
 * Before each test init() builds document, play and view afresh, so no test sees another's stones
 * or settings. Positions in the tests are logical pixels, while grabbed images are measured in
 * device pixels, and the helpers convert between them. The later tests print to PDF or run
 * kavo-tool as a separate process, then compare its PNG or SVG with what the same game gives
 * inside the test.
 */
#include "view/client_view.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <QtTest>
#include <optional>
#include <vector>

#include "messages/message_texts.h"
#include "play/board_marks.h"
#include "play/game_info_line.h"
#include "script/board_geometry.h"
#include "view/board_scene.h"
#include "view/qt_text.h"
#include "view/scene_picture.h"

namespace {

// A real game of the sample on the 9-line board, with flower stones, and one on 19 lines.
const char* const kNineLineGame =
    KAVO_SGF_SAMPLE_DIR "/engine-games/olympiad2006/9x9/crazy-gnu.sgf";
const char* const kNineteenLineGame =
    KAVO_SGF_SAMPLE_DIR "/ai-games/master/09-2016.12.29-Meng_Tailing-Magist.sgf";

// The starting status of -1 stands for a run that gave no exit code, so a test that compares the
// status with 0 fails on it as well.
struct ToolResult {
  int status = -1;
  QString err;
};

// kavo-tool run as a user runs it, with no display to draw on.
ToolResult RunTool(const QStringList& args) {
  // Local to the call: if the wait below times out, the destructor kills the process, so no stray
  // tool outlives the test.
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  // Asks for a platform plugin that needs an X server, just after both display variables are taken
  // away. The runs can therefore succeed only if the tool draws without connecting to a display.
  environment.insert("QT_QPA_PLATFORM", "xcb");
  process.setProcessEnvironment(environment);
  process.start(KAVO_TOOL_PATH, args);
  // False when the tool could not be started or ran longer than 60 seconds. A crash does finish,
  // so the exit status is checked as well before the exit code is used.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
    return {};
  }
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

// What an SVG file holds: the names of its elements, counted, and its texts.
struct SvgContents {
  std::map<QString, int> elements;
  QStringList texts;
  bool wellFormed = false;
};

// A file that cannot be opened comes back with wellFormed still false and nothing counted. Callers
// should check wellFormed before they draw anything from an element being absent.
SvgContents ReadSvg(const QString& path) {
  QFile file(path);
  SvgContents contents;
  if (!file.open(QIODevice::ReadOnly)) {
    return contents;
  }
  QXmlStreamReader reader(&file);
  // A parse error also ends this loop, because atEnd() turns true on one. What was read up to then
  // stays in the result, and hasError() below tells the two endings apart.
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      ++contents.elements[reader.name().toString()];
      if (reader.name() == QStringLiteral("text")) {
        // Joins the text of nested elements into one string and moves the reader to the closing
        // tag. Elements nested inside a text element are therefore passed over and never reach the
        // counts.
        contents.texts.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
      }
    }
  }
  contents.wellFormed = !reader.hasError();
  return contents;
}

// Compares channel by channel, not by overall distance, and leaves alpha out. A tolerance of 0
// asks for equal red, green and blue.
bool Near(QColor a, QColor b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace

// Qt Test calls the private slots in the order they are declared, with init() before and cleanup()
// after each one, and again for each data row. A slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending.
class ClientViewTest : public QObject {
  Q_OBJECT

 private:
  // Declared in the order they depend on each other: the play is built on the document and the
  // view on the play. Both optionals are filled by init(), so the helpers below may be called only
  // between init() and cleanup().
  std::optional<CClientDoc> m_doc;
  std::optional<CClientPlay> m_play;
  std::unique_ptr<CClientView> m_view;
  std::vector<UserMessage> m_messages;

  // Clicks the real pixel of a point's centre.
  void ClickPoint(Point p, Qt::MouseButton button = Qt::LeftButton) {
    // Holds only while the scene is drawn at scale 1 from the view's top left corner, as init()
    // leaves it. On 9 lines the cell is 60, so {5, 5} is clicked at (300, 300); a test that
    // enlarges the view has to work out the position from Layout().
    const int cell = CellSize(m_doc->GetBoardSize());
    QTest::mouseClick(m_view.get(), button, {}, QPoint(cell * p.x, cell * p.y));
  }

  // grab() paints the widget at once, so a test need not wait for a pending repaint. The image is
  // in device pixels: with a ratio of 2 it is twice as wide as the view.
  QImage Grab() { return m_view->grab().toImage(); }

  qreal Ratio() const { return m_view->devicePixelRatioF(); }

  // The colour of the device pixel under a logical pixel.
  QColor PixelAt(const QImage& image, int x, int y) {
    return image.pixelColor(static_cast<int>(x * Ratio()), static_cast<int>(y * Ratio()));
  }

  // Device pixels of exactly this colour inside a logical rectangle.
  int CountColour(const QImage& image, QRect logical, QColor colour) {
    // Scales the corner and the size separately: at a ratio of 2, a box of 14 by 20 becomes 28 by
    // 40 device pixels. QRect's bottom() and right() are the last row and column inside it, hence
    // the <= in both loops.
    const QRect device(
        static_cast<int>(logical.x() * Ratio()), static_cast<int>(logical.y() * Ratio()),
        static_cast<int>(logical.width() * Ratio()), static_cast<int>(logical.height() * Ratio()));
    int count = 0;
    for (int y = device.top(); y <= device.bottom(); ++y) {
      for (int x = device.left(); x <= device.right(); ++x) {
        // Blended edge pixels of a glyph or line differ from the pure colour and are not counted,
        // so the tests ask for "some" or "none" and not for an exact area.
        count += image.pixelColor(x, y) == colour ? 1 : 0;
      }
    }
    return count;
  }

  // The offset grows with the board's cell: 30 / 8 gives 3 pixels on 19 lines and 60 / 8 gives 7
  // on 9 lines. On an empty point the same call returns the colour of the wood, which the tests
  // use for contrast.
  QColor StoneCentre(const QImage& image, Point p) {
    const int cell = CellSize(m_doc->GetBoardSize());
    // A little right of and below the centre, away from the highlight.
    return PixelAt(image, cell * p.x + cell / 8, cell * p.y + cell / 8);
  }

 private slots:
  void init() {
    m_messages.clear();
    m_doc.emplace();
    m_play.emplace(*m_doc);
    m_view = std::make_unique<CClientView>(*m_play);
    // The callbacks are set before OnFileNew(), and the view is made before them because m_changed
    // dereferences it. They capture this, and the play that holds them is destroyed in cleanup()
    // while the test object still lives.
    m_play->m_showMessage = [this](const UserMessage& m) { m_messages.push_back(m); };
    m_play->m_changed = [this] { m_view->RequestRedraw(); };
    m_play->OnFileNew();
    m_view->resize(kSceneWidth, kSceneHeight);
    m_view->show();
    // Gives the window system time to show the window before a test sends it events or grabs it.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
  }

  void cleanup() {
    // The reverse of the order in init(): the view refers to the play and the play to the
    // document, so each goes before what it refers to.
    m_view.reset();
    m_play.reset();
    m_doc.reset();
  }

  // The rows sit on both sides of each outer edge, where line = (pixel + half cell) / cell in
  // whole numbers. On 19 lines the cell is 30 and the half 15: 14 gives 29 / 30 = 0 and 15 gives
  // 30 / 30 = 1, while 584 gives 599 / 30 = 19 and 585 gives 20. On 13 lines the cell is 43 and
  // the half 21, rounded down, so the first line starts at 22.
  void clickAtPixelPlacesOnTheLineUnderIt_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pixel");
    QTest::addColumn<int>("line");
    QTest::newRow("19 before the first line") << 19 << 14 << 0;
    QTest::newRow("19 first line") << 19 << 15 << 1;
    QTest::newRow("19 last line") << 19 << 584 << 19;
    QTest::newRow("19 beyond") << 19 << 585 << 20;
    QTest::newRow("13 before") << 13 << 21 << 0;
    QTest::newRow("13 first") << 13 << 22 << 1;
    QTest::newRow("13 last") << 13 << 580 << 13;
    QTest::newRow("13 beyond") << 13 << 581 << 14;
    QTest::newRow("9 before") << 9 << 29 << 0;
    QTest::newRow("9 first") << 9 << 30 << 1;
    QTest::newRow("9 last") << 9 << 569 << 9;
    QTest::newRow("9 beyond") << 9 << 570 << 10;
  }

  void clickAtPixelPlacesOnTheLineUnderIt() {
    QFETCH(int, lines);
    QFETCH(int, pixel);
    QFETCH(int, line);
    // The enumerators of BoardSize carry their number of lines as value, which lets the data rows
    // hold plain integers.
    m_play->OnBoardSize(static_cast<BoardSize>(lines));
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, QPoint(pixel, 300));
    // The same rounding for the fixed height of 300: 315 / 30 = 10, 321 / 43 = 7 and 330 / 60 = 5,
    // the middle line of each board.
    const int middle = (300 + HalfCell(m_doc->GetBoardSize())) / CellSize(m_doc->GetBoardSize());
    if (line >= 1 && line <= lines) {
      QCOMPARE(m_doc->GetMoveCount(), 1);
      QCOMPARE(m_doc->GetBoard().At({line, middle}), kBlack);
      QCOMPARE(m_view->PointFromPixel(QPoint(pixel, 300)), (Point{line, middle}));
    } else {
      QCOMPARE(m_doc->GetMoveCount(), 0);
    }
    // A click beside the board is passed over in silence: it adds no move, and it brings up no
    // message either.
    QVERIFY(m_messages.empty());
  }

  // The line under the status line: the file's name with the unsaved mark, and what an imported
  // SGF file says of the game. A new game shows none.
  void theInformationLineNamesTheFileAndThePlayers() {
    const QRect band(0, kSceneHeight, kSceneWidth, kFullSceneHeight - kSceneHeight);
    // init() makes the view only kSceneHeight tall, which leaves this line outside it; the taller
    // view brings the band into the grabbed image.
    m_view->resize(kSceneWidth, kFullSceneHeight);
    // Grabs anew at each call, so it always measures the present state. Lightness is used in place
    // of an exact colour, which lets the softened edges of the letters count too.
    const auto darkPixels = [this, band] {
      const QImage image = Grab();
      int count = 0;
      for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
          count += PixelAt(image, x, y).lightness() < 100 ? 1 : 0;
        }
      }
      return count;
    };
    QCOMPARE(darkPixels(), 0);
    QCOMPARE(GameInfoLine(*m_play), std::string());
    ClickPoint({5, 5});
    QCOMPARE(GameInfoLine(*m_play), std::string("Kavo *"));
    QVERIFY(darkPixels() > 10);

    QTemporaryDir dir;
    const QString sgf = dir.filePath("game.sgf");
    QFile file(sgf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The line break inside PB checks that the name comes out on one line, and the missing WR that
    // a player without a rank gets no gap. RE, DT, EV and GN are shown in an order of the line's
    // own choosing, after the players.
    file.write(
        "(;SZ[9]PB[Lee\nSedol]BR[9p]PW[AlphaGo]RE[W+R]DT[2016-03-09]EV[Match]"
        "GN[Game 1];B[cc];W[gg])");
    // Closing writes out what QFile still buffers; without it OnFileOpen() could read an empty
    // file.
    file.close();
    QVERIFY(m_play->OnFileOpen(sgf.toStdString()));
    // An imported SGF file does not lend its name to the record: the line still begins with "Kavo
    // *".
    QCOMPARE(GameInfoLine(*m_play),
             std::string("Kavo *  黑 Lee Sedol 9p  白 AlphaGo  W+R  2016-03-09  Match  Game 1"));
    m_play->OnFileNew();
    QCOMPARE(GameInfoLine(*m_play), std::string());
    // Undo brings the imported game back with what its file said.
    m_play->OnEditUndo();
    QVERIFY(GameInfoLine(*m_play).find("AlphaGo") != std::string::npos);
  }

  // A larger view shows the scene larger and centred; a click lands on the point under it.
  void aLargerViewScalesTheSceneAndItsClicks() {
    m_view->resize(1200, 1300);
    const SceneLayout layout = m_view->Layout();
    // The smaller of the two ratios decides: 1200 / 615 is about 1.951 and 1300 / 672 about 1.935.
    // The height is the tighter one, so the scene fills it and y starts at 0, while about 5 pixels
    // stay free on each side in x.
    QCOMPARE(layout.scale, 1300.0 / 672);
    QVERIFY(layout.origin.x() > 0);
    QCOMPARE(layout.origin.y(), 0.0);
    const QPointF centre = layout.origin + QPointF(60 * 5, 60 * 5) * layout.scale;
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centre.toPoint());
    QCOMPARE(m_doc->GetBoard().At({5, 5}), kBlack);
    // Half a cell is 30 scene pixels, so 29 from the centre still belongs to {5, 5} and 31 to the
    // right already to {6, 5}. The offsets are multiplied by the scale because PointFromPixel()
    // takes positions of the view.
    QCOMPARE(m_view->PointFromPixel(centre + QPointF(29, 29) * layout.scale), (Point{5, 5}));
    QCOMPARE(m_view->PointFromPixel(centre + QPointF(31, 0) * layout.scale), (Point{6, 5}));
    QVERIFY(PixelAt(Grab(), static_cast<int>(centre.x() + 8), static_cast<int>(centre.y() + 8))
                .lightness() < 60);
    // Smaller than the start, it stays as it is.
    QCOMPARE(FitScene(QSizeF(615, 650), 1).scale, 1.0);
    QCOMPARE(FitScene(QSizeF(615, 650), 1).origin, QPointF(0, 0));
  }

  void clickOnAStoneIsRefusedWithItsMessage() {
    ClickPoint({5, 5});
    ClickPoint({5, 5});
    QCOMPARE(m_doc->GetMoveCount(), 1);
    QCOMPARE(m_messages.size(), std::size_t{1});
    QCOMPARE(m_messages[0], (UserMessage{MessageKind::RuleNotice, std::string(texts::kOccupied)}));
    // The refused click must not have used up Black's or White's turn: the next stone is White's,
    // as it would have been without it.
    ClickPoint({5, 6});
    QCOMPARE(m_doc->GetMoveCount(), 2);
    QCOMPARE(m_doc->GetBoard().At({5, 6}), kWhite);
  }

  void stonesArePaintedWhereTheirPicturesGo() {
    m_play->OnBoardSize(BoardSize::Lines19);
    // Taken before any stone is placed, as the reference for the wood's colour and for the
    // untouched pixels compared at the end.
    const QImage empty = Grab();
    const QColor wood = StoneCentre(empty, {4, 4});
    // Eight moves on one row, black and white in turn, make the next click the ninth move, which
    // places a flower stone.
    for (int i = 0; i < 8; ++i) {
      ClickPoint({1 + i, 10});
    }
    ClickPoint({4, 4});
    const QImage image = Grab();
    QVERIFY(StoneCentre(image, {1, 10}).lightness() < 60);   // black
    QVERIFY(StoneCentre(image, {2, 10}).lightness() > 200);  // white
    const QColor flower = StoneCentre(image, {4, 4});
    // The bounds describe a middling grey: lighter than the limit for black, darker than that for
    // white, and with hardly any colour. The check against the wood below rules out that the point
    // was simply left empty.
    QVERIFY2(flower.lightness() > 70 && flower.lightness() < 180 && flower.saturation() < 30,
             qPrintable(flower.name()));
    QVERIFY(!Near(flower, wood, 30));
    // The corners of a stone's square keep the board.
    QVERIFY(Near(PixelAt(image, 30 * 3 - 14, 30 * 10 - 14),
                 PixelAt(empty, 30 * 3 - 14, 30 * 10 - 14), 0));
  }

  void redMarkerOutlinesTheLastMovesCell() {
    m_play->OnBoardSize(BoardSize::Lines19);
    ClickPoint({4, 4});
    QImage image = Grab();
    const QColor red(250, 0, 0);
    // On 19 lines the cell of {4, 4} runs from 120 - 15 = 105 to 120 + 14 = 134, both included.
    // The four values take the two ends and two places between along each side, and the checks
    // after the loop show that neither the middle nor the pixels just outside are red.
    for (const int k : {105, 110, 120, 134}) {
      QCOMPARE(PixelAt(image, 105, k), red);
      QCOMPARE(PixelAt(image, 134, k), red);
      QCOMPARE(PixelAt(image, k, 105), red);
      QCOMPARE(PixelAt(image, k, 134), red);
    }
    QVERIFY(PixelAt(image, 120, 120) != red);
    QVERIFY(PixelAt(image, 104, 120) != red);
    QVERIFY(PixelAt(image, 135, 120) != red);

    ClickPoint({6, 6});
    image = Grab();
    QVERIFY(PixelAt(image, 105, 120) != red);
    QCOMPARE(PixelAt(image, 165, 180), red);

    // The marker follows the position shown, not the end of the record: one step back and it
    // surrounds {4, 4} again.
    m_play->OnStepBack();
    QCOMPARE(PixelAt(Grab(), 105, 120), red);
    // A pass has no point, so after it no cell at all is outlined, not even that of the last
    // stone.
    m_play->OnPass();
    QCOMPARE(CountColour(Grab(), QRect(0, 0, 600, 600), red), 0);
  }

  void moveNumbersAreDrawnAtTheirCornerInTheirColour_data() {
    QTest::addColumn<int>("lines");
    QTest::newRow("19") << 19;
    QTest::newRow("13") << 13;
    QTest::newRow("9") << 9;
  }

  void moveNumbersAreDrawnAtTheirCornerInTheirColour() {
    QFETCH(int, lines);
    const auto size = static_cast<BoardSize>(lines);
    m_play->OnBoardSize(size);
    const int m = CentreLine(size);
    ClickPoint({m, m});
    // Leaving one point free between the stones keeps the box of each number clear of the other
    // stone. The first move is black and its number green, the second white and its number blue.
    ClickPoint({m + 2, m});
    m_play->OnNumbersAll();
    const QImage image = Grab();
    const QColor green(0, 200, 0);
    const QColor blue(0, 0, 230);
    const QColor grey(160, 160, 160);
    const PixelPoint first = MoveNumberCorner({m, m}, size);
    const PixelPoint second = MoveNumberCorner({m + 2, m}, size);
    const QRect firstBox(first.x, first.y, 14, 20);
    const QRect secondBox(second.x, second.y, 14, 20);
    QVERIFY(CountColour(image, firstBox, green) > 0);
    QVERIFY(CountColour(image, firstBox.translated(1, 1), grey) > 0);
    QCOMPARE(CountColour(image, firstBox, blue), 0);
    QVERIFY(CountColour(image, secondBox, blue) > 0);
    QCOMPARE(CountColour(image, secondBox, green), 0);
    // Nothing of the numbers' colours lies left of or above their corners.
    QCOMPARE(CountColour(image, QRect(first.x - 6, first.y - 6, 6, 26), green), 0);
    QCOMPARE(CountColour(image, QRect(first.x, first.y - 6, 14, 6), green), 0);
    // Equal counts for the whole board and for the box mean that no green lies anywhere else,
    // which also makes green a sound sign of the number further down.
    QCOMPARE(CountColour(image, QRect(0, 0, 600, 600), green), CountColour(image, firstBox, green));

    m_play->OnNumbersNone();
    QCOMPARE(CountColour(Grab(), QRect(0, 0, 600, 600), green), 0);
  }

  void statusLineNamesTheLastMoveAtY610() {
    const QRect statusText(kStatusTextX, kStatusLineY, kCaptureTextX - kStatusTextX,
                           kSceneHeight - kStatusLineY);
    const QRect captureText(kCaptureTextX, kStatusLineY, kSceneWidth - kCaptureTextX,
                            kSceneHeight - kStatusLineY);
    // Before the first move the line is blank, so the black pixels counted later can only come
    // from the text.
    QCOMPARE(CountColour(Grab(), statusText, Qt::black), 0);
    ClickPoint({5, 5});
    QImage image = Grab();
    QVERIFY(CountColour(image, statusText, Qt::black) > 20);
    QCOMPARE(CountColour(image, QRect(0, kStatusLineY, kStatusTextX, 20), Qt::black), 0);
    QCOMPARE(CountColour(image, QRect(0, 600, 600, kStatusLineY - 600), Qt::black), 0);
    QCOMPARE(PixelAt(image, 5, kStatusLineY + 5), QColor(Qt::white));
    // The right part stays empty until the capture mode is toggled, and the next move then fills
    // it.
    QCOMPARE(CountColour(image, captureText, Qt::black), 0);

    m_play->OnToggleCaptureMode();
    ClickPoint({6, 6});
    QVERIFY(CountColour(Grab(), captureText, Qt::black) > 20);
  }

  void rightClickDeletesByItsMode() {
    ClickPoint({3, 3});
    ClickPoint({7, 7});
    ClickPoint({3, 4});
    // In the mode a new game starts with, a right click on this stone leaves it standing. The same
    // click after OnDeleteChainMode() takes {3, 3} and its neighbour {3, 4} together.
    ClickPoint({3, 3}, Qt::RightButton);
    QCOMPARE(m_doc->GetBoard().At({3, 3}), kBlack);
    m_play->OnDeleteChainMode();
    ClickPoint({3, 3}, Qt::RightButton);
    QCOMPARE(m_doc->GetBoard().At({3, 3}), kEmpty);
    QCOMPARE(m_doc->GetBoard().At({3, 4}), kEmpty);
    QCOMPARE(m_doc->GetBoard().At({7, 7}), kWhite);
    // Deleting stones changes the board but not the count of moves, so it is not the same as
    // stepping back.
    QCOMPARE(m_doc->GetMoveCount(), 3);
    QVERIFY(StoneCentre(Grab(), {3, 4}).lightness() > 100);
  }

  void wheelStepsThroughTheRecord() {
    ClickPoint({3, 3});
    ClickPoint({4, 4});
    ClickPoint({5, 5});
    const QPointF at(300, 300);
    // One notch of a wheel is 120 units and a positive value turns away from the user. 240 is thus
    // two steps back, from move 3 to move 1, and the -120 below is one step forward to move 2.
    QWheelEvent away(at, m_view->mapToGlobal(at), {}, QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_view.get(), &away);
    QCOMPARE(m_doc->GetMoveCount(), 1);
    QWheelEvent towards(at, m_view->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_view.get(), &towards);
    QCOMPARE(m_doc->GetMoveCount(), 2);
    // GetMoveCount() is the place in the record, GetMoves() the whole of it: stepping back cuts
    // nothing off, which is what lets the wheel go forward again.
    QCOMPARE(m_doc->GetMoves().GetSize(), std::size_t{3});
  }

  // The page is drawn in shapes and text: no picture of the board on it, however fine the
  // printer, and its texts are text.
  void printingPutsTheBoardAndStatusLineOnThePage() {
    QVERIFY(m_play->OnFileOpen(kNineLineGame));
    m_play->OnRunToEnd();
    m_play->OnNumbersAll();
    QTemporaryDir dir;
    const QString path = dir.filePath("board.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    m_view->Print(printer);
    // The board's picture alone, at the four device pixels per pixel it was printed with, made
    // pages of about a megabyte.
    QVERIFY2(QFileInfo(path).size() > 10000 && QFileInfo(path).size() < 500000,
             qPrintable(QString::number(QFileInfo(path).size())));
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdfimages = QStandardPaths::findExecutable("pdfimages");
    if (pdftotext.isEmpty() || pdfimages.isEmpty()) {
      // Ends the test here, but only after the size has been checked, so that part runs on
      // machines without the two programs as well.
      QSKIP("poppler-utils is not installed");
    }
    QProcess process;
    process.start(pdfimages, {"-list", path});
    QVERIFY(process.waitForFinished());
    const QStringList images =
        QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // The listing's two lines of headings, and no image under them.
    QCOMPARE(images.size(), 2);
    process.start(pdftotext, {path, "-"});
    QVERIFY(process.waitForFinished());
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(text.contains(QtText(StatusText(*m_doc))), qPrintable(text));
    QVERIFY2(text.contains("CrazyStone"), qPrintable(text));
    for (const char* label : {"四", "三", "D", "C"}) {
      QVERIFY2(text.contains(QString::fromUtf8(label)), label);
    }
    for (const MoveNumberMark& mark : MoveNumbersToShow(*m_doc, *m_play)) {
      QVERIFY2(text.contains(QString::number(mark.number)),
               qPrintable(QString::number(mark.number)));
    }
  }

  // kavo-tool's PNG of a game is the window's picture of it at the same size, pixel for pixel:
  // the view is given the size whose scale makes the board that many pixels wide.
  void theToolsPngIsTheWindowsPictureAtItsSize_data() {
    QTest::addColumn<QString>("game");
    QTest::addColumn<int>("width");
    QTest::newRow("9 lines at the start size") << kNineLineGame << 600;
    QTest::newRow("9 lines five thirds larger") << kNineLineGame << 1000;
    QTest::newRow("19 lines twice as large") << kNineteenLineGame << 1200;
  }

  void theToolsPngIsTheWindowsPictureAtItsSize() {
    QFETCH(QString, game);
    QFETCH(int, width);
    QVERIFY(m_play->OnFileOpen(game.toStdString()));
    m_play->OnRunToEnd();
    // Has to agree with "last10" in the tool's arguments below, or the two pictures would carry
    // different numbers.
    m_play->OnNumbersLastTen();
    // The marks of the refused points are the window's alone; the pictures leave them out.
    BoardDisplays displays;
    displays.Toggle(BoardDisplay::Forbidden);
    m_view->SetDisplays(displays);
    // Multiplies before dividing, to stay exact in whole numbers: for a width of 1000 the view
    // becomes 1025 by 1120, five thirds of 615 by 672. Both sides then give the same scale, and
    // the scene begins at the corner with no margin.
    m_view->resize(615 * width / 600, 672 * width / 600);
    QCOMPARE(m_view->Layout().scale, width / 600.0);
    QCOMPARE(m_view->Layout().origin, QPointF(0, 0));
    // The tool counts device pixels and the view logical ones, so the width asked of the tool
    // includes the screen's ratio.
    const int devicePixels = static_cast<int>(width * Ratio());

    QTemporaryDir dir;
    const QString png = dir.filePath("board.png");
    const ToolResult run = RunTool(
        {"show", game, "--png", png, "--px", QString::number(devicePixels), "--numbers", "last10"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    const QImage written(png);
    QCOMPARE(written.width(), devicePixels);
    QCOMPARE(written.height(), static_cast<int>(std::lround(SceneHeight(DescribeScene(*m_play)) *
                                                            Ratio() * width / 600.0)));
    const QRect board(0, 0, devicePixels, devicePixels);
    // Only the board's square is compared by pixels; of the part below it just the height is
    // checked. QCOMPARE also fails on images that differ in format or device pixel ratio, so both
    // are brought to RGB32 and the grabbed one to a ratio of 1, like the file's.
    QImage shown = Grab().copy(board).convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    QCOMPARE(written.copy(board).convertToFormat(QImage::Format_RGB32), shown);
  }

  // A move with a comment has its number underlined on its stone, and nothing else of the
  // picture changes.
  void aCommentedMoveHasItsNumberUnderlined() {
    m_play->OnLButtonDown({5, 5});
    m_play->OnNumbersLast();
    // front() needs at least one number to be shown, which the move and OnNumbersLast() above
    // provide.
    QVERIFY(!DescribeScene(*m_play).numbers.front().commented);
    const QImage plain = Grab();
    m_play->OnEditComment("好手");
    QVERIFY(DescribeScene(*m_play).numbers.front().commented);
    const QImage marked = Grab();
    QVERIFY(marked != plain);
    const PixelRect cell = CellRect({5, 5}, BoardSize::Lines9);
    // Built in device pixels, like the loop's coordinates. The stride of 3 in both directions
    // looks at about one pixel in nine, which keeps the comparison quick.
    const QRect around(
        QPoint(static_cast<int>(cell.left * Ratio()), static_cast<int>(cell.top * Ratio())),
        QPoint(static_cast<int>(cell.right * Ratio()), static_cast<int>(cell.bottom * Ratio())));
    for (int y = 0; y < plain.height(); y += 3) {
      for (int x = 0; x < plain.width(); x += 3) {
        if (!around.contains(x, y)) {
          QCOMPARE(marked.pixel(x, y), plain.pixel(x, y));
        }
      }
    }
  }

  // A converted flower stone carries its badge in the window and in kavo-tool's PNG of the saved
  // record alike, pixel for pixel: the tool's replay knows the stone as converted too.
  void aConvertedStoneIsBadgedInTheWindowAndTheToolsPicture() {
    for (const Point p : {Point{1, 1}, Point{9, 9}, Point{5, 5}, Point{9, 7}, Point{5, 6},
                          Point{9, 5}, Point{5, 7}, Point{2, 1}}) {
      m_play->OnLButtonDown(p);
    }
    // Comes after eight moves, so it applies to the ninth, which would otherwise be a flower
    // stone. The board then holds plain black at {1, 2}, and the badge is what shows the
    // difference.
    m_play->OnFlowerConversion();
    m_play->OnLButtonDown({1, 2});
    QCOMPARE(m_doc->GetMoveCount(), 9);
    QCOMPARE(m_doc->GetBoard().At({1, 2}), kBlack);
    BoardDisplays displays;
    displays.Toggle(BoardDisplay::Forbidden);
    m_view->SetDisplays(displays);
    // The stone's centre is (60, 120) and its cell reaches 30 pixels up and right from there, so
    // this box covers the upper right quarter, where the badge is looked for.
    const QRect upperRight(60 + 6, 120 - 30, 24, 24);
    QVERIFY(CountColour(Grab(), upperRight, kBadgePetalColour) > 0);

    QTemporaryDir dir;
    const QString record = dir.filePath("converted.kvo");
    QVERIFY(m_play->OnFileSaveAs(record.toStdString()));
    const QString png = dir.filePath("board.png");
    const int devicePixels = static_cast<int>(600 * Ratio());
    const ToolResult run = RunTool(
        {"show", record, "--png", png, "--px", QString::number(devicePixels), "--numbers", "none"});
    QCOMPARE(run.status, 0);
    const QRect board(0, 0, devicePixels, devicePixels);
    QImage shown = Grab().copy(board).convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    QCOMPARE(QImage(png).copy(board).convertToFormat(QImage::Format_RGB32), shown);

    // The same object is toggled again, so Forbidden stays as set above and the only change is
    // that the badges go.
    displays.Toggle(BoardDisplay::Converted);
    m_view->SetDisplays(displays);
    QCOMPARE(CountColour(Grab(), upperRight, kBadgePetalColour), 0);
  }

  // The SVG file is the scene in shapes and text: gradients for the wood, discs for the stones,
  // the move numbers as text, and no picture.
  void theToolsSvgHoldsShapesAndTheMoveNumbers() {
    QTemporaryDir dir;
    const QString svg = dir.filePath("board.svg");
    const ToolResult run = RunTool({"show", kNineLineGame, "--svg", svg, "--numbers", "all"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QVERIFY(QSvgRenderer(svg).isValid());
    const SvgContents contents = ReadSvg(svg);
    QVERIFY(contents.wellFormed);
    // count() on a map says whether the name occurred at all. at() in the next check throws if
    // there was no gradient, so a missing one cannot pass as zero.
    QCOMPARE(contents.elements.count("image"), std::size_t{0});
    QVERIFY(contents.elements.at("linearGradient") >= 10);
    QVERIFY(m_play->OnFileOpen(kNineLineGame));
    // Brings the play to the state the tool was asked for, the end of the game with all numbers,
    // so that the expected marks come from the same rules as those in the file.
    m_play->OnRunToEnd();
    m_play->OnNumbersAll();
    const std::vector<MoveNumberMark> marks = MoveNumbersToShow(*m_doc, *m_play);
    QVERIFY(marks.size() > 30);
    QVERIFY(contents.elements.at("radialGradient") >= static_cast<int>(marks.size()));
    for (const MoveNumberMark& mark : marks) {
      // Looks for a text that equals the number as a whole, so 12 does not stand in for a missing
      // 1. The status text below is searched for in the joined texts instead.
      QVERIFY2(contents.texts.contains(QString::number(mark.number)),
               qPrintable(QString::number(mark.number)));
    }
    // A text is written in runs of one font each.
    QVERIFY(contents.texts.join(QString()).contains(QtText(StatusText(*m_doc))));
    QVERIFY(contents.texts.contains(QString::fromUtf8("四")));
  }
};

// Supplies main() with a QApplication, which the widgets need. The generated moc file is included
// after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(ClientViewTest)
#include "client_view_test.moc"
