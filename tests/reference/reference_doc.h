#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "document/move_label.h"
#include "document/move_record.h"
#include "messages/user_message.h"
#include "reference/position.h"
#include "rules/board_grid.h"
#include "rules/move_colour.h"

namespace reference {

// The document as the straightforward implementation keeps it: the board, the move counter, the
// record, the chain list, the flags the three-colour rules leave for later moves, and the status
// texts of the last move. Every step replays the record from the first move.
class ReferenceDoc : public Position {
 public:
  ReferenceDoc();

  // Mechanical arrangement: the coming 9th or 10th stone becomes black or white.
  int32_t m_nArrangeConvert = 0;
  // 1 when the last 8th or 9th move placed by a click put an opponent chain in atari.
  int32_t m_nFlowerConvertible = 0;
  // Mechanical arrangement: the conversion checks after an 8th and a 9th move.
  int32_t m_nArrangeAtari8 = 0;
  int32_t m_nArrangeAtari9 = 0;
  // Even: automatic capture; odd: manual capture.
  int32_t m_nCaptureMode = 0;
  // Moves on the board, which is also the position in the record.
  int32_t m_nMoveCount = 0;
  std::string m_strColour;
  std::string m_strCaptureMode;
  std::string m_strColLabel;
  char m_chRowLabel = 0;
  MoveRecord m_moves;

  // The board-size selection. It survives New, Open and every reset; only the board-size
  // commands change it.
  BoardSize m_boardSize = BoardSize::Lines9;

  // What the framework keeps for a document: path, title, unsaved changes.
  std::string m_strPathName;
  std::string m_strTitle;

  bool IsModified() const { return m_bModified; }
  void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

  // New: resets the game, forgets the path and the modified flag, names the document "Kavo".
  bool OnNewDocument();
  void DeleteContents();
  void ResetBoard();
  void ClearChainList();

  // Open: a file that cannot be read leaves the document as it was; a malformed one leaves it
  // empty and unmodified. After a load the board is empty at position 0, the moves ahead, on a
  // board that holds the record; a record cut short is modified, with a notice.
  std::optional<UserMessage> OnOpenDocument(const std::string& path);
  // Save: writes beside the target and renames, so a failed save never damages the old file.
  std::optional<UserMessage> OnSaveDocument(const std::string& path);

  // The forbidden-move tests on the document's board, chains and record.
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
  void StepForward();
  void RewindToStart();
  void RunToEnd();
  // The position and the texts of the record's first m_nMoveCount entries, replayed.
  void ReplayToMoveCount();
  bool CanStepBack() const { return m_nMoveCount != 0; }
  bool CanStepForward() const;

  // Hand edits.
  void DeleteChainAt(Point p);
  void DeleteStoneAt(Point p);

 private:
  void SetMoveLabel(Point p);
  // Keeps the record in step with the new move number n.
  void RecordMove(int32_t n, MoveEntry entry);
  // UpdateChains, then the capture pass by capture mode and the capture-mode text.
  void CaptureStep(Point p);
  StoneColour ReplayColour(int64_t moveNumber, Point p);
  void ReplayMove(std::size_t index);
  void ReplayFromStart(int32_t count);

  bool m_bModified = false;
};

}  // namespace reference
