#pragma once

#include <QLabel>
#include <QObject>
#include <QStatusBar>
#include <QTimer>
#include <array>

// The "大写", "数字" and "滚动" panes at the right of the status bar, lit while their lock is
// on. The states are read a few times a second, as the platform tells no one when they change.
class CLockIndicators : public QObject {
  Q_OBJECT

 public:
  explicit CLockIndicators(QStatusBar& statusBar);

  const QLabel& Indicator(int index) const { return *m_indicators.at(index); }
  void Refresh();

 private:
  std::array<QLabel*, 3> m_indicators{};
  QTimer m_timer;
};
