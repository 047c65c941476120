/*
 * Keeps a game as a list of moves and derives the board, the chains and the display texts from it.
 * New moves go on the board, into the record and through the capture step; stepping and running
 * through the record feed its entries back through the same capture step. The record stores points
 * only, so a converted flower move is worked out again from the position during replay. The move
 * count says how much of the record is on the board, and a move made before the end drops what
 * follows. Legality is not tested when placing, so callers ask the rule queries first.
 */
#include "reference/reference_doc.h"

#include <algorithm>
#include <vector>

#include "document/record_file.h"
#include "files/file_io.h"
#include "messages/message_texts.h"
#include "reference/capture.h"
#include "reference/forbidden_moves.h"
#include "reference/liberties.h"

namespace reference {

ReferenceDoc::ReferenceDoc() {
  DeleteContents();
}

bool ReferenceDoc::OnNewDocument() {
  DeleteContents();
  m_strPathName.clear();
  SetModifiedFlag(false);
  m_strTitle = texts::kUntitled;
  return true;
}

// Path, title, modified flag, board size and capture texts keep their values, so callers set those
// that must change. The board is cleared for the size held at the time of the call.
void ReferenceDoc::DeleteContents() {
  ResetBoard();
  ClearChainList();
  m_nArrangeConvert = 0;
  m_nFlowerConvertible = 0;
  m_nArrangeAtari8 = 0;
  m_nArrangeAtari9 = 0;
  m_nLibertyX = 0;
  m_nLibertyY = 0;
  m_nCaptureMode = 0;
  m_nMoveCount = 0;
  m_moves.RemoveAll();
}

void ReferenceDoc::ResetBoard() {
  ::ResetBoard(m_board, m_boardSize);
}

void ReferenceDoc::ClearChainList() {
  m_chainList.Clear();
}

namespace {

// Whether every entry that has a place on some board has one on this board: a point of 1..N or
// one of its two pass points.
bool HoldsRecord(const MoveRecord& record, BoardSize size) {
  const int32_t n = LineCount(size);
  const auto placed = [](MoveEntry e, int32_t lines) {
    return (e.x >= 1 && e.x <= lines && e.y >= 1 && e.y <= lines) ||
           (e.x == lines + 2 && (e.y == lines + 1 || e.y == lines + 2));
  };
  for (const MoveEntry& e : record.Entries()) {
    // An entry with no place on 9, 13 or 19 lines rules out no size; replay gives it a move number
    // and no stone.
    const bool somewhere = placed(e, 9) || placed(e, 13) || placed(e, 19);
    if (somewhere && !placed(e, n)) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<UserMessage> ReferenceDoc::OnOpenDocument(const std::string& path) {
  const auto bytes = ReadWholeFile(path, kMaxRecordFileBytes);
  if (!bytes) {
    return UserMessage{MessageKind::FileError, std::string(texts::kFileNotFound)};
  }
  MoveRecord loaded;
  const LoadStatus status = LoadRecord(*bytes, loaded);
  if (status == LoadStatus::Malformed) {
    OnNewDocument();
    return UserMessage{MessageKind::FileError, std::string(texts::kBadFileFormat)};
  }
  if (!HoldsRecord(loaded, m_boardSize)) {
    // There is no break, so the smallest fitting size wins. With 9 lines set, an entry (15,14)
    // fits as a point on 19 lines and as a pass on 13, which leaves 13. When no size fits, the
    // current one stays.
    for (const BoardSize size : {BoardSize::Lines19, BoardSize::Lines13, BoardSize::Lines9}) {
      if (HoldsRecord(loaded, size)) {
        m_boardSize = size;
      }
    }
  }
  // This must follow the choice of size, because it resets the board for that size, and precede
  // the assignment, because it empties the record. The document then stands at move 0 with the
  // whole record ahead.
  DeleteContents();
  m_moves = loaded;
  m_strPathName = path;
  m_strTitle = FileTitle(path);
  SetModifiedFlag(status == LoadStatus::CutShort);
  if (status == LoadStatus::CutShort) {
    return UserMessage{
        MessageKind::FileNotice,
        texts::WithArgument(texts::kRecordCutShort, std::to_string(loaded.GetSize()))};
  }
  return std::nullopt;
}

std::optional<UserMessage> ReferenceDoc::OnSaveDocument(const std::string& path) {
  // A failed write returns before path, title and modified flag change, so the document still
  // counts as unsaved.
  if (!WriteFileAtomically(path, StoreRecord(m_moves))) {
    return UserMessage{MessageKind::FileError, std::string(texts::kSaveFailed)};
  }
  m_strPathName = path;
  m_strTitle = FileTitle(path);
  SetModifiedFlag(false);
  return std::nullopt;
}

int32_t ReferenceDoc::IsSuicide(PointState state, Point p) {
  // The qualifier reaches the free function; the bare name would find this member and not the
  // function.
  return reference::IsSuicide(*this, state, p);
}

int32_t ReferenceDoc::IsKoRepetition(Point p) const {
  return reference::IsKoRepetition(m_moves.Entries(), m_nMoveCount, m_boardSize, p);
}

int32_t ReferenceDoc::IsOpponentEye(int32_t digit, Point p) const {
  return reference::IsOpponentEye(m_board, digit, p);
}

int32_t ReferenceDoc::IsOpponentTigersMouth(int32_t digit, Point p) const {
  return reference::IsOpponentTigersMouth(m_board, digit, p);
}

int32_t ReferenceDoc::FillsLastLiberty(Point p) {
  return reference::FillsLastLiberty(*this, p);
}

int32_t ReferenceDoc::PutsOpponentInAtari(int32_t digit, Point p) {
  return reference::PutsOpponentInAtari(*this, digit, p);
}

void ReferenceDoc::SetMoveLabel(Point p) {
  MoveLabel label = MoveLabelOf(p, m_boardSize);
  m_strColLabel = std::move(label.column);
  m_chRowLabel = label.row;
}

// Move n belongs at index n - 1. With ten moves recorded and the board at move 5, a new move has n
// = 6: the record is cut to five entries, then gets the sixth. A number that would leave a gap is
// ignored.
void ReferenceDoc::RecordMove(int32_t n, MoveEntry entry) {
  const auto length = static_cast<int64_t>(m_moves.GetSize());
  if (n - 1 > length) {
    return;
  }
  if (n - 1 < length) {
    m_moves.Truncate(static_cast<std::size_t>(n - 1));
  }
  m_moves.Append(entry);
  SetModifiedFlag();
}

void ReferenceDoc::CaptureStep(Point p) {
  // The chains must take in the new stone before the capture pass reads them. The played chain
  // also moves to the tail, so neighbouring chains without liberties come off first and can free
  // liberties for it.
  UpdateChains(m_chainList, m_board, p);
  if (m_nCaptureMode % 2 == 0) {
    RemoveDeadChains(*this);
    // A temporary, not an assignment from the view: GCC 12 at -O3 warns falsely about the
    // one-character replace.
    m_strCaptureMode = std::string(texts::kAutomaticCapture);
  } else {
    m_strCaptureMode = texts::kManualCapture;
  }
}

void ReferenceDoc::PlaceStone(Point p, bool flowerConvert) {
  if (p.x < 1 || p.x > 19 || p.y < 1 || p.y > 19) {
    return;
  }
  const int32_t n = ++m_nMoveCount;
  SetMoveLabel(p);
  const StoneColour colour = ColourOfMove(n, flowerConvert);
  m_board.Set(p, colour.state);
  m_strColour = colour.name;
  RecordMove(n, p);
  CaptureStep(p);
}

// The colour goes into a cell outside the playing area, with no chain update and no capture.
void ReferenceDoc::RecordPass(Point passPoint) {
  const int32_t n = ++m_nMoveCount;
  const StoneColour colour = ColourOfMove(n, false);
  m_board.Set(passPoint, colour.state);
  m_strColour = colour.name;
  SetMoveLabel(passPoint);
  RecordMove(n, passPoint);
}

StoneColour ReferenceDoc::ReplayColour(int64_t moveNumber, Point p) {
  const int32_t digit = LastDigit(moveNumber);
  if (digit == 9 || digit == 0) {
    // The liberty test reads the position before the stone is set, so callers must ask for the
    // colour first. Moves 9, 10, 19 and 20 are examples that reach this branch.
    return ColourOfMove(moveNumber, FillsLastLiberty(p) == 1);
  }
  return ColourOfMove(moveNumber, false);
}

void ReferenceDoc::ReplayMove(std::size_t index) {
  const Point p = m_moves[index];
  SetMoveLabel(p);
  const StoneColour colour = ReplayColour(static_cast<int64_t>(index) + 1, p);
  m_strColour = colour.name;
  if (!BoardGrid::InGrid(p)) {
    // An entry from a foreign file that has no cell: it takes its move number and texts only.
    m_strCaptureMode = m_nCaptureMode % 2 == 0 ? texts::kAutomaticCapture : texts::kManualCapture;
    return;
  }
  m_board.Set(p, colour.state);
  CaptureStep(p);
}

// Captures can't be undone from the board alone, so it is rebuilt from empty. The count must not
// exceed the record's length, and the move count is left to the caller.
void ReferenceDoc::ReplayFromStart(int32_t count) {
  ResetBoard();
  ClearChainList();
  for (int32_t i = 0; i < count; ++i) {
    ReplayMove(static_cast<std::size_t>(i));
  }
}

void ReferenceDoc::ReplayToMoveCount() {
  ReplayFromStart(m_nMoveCount);
}

bool ReferenceDoc::CanStepForward() const {
  return static_cast<int64_t>(m_nMoveCount) < static_cast<int64_t>(m_moves.GetSize());
}

void ReferenceDoc::StepBack() {
  if (m_nMoveCount == 0) {
    return;
  }
  ReplayFromStart(m_nMoveCount - 1);
  --m_nMoveCount;
}

void ReferenceDoc::StepForward() {
  if (!CanStepForward()) {
    return;
  }
  // Rebuilding from the start also discards stones deleted by hand, whereas RunToEnd continues on
  // the board as it stands.
  ReplayFromStart(m_nMoveCount + 1);
  ++m_nMoveCount;
}

void ReferenceDoc::RewindToStart() {
  ResetBoard();
  ClearChainList();
  m_nMoveCount = 0;
}

void ReferenceDoc::RunToEnd() {
  while (CanStepForward()) {
    ReplayMove(static_cast<std::size_t>(m_nMoveCount));
    ++m_nMoveCount;
  }
}

void ReferenceDoc::DeleteChainAt(Point p) {
  if (!BoardGrid::InGrid(p) || m_board.At(p) == kEmpty) {
    return;
  }
  std::size_t i = 0;
  while (i < m_chainList.size()) {
    const Chain& chain = m_chainList[i];
    if (!ChainLists(chain, p)) {
      ++i;
      continue;
    }
    for (const Point& point : chain) {
      m_board.Set(point, kEmpty);
    }
    // The next chain slides into index i, so i stays put. The chain reference is dead from here
    // on.
    m_chainList.RemoveAt(i);
  }
}

namespace {

// The points of a chain without the removed one, each once, split into the groups that are
// orthogonally connected through one another; groups ordered by their first points, each in
// the chain's order.
std::vector<Chain> SplitWithout(const Chain& chain, Point removed) {
  Chain rest;
  for (const Point& point : chain) {
    if (point != removed && std::find(rest.begin(), rest.end(), point) == rest.end()) {
      rest.push_back(point);
    }
  }
  // -1 marks a point not yet in a group. Removing (2,1) from (1,1), (2,1), (3,1) gives two groups
  // of one point; removing a lone stone gives none, and its chain leaves the list.
  std::vector<int> group(rest.size(), -1);
  int groups = 0;
  for (std::size_t start = 0; start < rest.size(); ++start) {
    if (group[start] >= 0) {
      continue;
    }
    group[start] = groups;
    std::vector<std::size_t> stack{start};
    while (!stack.empty()) {
      const Point p = rest[stack.back()];
      stack.pop_back();
      for (const Point& n : Neighbours(p)) {
        for (std::size_t j = 0; j < rest.size(); ++j) {
          if (group[j] < 0 && rest[j] == n) {
            group[j] = groups;
            stack.push_back(j);
          }
        }
      }
    }
    ++groups;
  }
  std::vector<Chain> split(static_cast<std::size_t>(groups));
  for (std::size_t j = 0; j < rest.size(); ++j) {
    split[static_cast<std::size_t>(group[j])].push_back(rest[j]);
  }
  return split;
}

}  // namespace

void ReferenceDoc::DeleteStoneAt(Point p) {
  if (!BoardGrid::InGrid(p) || m_board.At(p) == kEmpty) {
    return;
  }
  m_board.Set(p, kEmpty);
  const Chain* chain = m_chainList.ChainOf(p);
  if (chain == nullptr) {
    return;
  }
  const std::size_t index = m_chainList.IndexOf(chain);
  // The split is built before the old chain is replaced. Its parts take the same place in the
  // list, which keeps the order of the capture pass.
  m_chainList.ReplaceAt(index, SplitWithout(*chain, p));
}

}  // namespace reference
