/*
 * Shows the keyboard's three locks as sunken status bar labels, enabled while the lock is on and
 * greyed while it is off. The constructor builds the labels and reads the states once, then a
 * timer repeats the read every 250 ms.
 */
#include "app/lock_indicators.h"

#include "app/lock_states.h"
#include "messages/window_texts.h"
#include "view/qt_text.h"

namespace {

constexpr int kPollMilliseconds = 250;

}  // namespace

CLockIndicators::CLockIndicators(QStatusBar& statusBar) : QObject(&statusBar) {
  const std::array texts = {shell::kCapsLock, shell::kNumLock, shell::kScrollLock};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    m_indicators[i] = new QLabel(QtText(texts[i]), &statusBar);
    m_indicators[i]->setFrameShape(QFrame::Panel);
    m_indicators[i]->setFrameShadow(QFrame::Sunken);
    statusBar.addPermanentWidget(m_indicators[i]);
  }
  Refresh();
  connect(&m_timer, &QTimer::timeout, this, &CLockIndicators::Refresh);
  m_timer.start(kPollMilliseconds);
}

void CLockIndicators::Refresh() {
  // Where no states are reported, the default has all three off and every label is greyed.
  const LockStates states = ReadLockStates().value_or(LockStates{});
  m_indicators[0]->setEnabled(states.caps);
  m_indicators[1]->setEnabled(states.num);
  m_indicators[2]->setEnabled(states.scroll);
}
