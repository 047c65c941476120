#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "arrangement/arrangement.h"
#include "document/client_doc.h"
#include "document/recovery_file.h"
#include "engine/engine_opponent.h"
#include "engine/gtp_channel.h"
#include "messages/user_message.h"
#include "play/command_ids.h"
#include "play/play_fields.h"
#include "play/undo_history.h"
#include "play/view_options.h"
#include "player/count.h"

// What a click or a command does to the game, without pixels: the board view's game fields
// and its command handlers. The window owns one and turns pixels into points for it; kavo-tool
// drives one directly.
class CClientPlay : private PlayFields {
 public:
  explicit CClientPlay(CClientDoc& doc);
  ~CClientPlay();
  CClientPlay(const CClientPlay&) = delete;
  CClientPlay& operator=(const CClientPlay&) = delete;

  // Shows a message; the window puts up a box, kavo-tool and tests collect the texts.
  std::function<void(const UserMessage&)> m_showMessage;
  // The game or the way it is shown has changed: the window repaints the whole board now,
  // updates its commands and notes the change for recovery. Every handler that changes either
  // ends with it, after the change has entered the undo history.
  std::function<void()> m_changed;
  // Starts the engine for play against it; nothing when it cannot be started. The window and
  // kavo-tool start a GTP program; without this the engine never starts.
  std::function<std::unique_ptr<GtpChannel>()> m_startEngine;
  // Tells the window that an engine turn began (true) or ended (false).
  std::function<void(bool thinking)> m_engineThinking;
  // Hears of a reply of the engine that answered no command and was dropped. May be empty.
  std::function<void(const std::string& reply)> m_engineUnaskedReply;
  // Asked before New, a board size, or an import or a paste of a game of another board puts a
  // modified game aside; false keeps the game and ends the command. The window asks its save
  // question; without it the command goes on, as kavo-tool answers "no".
  std::function<bool()> m_askSaveModified;
  // A stone was placed by a click or by the engine, while the sound is on: the faces play it.
  // Stepping through the record, undo and redo place none.
  std::function<void(StoneSound sound)> m_stoneSound;

  int32_t m_nDeleteChainOnRightClick = 0;
  int32_t m_nDeleteStoneOnRightClick = 0;
  int32_t m_nShowLastNumber = 0;
  int32_t m_nShowLastTenNumbers = 0;
  int32_t m_nShowAllNumbers = 0;
  int32_t m_nPlayMode = 0;  // 0 human versus human, 2 human versus engine
  ViewOptions m_viewOptions;
  int32_t m_nPlayModeToggles = 0;
  bool m_bClickEnabled = true;
  // Clicks count only while the engine link is up (always, outside engine play).
  bool m_bEngineLinkOk = true;
  // The coming 9th or 10th stone becomes black or white instead of flower.
  using PlayFields::m_bFlowerConvert;

  // The komi of the count.
  double m_dKomi = kDefaultKomi;
  // The engine is Kavo's player, which knows the whole sequence: its pass is recorded as a
  // pass, the human's pass is answered by its move, and two passes in a row end the game with
  // the count. A GTP engine's turn stays as it is.
  bool m_bEngineIsPlayer = false;
  // The human takes white: Kavo's player makes the first move when engine mode begins.
  bool m_bEngineMovesFirst = false;

  // Makes the program's own choices in place of illegal engine moves repeatable.
  void SeedFallback(uint32_t seed) { m_fallbackRandom.seed(seed); }

  CClientDoc& Doc() { return m_doc; }
  const CClientDoc& Doc() const { return m_doc; }

  // A left click on the board point p (already turned from pixels; a point off the board is
  // ignored). Runs the gate, the forbidden-move tests in their order and the placement; in
  // engine mode it places the human's stone and starts the engine's turn.
  void OnLButtonDown(Point p);
  // A right click on the board point p: deletes the chain or the stone by the right-click mode.
  void OnRButtonDown(Point p);

