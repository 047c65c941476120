/*
 * Builds message boxes and labels that are switched to plain text before they receive their text.
 */
#include "app/plain_text.h"

std::unique_ptr<QMessageBox> MakePlainTextBox(QMessageBox::Icon icon, const QString& caption,
                                              const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QWidget* parent) {
  // The text is left empty here, because the format can only be set once the box exists.
  auto box = std::make_unique<QMessageBox>(icon, caption, QString(), buttons, parent);
  box->setTextFormat(Qt::PlainText);
  box->setText(text);
  return box;
}

QLabel* MakePlainTextLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}
