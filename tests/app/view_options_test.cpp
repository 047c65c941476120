#include <QCheckBox>
#include <QFileDialog>
#include <QSettings>
#include <QtTest>

#include "app/frame_test_base.h"
#include "app/qt_dialogs.h"
#include "app/stone_sound_wav.h"
#include "messages/window_texts.h"
#include "play/game_info_line.h"
#include "script/scene_description.h"
#include "view/qt_text.h"

namespace {

// The pixels of a square around the centre of a point of the 9-line board, as the view shows
// them.
int PixelsNearCentre(const QImage& shown, Point p, qreal ratio, bool (*counts)(QRgb)) {
  int found = 0;
  for (int y = 60 * p.y - 12; y <= 60 * p.y + 12; ++y) {
    for (int x = 60 * p.x - 12; x <= 60 * p.x + 12; ++x) {
      found +=
          counts(shown.pixel(static_cast<int>(x * ratio), static_cast<int>(y * ratio))) ? 1 : 0;
    }
  }
  return found;
}

bool IsNearWhite(QRgb c) {
  return qRed(c) > 225 && qGreen(c) > 225 && qBlue(c) > 225;
}

bool IsNearBlack(QRgb c) {
  return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40;
}

// Paints of a widget, counted as they come.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint ? 1 : 0;
    return false;
  }
};

}  // namespace

// The options of 查看 in the window: what the board shows with them, that the window keeps
// them, and the odds of the line under the board.
class ViewOptionsTest : public FrameTestBase {
  Q_OBJECT

 private slots:
  void init() { OpenFrame(); }
  void cleanup() { CloseFrame(); }

  // A centred number is white on a black stone and black on a white or flower stone; without
  // the option the middle of the stone shows the stone alone.
  void centredNumbersStandOutFromTheirStones() {
    // Nine stones apart from each other, the ninth a flower stone.
    const Point points[] = {{1, 1}, {9, 9}, {1, 9}, {9, 1}, {5, 5}, {3, 7}, {7, 3}, {3, 3}, {7, 7}};
    for (const Point p : points) {
      ClickPoint(p);
    }
    QVERIFY(m_dialogs->messages.empty());
    QCOMPARE(Doc().GetBoard().At({7, 7}), kFlower);
    Run(ID_NUMBERS_ALL);
    const qreal ratio = m_frame->View().devicePixelRatioF();
    const auto textPixels = [&](Point p) {
      const QImage shown = m_frame->View().grab().toImage();
      return PixelsNearCentre(shown, p, ratio,
                              Doc().GetBoard().At(p) == kBlack ? IsNearWhite : IsNearBlack);
    };
    for (const Point p : points) {
      QCOMPARE(textPixels(p), 0);
    }
    Run(ID_CENTRED_NUMBERS);
    QVERIFY(m_frame->Action(ID_CENTRED_NUMBERS)->isChecked());
    for (const Point p : points) {
      QVERIFY2(textPixels(p) > 8, qPrintable(QStringLiteral("%1,%2").arg(p.x).arg(p.y)));
    }
  }

  // The usual coordinates change the labels of the board and the status line, and nothing of
  // the stones.
  void usualCoordinatesAreDrawnOnTheBoardAndInTheStatusLine() {
    ClickPoint({4, 4});
    const QImage before = m_frame->View().grab().toImage();
    Run(ID_USUAL_COORDINATES);
    QVERIFY(m_frame->Action(ID_USUAL_COORDINATES)->isChecked());
    const QImage after = m_frame->View().grab().toImage();
    const qreal ratio = m_frame->View().devicePixelRatioF();
    const auto band = [ratio](const QImage& image, int x, int y, int w, int h) {
      return image.copy(QRectF(x * ratio, y * ratio, w * ratio, h * ratio).toRect());
    };
    // The labels above the board, those left of it, and the status line differ; a stone not.
    QVERIFY(band(before, 30, 0, 540, 28) != band(after, 30, 0, 540, 28));
    QVERIFY(band(before, 0, 30, 28, 540) != band(after, 0, 30, 28, 540));
    QVERIFY(band(before, 0, 610, 200, 22) != band(after, 0, 610, 200, 22));
    QCOMPARE(band(before, 215, 215, 50, 50), band(after, 215, 215, 50, 50));
    QCOMPARE(DescribeScene(m_frame->Play()).statusText, Doc().GetColourText() + "1.D6");
  }

  // Save and Save As take the "*" off the line under the board at once: the view is painted
  // again by the command itself.
  void theLineUnderTheBoardLosesItsMarkRightAfterSave() {
    ClickPoint({4, 4});
    QCOMPARE(QString::fromStdString(GameInfoLine(m_frame->Play())), QStringLiteral("Kavo *"));
    PaintCounter counter;
    m_frame->View().installEventFilter(&counter);
    m_dialogs->paths = {PathText("game1.kvo")};
    Run(ID_FILE_SAVE);
    QVERIFY(counter.paints > 0);
    QCOMPARE(QString::fromStdString(GameInfoLine(m_frame->Play())), QStringLiteral("game1.kvo"));
    ClickPoint({5, 5});
    counter.paints = 0;
    Run(ID_FILE_SAVE);
    QVERIFY(counter.paints > 0);
    QCOMPARE(QString::fromStdString(GameInfoLine(m_frame->Play())), QStringLiteral("game1.kvo"));
  }

