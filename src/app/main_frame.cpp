/*
 * Builds the main window and joins the game's controller to the view, dialogs, settings and
 * recovery. The constructor sets the callbacks first, then makes the actions, which the menus and
 * toolbar look up by id, and starts a game once the parts exist. A chosen command goes through
 * OnCommand, which commits the comment, runs the command and refreshes once at the end; other
 * changes reported by the controller refresh through m_changed. Settings and recovery start with
 * EnableSettings and EnableRecovery; until then, storing settings and noting changes do nothing.
 */
#include "app/main_frame.h"

#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "app/comment_pane.h"
#include "app/help_page.h"
#include "app/help_window.h"
#include "app/icons.h"
#include "app/language_choice.h"
#include "app/lock_indicators.h"
#include "app/player_thread_channel.h"
#include "app/qt_dialogs.h"
#include "document/file_messages.h"
#include "engine/gtp_process.h"
#include "files/file_io.h"
#include "messages/message_texts.h"
#include "messages/window_texts.h"
#include "play/command_ids.h"
#include "play/command_table.h"
#include "script/frame_state.h"
#include "support/file_names.h"
#include "view/qt_text.h"

namespace {

// The size of a first run; a stored geometry replaces it in ApplySettings.
constexpr int kInitialWidth = 615;
constexpr int kInitialHeight = 730;

// The clipboard type of SGF text that other Go programs read and write.
const QString kSgfMimeType = QStringLiteral("application/x-go-sgf");

// The number-display command in force.
int NumbersCommand(const CClientPlay& play) {
  const auto* it =
      std::ranges::find_if(kNumbersCommands, [&play](int id) { return play.IsCommandChecked(id); });
  // When none of the commands is checked, the display without numbers counts as the one in force.
  return it == kNumbersCommands.end() ? ID_NUMBERS_NONE : *it;
}

QKeySequence PortableKey(std::string_view keys) {
  // Portable text has fixed key names such as "Ctrl+O", whatever the language of the desktop.
  return QKeySequence(QtText(keys), QKeySequence::PortableText);
}

// The key that a menu item shows after its tab; empty when it shows none.
QKeySequence MenuKey(const CommandInfo& command) {
  const std::string_view menuText = command.menuText;
  const std::size_t tab = menuText.find('\t');
  // A menu text "Open\tCtrl+O" gives Ctrl+O: what follows the tab is read as the key.
  return tab == std::string_view::npos ? QKeySequence() : PortableKey(menuText.substr(tab + 1));
}

// The menu text, status prompt and tooltip of the command, in the language in force.
void SetActionTexts(QAction& action, const CommandInfo& command) {
  const QString tip = QtText(ToolTip(command));
  // The Chinese text decides whether the command has a menu text; without one the tooltip stands
  // in.
  action.setText(command.menuText.zh.empty() ? tip : QtText(command.menuText));
  action.setStatusTip(QtText(StatusPrompt(command)));
  // Without a tooltip of its own, Qt shows the menu text.
  action.setToolTip(tip);
}

// The local files of a drag that the window opens: records and SGF files.
QStringList DroppedFiles(const QMimeData* data) {
  QStringList files;
  for (const QUrl& url : data->urls()) {
    const std::string path = url.toLocalFile().toStdString();
    if (url.isLocalFile() &&
        (HasExtension(path, shell::kRecordExtension) || HasExtension(path, shell::kSgfExtension))) {
      files.append(url.toLocalFile());
    }
  }
  return files;
}

}  // namespace

