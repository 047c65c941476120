#pragma once

#include <QLabel>
#include <QMessageBox>
#include <memory>

// Boxes and labels whose text may come from a file, a path or an engine. Qt takes a text that
// looks like HTML for markup (a record named "<h1>…" would turn into a heading), so these show
// every text as it is.
std::unique_ptr<QMessageBox> MakePlainTextBox(QMessageBox::Icon icon, const QString& caption,
                                              const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QWidget* parent);
QLabel* MakePlainTextLabel(const QString& text, QWidget* parent);