  // Runs a command of the table that needs neither a dialog nor a frame (RunCommand). False
  // when the id is not one of them.
  bool OnCommand(int id);
  // The table's enabling and check marks, without a frame (IsCommandEnabled and
  // IsCommandChecked of command_table.h).
  bool IsCommandEnabled(int id) const;
  bool IsCommandChecked(int id) const;

  void OnPass();
  void OnPassToEight();
  void OnFlowerConversion();
  void OnToggleCaptureMode();
  void OnDeleteChainMode();
  void OnDeleteStoneMode();
  void OnStepBack();
  void OnStepBackTen();
  void OnStepForward();
  void OnStepForwardTen();
  void OnRewindToStart();
  void OnRunToEnd();
  void OnNumbersNone();
  void OnNumbersLast();
  void OnNumbersLastTen();
  void OnNumbersAll();
  void OnToggleCentredNumbers();
  void OnToggleUsualCoordinates();
  void OnToggleSound();
  // Kavo's count of the board as it stands, kept until the board changes; the game is not
  // changed and no undo step kept.
  void OnCount();
  // The count of the board as it stands, when one was made since its last change.
  const GameCount* KeptCount() const;
  // New on the board, or on the same board. False when the game was kept.
  bool OnBoardSize(BoardSize size);
  bool OnFileNew();
  // Open with a chosen path: a record file, or an SGF file imported into a new document on the
  // game's own board. False when nothing was opened; every message has been shown.
  bool OnFileOpen(const std::string& path);
  // Save As with a chosen path; a failure is shown as a message. A file that exists is replaced
  // only with mayReplace (the window's file dialog has asked); otherwise the save fails and the
  // file stays as it was. False when nothing was saved.
  bool OnFileSaveAs(const std::string& path, bool mayReplace = true);
  // Saves the record to the path; the failure's message, not shown.
  std::optional<UserMessage> SaveDocument(const std::string& path, bool mayReplace = true);
  // The SGF commands of the document, with a chosen path. An import on the board of the game
  // adds its moves to the record; a game of another board (its SZ; 19 when it gives none) goes
  // into a new document of that board; a board the program does not have is refused. Export
  // replaces a file that exists only with mayReplace. False when nothing was imported or
  // written.
  bool OnImportSgf(const std::string& path);
  bool OnExportSgf(const std::string& path, bool mayReplace = true);
  void OnArrangeGoRecord();
  // The game information as the user edited it, and the comment on the position shown; each
  // one step of the undo history.
  void OnEditGameInfo(GameInfo info);
  void OnEditComment(std::string text);
  // Undo and redo of the changes to the game; stepping through the record is none.
  void OnEditUndo();
  void OnEditRedo();
  bool CanUndo() const { return m_history.CanUndo(); }
  bool CanRedo() const { return m_history.CanRedo(); }
  // The game as the SGF export writes it, for the clipboard.
  std::string CopyText() const;
  // Imports the SGF game in the text (from the clipboard) as the SGF import does.
  void OnEditPaste(std::span<const uint8_t> text);
  // The game that the window left behind when it did not close, back as a document of its own
  // where undo stops; a game from a damaged file says how many moves it holds.
  void OnRestoreGame(const RecoveredGame& game);
  // Forgets every change, so that the game as it stands cannot be undone (after start-up).
  void ForgetHistory();
  // Human-versus-human play or play against the engine, by turns.
  void OnTogglePlayMode();
  // The window goes: a running engine is quit.
  void OnDestroy();

  // True from the human's stone in engine mode until the engine's turn has ended.
  bool IsEngineThinking() const;
  // True while the engine thinks for a command that would change the game: it does nothing
  // until the turn ends.
  bool IsBlockedByEngineTurn(int id) const;
  // Blocks until a running engine turn has ended, for callers without an event loop
  // (kavo-tool). Returns at once when no turn runs.
  void FinishEngineTurn();