// The window takes ownership of the dialogs it is given; with null it makes the Qt ones, with
// itself as their parent.
CMainFrame::CMainFrame(std::unique_ptr<CDialogs> dialogs)
    : m_play(m_doc),
      m_dialogs(dialogs ? std::move(dialogs) : std::make_unique<CQtDialogs>(this)),
      m_fileCommands(m_play, *m_dialogs),
      m_printer(QPrinter::HighResolution),
      m_strHelpPage(FindHelpPage(QCoreApplication::applicationDirPath())) {
  setWindowTitle(QtText(shell::kFrameTitle));
  setWindowIcon(ProgramIcon());
  setAcceptDrops(true);
  m_view = new CClientView(m_play, this);
  setCentralWidget(m_view);
  m_commentPane = new CCommentPane(this);
  addDockWidget(Qt::BottomDockWidgetArea, m_commentPane);
  m_commentPane->hide();
  // A click on the board is a change of the game: the comment written before it is the
  // position's that the click leaves.
  m_view->installEventFilter(m_commentPane);
  m_commentPane->m_edited = [this](const QString& text) {
    // Text that arrives while the engine thinks is not passed on to the game.
    if (!m_play.IsEngineThinking()) {
      m_play.OnEditComment(text.toStdString());
    }
  };
  m_play.m_showMessage = [this](const UserMessage& message) { m_dialogs->ShowMessage(message); };
  m_play.m_changed = [this] {
    m_view->RequestRedraw();
    // A command can report several changes. Within one, only a redraw is requested here, and
    // OnCommand does the full refresh when the command is done.
    if (!m_bInCommand) {
      Refresh();
    }
  };
  m_play.m_stoneSound = [this](StoneSound sound) { m_sounds.Play(sound); };
  m_play.m_engineUnaskedReply = [](const std::string& reply) {
    qWarning("kavo: the engine's reply to no command is dropped: %s",
             reply.substr(0, std::min<std::size_t>(reply.find('\n'), 200)).c_str());
  };
  // Called when the controller needs an engine, so a choice made in the dialog counts from the
  // next start on. The override wins over the choice, even when the choice is the player.
  m_play.m_startEngine = [this]() -> std::unique_ptr<GtpChannel> {
    // An engine named on the command line or in the environment is a GTP program.
    const bool player = m_strEngineOverride.isEmpty() && m_engineChoice.kavoPlayer;
    // Both flags are set on each start, so none is left over from an engine of the other kind.
    // With the human on White, the player has Black and moves first.
    m_play.m_bEngineIsPlayer = player;
    m_play.m_bEngineMovesFirst = player && m_engineChoice.humanWhite;
    if (player) {
      return std::make_unique<CPlayerThreadChannel>(m_doc, PlayerSettingsOf(m_engineChoice));
    }
    return StartGtpProcess(ParseEngineCommand(EngineText()));
  };
  m_play.m_engineThinking = [this](bool thinking) { ShowEngineThinking(thinking); };
  m_play.m_askSaveModified = [this] { return m_fileCommands.SaveModified(); };
  m_fileCommands.SetLastFolder(QDir::homePath().toStdString());
  m_fileCommands.m_documentFileUsed = [this](const std::string& path) {
    NoteFileUsed(QString::fromStdString(path));
  };
  m_fileCommands.m_writePicture = [this](const std::string& path,
                                         bool namesFile) -> std::optional<UserMessage> {
    if (const std::optional<FileError> error = m_view->WritePicture(path, namesFile)) {
      return PictureSaveFailureMessage(*error);
    }
    return std::nullopt;
  };
  // The order matters: menus and toolbar look up actions made here, and UpdateCommandUI needs the
  // toolbar and the status panes.
  CreateActions();
  CreateMenus();
  CreateToolBar();
  CreateStatusBar();
  resize(kInitialWidth, kInitialHeight);
  // Starts a game only now, because the callbacks above reach into panes and actions that must
  // exist by then.
  m_play.OnFileNew();
  m_play.ForgetHistory();
  UpdateCommandUI();
  m_view->setFocus();
}

CMainFrame::~CMainFrame() = default;

// Null for an id outside the command table. Many callers use the result unchecked, so the ids in
// the menu, toolbar and key tables must be in the command table too.
QAction* CMainFrame::Action(int id) const {
  const auto it = m_actions.find(id);
  return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::CreateActions() {
  for (const CommandInfo& command : CommandTable()) {
    auto* action = new QAction(this);
    SetActionTexts(*action, command);
    action->setData(command.id);
    action->setCheckable(ShowsItsMode(command.id));
    // Menu item, toolbar button and key all trigger the same action, so each of them ends in
    // OnCommand.
    connect(action, &QAction::triggered, this, [this, id = command.id] { OnCommand(id); });
    // Added to the window itself, the action keeps its shortcut working while the toolbar is
    // hidden.
    addAction(action);
    m_actions[command.id] = action;
  }
  // The board sizes and the number displays are each one choice of several: radio items.
  for (const std::span<const int> ids : ChoiceGroups()) {
    // An action group is exclusive by default: checking one member unchecks the others.
    auto* group = new QActionGroup(this);
    for (const int id : ids) {
      group->addAction(Action(id));
    }
  }
  // A menu item shows the key of its text and no other: the action carries that key, and every
  // further key is a shortcut of its own that runs the action while it is enabled.
  for (const KeyBinding& binding : KeyBindings()) {
    QAction* action = Action(binding.id);
    const QKeySequence key = PortableKey(binding.keys);
    // For a command whose menu text ends in "\tCtrl+Z", the binding Ctrl+Z becomes the action's
    // own key, and a second binding for the same id goes on to the QShortcut below.
    if (key == MenuKey(*FindCommand(binding.id))) {
      action->setShortcut(key);
      continue;
    }
    auto* shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, action, [action] {
      if (action->isEnabled()) {
        action->trigger();
      }
    });
  }
}

