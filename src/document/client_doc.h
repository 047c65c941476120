#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/document_fields.h"
#include "document/move_label.h"
#include "document/move_record.h"
#include "document/replay_caches.h"
#include "messages/move_verdict.h"
#include "messages/user_message.h"
#include "rules/board_grid.h"
#include "rules/move_colour.h"
#include "rules/position.h"

struct DocumentState;

// An empty point where the next move is refused, and the refusal.
struct RefusedPoint {
  Point point;
  MoveVerdict verdict = MoveVerdict::Allowed;
};

// What the mechanical arrangement leaves in the document: the entries it turned into passes,
// the conversion flags of its last moves and the remembered single liberty.
struct ArrangedRecord {
  // Indices of the entries that become the board's pass point.
  std::span<const std::size_t> passes;
  int32_t arrangeConvert = 0;
  int32_t arrangeAtari8 = 0;
  int32_t arrangeAtari9 = 0;
  Point liberty;
};

// The one document: the board, the move counter, the record, the chain list, the flags the
// three-colour rules leave for later moves, and the status texts of the last move. The board,
// the chain list and the remembered single liberty come from Position, the undoable fields
// beside them and the record from DocumentFields. Its state is its own: other code reads it and
// changes it only through the operations below, which keep it Consistent().
class CClientDoc : private Position, private DocumentFields {
 public:
  CClientDoc();

  // The board, its chains and the liberty that the last liberty count of exactly 1 left.
  const BoardGrid& GetBoard() const { return m_board; }
  const ChainList& GetChainList() const { return m_chainList; }
  Point GetLiberty() const { return {m_nLibertyX, m_nLibertyY}; }
  // Moves on the board, which is also the position in the record.
  int32_t GetMoveCount() const { return m_nMoveCount; }
  const MoveRecord& GetMoves() const { return m_moves; }
  // The board-size selection. It survives New, Open and every reset; only the board-size
  // commands change it.
  BoardSize GetBoardSize() const { return m_boardSize; }
  // Even: automatic capture; odd: manual capture.
  int32_t GetCaptureMode() const { return m_nCaptureMode; }
  // 1 when the last 8th or 9th move placed by a click put an opponent chain in atari.
  int32_t GetFlowerConvertible() const { return m_nFlowerConvertible; }
  // The conversion's chance as another copy of the game had it: a restored record does not
  // replay the clicks that noted it.
  void SetFlowerConvertible(int32_t convertible) { m_nFlowerConvertible = convertible; }
  // Mechanical arrangement: whether the last 9th or 10th stone became black or white, and the
  // conversion checks after its last 8th and 9th moves.
  int32_t GetArrangeConvert() const { return m_nArrangeConvert; }
  int32_t GetArrangeAtari8() const { return m_nArrangeAtari8; }
  int32_t GetArrangeAtari9() const { return m_nArrangeAtari9; }
  // The status texts of the last move placed or replayed.
  const std::string& GetColourText() const { return m_strColour; }
  const std::string& GetCaptureText() const { return m_strCaptureMode; }
  const std::string& GetColLabel() const { return m_strColLabel; }
  char GetRowLabel() const { return m_chRowLabel; }
  // What the framework keeps for a document: path, title, unsaved changes.
  const std::string& GetPathName() const { return m_strPathName; }
  const std::string& GetTitle() const { return m_strTitle; }
  bool IsModified() const { return m_bModified; }
  void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
  // The file the record belongs to; the title is its name, or "Kavo" without one. What the
  // file held is not known any more.
  void SetPathName(const std::string& path);
  // The digest of what the file held when the record was last opened from it or saved to it;
  // nothing for a document without a file, or with one whose bytes it does not know (a game
  // restored after a crash whose file no longer holds what it held then): Save asks for a name.
  const std::optional<uint64_t>& GetFileDigest() const { return m_nFileDigest; }
  void SetFileDigest(std::optional<uint64_t> digest) { m_nFileDigest = digest; }

  // What the record says of the game, and the comments on its moves. New and Open replace
  // them; a move that cuts the record drops the comments on the moves it cuts off.
  const GameInfo& GetGameInfo() const { return m_gameInfo.Get(); }
  const MoveComments& GetComments() const { return m_comments.Get(); }
  // The comment on move n; empty when it has none.
  const std::string& CommentAt(int32_t n) const;
  // Each marks the game modified when it changes what the document holds.
  void SetGameInfo(GameInfo info);
  void SetComments(MoveComments comments);
  // An empty text takes the comment away.
  void SetComment(int32_t n, std::string text);
  // Where the game information or the comments equal those of an earlier state, they are
  // shared with it again, so that a game brought in twice costs its texts once.
  void ShareNotesWith(const DocumentFields& earlier);

  // New: resets the game, forgets the path and the modified flag, names the document "Kavo".
  bool OnNewDocument();
  void DeleteContents();
  // Selects the board and lays it out empty, without chains; the record and the counter stay.
  void SetBoardSize(BoardSize size);
  // Puts the record in place of the present one, as a load does, without placing anything; the
  // counter, the board, the path and the modified flag stay.
  void ReplaceRecord(const MoveRecord& moves);
  void ReplaceRecord(MoveRecord&& moves);
  // Appends entries to the record without placing them (an import): the game is modified.
  void ImportMoves(std::span<const MoveEntry> entries);
  // Manual capture and automatic capture, by turns.
  void ToggleCaptureMode();
  // After a stone of a click's own at p: whether a move ending in 8 or 9 put an opponent chain
  // in atari, which opens the conversion of the next flower move.
  void NoteConversionChance(Point p);
  // The outcome of the mechanical arrangement: the entries rewritten as passes, its flags and
  // liberty, and an empty board without chains. The counter, the capture mode and the modified
  // flag stay as they are.
  void ApplyArrangement(const ArrangedRecord& arranged);

