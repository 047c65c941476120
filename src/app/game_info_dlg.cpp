/*
 * Edits a GameInfo through the kGameInfoProperties table, which pairs each property name with a
 * pointer to the member that holds its text. The constructor and Info() walk it in the same order,
 * so an editor's index decides which member it fills.
 */
#include "app/game_info_dlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "messages/window_texts.h"
#include "view/qt_text.h"

CGameInfoDlg::CGameInfoDlg(const GameInfo& info, QWidget* parent) : QDialog(parent), m_info(info) {
  setWindowTitle(QtText(shell::kGameInfoCaption));
  auto* form = new QFormLayout;
  for (std::size_t i = 0; i < kGameInfoProperties.size(); ++i) {
    const QString text = QtText(info.*kGameInfoProperties[i].second);
    QWidget* editor = nullptr;
    // m_lines has one slot fewer than the table, so the last entry falls through to the multi-line
    // note.
    if (i < m_lines.size()) {
      m_lines[i] = new QLineEdit(text, this);
      editor = m_lines[i];
    } else {
      m_note = new QPlainTextEdit(text, this);
      editor = m_note;
    }
    editor->setObjectName(QString::fromUtf8(kGameInfoProperties[i].first.data(),
                                            static_cast<int>(kGameInfoProperties[i].first.size())));
    // kGameInfoLabels is read by the same index and must keep the table's order.
    form->addRow(QtText(shell::kGameInfoLabels[i]), editor);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

GameInfo CGameInfoDlg::Info() const {
  // Starts from the copy, so what no editor covers is kept.
  GameInfo info = m_info;
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    info.*kGameInfoProperties[i].second = m_lines[i]->text().toStdString();
  }
  info.*kGameInfoProperties.back().second = m_note->toPlainText().toStdString();
  return info;
}