void CMainFrame::CreateMenus() {
  // "最近文件" opens the list of the recent files.
  m_recentMenu = new QMenu(this);
  // An action with a menu set shows as a submenu wherever it is added, so the loop below treats it
  // like any other item.
  Action(ID_FILE_MRU_FILE1)->setMenu(m_recentMenu);
  m_languageMenu = new QMenu(this);
  m_languageMenu->addAction(Action(ID_LANGUAGE_CHINESE));
  m_languageMenu->addAction(Action(ID_LANGUAGE_ENGLISH));
  Action(ID_LANGUAGE)->setMenu(m_languageMenu);
  for (const MenuInfo& info : MenuBar()) {
    QMenu* menu = menuBar()->addMenu(QtText(info.title));
    // Kept in the order of MenuBar(), as RetranslateTexts matches titles to menus by index.
    m_menus.push_back(menu);
    for (const int id : info.items) {
      if (id == kSeparator) {
        menu->addSeparator();
      } else {
        menu->addAction(Action(id));
      }
    }
    // The states are worked out afresh as a menu opens, so that it shows what can be done at that
    // moment.
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
  }
}

void CMainFrame::OnChooseLanguage(Language language) {
  // Set before the rest, because RetranslateTexts takes its texts in the language in force.
  texts::SetLanguage(language);
  ApplyQtTranslations(language);
  if (m_settings) {
    KeepLanguage(*m_settings, language);
  }
  RetranslateTexts();
}

void CMainFrame::RetranslateTexts() {
  setWindowTitle(QtText(shell::kFrameTitle));
  for (const CommandInfo& command : CommandTable()) {
    SetActionTexts(*Action(command.id), command);
  }
  const auto menus = MenuBar();
  for (std::size_t i = 0; i < m_menus.size(); ++i) {
    m_menus[i]->setTitle(QtText(menus[i].title));
  }
  // Sets the ready pane to the text that fits the engine's state and, through UpdateCommandUI, the
  // text of the mode pane.
  ShowEngineThinking(m_play.IsEngineThinking());
}

void CMainFrame::CreateToolBar() {
  m_toolBar = addToolBar(QString());
  m_toolBar->setMovable(false);
  m_toolBar->setFloatable(false);
  m_toolBar->setIconSize(QSize(kButtonImageWidth, kButtonImageHeight));
  m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (const int id : ToolbarButtons()) {
    if (id == kSeparator) {
      m_toolBar->addSeparator();
    } else {
      QAction* action = Action(id);
      action->setIcon(ToolbarIcon(FindCommand(id)->icon));
      m_toolBar->addAction(action);
    }
  }
  // The images belong to the toolbar; the menus show text alone.
  for (const auto& [id, action] : m_actions) {
    action->setIconVisibleInMenu(false);
  }
}

void CMainFrame::CreateStatusBar() {
  m_readyPane = new QLabel(QtText(shell::kReady), statusBar());
  // The stretch of 1 gives this pane the free width. Prompts of the status bar cover it for a
  // while, but not the permanent widgets at the right.
  statusBar()->addWidget(m_readyPane, 1);
  m_playModePane = new QLabel(QtText(shell::kEngineModePane), statusBar());
  m_playModePane->hide();
  statusBar()->addPermanentWidget(m_playModePane);
  m_outlookPanes = std::make_unique<COutlookPanes>(*statusBar());
  m_lockIndicators = new CLockIndicators(*statusBar());
}

QString CMainFrame::EngineText() const {
  return m_strEngineOverride.isEmpty() ? EngineChoiceText(m_engineChoice) : m_strEngineOverride;
}

void CMainFrame::OnEngineSettings() {
  // No value means that the dialog was left without a choice, and nothing changes or is stored.
  if (const auto choice = m_dialogs->ExecEngineDialog(m_engineChoice, m_strEngineOverride)) {
    m_engineChoice = *choice;
    // The controller has a komi of its own, so it is set here and in ApplySettings whenever the
    // choice changes.
    m_play.m_dKomi = m_engineChoice.komi;
    StoreSettings();
  }
}

