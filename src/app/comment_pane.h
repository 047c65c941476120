#pragma once

#include <QDockWidget>
#include <QPlainTextEdit>
#include <QString>
#include <functional>

// The pane under the board that shows the comment on the position shown and lets the user
// write it. What the user wrote becomes the comment when the pane lets go of it: when it loses
// the focus, and before any command or click changes the game (Commit).
class CCommentPane : public QDockWidget {
  Q_OBJECT

 public:
  explicit CCommentPane(QWidget* parent = nullptr);

  // Hears of a text the user wrote that differs from the comment shown.
  std::function<void(const QString& text)> m_edited;

  // Shows the comment of the position now shown, after handing on what the user wrote.
  void ShowComment(const QString& text);
  // Hands on what the user wrote, if it differs from the comment shown.
  void Commit();
  QPlainTextEdit& Editor() { return *m_editor; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPlainTextEdit* m_editor = nullptr;
  // The comment as the document holds it.
  QString m_shown;
};
