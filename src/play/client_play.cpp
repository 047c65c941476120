/*
 * Turns the user's clicks and commands into changes of one document and keeps the undo history,
 * the engine opponent and the listeners in step with it. An edit takes a snapshot, changes the
 * document, hands the snapshot to KeepChange and then calls NotifyChanged; stepping through the
 * record skips the snapshot. In engine play a click places the human's stone, blocks further
 * clicks and starts a turn, whose stone, messages and end come back through the hooks set in
 * StartEngine. OnEngineTurnEnded then opens the board to clicks again, unless the engine was lost.
 */
#include "play/client_play.h"

#include <memory>
#include <utility>

#include "arrangement/arrangement.h"
#include "messages/message_texts.h"
#include "play/command_table.h"
#include "play/file_kind.h"
#include "rules/move_colour.h"
#include "sgf/sgf_board.h"
#include "sgf/sgf_commands.h"
#include "sgf/sgf_reader.h"

namespace {

// The stones on the board but for the one at p: fewer after a placement means a capture.
int32_t StonesBesides(const CClientDoc& doc, Point p) {
  const int32_t n = LineCount(doc.GetBoardSize());
  int32_t stones = 0;
  for (int32_t x = 1; x <= n; ++x) {
    for (int32_t y = 1; y <= n; ++y) {
      if (Point{x, y} != p && doc.GetBoard().At({x, y}) != kEmpty) {
        ++stones;
      }
    }
  }
  return stones;
}

}  // namespace

CClientPlay::CClientPlay(CClientDoc& doc) : m_doc(doc) {}

CClientPlay::~CClientPlay() = default;

// Copies just the PlayFields part of this object; a field declared outside that base is not
// brought back by undo, save the document serial, which is stored beside it.
GameSnapshot CClientPlay::TakeSnapshot() const {
  return GameSnapshot{StateOf(m_doc), static_cast<const PlayFields&>(*this), m_nDocumentSerial};
}

// The list of arranged passes describes the record being replaced, so it goes first. Nothing is
// recorded or announced here: callers call NotifyChanged themselves where the user must see the
// result.
void CClientPlay::GoBackTo(GameSnapshot snapshot) {
  m_arranged.reset();
  Restore(m_doc, std::move(snapshot.document));
  static_cast<PlayFields&>(*this) = std::move(snapshot.play);
  m_nDocumentSerial = snapshot.documentSerial;
}

// Takes the state from before a change that is already made. If document and play fields are the
// same as then, no undo step arises and the arranged passes stay valid; the serial is not
// compared.
void CClientPlay::KeepChange(GameSnapshot before) {
  if (Holds(m_doc, before.document) && static_cast<const PlayFields&>(*this) == before.play) {
    return;
  }
  m_arranged.reset();
  m_history.Record(std::move(before));
}

// Runs the change to its end before comparing, and leaves NotifyChanged to the caller, so that
// listeners are told when the history is already up to date.
template <typename Change>
void CClientPlay::RunAsChange(Change&& change) {
  GameSnapshot before = TakeSnapshot();
  change();
  KeepChange(std::move(before));
}

// The number comes from a counter of its own because GoBackTo sets m_nDocumentSerial back: after
// an undo from serial 5 to 4, adding one to the current serial would give 5 to a second document.
void CClientPlay::StartDocumentSerial() {
  m_nDocumentSerial = ++m_nLastDocumentSerial;
  m_arranged.reset();
}

void CClientPlay::ForgetHistory() {
  m_history.Clear();
}

// The history is emptied, so undo cannot go back behind the restored game. The damage notice comes
// last, when listeners already know of the new board.
void CClientPlay::OnRestoreGame(const RecoveredGame& game) {
  RestoreGame(m_doc, game);
  StartDocumentSerial();
  ForgetHistory();
  NotifyChanged();
  if (const std::optional<UserMessage> notice = DamageNotice(game)) {
    Show(*notice);
  }
}

// Without a handler the message is dropped and the command goes on as usual.
void CClientPlay::Show(MessageKind kind, std::string_view text) {
  if (m_showMessage) {
    m_showMessage(UserMessage{kind, std::string(text)});
  }
}

void CClientPlay::Show(const UserMessage& message) {
  if (m_showMessage) {
    m_showMessage(message);
  }
}