// Takes over the store and applies what it holds; from then on StoreSettings writes to it.
void CMainFrame::EnableSettings(std::unique_ptr<QSettings> store) {
  m_settings = std::move(store);
  ApplySettings(ReadKeptSettings(*m_settings));
}

KeptSettings CMainFrame::CurrentSettings() const {
  KeptSettings kept;
  kept.geometry = saveGeometry();
  // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
  // whole window is not on screen, and the bar would be stored as hidden.
  kept.toolBar = !m_toolBar->isHidden();
  kept.statusBar = !statusBar()->isHidden();
  kept.commentPane = !m_commentPane->isHidden();
  kept.numbersCommand = NumbersCommand(m_play);
  kept.displays = m_displays;
  kept.view = m_play.m_viewOptions;
  kept.engine = m_engineChoice;
  kept.lastFolder = QString::fromStdString(m_fileCommands.LastFolder());
  kept.recentFiles = m_recentFiles;
  return kept;
}

void CMainFrame::ApplySettings(const KeptSettings& kept) {
  if (!kept.geometry.isEmpty()) {
    restoreGeometry(kept.geometry);
  }
  m_toolBar->setHidden(!kept.toolBar);
  statusBar()->setHidden(!kept.statusBar);
  m_commentPane->setHidden(!kept.commentPane);
  // The stored number can be 0 or anything else, so it runs as a command only when it is one of
  // the number displays.
  if (std::ranges::find(kNumbersCommands, kept.numbersCommand) != kNumbersCommands.end()) {
    m_play.OnCommand(kept.numbersCommand);
  }
  m_displays = kept.displays;
  m_view->SetDisplays(m_displays);
  m_play.m_viewOptions = kept.view;
  m_engineChoice = kept.engine;
  m_play.m_dKomi = m_engineChoice.komi;
  // The folder may have been removed since the last run; the home folder set in the constructor
  // then stays.
  if (!kept.lastFolder.isEmpty() && QFileInfo(kept.lastFolder).isDir()) {
    m_fileCommands.SetLastFolder(kept.lastFolder.toStdString());
  }
  m_recentFiles = kept.recentFiles;
  FillRecentFilesMenu();
  UpdateCommandUI();
}

void CMainFrame::StoreSettings() {
  if (m_settings) {
    WriteKeptSettings(*m_settings, CurrentSettings());
  }
}

void CMainFrame::NoteFileUsed(const QString& path) {
  // Made absolute, because a relative path would mean another file when the program is next
  // started from a different folder.
  m_recentFiles = WithRecentFile(m_recentFiles, QFileInfo(path).absoluteFilePath());
  FillRecentFilesMenu();
  StoreSettings();
}

void CMainFrame::FillRecentFilesMenu() {
  // The menu is rebuilt whole, so the numbers and the path held by each item match the list again.
  m_recentMenu->clear();
  for (qsizetype i = 0; i < m_recentFiles.size(); ++i) {
    const QString& path = m_recentFiles.at(i);
    // A "&" of the path is a letter of it, not the mark of a key.
    QString shown = QDir::toNativeSeparators(path);
    shown.replace('&', QStringLiteral("&&"));
    // The "&" before the number makes it the item's key. The first file "/go/R&D.sgf" becomes "&1
    // /go/R&&D.sgf" and shows as "1 /go/R&D.sgf".
    QAction* item = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
    item->setStatusTip(QtText(StatusPrompt(*FindCommand(ID_FILE_MRU_FILE1))));
    connect(item, &QAction::triggered, this, [this, path] { OnRecentFile(path); });
  }
  UpdateCommandUI();
}

// A recent file opens as Open opens it; one that can no longer be read leaves the list.
void CMainFrame::OnRecentFile(const QString& path) {
  // The engine's turn is tested first, so that nobody is asked to save for a file that could not
  // be opened now anyway.
  if (m_play.IsBlockedByEngineTurn(ID_FILE_OPEN) || !m_fileCommands.SaveModified()) {
    return;
  }
  if (!m_fileCommands.OpenPath(path.toStdString())) {
    m_recentFiles.removeAll(path);
    FillRecentFilesMenu();
    StoreSettings();
  }
  // This path does not pass through OnCommand, so the redraw, the command states and the note to
  // the recovery are done here.
  m_view->RequestRedraw();
  UpdateCommandUI();
  NoteChange();
}

