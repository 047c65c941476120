/*
 * Answers the window's requests for boxes and dialogs with real Qt ones. Those that ask something
 * block in a nested event loop and then return the user's choice, with an empty optional or a
 * plain refusal for a cancelled dialog. Engine errors and the help window stay open beside the
 * main window instead: they delete themselves when closed, and guarded pointers, which turn null
 * by then, keep track of them. Free functions build the message boxes and save dialogs without
 * running them, so their setup is separate from the blocking call.
 */
#include "app/qt_dialogs.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>

#include "app/about_dlg.h"
#include "app/engine_dlg.h"
#include "app/game_info_dlg.h"
#include "app/plain_text.h"
#include "messages/window_texts.h"
#include "view/qt_text.h"

namespace {

// Qt's file dialogs report a cancelled choice as an empty string; here it becomes an empty
// optional. A chosen path is passed on as UTF-8.
std::optional<std::string> PathOf(const QString& chosen) {
  if (chosen.isEmpty()) {
    return std::nullopt;
  }
  return chosen.toStdString();
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const UserMessage& message, QWidget* parent) {
  const bool engine = message.kind == MessageKind::EngineError;
  // The engine's boxes and the view's own carry no icon; the rest the exclamation.
  const bool plain = engine || message.kind == MessageKind::ViewNotice;
  return MakePlainTextBox(plain ? QMessageBox::NoIcon : QMessageBox::Warning,
                          QtText(engine ? shell::kEngineErrorCaption : shell::kAppTitle),
                          QString::fromStdString(message.text), QMessageBox::Ok,
                          engine ? nullptr : parent);
}

std::unique_ptr<QMessageBox> MakeSaveQuestionBox(const std::string& question, QWidget* parent) {
  auto box = MakePlainTextBox(QMessageBox::Question, QtText(shell::kAppTitle),
                              QString::fromStdString(question),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
  // Enter alone saves, so a hasty key press does not lose the game.
  box->setDefaultButton(QMessageBox::Yes);
  return box;
}

CQtDialogs::CQtDialogs(QWidget* parent) : m_parent(parent) {}

CQtDialogs::~CQtDialogs() {
  for (const QPointer<QMessageBox>& box : m_engineBoxes) {
    // A box that the user has closed has already deleted itself; its pointer is null, and deleting
    // null does nothing.
    delete box.data();
  }
}

void CQtDialogs::ShowMessage(const UserMessage& message) {
  std::unique_ptr<QMessageBox> box = MakeMessageBox(message, m_parent);
  // A modal box is finished when exec() returns, so the unique_ptr deletes it on the way out.
  if (message.kind != MessageKind::EngineError) {
    box->exec();
    return;
  }
  // An engine message waits for nobody: the window stays usable, and the engine's turn, which
  // shows it from a reply, goes on at once.
  box->setWindowModality(Qt::NonModal);
  // From here the box deletes itself on closing, which is why the unique_ptr gives it up below
  // instead of deleting it at the end of this method.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->show();
  // Forgets the boxes closed since the last engine message, so that the list does not grow with
  // every error of a long run.
  std::erase_if(m_engineBoxes, [](const QPointer<QMessageBox>& open) { return open.isNull(); });
  m_engineBoxes.emplace_back(box.release());
}

SaveAnswer CQtDialogs::AskSave(const std::string& question) {
  switch (MakeSaveQuestionBox(question, m_parent)->exec()) {
    case QMessageBox::Yes:
      return SaveAnswer::Yes;
    case QMessageBox::No:
      return SaveAnswer::No;
    // Escape and the box's close button count as Cancel, so leaving the question unanswered is
    // never taken for No.
    default:
      return SaveAnswer::Cancel;
  }
}

std::optional<std::string> CQtDialogs::GetOpenFileName(const FileFilter& filter,
                                                       const std::string& folder) {
  return PathOf(QFileDialog::getOpenFileName(m_parent, {}, QString::fromStdString(folder),
                                             QtText(filter.text)));
}

std::unique_ptr<QFileDialog> MakeSaveFileDialog(const FileFilter& filter, const std::string& folder,
                                                const std::string& proposedName, QWidget* parent) {
  auto dialog = std::make_unique<QFileDialog>(parent, QString(), QString::fromStdString(folder));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog->setNameFilter(QtText(filter.text));
  // The suffix is given without its dot: ".sgf" becomes "sgf". The extension must not be empty, or
  // substr(1) throws.
  dialog->setDefaultSuffix(QtText(filter.extension.substr(1)));
  // Of several filters, the one chosen gives a name typed without an extension its own.
  QFileDialog* chosen = dialog.get();
  // The lambda holds the plain pointer, which stays valid when the unique_ptr is moved to the
  // caller. With the dialog as both sender and context, the connection ends with it.
  QObject::connect(chosen, &QFileDialog::filterSelected, chosen, [chosen](const QString& text) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(text);
    // The first pattern of the filter counts: "(*.png *.bmp)" gives "png". A filter such as "(*)"
    // has no match and leaves the suffix as it was.
    if (match.hasMatch()) {
      chosen->setDefaultSuffix(match.captured(1));
    }
  });
  dialog->selectFile(QString::fromStdString(proposedName));
  return dialog;
}

std::optional<std::string> CQtDialogs::GetSaveFileName(const FileFilter& filter,
                                                       const std::string& folder,
                                                       const std::string& proposedName) {
  const std::unique_ptr<QFileDialog> dialog =
      MakeSaveFileDialog(filter, folder, proposedName, m_parent);
  // The check for an empty list guards the call of front() below.
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return PathOf(dialog->selectedFiles().front());
}

std::unique_ptr<QFileDialog> MakePictureFileDialog(const FileFilter& filter,
                                                   const std::string& folder,
                                                   const std::string& proposedName, bool namesFile,
                                                   QWidget* parent) {
  auto dialog = MakeSaveFileDialog(filter, folder, proposedName, parent);
  // Must come before the layout is asked for: a native dialog offers no Qt grid to extend.
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  auto* box = new QCheckBox(QtText(shell::kPictureNamesFile), dialog.get());
  box->setObjectName(QStringLiteral("namesFile"));
  box->setChecked(namesFile);
  // The box takes a new row under the existing ones, across all columns. If the layout were not a
  // grid, the box would still be a child of the dialog, so the lookup by its object name would
  // still find it.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout())) {
    grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
  }
  return dialog;
}