// The outdated count is dropped before the listener runs, so the listener cannot be handed a count
// of another board.
void CClientPlay::NotifyChanged() {
  // A change of the board ends its count; a change of how it is shown keeps it.
  if (m_keptCount && KeptCount() == nullptr) {
    m_keptCount.reset();
  }
  if (m_changed) {
    m_changed();
  }
}

// Places a stone for the human and the engine alike. The point itself is left out of both counts
// because the new stone would hide a capture: with 40 stones, taking one leaves 40 in all, but
// only 39 besides p, and 39 < 40 means a capture. An armed conversion is spent on this one stone.
void CClientPlay::PlaceStone(Point p) {
  const int32_t othersBefore = StonesBesides(m_doc, p);
  m_doc.PlaceStone(p, m_bFlowerConvert);
  m_bFlowerConvert = false;
  if (m_viewOptions.sound && m_stoneSound) {
    m_stoneSound(StonesBesides(m_doc, p) < othersBefore ? StoneSound::Captured
                                                        : StoneSound::Placed);
  }
}

// Puts the same question to the document as a click does, without placing a stone or showing a
// message.
std::string_view CClientPlay::RefusalFor(Point p) {
  return RefusalText(m_doc.Judge(p, m_bFlowerConvert));
}

void CClientPlay::OnLButtonDown(Point p) {
  if (!TakesClicks()) {
    return;
  }
  // A click off the board does nothing, not even keep a state.
  if (!IsPlayable(p, m_doc.GetBoardSize())) {
    return;
  }
  // Taken before the tests, which leave the remembered single liberty behind them.
  GameSnapshot before = TakeSnapshot();
  const MoveVerdict verdict = m_doc.Judge(p, m_bFlowerConvert);
  if (verdict != MoveVerdict::Allowed) {
    Show(MessageKind::RuleNotice, RefusalText(verdict));
    return;
  }
  // The engine is not asked for a move that the record has no room for.
  const bool engineRefused = m_nPlayMode == 2 && m_doc.RoomForMoves() < 2;
  // An engine turn needs room for two moves, the stone and its answer. With room for one, the
  // stone is still placed, clicks stay open and the user is told at the end that the record is
  // full.
  const bool engineTurn = m_nPlayMode == 2 && !engineRefused;
  m_bClickEnabled = !engineTurn;
  PlaceStone(p);
  // When an engine turn follows, this step is left out; OnEngineTurnEnded makes it up if the
  // engine is lost.
  if (!engineTurn) {
    m_doc.NoteConversionChance(p);
  }
  KeepChange(std::move(before));
  NotifyChanged();
  // The human's stone stands and can be undone before the engine is asked.
  if (engineTurn) {
    PlayEngineTurn(p);
  }
  if (engineRefused) {
    Show(MessageKind::RuleNotice, texts::kRecordFull);
  }
}

void CClientPlay::OnRButtonDown(Point p) {
  if (IsEngineThinking()) {
    return;
  }
  // The board is read only after the point has passed the playable test. With neither delete mode
  // on, nothing changes and KeepChange records no step.
  if (IsPlayable(p, m_doc.GetBoardSize()) && m_doc.GetBoard().At(p) != kEmpty) {
    RunAsChange([&] {
      if (m_nDeleteChainOnRightClick == 1) {
        m_doc.DeleteChainAt(p);
      } else if (m_nDeleteStoneOnRightClick == 1) {
        m_doc.DeleteStoneAt(p);
      }
    });
  }
  NotifyChanged();
}

// Shows the refusal itself, so ask only when the moves are really about to be recorded. The number
// must not be negative, as the cast would make it huge.
bool CClientPlay::HasRoomFor(int32_t moves) {
  if (m_doc.RoomForMoves() >= static_cast<std::size_t>(moves)) {
    return true;
  }
  Show(MessageKind::RuleNotice, texts::kRecordFull);
  return false;
}

// The pass is recorded and tested for a count before the engine is asked: if it is the second pass
// in a row, the count ends the exchange and no answer is sought.
void CClientPlay::OnPass() {
  if (!HasRoomFor(1)) {
    return;
  }
  const bool answered = m_bEngineIsPlayer && m_nPlayMode == 2 && m_engine && m_bClickEnabled;
  RunAsChange([&] { m_doc.RecordPass(PassPoint(m_doc.GetBoardSize())); });
  NotifyChanged();
  CountAfterTwoPasses();
  if (answered && !m_keptCount) {
    PlayEngineTurnAlone();
  }
}

