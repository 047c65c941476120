#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <string>

#include "app/fake_dialogs.h"
#include "app/main_frame.h"

// What the window's tests of games share: a shown window whose dialogs answer from a script, a
// folder for its files, and clicks and keys as a user gives them.
class FrameTestBase : public QObject {
 protected:
  FakeDialogs* m_dialogs = nullptr;
  std::unique_ptr<CMainFrame> m_frame;
  std::unique_ptr<QTemporaryDir> m_dir;

  // For the tests' init and cleanup.
  void OpenFrame() {
    m_frame = MakeFrame(m_dialogs);
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    m_dir = std::make_unique<QTemporaryDir>();
  }
  void CloseFrame() {
    m_frame.reset();
    m_dir.reset();
  }

  CClientDoc& Doc() { return m_frame->Doc(); }
  void Run(int id) { m_frame->Action(id)->trigger(); }
  bool Enabled(int id) { return m_frame->Action(id)->isEnabled(); }
  QString Path(const char* name) { return m_dir->filePath(name); }
  std::string PathText(const char* name) { return Path(name).toStdString(); }

  void Write(const char* name, const QByteArray& bytes) {
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // A left click on a point of the 9-line board.
  void ClickPoint(Point p) {
    QTest::mouseClick(&m_frame->View(), Qt::LeftButton, {}, QPoint(60 * p.x, 60 * p.y));
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&m_frame->View(), key, modifiers);
  }
};
