/*
 * Lays out the icon, the text and the OK button in one row; OK is the default button, so Enter
 * closes the box through accept().
 */
#include "app/about_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/icons.h"
#include "messages/window_texts.h"
#include "view/qt_text.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QtText(shell::kAboutCaption));
  auto* icon = new QLabel(this);
  icon->setPixmap(ProgramIcon().pixmap(32, 32));
  auto* text = new QLabel(QtText(shell::kAboutText), this);
  auto* ok = new QPushButton(QtText(shell::kOkButton), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(icon, 0, Qt::AlignTop);
  layout->addWidget(text, 1, Qt::AlignTop);
  layout->addWidget(ok, 0, Qt::AlignTop);
  // The layout holds the dialog at its size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}