// Looks at the two moves before the counter, not at the end of the record: at counter 120 these
// are entries 119 and 118. A pass is an entry whose point is not playable. The bounds stand before
// the isPass calls in the condition, since those index the entries.
void CClientPlay::CountAfterTwoPasses() {
  const std::span<const MoveEntry> entries = m_doc.GetMoves().Entries();
  const auto moves = static_cast<std::size_t>(m_doc.GetMoveCount());
  const auto isPass = [&](std::size_t i) {
    return !IsPlayable({entries[i].x, entries[i].y}, m_doc.GetBoardSize());
  };
  if (m_bEngineIsPlayer && m_nPlayMode == 2 && moves >= 2 && moves <= entries.size() &&
      isPass(moves - 1) && isPass(moves - 2)) {
    OnCount();
  }
}

// Fills up with passes until the move number ends in 8: at counter 23, r is 3 and five passes are
// recorded, moves 24 to 28. Room is checked for all of them beforehand, so none are recorded if
// they do not all fit, and one undo takes back the lot.
void CClientPlay::OnPassToEight() {
  const int32_t r = LastDigit(m_doc.GetMoveCount());
  if (r != 8 && r != 9) {
    if (!HasRoomFor(8 - r)) {
      return;
    }
    RunAsChange([&] {
      for (int32_t i = 0; i < 8 - r; ++i) {
        m_doc.RecordPass(TailPassPoint(m_doc.GetBoardSize()));
      }
    });
  }
  NotifyChanged();
}

// The digit is that of the coming move, so counter 28 asks about 9. The sum is made in 64 bits
// because adding one to the largest 32-bit counter would overflow.
bool CClientPlay::ComingFlowerConvertible() const {
  return IsFlowerDigit(LastDigit(static_cast<int64_t>(m_doc.GetMoveCount()) + 1)) &&
         m_doc.GetFlowerConvertible() != 0;
}

// At a move number with the wrong digit the command does nothing and says nothing; with the right
// digit but no chance to convert, it explains the refusal. Success merely arms the flag, which the
// next PlaceStone uses up.
void CClientPlay::OnFlowerConversion() {
  if (!IsFlowerDigit(LastDigit(static_cast<int64_t>(m_doc.GetMoveCount()) + 1))) {
    return;
  }
  if (!ComingFlowerConvertible()) {
    Show(MessageKind::RuleNotice, texts::kConversionRefused);
    return;
  }
  RunAsChange([&] { m_bFlowerConvert = true; });
  Show(MessageKind::RuleNotice, texts::kConversionArmed);
}

void CClientPlay::OnToggleCaptureMode() {
  RunAsChange([&] { m_doc.ToggleCaptureMode(); });
  NotifyChanged();
}

// The two delete modes exclude each other, so each of these commands must set both flags;
// OnRButtonDown would otherwise let the chain mode win.
void CClientPlay::OnDeleteChainMode() {
  m_nDeleteChainOnRightClick = 1;
  m_nDeleteStoneOnRightClick = 0;
}

void CClientPlay::OnDeleteStoneMode() {
  m_nDeleteChainOnRightClick = 0;
  m_nDeleteStoneOnRightClick = 1;
}

// Like the other step commands, this takes no snapshot: moving through the record adds no undo
// step.
void CClientPlay::OnStepBack() {
  m_doc.StepBack();
  NotifyChanged();
}

void CClientPlay::OnStepBackTen() {
  m_doc.StepBackTen();
  // The command is ten steps, and tells of each.
  for (int i = 0; i < 10; ++i) {
    NotifyChanged();
  }
}

void CClientPlay::OnStepForward() {
  m_doc.StepForward();
  NotifyChanged();
}

// Here listeners are told at each position on the way, whereas OnStepBackTen has reached its goal
// before its first notice. At the end of the record the notices still number ten.
void CClientPlay::OnStepForwardTen() {
  for (int i = 0; i < 10; ++i) {
    OnStepForward();
  }
}

void CClientPlay::OnRewindToStart() {
  m_doc.RewindToStart();
  NotifyChanged();
}

void CClientPlay::OnRunToEnd() {
  m_doc.RunToEnd();
  NotifyChanged();
}

// At most one of the three flags may be 1, which the four commands below ensure; MoveNumbersToShow
// takes the first one set.
void CClientPlay::SetNumberMode(int32_t last, int32_t lastTen, int32_t all) {
  m_nShowLastNumber = last;
  m_nShowLastTenNumbers = lastTen;
  m_nShowAllNumbers = all;
  NotifyChanged();
}

