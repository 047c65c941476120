/*
 * Turns an EngineChoice into editable fields and back. The constructor fills the fields from the
 * choice and keeps a copy, Choice() reads the fields over that copy, and OnTest() runs the same
 * result through the command text and a real engine start. Nothing is saved here: an edit lives in
 * the fields until Choice() is called.
 */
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
    : QDialog(parent), m_choice(choice) {
  setWindowTitle(QtText(shell::kEngineDlgCaption));
  m_opponent = new QComboBox(this);
  m_opponent->addItem(QtText(shell::kEngineDlgKavoPlayer));
  m_opponent->addItem(QtText(shell::kEngineDlgGtpEngine));
  // The index carries the meaning: 0 is Kavo's player and 1 the GTP engine, in the order added
  // above, and Choice() relies on it.
  m_opponent->setCurrentIndex(choice.kavoPlayer ? 0 : 1);
  m_playerLevel = new QSpinBox(this);
  m_playerLevel->setRange(PlayerSettings::kMinLevel, PlayerSettings::kMaxLevel);
  m_playerLevel->setValue(choice.playerLevel);
  m_side = new QComboBox(this);
  m_side->addItem(QtText(shell::kEngineDlgHumanBlack));
  m_side->addItem(QtText(shell::kEngineDlgHumanWhite));
  m_side->setCurrentIndex(choice.humanWhite ? 1 : 0);
  m_komi = new QDoubleSpinBox(this);
  // The range comes before the value because a spin box clamps: its default minimum of 0 would
  // turn a komi of -5.5 into 0.
  m_komi->setRange(-EngineChoice::kMaxKomi, EngineChoice::kMaxKomi);
  // A komi of 7.53 is rounded to 7.5 here, and Choice() returns the rounded value.
  m_komi->setDecimals(1);
  m_komi->setSingleStep(0.5);
  m_komi->setValue(choice.komi);
  m_threads = new QSpinBox(this);
  // Set first for the same reason: 128 threads would be cut to the default maximum of 99.
  m_threads->setRange(1, EngineChoice::kMaxThreads);
  m_threads->setValue(choice.threads);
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
  // The level box follows the program name. While greyed out it keeps its number, which Choice()
  // still returns and EngineChoiceText leaves out.
  const auto levelApplies = [this] { m_level->setEnabled(IsGnuGo(m_program->text())); };
  connect(m_program, &QLineEdit::textChanged, this, levelApplies);
  // textChanged does not fire for the text given to the field's constructor, so the first state is
  // set by hand.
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
  form->addRow(QtText(shell::kEngineDlgOpponent), m_opponent);
  form->addRow(QtText(shell::kEngineDlgPlayerLevel), m_playerLevel);
  form->addRow(QtText(shell::kEngineDlgSide), m_side);
  form->addRow(QtText(shell::kEngineDlgKomi), m_komi);
  form->addRow(QtText(shell::kEngineDlgThreads), m_threads);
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
  EngineChoice choice = m_choice;
  choice.program = m_program->text().trimmed();
  choice.arguments = m_arguments->text().trimmed();
  choice.level = m_level->value();
  choice.kavoPlayer = m_opponent->currentIndex() == 0;
  choice.playerLevel = m_playerLevel->value();
  choice.humanWhite = m_side->currentIndex() == 1;
  choice.komi = m_komi->value();
  choice.threads = m_threads->value();
  return choice;
}

void CEngineDlg::OnTest() {
  m_testResult->setText(QtText(shell::kEngineDlgTesting));
  // The query below holds up the event loop, so without an immediate repaint the testing text
  // would not appear before the result replaces it.
  m_testResult->repaint();
  // Tests the program fields as they stand now, even when Kavo's own player is the chosen
  // opponent.
  const std::optional<EngineIdentity> identity =
      QueryEngineIdentity(ParseEngineCommand(EngineChoiceText(Choice())), kTestTimeout);
  // Both values go into one arg() call, so a %2 inside the engine's name is not replaced by the
  // version.
  m_testResult->setText(
      identity ? QtText(shell::kEngineDlgIdentity).arg(identity->name, identity->version)
               : QtText(shell::kEngineDlgNoAnswer));
}

void CEngineDlg::OnBrowse() {
  // Starts in the folder of the present program; a bare gnugo has the path ".", so the current
  // folder opens.
  const QString program = QFileDialog::getOpenFileName(this, QtText(shell::kEngineDlgProgram),
                                                       QFileInfo(m_program->text()).path());
  // The name is empty on cancel, which leaves the field alone. setText also fires textChanged and
  // so updates the level box.
  if (!program.isEmpty()) {
    m_program->setText(program);
  }
}
