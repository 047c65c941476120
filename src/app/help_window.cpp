/*
 * Shows a local help page in a browser widget with a history bar and a text search. ShowPage loads
 * the page and makes its folder the search path; Find then searches whatever page is displayed,
 * with the browser's text cursor as the only memory of where the last match was.
 */
#include "app/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

#include "messages/message_texts.h"
#include "messages/window_texts.h"
#include "view/qt_text.h"

namespace {

constexpr int kInitialWidth = 760;
constexpr int kInitialHeight = 680;

}  // namespace

// Qt::Window makes this a window of its own even with a parent.
CHelpWindow::CHelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QtText(shell::kHelpCaption));
  m_browser = new QTextBrowser(this);
  // Links to the web go to the desktop's browser; the page's own stay here.
  m_browser->setOpenExternalLinks(true);

  auto* back = new QPushButton(QtText(shell::kHelpBack), this);
  auto* forward = new QPushButton(QtText(shell::kHelpForward), this);
  auto* home = new QPushButton(QtText(shell::kHelpHome), this);
  // There is no history yet; from here on the browser's signals switch the two buttons.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
  connect(home, &QPushButton::clicked, m_browser, &QTextBrowser::home);
  connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);

  m_search = new QLineEdit(this);
  m_search->setPlaceholderText(QtText(shell::kHelpFind));
  m_search->setClearButtonEnabled(true);
  auto* previous = new QPushButton(QtText(shell::kHelpFindPrevious), this);
  auto* next = new QPushButton(QtText(shell::kHelpFindNext), this);
  m_searchResult = new QLabel(this);
  connect(m_search, &QLineEdit::returnPressed, this, [this] { Find(m_search->text()); });
  connect(next, &QPushButton::clicked, this, [this] { Find(m_search->text()); });
  connect(previous, &QPushButton::clicked, this, [this] { Find(m_search->text(), true); });

  auto* bar = new QHBoxLayout;
  for (QWidget* widget : std::initializer_list<QWidget*>{back, forward, home}) {
    bar->addWidget(widget);
  }
  bar->addSpacing(12);
  bar->addWidget(m_search, 1);
  bar->addWidget(previous);
  bar->addWidget(next);
  bar->addWidget(m_searchResult);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(m_browser, 1);
  resize(kInitialWidth, kInitialHeight);
}

UserMessage HelpPageMissing(const QString& path) {
  return {
      MessageKind::FileError,
      texts::WithArgument(texts::kHelpPageMissing, QDir::toNativeSeparators(path).toStdString())};
}

bool CHelpWindow::ShowPage(const QString& path) {
  const QFileInfo page(path);
  // Checked before the browser is touched, so on false the page shown before stays.
  if (!page.isFile() || !page.isReadable()) {
    return false;
  }
  m_browser->setSearchPaths({page.absolutePath()});
  m_browser->setSource(QUrl::fromLocalFile(page.absoluteFilePath()));
  return true;
}

bool CHelpWindow::Find(const QString& text, bool backwards) {
  // Removes a not-found notice left by an earlier search.
  m_searchResult->clear();
  if (text.isEmpty()) {
    return false;
  }
  const QTextDocument::FindFlags flags =
      backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  // A match becomes the selection and the next search starts beyond it, so repeated calls step
  // through the matches.
  if (m_browser->find(text, flags)) {
    return true;
  }
  // Round the page once: from the other end.
  const QTextCursor kept = m_browser->textCursor();
  // The second pass covers the whole page, so a single match that is already selected is found
  // again.
  m_browser->moveCursor(backwards ? QTextCursor::End : QTextCursor::Start);
  if (m_browser->find(text, flags)) {
    return true;
  }
  // moveCursor has left the cursor at one end of the page; this puts back the reader's place and
  // selection.
  m_browser->setTextCursor(kept);
  m_searchResult->setText(QtText(shell::kHelpNotFound));
  return false;
}