  // What a click at p would be told: the refusal text of the document's verdict on the next
  // move there, or empty when it is allowed.
  std::string_view RefusalFor(Point p);
  // Whether a left click now is judged at all: not during the engine's turn or without its
  // link.
  bool TakesClicks() const { return m_bClickEnabled && m_bEngineLinkOk; }
  // The coming move is a 9th or 10th whose flower stone the conversion command would turn
  // black or white.
  bool ComingFlowerConvertible() const;
  // The entries the last mechanical arrangement turned into passes; none before one, and
  // forgotten by the next change of the game, an undo or another document.
  const std::optional<std::vector<ArrangedPass>>& LastArrangement() const { return m_arranged; }
  // The move numbers of the last arrangement's passes after and before the position shown.
  std::optional<int32_t> ArrangedPassAfter() const;
  std::optional<int32_t> ArrangedPassBefore() const;
  // Steps to the position just after that pass.
  void OnNextArrangedPass();
  void OnPreviousArrangedPass();

 private:
  void Show(MessageKind kind, std::string_view text);
  void Show(const UserMessage& message);
  void NotifyChanged();
  // The next stone of the colour sequence, converted when the conversion is armed.
  void PlaceStone(Point p);
  // Whether the record has room for that many more moves; tells the user when not.
  bool HasRoomFor(int32_t moves);
  // Whether a modified game may be put aside for a new one.
  bool MayPutGameAside();
  void SetNumberMode(int32_t last, int32_t lastTen, int32_t all);
  void StartEngine();
  void StopEngine();
  // The human's stone at human is on the board: the engine's turn begins.
  void PlayEngineTurn(Point human);
  void OnEngineTurnEnded(EngineTurnEnd end);
  // The engine's turn without a stone of the human's before it.
  void PlayEngineTurnAlone();
  // When the human took white, Kavo's player opens a game in engine mode: when the mode begins
  // and after New or a board size.
  void LetThePlayerMoveFirst();
  // After two passes in a row the game is over: it is counted.
  void CountAfterTwoPasses();
  void ShowEngineThinking(bool thinking);
  // Runs a change of the game as one step of the undo history; nothing is kept when it left
  // the game as it was.
  template <typename Change>
  void RunAsChange(Change&& change);
  GameSnapshot TakeSnapshot() const;
  void GoBackTo(GameSnapshot snapshot);
  // Keeps the state before a change that has been made, unless the change left it as it was.
  void KeepChange(GameSnapshot before);
  // The document that follows New, Open and the like is another one for the history.
  void StartDocumentSerial();
  // New on the given board, for an import of a game of that board.
  void NewDocumentOn(BoardSize size);
  // Imports the SGF game in the bytes; `unreadable` is the message for bytes that hold none.
  // With newDocument the game always goes into a new document. False when nothing was imported.
  bool ImportSgf(std::span<const uint8_t> bytes, std::string_view unreadable, bool newDocument);
  bool ImportSgfFromFile(const std::string& path, bool newDocument);

  CClientDoc& m_doc;
  std::mt19937 m_fallbackRandom{std::random_device{}()};
  std::unique_ptr<CEngineOpponent> m_engine;
  // The human's stone of the running engine turn and its move number.
  Point m_humanMove;
  int32_t m_nHumanMoveNumber = 0;
  CUndoHistory m_history;
  // The last count and the board and its size that it counted.
  struct KeptCountOf {
    GameCount count;
    BoardGrid board;
    BoardSize size;
  };
  std::optional<KeptCountOf> m_keptCount;
  uint64_t m_nDocumentSerial = 1;
  uint64_t m_nLastDocumentSerial = 1;
  std::optional<std::vector<ArrangedPass>> m_arranged;
};

// The status line under the board: colour word, then "%d.%s%c"; empty while no move is on the
// board.
std::string StatusText(const CClientDoc& doc);
