#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QWidget>

#include "messages/user_message.h"

// The help page in a window of the program's own: Qt's text browser with its links, back,
// forward and home, and a search through the page. It needs no desktop browser.
class CHelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit CHelpWindow(QWidget* parent = nullptr);

  // Shows the page (a local HTML file); false when it cannot be read, and the window shows
  // nothing new.
  bool ShowPage(const QString& path);
  // Looks for the text from the cursor on, forwards or backwards, and goes round the page once;
  // false when the page does not hold it.
  bool Find(const QString& text, bool backwards = false);

  QTextBrowser& Browser() { return *m_browser; }
  QLineEdit& SearchField() { return *m_search; }

 private:
  QTextBrowser* m_browser = nullptr;
  QLineEdit* m_search = nullptr;
  QLabel* m_searchResult = nullptr;
};

// The message of a help page that cannot be read.
UserMessage HelpPageMissing(const QString& path);