  // An exported picture leaves the window's file line out unless its dialog is asked, and the
  // dialog starts from the last answer.
  void anExportedPictureNamesTheFileOnlyWhenAsked() {
    ClickPoint({4, 4});
    const qreal ratio = m_frame->View().devicePixelRatioF();
    m_dialogs->paths = {PathText("plain.png"), PathText("named.png"), PathText("again.png")};
    Run(ID_EXPORT_PICTURE);
    m_dialogs->pictureNamesFile = true;
    Run(ID_EXPORT_PICTURE);
    m_dialogs->pictureNamesFile.reset();
    Run(ID_EXPORT_PICTURE);
    QVERIFY(m_dialogs->messages.empty());
    QCOMPARE(m_dialogs->pictureNamesFileShown, (std::vector<bool>{false, false, true}));
    QCOMPARE(QImage(Path("plain.png")).height(), static_cast<int>(632 * ratio));
    QCOMPARE(QImage(Path("named.png")).height(), static_cast<int>(654 * ratio));
    QCOMPARE(QImage(Path("again.png")).height(), static_cast<int>(654 * ratio));

    const auto dialog = MakePictureFileDialog({shell::kPictureFilter, shell::kPngExtension},
                                              PathText(""), "x.png", true, nullptr);
    const auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("namesFile"));
    QVERIFY(box != nullptr);
    QVERIFY(box->isChecked());
    QCOMPARE(box->text(), QtText(shell::kPictureNamesFile));
  }

  // The stone's sounds follow the controller: a stone, a capture, none in replay or when off.
  void theSoundsFollowTheStonesAndTheOption() {
    QVERIFY(m_frame->Action(ID_SOUND)->isChecked());
    ClickPoint({2, 1});
    ClickPoint({1, 1});
    ClickPoint({1, 2});
    QCOMPARE(m_frame->Sounds().PlayedPlaced(), 2);
    QCOMPARE(m_frame->Sounds().PlayedCaptured(), 1);
    Key(Qt::Key_Home);
    Key(Qt::Key_End);
    Run(ID_SOUND);
    ClickPoint({5, 5});
    QCOMPARE(m_frame->Sounds().PlayedPlaced(), 2);
    QCOMPARE(m_frame->Sounds().PlayedCaptured(), 1);
  }

  // Each sound is a whole PCM WAV file, as its header says, and not silent; the capture's
  // rattle makes it the longer.
  void theSoundFilesAreWholeWavFiles() {
    const auto little = [](const std::vector<uint8_t>& bytes, std::size_t at) {
      return static_cast<uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                   bytes[at + 3] << 24);
    };
    std::vector<std::size_t> sizes;
    for (const StoneSound sound : {StoneSound::Placed, StoneSound::Captured}) {
      const std::vector<uint8_t> wav = StoneSoundWav(sound);
      QVERIFY(wav.size() > 44);
      QCOMPARE(QByteArray(reinterpret_cast<const char*>(wav.data()), 4), QByteArray("RIFF"));
      QCOMPARE(little(wav, 4), static_cast<uint32_t>(wav.size() - 8));
      QCOMPARE(QByteArray(reinterpret_cast<const char*>(wav.data()) + 36, 4), QByteArray("data"));
      QCOMPARE(little(wav, 40), static_cast<uint32_t>(wav.size() - 44));
      QVERIFY(std::any_of(wav.begin() + 44, wav.end(), [](uint8_t b) { return b > 0x40; }));
      sizes.push_back(wav.size());
    }
    QVERIFY(sizes[1] > sizes[0]);
  }

  // The options outlive the window in kavo.ini.
  void theOptionsAreKeptForTheNextRun() {
    m_frame->EnableSettings(std::make_unique<QSettings>(Path("kavo.ini"), QSettings::IniFormat));
    Run(ID_CENTRED_NUMBERS);
    Run(ID_USUAL_COORDINATES);
    Run(ID_SOUND);
    QVERIFY(m_frame->close());
    m_frame = MakeFrame(m_dialogs);
    m_frame->EnableSettings(std::make_unique<QSettings>(Path("kavo.ini"), QSettings::IniFormat));
    for (const int id : {ID_CENTRED_NUMBERS, ID_USUAL_COORDINATES}) {
      QVERIFY(m_frame->Action(id)->isChecked());
    }
    QVERIFY(!m_frame->Action(ID_SOUND)->isChecked());
    QVERIFY(!m_frame->Play().m_viewOptions.sound);
  }
};

int RunViewOptionsTests(int argc, char** argv) {
  ViewOptionsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "view_options_test.moc"