void CClientPlay::OnNumbersNone() {
  SetNumberMode(0, 0, 0);
}
void CClientPlay::OnNumbersLast() {
  SetNumberMode(1, 0, 0);
}
void CClientPlay::OnNumbersLastTen() {
  SetNumberMode(0, 1, 0);
}
void CClientPlay::OnNumbersAll() {
  SetNumberMode(0, 0, 1);
}

void CClientPlay::OnToggleCentredNumbers() {
  m_viewOptions.centredNumbers = !m_viewOptions.centredNumbers;
  NotifyChanged();
}

void CClientPlay::OnToggleUsualCoordinates() {
  m_viewOptions.usualCoordinates = !m_viewOptions.usualCoordinates;
  NotifyChanged();
}

void CClientPlay::OnToggleSound() {
  m_viewOptions.sound = !m_viewOptions.sound;
  NotifyChanged();
}

// With no question installed the answer is yes. On false the caller must return before it touches
// the game.
bool CClientPlay::MayPutGameAside() {
  return !m_askSaveModified || m_askSaveModified();
}

// The new game is recorded as a change, so undo brings back the old one. The engine is asked for a
// first move last, when the empty game is in place and announced.
bool CClientPlay::OnBoardSize(BoardSize size) {
  if (!MayPutGameAside()) {
    return false;
  }
  RunAsChange([&] { NewDocumentOn(size); });
  NotifyChanged();
  LetThePlayerMoveFirst();
  return true;
}

bool CClientPlay::OnFileNew() {
  if (!MayPutGameAside()) {
    return false;
  }
  RunAsChange([&] {
    m_doc.OnNewDocument();
    StartDocumentSerial();
  });
  NotifyChanged();
  LetThePlayerMoveFirst();
  return true;
}

// Records no undo step itself; callers take their snapshot first, and that snapshot also holds the
// old serial.
void CClientPlay::NewDocumentOn(BoardSize size) {
  m_doc.SetBoardSize(size);
  m_doc.OnNewDocument();
  StartDocumentSerial();
}

// Does not ask about unsaved changes; that has to be done before the call. Files recognised as SGF
// take the import path as a new document.
bool CClientPlay::OnFileOpen(const std::string& path) {
  if (OpensAsSgf(path)) {
    return ImportSgfFromFile(path, true);
  }
  GameSnapshot before = TakeSnapshot();
  const std::optional<UserMessage> message = m_doc.OnOpenDocument(path);
  // A file that was not found changes nothing; any other leaves another document.
  if (!Holds(m_doc, before.document)) {
    StartDocumentSerial();
  }
  KeepChange(std::move(before));
  if (message) {
    Show(*message);
  }
  NotifyChanged();
  // A FileNotice still counts as opened, because the file was read, if not in full.
  return !message || message->kind != MessageKind::FileError;
}

bool CClientPlay::OnFileSaveAs(const std::string& path, bool mayReplace) {
  if (const auto message = SaveDocument(path, mayReplace)) {
    Show(*message);
    return false;
  }
  return true;
}

// Returns the failure instead of showing it, which OnFileSaveAs does for its callers. On success
// the history learns under which path and digest the document with this serial was saved, along
// with the entries written; on failure neither history nor listeners hear anything.
std::optional<UserMessage> CClientPlay::SaveDocument(const std::string& path, bool mayReplace) {
  std::optional<UserMessage> message = m_doc.OnSaveDocument(path, mayReplace);
  if (!message) {
    m_history.Saved(m_nDocumentSerial, m_doc.GetPathName(), m_doc.GetTitle(), m_doc.GetFileDigest(),
                    m_doc.GetMoves().Entries());
    // The line under the board names the file, now without the mark of unsaved changes.
    NotifyChanged();
  }
  return message;
}

bool CClientPlay::OnImportSgf(const std::string& path) {
  return ImportSgfFromFile(path, false);
}

bool CClientPlay::ImportSgfFromFile(const std::string& path, bool newDocument) {
  std::optional<UserMessage> message;
  const std::optional<std::vector<uint8_t>> bytes = ReadSgfFile(path, message);
  // ReadSgfFile has to set the message whenever it returns no bytes, since the message is
  // dereferenced here without a test.
  if (!bytes) {
    Show(*message);
    return false;
  }
  return ImportSgf(*bytes, texts::kBadFileFormat, newDocument);
}

