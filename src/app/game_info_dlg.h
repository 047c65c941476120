#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <array>

#include "document/game_notes.h"

// 棋局信息: the game information, one line for each field and several for the note on the game.
class CGameInfoDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CGameInfoDlg(const GameInfo& info, QWidget* parent = nullptr);

  // The information as the dialog holds it.
  GameInfo Info() const;
  // The field's editor, in the order of kGameInfoProperties but the last (the note).
  QLineEdit& LineOf(std::size_t index) { return *m_lines[index]; }
  QPlainTextEdit& Note() { return *m_note; }

 private:
  GameInfo m_info;
  std::array<QLineEdit*, kGameInfoProperties.size() - 1> m_lines{};
  QPlainTextEdit* m_note = nullptr;
};