// A delay in milliseconds goes to the recovery as it is. The offer comes at once, so the callbacks
// of the constructor must already be in place.
void CMainFrame::EnableRecovery(const QString& folder, bool offerLeftBehind, int delayMs) {
  m_recovery = std::make_unique<CRecovery>(m_doc, folder, offerLeftBehind, delayMs);
  if (offerLeftBehind) {
    OfferRecovery();
  }
}

void CMainFrame::OfferRecovery() {
  if (!m_recovery) {
    return;
  }
  const std::optional<RecoveredGame> game = m_recovery->LeftBehind();
  if (!game) {
    // A file that holds no game it can offer is left where it is: nothing goes unread.
    if (m_recovery->HasLeftBehind()) {
      m_recovery->KeepForLater();
    }
    return;
  }
  const std::string title =
      game->path.empty() ? std::string(texts::kUntitled) : FileTitle(game->path);
  const std::string question = texts::WithArgument(texts::kRestoreQuestion, title);
  // Yes restores the game, No throws the file away, and Cancel keeps it to be offered at another
  // time.
  switch (m_dialogs->AskSave(question)) {
    case SaveAnswer::Yes:
      m_play.OnRestoreGame(*game);
      break;
    case SaveAnswer::No:
      m_recovery->Discard();
      break;
    case SaveAnswer::Cancel:
      m_recovery->KeepForLater();
      break;
  }
}

void CMainFrame::NoteChange() {
  if (m_recovery) {
    m_recovery->Changed();
  }
}

void CMainFrame::ShowEngineThinking(bool thinking) {
  m_readyPane->setText(QtText(thinking ? texts::kEngineThinking : shell::kReady));
  UpdateCommandUI();
}

void CMainFrame::UpdateCommandUI() {
  m_playModePane->setVisible(m_play.IsCommandChecked(ID_TOGGLE_PLAY_MODE));
  m_playModePane->setText(
      QtText(m_play.m_bEngineMovesFirst ? shell::kEngineModePaneWhite : shell::kEngineModePane));
  // Finds the toolbar's button for the conversion command. The cast gives null when the toolbar
  // has no tool button for that action.
  m_outlookPanes->Update(
      m_play, m_displays,
      qobject_cast<QToolButton*>(m_toolBar->widgetForAction(Action(ID_FLOWER_CONVERSION))));
  for (const CommandState& command : FrameStateOf(m_play, this).commands) {
    QAction* action = Action(command.id);
    action->setEnabled(command.enabled);
    if (command.showsMode) {
      // setChecked does not emit triggered, so showing a mode here does not run its command again.
      action->setChecked(command.checked);
    }
  }
}

void CMainFrame::Refresh() {
  UpdateCommandUI();
  // The comment shown is the one of the position after the moves now on the board, so the pane
  // follows each step through the game.
  m_commentPane->ShowComment(QtText(m_doc.CommentAt(m_doc.GetMoveCount())));
  NoteChange();
}

void CMainFrame::OnCommand(int id) {
  // Comes before the command, which may move to another position: text still being typed belongs
  // to the one it was written for.
  m_commentPane->Commit();
  // While this is set, m_changed asks for a redraw only; the Refresh below then runs once for the
  // whole command.
  m_bInCommand = true;
  RunCommand(Target(), id);
  m_bInCommand = false;
  Refresh();
}

bool CMainFrame::IsToolbarShown() const {
  return !m_toolBar->isHidden();
}

bool CMainFrame::IsStatusBarShown() const {
  return !statusBar()->isHidden();
}

bool CMainFrame::IsCommentPaneShown() const {
  return !m_commentPane->isHidden();
}

void CMainFrame::OnViewCommentPane() {
  m_commentPane->setHidden(!m_commentPane->isHidden());
}

void CMainFrame::OnGameInfo() {
  // An empty result leaves the game's information as it was.
  if (const std::optional<GameInfo> info = m_dialogs->ExecGameInfoDialog(m_doc.GetGameInfo())) {
    m_play.OnEditGameInfo(*info);
  }
}

void CMainFrame::OnViewToolbar() {
  m_toolBar->setHidden(!m_toolBar->isHidden());
}

void CMainFrame::OnToggleBoardDisplay(BoardDisplay display) {
  // The window holds the displays that are stored with the settings, so the view has to be told
  // after each change.
  m_displays.Toggle(display);
  m_view->SetDisplays(m_displays);
}

void CMainFrame::OnViewStatusBar() {
  statusBar()->setHidden(!statusBar()->isHidden());
}

