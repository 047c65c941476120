#pragma once

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "app/engine_settings.h"

// The engine settings: the GTP program to play against and its arguments, GNU Go's level, and
// a test that starts the engine and shows its name and version.
class CEngineDlg : public QDialog {
  Q_OBJECT

 public:
  // overriddenBy: the engine that --engine or KAVO_ENGINE names for this run, which the choice
  // does not replace until the next start; empty when there is none.
  CEngineDlg(const EngineChoice& choice, const QString& overriddenBy, QWidget* parent = nullptr);

  EngineChoice Choice() const;
  // Starts the chosen engine and shows what it says of itself, or why it said nothing.
  void OnTest();

  QLineEdit& ProgramField() { return *m_program; }
  QLineEdit& ArgumentsField() { return *m_arguments; }
  QSpinBox& LevelField() { return *m_level; }
  const QLabel& TestResult() const { return *m_testResult; }

 private:
  void OnBrowse();

  QLineEdit* m_program = nullptr;
  QLineEdit* m_arguments = nullptr;
  QSpinBox* m_level = nullptr;
  QComboBox* m_opponent = nullptr;
  QSpinBox* m_playerLevel = nullptr;
  QComboBox* m_side = nullptr;
  QDoubleSpinBox* m_komi = nullptr;
  QSpinBox* m_threads = nullptr;
  // What the dialog does not show (the playouts of tests) stays as it was.
  EngineChoice m_choice;
  QLabel* m_testResult = nullptr;
};