// Follows the same path as a file import, with its own text for unreadable input. The result can
// be ignored because a failure has already been shown.
void CClientPlay::OnEditPaste(std::span<const uint8_t> text) {
  ImportSgf(text, texts::kNoSgfToPaste, false);
}

// Reads the game and its board size before asking or changing anything, so unreadable input or a
// refused board leaves the current game as it was. A game for the same board goes into the current
// document, unless newDocument is set; another board size starts a new one.
bool CClientPlay::ImportSgf(std::span<const uint8_t> bytes, std::string_view unreadable,
                            bool newDocument) {
  const std::optional<SgfGame> game = ReadSgf(bytes);
  if (!game) {
    Show(MessageKind::FileError, unreadable);
    return false;
  }
  const std::optional<BoardSize> size = BoardOfSgf(*game);
  if (!size) {
    Show(MessageKind::FileError, texts::kSgfBoardRefused);
    return false;
  }
  // Open has asked its question already; an import asks only when it puts the game aside.
  const bool otherBoard = *size != m_doc.GetBoardSize();
  if (!newDocument && otherBoard && !MayPutGameAside()) {
    return false;
  }
  // Taken before NewDocumentOn, so that it holds the old game, board size and serial for both the
  // failure path and undo.
  GameSnapshot before = TakeSnapshot();
  if (newDocument || otherBoard) {
    NewDocumentOn(*size);
  }
  SgfImportResult imported = ImportSgfBytes(m_doc, bytes);
  if (imported.message) {
    // The import may fail after the new document has replaced the old, so the whole state goes
    // back. This bypasses the history: a failed import leaves no undo step.
    GoBackTo(std::move(before));
    Show(*imported.message);
    return false;
  }
  // The same information again stays shared with the states before the import.
  m_doc.ShareNotesWith(before.document);
  // Moves the snapshot away, so the sharing of notes has to come before it.
  KeepChange(std::move(before));
  NotifyChanged();
  for (const UserMessage& notice : imported.notices) {
    Show(notice);
  }
  return true;
}

// Unlike SaveDocument, an export tells neither the history nor the listeners, so it does not count
// as saving the document.
bool CClientPlay::OnExportSgf(const std::string& path, bool mayReplace) {
  if (const auto message = ExportSgfFile(m_doc, path, mayReplace)) {
    Show(*message);
    return false;
  }
  return true;
}

// The board shows the rewritten record at the counter, as a step would.
void CClientPlay::OnArrangeGoRecord() {
  std::vector<ArrangedPass> made;
  RunAsChange([&] {
    const ArrangeResult result = ArrangeGoRecord(m_doc);
    made.assign(result.made.begin(), result.made.end());
    m_doc.ReplayToMoveCount();
  });
  // Set after RunAsChange, because KeepChange clears the list when the record has changed. An
  // arrangement that made no passes leaves an empty list, which differs from having none.
  m_arranged = std::move(made);
  NotifyChanged();
}

void CClientPlay::OnEditGameInfo(GameInfo info) {
  RunAsChange([&] { m_doc.SetGameInfo(std::move(info)); });
  NotifyChanged();
}

void CClientPlay::OnEditComment(std::string text) {
  RunAsChange([&] { m_doc.SetComment(m_doc.GetMoveCount(), std::move(text)); });
  NotifyChanged();
}

// Entry indices count from 0 and moves from 1. The list must be in ascending order for the first
// match to be the nearest: indices 11, 29 and 47 are moves 12, 30 and 48, so at counter 30 this
// gives 48, and ArrangedPassBefore, searching from the back, gives 12.
std::optional<int32_t> CClientPlay::ArrangedPassAfter() const {
  if (m_arranged) {
    for (const ArrangedPass& pass : *m_arranged) {
      const auto move = static_cast<int32_t>(pass.index + 1);
      if (move > m_doc.GetMoveCount()) {
        return move;
      }
    }
  }
  return std::nullopt;
}

std::optional<int32_t> CClientPlay::ArrangedPassBefore() const {
  if (m_arranged) {
    for (auto pass = m_arranged->rbegin(); pass != m_arranged->rend(); ++pass) {
      const auto move = static_cast<int32_t>(pass->index + 1);
      if (move < m_doc.GetMoveCount()) {
        return move;
      }
    }
  }
  return std::nullopt;
}