std::optional<std::string> CQtDialogs::GetPictureFileName(const FileFilter& filter,
                                                          const std::string& folder,
                                                          const std::string& proposedName,
                                                          bool& namesFile) {
  const std::unique_ptr<QFileDialog> dialog =
      MakePictureFileDialog(filter, folder, proposedName, namesFile, m_parent);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  // Written only after acceptance, so a cancelled dialog leaves the caller's value alone. The box
  // is read while the dialog that owns it still exists.
  namesFile = dialog->findChild<QCheckBox*>(QStringLiteral("namesFile"))->isChecked();
  return PathOf(dialog->selectedFiles().front());
}

bool CQtDialogs::ExecPrintDialog(QPrinter& printer) {
  // The dialog works on the caller's printer, so accepted choices remain in it for the print job
  // that follows.
  QPrintDialog dialog(&printer, m_parent);
  return dialog.exec() == QDialog::Accepted;
}

void CQtDialogs::ExecPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) {
  QPrintPreviewDialog dialog(&printer, m_parent);
  // The preview emits this signal whenever it has to build its pages again, for instance after a
  // change of the page orientation, so paint must be able to run several times and draw the whole
  // job each time.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, paint);
  dialog.exec();
}

void CQtDialogs::ExecPageSetup(QPrinter& printer) {
  QPageSetupDialog dialog(&printer, m_parent);
  dialog.exec();
}

void CQtDialogs::ShowAbout() {
  CAboutDlg dialog(m_parent);
  dialog.exec();
}

std::optional<EngineChoice> CQtDialogs::ExecEngineDialog(const EngineChoice& choice,
                                                         const QString& overriddenBy) {
  CEngineDlg dialog(choice, overriddenBy, m_parent);
  // An empty result means cancelled, which the caller can tell from a choice that was accepted
  // unchanged.
  if (dialog.exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  return dialog.Choice();
}

std::optional<GameInfo> CQtDialogs::ExecGameInfoDialog(const GameInfo& info) {
  CGameInfoDlg dialog(info, m_parent);
  if (dialog.exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  return dialog.Info();
}

void CQtDialogs::OpenHelpPage(const QString& path) {
  // The pointer is null before the first call and again after the user has closed the window,
  // which deletes it; an open window is reused for the next page.
  if (m_helpWindow.isNull()) {
    m_helpWindow = new CHelpWindow(m_parent);
    m_helpWindow->setAttribute(Qt::WA_DeleteOnClose);
  }
  // When the page cannot be shown, a window made just now stays hidden and serves the next call,
  // while one already open stays open.
  if (!m_helpWindow->ShowPage(path)) {
    ShowMessage(HelpPageMissing(path));
    return;
  }
  m_helpWindow->show();
  // For a window that is already open, show() changes nothing; these two calls bring it to the
  // front and give it the keyboard.
  m_helpWindow->raise();
  m_helpWindow->activateWindow();
}