void CMainFrame::OnPageSetup() {
  m_dialogs->ExecPageSetup(m_printer);
}

void CMainFrame::OnAppExit() {
  // Leaves through closeEvent, so the question about saving comes here as it does with the
  // window's own close button.
  close();
}

void CMainFrame::OnAppAbout() {
  m_dialogs->ShowAbout();
}

void CMainFrame::OnPrint() {
  // Page setup, printing and preview share m_printer, so a page set up in one applies to the
  // others. Nothing is printed unless the dialog reports true.
  if (m_dialogs->ExecPrintDialog(m_printer)) {
    m_view->Print(m_printer);
  }
}

void CMainFrame::OnPrintPreview() {
  m_dialogs->ExecPrintPreview(m_printer, [this](QPrinter* printer) { m_view->Print(*printer); });
}

void CMainFrame::OnHelpContents() {
  // The found page is the Chinese one; its twins in other languages lie beside it.
  const QString twin = QFileInfo(m_strHelpPage).dir().filePath(QtText(shell::kHelpContentsPage));
  OpenHelpPage(texts::CurrentLanguage() == Language::Chinese ? m_strHelpPage : twin);
}

void CMainFrame::OnHelpGuide() {
  OpenHelpPage(QFileInfo(m_strHelpPage).dir().filePath(QtText(shell::kGuidePage)));
}

void CMainFrame::OpenHelpPage(const QString& page) {
  // Tested before opening, so that a missing page gives a message naming it.
  if (!QFileInfo(page).isFile()) {
    m_dialogs->ShowMessage(HelpPageMissing(page));
    return;
  }
  m_dialogs->OpenHelpPage(page);
}

void CMainFrame::OnEditCopy() {
  const std::string sgf = m_play.CopyText();
  const QByteArray bytes(sgf.data(), static_cast<qsizetype>(sgf.size()));
  // Offers the game in three forms: plain text, the SGF type and a picture; the receiving program
  // takes the one it knows. The clipboard takes ownership of the data, so it is not deleted here.
  auto* data = new QMimeData;
  data->setText(QString::fromUtf8(bytes));
  data->setData(kSgfMimeType, bytes);
  data->setImageData(m_view->Picture());
  QGuiApplication::clipboard()->setMimeData(data);
}

void CMainFrame::OnEditPaste() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  QByteArray text;
  if (data != nullptr) {
    // The SGF type is preferred when both are there, since its bytes are taken unchanged; plain
    // text is turned into UTF-8. With neither, the controller gets an empty span.
    text = data->hasFormat(kSgfMimeType) ? data->data(kSgfMimeType) : data->text().toUtf8();
  }
  // The span points into text, which must stay alive and unchanged until the call returns.
  m_play.OnEditPaste(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.constData()),
                                              static_cast<std::size_t>(text.size())));
}

bool CMainFrame::OpenCommandLineFile(const QString& path) {
  const bool opened = m_fileCommands.OpenPath(path.toStdString());
  // Done whether or not the file could be opened; the result tells the caller which it was.
  m_play.ForgetHistory();
  UpdateCommandUI();
  NoteChange();
  return opened;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  if (m_fileCommands.SaveModified()) {
    // Stored while the window still stands as the user left it, since the geometry and the shown
    // bars are read from the widgets.
    StoreSettings();
    // Saved or let go: nothing is left to recover.
    if (m_recovery) {
      m_recovery->Discard();
    }
    m_play.OnDestroy();
    event->accept();
  } else {
    // A refused or failed save keeps the window open, and settings and recovery stay untouched
    // here.
    event->ignore();
  }
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  // A drag without a file of a known kind is not accepted, so the desktop can show that it cannot
  // be dropped here.
  if (!DroppedFiles(event->mimeData()).isEmpty()) {
    event->acceptProposedAction();
  }
}

void CMainFrame::dropEvent(QDropEvent* event) {
  // Of several dropped files only the first suitable one is opened; with "a.txt" and "b.sgf" that
  // is "b.sgf".
  const QStringList files = DroppedFiles(event->mimeData());
  // A dropped file opens a new game, which waits while the engine thinks.
  if (files.isEmpty() || m_play.IsEngineThinking()) {
    return;
  }
  event->acceptProposedAction();
  // The controller has shown what the file brought; a save on the way changed the commands.
  m_fileCommands.OnDropFile(files.front().toStdString());
  // A drop does not pass through OnCommand either, so the states and the recovery are brought up
  // to date here.
  UpdateCommandUI();
  NoteChange();
}