void CClientPlay::OnNextArrangedPass() {
  if (const std::optional<int32_t> move = ArrangedPassAfter()) {
    // CanStepForward ends the loop if the record stops short of the target. Listeners are told
    // once, at the goal, not at each step.
    while (m_doc.GetMoveCount() < *move && m_doc.CanStepForward()) {
      m_doc.StepForward();
    }
    NotifyChanged();
  }
}

void CClientPlay::OnPreviousArrangedPass() {
  if (const std::optional<int32_t> move = ArrangedPassBefore()) {
    // The target is at least move 1, so there is a move to take back each time round.
    while (m_doc.GetMoveCount() > *move) {
      m_doc.StepBack();
    }
    NotifyChanged();
  }
}

// The present state is handed over in exchange for the earlier one, so that redo can return to it.
void CClientPlay::OnEditUndo() {
  if (m_history.CanUndo()) {
    GoBackTo(m_history.Undo(TakeSnapshot()));
    NotifyChanged();
  }
}

void CClientPlay::OnEditRedo() {
  if (m_history.CanRedo()) {
    GoBackTo(m_history.Redo(TakeSnapshot()));
    NotifyChanged();
  }
}

std::string CClientPlay::CopyText() const {
  return ExportSgfText(m_doc);
}

// Odd toggles enter engine play, even ones leave it. The link counts as good until StartEngine
// fails and clears the flag; the play mode stays 2 even then.
void CClientPlay::OnTogglePlayMode() {
  ++m_nPlayModeToggles;
  if (m_nPlayModeToggles % 2 == 1) {
    m_nPlayMode = 2;
    m_bEngineLinkOk = true;
    m_bClickEnabled = true;
    StartEngine();
    LetThePlayerMoveFirst();
  } else {
    // Read before the flag is set again below, as it tells whether there is an engine to stop.
    const bool linked = m_bEngineLinkOk;
    m_nPlayMode = 0;
    m_bEngineLinkOk = true;
    m_bClickEnabled = true;
    if (linked) {
      StopEngine();
    }
  }
}

// Clears the link flag before stopping, so a second call does nothing.
void CClientPlay::OnDestroy() {
  if (m_bEngineLinkOk && m_nPlayMode == 2) {
    m_bEngineLinkOk = false;
    StopEngine();
  }
}

void CClientPlay::StartEngine() {
  std::unique_ptr<GtpChannel> channel = m_startEngine ? m_startEngine() : nullptr;
  if (!channel) {
    m_bEngineLinkOk = false;
    Show(MessageKind::ViewNotice, texts::kEngineStartFailed);
    return;
  }
  // The hooks hold a pointer to this object, so the opponent must not outlive it. The pass text is
  // chosen here once; a later change of m_bEngineIsPlayer does not reach an opponent already
  // running.
  m_engine = std::make_unique<CEngineOpponent>(
      m_doc, std::move(channel), m_fallbackRandom,
      CEngineOpponent::Hooks{
          .placeStone =
              [this](Point p) {
                // No snapshot is taken for the engine's stone: it belongs to the change already
                // kept for the human's move, and one undo takes back both.
                PlaceStone(p);
                NotifyChanged();
              },
          .showMessage = [this](const UserMessage& message) { Show(message.kind, message.text); },
          .turnEnded = [this](EngineTurnEnd end) { OnEngineTurnEnded(end); },
          .unaskedReply =
              [this](const std::string& reply) {
                if (m_engineUnaskedReply) {
                  m_engineUnaskedReply(reply);
                }
              },
          .passText = m_bEngineIsPlayer ? texts::kPlayerPassed : texts::kEnginePassed,
      });
}

// A turn still running is dropped: the human's stone stays, without an answer.
void CClientPlay::StopEngine() {
  // Asked before the reset, since without an engine the answer is no and the listener would go on
  // showing a turn in progress.
  const bool thinking = IsEngineThinking();
  m_engine.reset();
  if (thinking) {
    ShowEngineThinking(false);
  }
}

// The move and its number are stored before PlayTurn, because the turn can end inside that call
// and OnEngineTurnEnded reads them.
void CClientPlay::PlayEngineTurn(Point human) {
  m_humanMove = human;
  m_nHumanMoveNumber = m_doc.GetMoveCount();
  m_engine->PlayTurn(human);
  // The turn has ended already when the engine could not even be told of the stone.
  if (IsEngineThinking()) {
    ShowEngineThinking(true);
  }
}

