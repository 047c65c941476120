/*
 * Tells the user's writing from loaded text by comparing the editor with m_shown, the text last
 * loaded or handed on.
 */
#include "app/comment_pane.h"

#include <QEvent>

#include "messages/window_texts.h"
#include "view/qt_text.h"

CCommentPane::CCommentPane(QWidget* parent)
    : QDockWidget(QtText(shell::kCommentPaneCaption), parent) {
  setObjectName(QStringLiteral("commentPane"));
  // It stays under the board: no button floats or closes it; 查看 hides it.
  setFeatures(QDockWidget::NoDockWidgetFeatures);
  m_editor = new QPlainTextEdit(this);
  m_editor->installEventFilter(this);
  setWidget(m_editor);
}

void CCommentPane::ShowComment(const QString& text) {
  // Must come first: setPlainText would discard writing that has not been handed on.
  Commit();
  if (text != m_shown || m_editor->toPlainText() != text) {
    m_shown = text;
    m_editor->setPlainText(text);
  }
}

void CCommentPane::Commit() {
  const QString written = m_editor->toPlainText();
  if (written != m_shown) {
    // Set before the call, so that a handler that comes back to Commit finds nothing new and does
    // not loop.
    m_shown = written;
    if (m_edited) {
      m_edited(written);
    }
  }
}

bool CCommentPane::eventFilter(QObject* watched, QEvent* event) {
  const bool leavesEditor = watched == m_editor && event->type() == QEvent::FocusOut;
  // Presses arrive only from widgets that this filter is installed on; the constructor installs it
  // on the editor alone.
  const bool pressElsewhere = watched != m_editor && event->type() == QEvent::MouseButtonPress;
  if (leavesEditor || pressElsewhere) {
    Commit();
  }
  return QDockWidget::eventFilter(watched, event);
}
