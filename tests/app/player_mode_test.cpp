// The window in engine mode against Kavo's own player, at a small budget of playouts: its moves
// come back on the window's thread, undo takes back its move with the human's, taking white lets
// it move first, and two passes in a row end the game with the count shown.
#include <QLabel>
#include <QtTest>

#include "app/fake_dialogs.h"
#include "messages/message_texts.h"
#include "play/command_ids.h"
#include "rules/move_colour.h"
#include "script/scene_description.h"

class PlayerModeTest : public QObject {
  Q_OBJECT

 private:
  FakeDialogs* m_dialogs = nullptr;
  std::unique_ptr<CMainFrame> m_frame;

  CClientDoc& Doc() { return m_frame->Doc(); }

  void ClickPoint(Point p) {
    QTest::mouseClick(&m_frame->View(), Qt::LeftButton, {}, QPoint(60 * p.x, 60 * p.y));
  }

  // Kavo's player chosen in the engine settings, with the given side.
  void ChoosePlayer(bool humanWhite) {
    EngineChoice choice;
    choice.kavoPlayer = true;
    choice.playouts = 64;
    choice.humanWhite = humanWhite;
    m_dialogs->engineAnswer = choice;
    m_frame->Action(ID_ENGINE_SETTINGS)->trigger();
  }

  int StonesOn() {
    int stones = 0;
    const int n = LineCount(Doc().GetBoardSize());
    for (int x = 1; x <= n; ++x) {
      for (int y = 1; y <= n; ++y) {
        stones += Doc().GetBoard().At({x, y}) != kEmpty ? 1 : 0;
      }
    }
    return stones;
  }

 private slots:
  void init() {
    m_frame = MakeFrame(m_dialogs);
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
  }

  void cleanup() { m_frame.reset(); }

  // The default opponent is Kavo's player; each click is answered by a stone of its own, and
  // undo takes back the pair.
  void thePlayerAnswersEveryClickAndUndoTakesBackThePair() {
    QVERIFY(EngineChoice{}.kavoPlayer);
    ChoosePlayer(false);
    m_frame->Action(ID_TOGGLE_PLAY_MODE)->trigger();
    ClickPoint({5, 5});
    QTRY_COMPARE(Doc().GetMoveCount(), 2);
    QTRY_VERIFY(!m_frame->Play().IsEngineThinking());
    QCOMPARE(StonesOn(), 2);
    QCOMPARE(Doc().GetBoard().At({5, 5}), kBlack);
    ClickPoint({3, 3});
    QTRY_COMPARE(Doc().GetMoveCount(), 4);
    QTRY_VERIFY(Action(ID_EDIT_UNDO)->isEnabled());
    m_frame->Action(ID_EDIT_UNDO)->trigger();
    QCOMPARE(Doc().GetMoveCount(), 2);
    QCOMPARE(Doc().GetBoard().At({3, 3}), kEmpty);
    QCOMPARE(Doc().GetBoard().At({5, 5}), kBlack);
    m_frame->Action(ID_EDIT_UNDO)->trigger();
    QCOMPARE(Doc().GetMoveCount(), 0);
    QCOMPARE(StonesOn(), 0);
    QVERIFY(m_dialogs->messages.empty());
  }

  // With white the human waits: the player makes the first move, a black stone.
  void takingWhiteLetsThePlayerMoveFirst() {
    ChoosePlayer(true);
    m_frame->Action(ID_TOGGLE_PLAY_MODE)->trigger();
    QCOMPARE(m_frame->PlayModePane().text(), QString("人机对弈：您执白，引擎执黑"));
    QTRY_COMPARE(Doc().GetMoveCount(), 1);
    QTRY_VERIFY(!m_frame->Play().IsEngineThinking());
    QCOMPARE(StonesOn(), 1);
    ClickPoint({1, 1});
    QTRY_COMPARE(Doc().GetMoveCount(), 3);
    QCOMPARE(Doc().GetBoard().At({1, 1}), kWhite);
    QTRY_VERIFY(!m_frame->Play().IsEngineThinking());
    // A new game, on the same board or another, opens with the player's move too.
    for (const int command : {ID_FILE_NEW, ID_BOARD_SIZE_13}) {
      m_dialogs->saveAnswers = {SaveAnswer::No};
      m_frame->Action(command)->trigger();
      QTRY_COMPARE(Doc().GetMoveCount(), 1);
      QTRY_VERIFY(!m_frame->Play().IsEngineThinking());
      QCOMPARE(StonesOn(), 1);
    }
    QCOMPARE(Doc().GetBoardSize(), BoardSize::Lines13);
  }

  // White alone on the board: after the human's pass the player, who wins the count as it
  // stands, passes too, and the game ends with the count under the board.
  void twoPassesEndTheGameWithTheCount() {
    m_frame->Action(ID_PASS)->trigger();
    ClickPoint({5, 5});
    QCOMPARE(Doc().GetBoard().At({5, 5}), kWhite);
    ChoosePlayer(false);
    m_frame->Action(ID_TOGGLE_PLAY_MODE)->trigger();
    m_frame->Action(ID_PASS)->trigger();
    QTRY_COMPARE(Doc().GetMoveCount(), 4);
    QTRY_VERIFY(m_frame->Play().KeptCount() != nullptr);
    QCOMPARE(StonesOn(), 1);
    QCOMPARE(m_dialogs->messages.size(), std::size_t{1});
    QCOMPARE(m_dialogs->messages.back().text, std::string("Kavo棋手虚着一手"));
    const SceneDescription scene = DescribeScene(m_frame->Play());
    QCOMPARE(QString::fromStdString(scene.countText),
             QString("数子：黑 0，白 81，贴目 7.5，白胜 88.5"));
    QCOMPARE(scene.OwnerOf({1, 1}), kWhite);
    // Undo takes back the player's pass with the human's, and the count with the board.
    m_frame->Action(ID_EDIT_UNDO)->trigger();
    QCOMPARE(Doc().GetMoveCount(), 2);
    QVERIFY(m_frame->Play().KeptCount() == nullptr);
  }

  // The count command of the 功能 menu shows the count under the board and the territory on it,
  // in the window's own picture.
  void theCountCommandMarksTheTerritory() {
    ClickPoint({5, 5});
    const QImage before = m_frame->View().grab().toImage();
    m_frame->Action(ID_COUNT)->trigger();
    QVERIFY(m_frame->Play().KeptCount() != nullptr);
    const QImage after = m_frame->View().grab().toImage();
    const qreal ratio = m_frame->View().devicePixelRatioF();
    const QPoint corner(static_cast<int>(65 * ratio), static_cast<int>(65 * ratio));
    QVERIFY(before.pixelColor(corner) != after.pixelColor(corner));
    QCOMPARE(after.pixelColor(corner), QColor(Qt::black));
    QVERIFY(m_frame->View().height() >= 632);
  }

 private:
  QAction* Action(int id) const { return m_frame->Action(id); }
};

QTEST_MAIN(PlayerModeTest)

#include "player_mode_test.moc"