// An engine that moves first makes the odd-numbered moves, so it is to play when the counter is
// even: at 0 or 14, but not at 15.
void CClientPlay::LetThePlayerMoveFirst() {
  if (m_nPlayMode == 2 && m_engine && m_bEngineIsPlayer && m_bEngineMovesFirst && m_bClickEnabled &&
      !IsEngineThinking() && m_doc.GetMoveCount() % 2 == 0) {
    PlayEngineTurnAlone();
  }
}

// Starts a turn with no human stone to answer; the pass point stands in for it in m_humanMove.
// Callers must have checked that m_engine exists.
void CClientPlay::PlayEngineTurnAlone() {
  m_bClickEnabled = false;
  m_humanMove = PassPoint(m_doc.GetBoardSize());
  m_nHumanMoveNumber = m_doc.GetMoveCount();
  m_engine->PlayTurn();
  if (IsEngineThinking()) {
    ShowEngineThinking(true);
  }
}

void CClientPlay::OnEngineTurnEnded(EngineTurnEnd end) {
  // HasRoomFor is tested last because it shows a message, which is wanted only when there is a
  // pass to record.
  if (end == EngineTurnEnd::Passed && m_bEngineIsPlayer && HasRoomFor(1)) {
    // Kept with the human's move before it, so that undo takes back both.
    m_doc.RecordPass(PassPoint(m_doc.GetBoardSize()));
    NotifyChanged();
  }
  if (end == EngineTurnEnd::Lost) {
    // As when the engine's move cannot be read: the human's stone, if still the last, gets
    // the follow-up of a placement, and clicks stay blocked until the mode is switched.
    if (m_doc.GetMoveCount() == m_nHumanMoveNumber) {
      m_doc.NoteConversionChance(m_humanMove);
    }
  } else {
    m_bClickEnabled = true;
  }
  ShowEngineThinking(false);
  // Comes after the thinking display is off and the pass is recorded, so the count sees both
  // passes.
  if (end == EngineTurnEnd::Passed) {
    CountAfterTwoPasses();
  }
}

void CClientPlay::ShowEngineThinking(bool thinking) {
  if (m_engineThinking) {
    m_engineThinking(thinking);
  }
}

bool CClientPlay::IsEngineThinking() const {
  return m_engine && m_engine->IsTurnRunning();
}

// An unknown id is not blocked, nor is a command that leaves the game alone; those go on working
// during a turn.
bool CClientPlay::IsBlockedByEngineTurn(int id) const {
  const CommandInfo* command = FindCommand(id);
  return IsEngineThinking() && command != nullptr && command->changesGame;
}

void CClientPlay::FinishEngineTurn() {
  if (m_engine) {
    m_engine->FinishTurn();
  }
}

// Keeps the board and its size beside the result, so that KeptCount can tell whether it still
// applies. The komi is the one in force now; a later change does not alter the kept count.
void CClientPlay::OnCount() {
  m_keptCount = KeptCountOf{CountBoard(m_doc.GetBoard(), m_doc.GetBoardSize(), m_dKomi),
                            m_doc.GetBoard(), m_doc.GetBoardSize()};
  NotifyChanged();
}

// The pointer leads into m_keptCount and must not be held across another count or a NotifyChanged,
// which may replace or drop it.
const GameCount* CClientPlay::KeptCount() const {
  if (!m_keptCount || m_keptCount->size != m_doc.GetBoardSize() ||
      m_keptCount->board.cells != m_doc.GetBoard().cells) {
    return nullptr;
  }
  return &m_keptCount->count;
}

bool CClientPlay::OnCommand(int id) {
  return RunCommand(CommandTarget{*this}, id);
}

bool CClientPlay::IsCommandEnabled(int id) const {
  // The leading :: is needed because the member of the same name hides the free function.
  return ::IsCommandEnabled(*this, nullptr, id);
}

bool CClientPlay::IsCommandChecked(int id) const {
  return ::IsCommandChecked(*this, nullptr, id);
}

// Empty at the start of the game. Otherwise move 12 gives the colour text, "12.", the column label
// and then the row label, which is left out when it is 0.
std::string StatusText(const CClientDoc& doc) {
  if (doc.GetMoveCount() <= 0) {
    return {};
  }
  std::string text =
      doc.GetColourText() + std::to_string(doc.GetMoveCount()) + "." + doc.GetColLabel();
  if (doc.GetRowLabel() != 0) {
    text += doc.GetRowLabel();
  }
  return text;
}