  // Open: a file that cannot be read leaves the document as it was; a malformed one leaves it
  // empty and unmodified; both give a FileError. After a load the board is empty at position 0,
  // the moves ahead, on the selected board when it holds the record, else on the smallest that
  // does. A record cut short holds the entries the file holds, is marked modified and gives a
  // FileNotice that says how many moves were read.
  std::optional<UserMessage> OnOpenDocument(const std::string& path);
  // Save: the target is replaced only by a whole new file, so a failed save never damages the
  // old one. Without mayReplace an existing file is left alone and the save fails.
  std::optional<UserMessage> OnSaveDocument(const std::string& path, bool mayReplace = true);

  // How many moves (stones or passes) may still follow the counter: a record file holds at most
  // kMaxRecordEntries entries, and a record that grows past them could not be opened again.
  std::size_t RoomForMoves() const;

  // What the next move of the colour sequence would be at p: allowed, or the first of the
  // forbidden-move tests that refuses it, in their fixed order, or RecordFull when no move may
  // follow. flowerConvert says that a 9th or 10th move is converted, which lifts the
  // last-liberty prohibition. Changes nothing but the remembered single liberty.
  MoveVerdict Judge(Point p, bool flowerConvert);
  // Judge's verdict at every empty point of the board that it refuses, column by column and
  // each column from the top; the document stays exactly as it is.
  std::vector<RefusedPoint> RefusedEmptyPoints(bool flowerConvert) const;
  // The stones the capture passes took off on the way to the board as it stands (not those a
  // hand deletion took).
  TakenStones GetTaken() const { return m_taken; }

  // The forbidden-move tests on the document's board, chains and record, each answering 1
  // (forbidden or true) or 0 and changing nothing but the remembered single liberty.
  int32_t IsSuicide(PointState state, Point p);
  int32_t IsKoRepetition(Point p) const;
  int32_t IsOpponentEye(int32_t digit, Point p) const;
  int32_t IsOpponentTigersMouth(int32_t digit, Point p) const;
  int32_t FillsLastLiberty(Point p);
  int32_t PutsOpponentInAtari(int32_t digit, Point p);

  // Places the next stone of the colour sequence at a playable point (a point outside 1..19
  // is ignored): counter, labels, colour, record, capture step.
  void PlaceStone(Point p, bool flowerConvert);
  // Records a pass at the given off-board point with the colour of the next move number.
  void RecordPass(Point passPoint);

  // Navigation. None of them changes the record or the modified flag.
  void StepBack();
  // Ten steps back, leaving the document as ten StepBack calls do.
  void StepBackTen();
  void StepForward();
  void RewindToStart();
  void RunToEnd();
  // Rebuilds the board, the chains and the texts from the record's first m_nMoveCount entries,
  // as a step does.
  void ReplayToMoveCount();
  bool CanStepBack() const { return m_nMoveCount != 0; }
  bool CanStepForward() const;

  // Hand edits.
  void DeleteChainAt(Point p);
  void DeleteStoneAt(Point p);

  // Whether the state holds together: the counter within the record, every cell a known state,
  // and the chain list true to the board on the playing area (every chain's points hold its
  // stone, no point listed twice, every stone listed). The differential test asks it after
  // every action.
  bool Consistent() const;

  friend DocumentState StateOf(const CClientDoc& doc);
  friend void Restore(CClientDoc& doc, DocumentState state);
  friend bool Holds(const CClientDoc& doc, const DocumentState& state);

 private:
  MoveVerdict JudgeOn(Position& position, Point p, bool flowerConvert) const;
  void ResetBoard();
  void ClearChainList();
  void SetMoveLabel(Point p);
  // Keeps the record in step with the new move number n.
  void RecordMove(int32_t n, MoveEntry entry);
  // The record was cut before move n: the comments from n on belonged to the moves cut off.
  void DropCommentsFrom(int32_t n);
  // UpdateChains, then the capture pass by capture mode and the capture-mode text. With
  // ontoEmpty the stone went onto an empty cell, and where every black or white chain had a
  // liberty before it, the pass looks near the stone first.
  void CaptureStep(Point p, bool ontoEmpty);
  StoneColour ReplayColour(int64_t moveNumber, Point p);
  // Replays one entry; whether it put on the board a flower stone turned black or white.
  bool ReplayMove(std::size_t index);
  // The position becomes the replay of the record's first count entries, from the nearest
  // position known to lie on that replay.
  void ReplayTo(int32_t count);
  // Replays the entries [from, to) onto the position, which is the replay of the first `from`
  // entries with these marks, and keeps the checkpoints passed; the marks after the entries.
  ReplayMarks ReplayOnward(std::size_t from, std::size_t to, ReplayMarks marks);
  // The marks of a replay of no entries.
  ReplayMarks StartingMarks() const;
  // Replays the whole record once as a run to the end does, so that the kept positions reach its
  // end and the first jump after an open costs what a later one does; the position, the texts
  // and the counter stay as they were.
  void LayOutRecord();
  // The position is now the replay of the record's first count entries.
  void NoteReplayed(int32_t count, ReplayMarks marks);
  // The position is still the one the last replay left, at the move counter.
  bool ContinuesLastReplay() const;

  // The record; it is undone beside the fields, kept in blocks that the states share.
  MoveRecord m_moves;
  // Every black or white chain has a liberty: an automatic capture pass left them so, and
  // nothing since can have taken one away but the stone the next pass follows. It is no part of
  // the state: an undo, a hand edit or a change of capture mode forgets it.
  bool m_bChainsBreathe = true;
  mutable ReplayCaches m_replays;
};
