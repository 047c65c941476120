#include "app/engine_dlg.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/plain_text.h"
#include "messages/window_texts.h"
#include "view/qt_text.h"

namespace {

// An engine that says nothing for this long is taken for none.
constexpr std::chrono::milliseconds kTestTimeout(5000);

}  // namespace

CEngineDlg::CEngineDlg(const EngineChoice& choice, const QString& overriddenBy, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QtText(shell::kEngineDlgCaption));
  m_program = new QLineEdit(choice.program, this);
  auto* browse = new QPushButton(QtText(shell::kEngineDlgBrowse), this);
  connect(browse, &QPushButton::clicked, this, &CEngineDlg::OnBrowse);
  auto* programRow = new QHBoxLayout;
  programRow->addWidget(m_program, 1);
  programRow->addWidget(browse);

  m_arguments = new QLineEdit(choice.arguments, this);
  m_level = new QSpinBox(this);
  m_level->setRange(EngineChoice::kMinLevel, EngineChoice::kMaxLevel);
  m_level->setValue(choice.level);
  const auto levelApplies = [this] { m_level->setEnabled(IsGnuGo(m_program->text())); };
  connect(m_program, &QLineEdit::textChanged, this, levelApplies);
  levelApplies();

  auto* test = new QPushButton(QtText(shell::kEngineDlgTest), this);
  connect(test, &QPushButton::clicked, this, &CEngineDlg::OnTest);
  // The result names the engine by its own words.
  m_testResult = MakePlainTextLabel(QString(), this);
  m_testResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_testResult->setWordWrap(true);
  auto* testRow = new QHBoxLayout;
  testRow->addWidget(test);
  testRow->addWidget(m_testResult, 1);

  auto* form = new QFormLayout;
  form->addRow(QtText(shell::kEngineDlgProgram), programRow);
  form->addRow(QtText(shell::kEngineDlgArguments), m_arguments);
  form->addRow(QtText(shell::kEngineDlgLevel), m_level);
  form->addRow(testRow);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  if (!overriddenBy.isEmpty()) {
    auto* note = MakePlainTextLabel(QtText(shell::kEngineDlgOverridden).arg(overriddenBy), this);
    note->setWordWrap(true);
    layout->addWidget(note);
  }
  layout->addWidget(buttons);
  setMinimumWidth(520);
}

EngineChoice CEngineDlg::Choice() const {
  return {m_program->text().trimmed(), m_arguments->text().trimmed(), m_level->value()};
}

void CEngineDlg::OnTest() {
  m_testResult->setText(QtText(shell::kEngineDlgTesting));
  m_testResult->repaint();
  const std::optional<EngineIdentity> identity =
      QueryEngineIdentity(ParseEngineCommand(EngineChoiceText(Choice())), kTestTimeout);
  m_testResult->setText(
      identity ? QtText(shell::kEngineDlgIdentity).arg(identity->name, identity->version)
               : QtText(shell::kEngineDlgNoAnswer));
}

void CEngineDlg::OnBrowse() {
  const QString program = QFileDialog::getOpenFileName(this, QtText(shell::kEngineDlgProgram),
                                                       QFileInfo(m_program->text()).path());
  if (!program.isEmpty()) {
    m_program->setText(program);
  }
}
