#include "document/client_doc.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "document/file_messages.h"
#include "document/record_board.h"
#include "document/record_file.h"
#include "document/record_notes.h"
#include "files/file_io.h"
#include "messages/message_texts.h"
#include "rules/capture.h"
#include "rules/forbidden_moves.h"
#include "rules/liberties.h"
#include "rules/move_judge.h"

CClientDoc::CClientDoc() {
  DeleteContents();
}

bool CClientDoc::OnNewDocument() {
  DeleteContents();
  SetPathName({});
  SetModifiedFlag(false);
  return true;
}

void CClientDoc::DeleteContents() {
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
  m_gameInfo = {};
  m_comments = {};
  // The empty board is the replay of no entries: a run to the end goes on from it.
  NoteReplayed(0, StartingMarks());
}

void CClientDoc::ResetBoard() {
  ::ResetBoard(m_board, m_boardSize);
  m_taken = {};
}

void CClientDoc::ClearChainList() {
  m_chainList.Clear();
  m_bChainsBreathe = true;
}

void CClientDoc::SetPathName(const std::string& path) {
  m_strPathName = path;
  m_strTitle = path.empty() ? std::string(texts::kUntitled) : FileTitle(path);
  m_nFileDigest.reset();
}

const std::string& CClientDoc::CommentAt(int32_t n) const {
  static const std::string kNone;
  const MoveComments& comments = GetComments();
  const auto it = comments.find(n);
  return it == comments.end() ? kNone : it->second;
}

void CClientDoc::SetGameInfo(GameInfo info) {
  if (info != GetGameInfo()) {
    m_gameInfo = SharedValue(std::move(info));
    SetModifiedFlag();
  }
}

void CClientDoc::SetComments(MoveComments comments) {
  std::erase_if(comments, [](const auto& comment) { return comment.second.empty(); });
  if (comments != GetComments()) {
    m_comments = SharedValue(std::move(comments));
    SetModifiedFlag();
  }
}

void CClientDoc::SetComment(int32_t n, std::string text) {
  MoveComments comments = GetComments();
  comments[n] = std::move(text);
  SetComments(std::move(comments));
}

void CClientDoc::ShareNotesWith(const DocumentFields& earlier) {
  m_gameInfo.ShareWith(earlier.m_gameInfo);
  m_comments.ShareWith(earlier.m_comments);
}

void CClientDoc::SetBoardSize(BoardSize size) {
  // The size must be set first, since ResetBoard lays the board out for m_boardSize.
  m_boardSize = size;
  ResetBoard();
  ClearChainList();
}

void CClientDoc::ReplaceRecord(const MoveRecord& moves) {
  m_moves = moves;
}

void CClientDoc::ReplaceRecord(MoveRecord&& moves) {
  m_moves = std::move(moves);
}

void CClientDoc::ImportMoves(std::span<const MoveEntry> entries) {
  for (const MoveEntry& entry : entries) {
    m_moves.Append(entry);
  }
  SetModifiedFlag();
  LayOutRecord();
}

void CClientDoc::ToggleCaptureMode() {
  m_nCaptureMode += 1;
  // Manual capture may have left chains without a liberty.
  m_bChainsBreathe = false;
}

void CClientDoc::NoteConversionChance(Point p) {
  const int32_t digit = LastDigit(m_nMoveCount);
  // Moves with another last digit leave the flag as it was: after move 18 it is worked out anew,
  // and move 20 does not clear it.
  if (digit == 8 || digit == 9) {
    m_nFlowerConvertible = PutsOpponentInAtari(digit, p);
  }
}

void CClientDoc::ApplyArrangement(const ArrangedRecord& arranged) {
  const Point pass = PassPoint(m_boardSize);
  for (const std::size_t index : arranged.passes) {
    m_moves.SetAtGrow(index, pass);
  }
  m_nArrangeConvert = arranged.arrangeConvert;
  m_nArrangeAtari8 = arranged.arrangeAtari8;
  m_nArrangeAtari9 = arranged.arrangeAtari9;
  m_nLibertyX = arranged.liberty.x;
  m_nLibertyY = arranged.liberty.y;
  ResetBoard();
  ClearChainList();
}

std::optional<UserMessage> CClientDoc::OnOpenDocument(const std::string& path) {
  FileError error;
  const auto bytes = ReadWholeFile(path, kMaxNotedRecordFileBytes, &error);
  if (!bytes) {
    return ReadFailureMessage(error);
  }
  MoveRecord loaded;
  const LoadStatus status = LoadRecord(*bytes, loaded);
  RecordNotes notes;
  const NotesStatus notesStatus =
      status == LoadStatus::Ok ? LoadNotes(AfterRecord(*bytes), notes) : NotesStatus::None;
  if (status == LoadStatus::Malformed) {
    OnNewDocument();
    return UserMessage{MessageKind::FileError, std::string(texts::kBadFileFormat)};
  }
  // The file names no board, so the record picks one that holds its entries.
  m_boardSize = BoardToHold(loaded.Entries(), m_boardSize);
  DeleteContents();
  m_moves = std::move(loaded);
  m_gameInfo = SharedValue(std::move(notes.info));
  m_comments = SharedValue(std::move(notes.comments));
  LayOutRecord();
  SetPathName(path);
  m_nFileDigest = RecordDigest(*bytes);
  if (notesStatus == NotesStatus::Damaged) {
    SetModifiedFlag(true);
    return UserMessage{MessageKind::FileNotice, std::string(texts::kRecordNotesDamaged)};
  }
  if (status == LoadStatus::CutShort) {
    // The file and the record differ: saving makes them one again.
    SetModifiedFlag(true);
    return UserMessage{
        MessageKind::FileNotice,
        texts::WithArgument(texts::kRecordCutShort, std::to_string(m_moves.GetSize()))};
  }
  SetModifiedFlag(false);
  return std::nullopt;
}

std::optional<UserMessage> CClientDoc::OnSaveDocument(const std::string& path, bool mayReplace) {
  FileError error;
  const std::vector<uint8_t> bytes = StoreRecordFile(m_moves, GetGameInfo(), GetComments());
  if (!WriteFileAtomically(path, bytes, WriteOptions{.replace = mayReplace}, &error)) {
    return SaveFailureMessage(error);
  }
  SetPathName(path);
  m_nFileDigest = RecordDigest(bytes);
  SetModifiedFlag(false);
  return std::nullopt;
}

namespace {

// The forbidden-move tests at one point of the document, as the judge asks them, on a position
// that holds the document's board and chains: the document's own, or a copy that takes the
// remembered single liberty the tests leave.
class DocumentTests {
 public:
  DocumentTests(const CClientDoc& doc, Position& position, Point p, bool flowerConvert)
      : m_doc(doc), m_position(position), m_p(p), m_bFlowerConvert(flowerConvert) {}

  bool IsOccupied() const { return m_position.m_board.At(m_p) != kEmpty; }
  bool IsEnclosed() const { return ::IsEnclosed(m_position.m_board, m_p); }
  bool IsSuicide(PointState state) { return ::IsSuicide(m_position, state, m_p) == 1; }
  bool IsKoRepetition() const { return m_doc.IsKoRepetition(m_p) == 1; }
  OpponentShape OpponentShapeAt(int32_t digit) const {
    return ::OpponentShapeAt(m_position.m_board, digit, m_p);
  }
  bool FillsLastLiberty() { return ::FillsLastLiberty(m_position, m_p) == 1; }
  bool ConvertsFill() const { return m_bFlowerConvert; }

 private:
  const CClientDoc& m_doc;
  Position& m_position;
  Point m_p;
  bool m_bFlowerConvert;
};

}  // namespace

std::size_t CClientDoc::RoomForMoves() const {
  // A move truncates the record at the counter before it appends.
  const auto counter = static_cast<std::size_t>(std::max(m_nMoveCount, 0));
  return counter < kMaxRecordEntries ? kMaxRecordEntries - counter : 0;
}

MoveVerdict CClientDoc::JudgeOn(Position& position, Point p, bool flowerConvert) const {
  if (!IsPlayable(p, m_boardSize)) {
    return MoveVerdict::OffBoard;
  }
  if (RoomForMoves() == 0) {
    return MoveVerdict::RecordFull;
  }
  DocumentTests tests(*this, position, p, flowerConvert);
  return JudgeMove(tests, LastDigit(static_cast<int64_t>(m_nMoveCount) + 1),
                   JudgeMode::FirstRefusal);
}

MoveVerdict CClientDoc::Judge(Point p, bool flowerConvert) {
  return JudgeOn(*this, p, flowerConvert);
}

std::vector<RefusedPoint> CClientDoc::RefusedEmptyPoints(bool flowerConvert) const {
  Position scratch = static_cast<const Position&>(*this);
  std::vector<RefusedPoint> refused;
  const int32_t n = LineCount(m_boardSize);
  for (int32_t x = 1; x <= n; ++x) {
    for (int32_t y = 1; y <= n; ++y) {
      const Point p{x, y};
      if (m_board.At(p) != kEmpty) {
        continue;
      }
      const MoveVerdict verdict = JudgeOn(scratch, p, flowerConvert);
      if (verdict != MoveVerdict::Allowed) {
        refused.push_back({p, verdict});
      }
    }
  }
  return refused;
}

int32_t CClientDoc::IsSuicide(PointState state, Point p) {
  return ::IsSuicide(*this, state, p);
}

int32_t CClientDoc::IsKoRepetition(Point p) const {
  if (!m_replays.koPrefix.Holds(m_moves)) {
    m_replays.koReplay.Forget();
  }
  // The test replays the first m_nMoveCount entries and keeps the grid before the last of them:
  // a kept position of the steps' replay before that entry may spare most of it.
  const auto count = static_cast<std::size_t>(
      std::clamp<int64_t>(m_nMoveCount, 0, static_cast<int64_t>(m_moves.GetSize())));
  if (count > 0) {
    std::size_t entries = 0;
    const ReplayCheckpoint* checkpoint = m_replays.checkpoints.LatestKoAlike(
        m_moves, m_boardSize, m_nCaptureMode % 2 == 0, count - 1, entries);
    if (checkpoint != nullptr && entries > m_replays.koReplay.KeptTowards(count, m_boardSize)) {
      m_replays.koReplay.StartFrom(m_boardSize, entries, [&](BoardGrid& board, ChainList& chains) {
        checkpoint->Restore(board, m_boardSize, chains);
      });
    }
  }
  const int32_t answer =
      m_replays.koReplay.IsKoRepetition(m_moves.Entries(), m_nMoveCount, m_boardSize, p);
  m_replays.koPrefix = RecordPrefix::Of(m_moves, m_replays.koReplay.Replayed());
  return answer;
}

int32_t CClientDoc::IsOpponentEye(int32_t digit, Point p) const {
  return ::IsOpponentEye(m_board, digit, p);
}

int32_t CClientDoc::IsOpponentTigersMouth(int32_t digit, Point p) const {
  return ::IsOpponentTigersMouth(m_board, digit, p);
}

int32_t CClientDoc::FillsLastLiberty(Point p) {
  return ::FillsLastLiberty(*this, p);
}

int32_t CClientDoc::PutsOpponentInAtari(int32_t digit, Point p) {
  return ::PutsOpponentInAtari(*this, digit, p);
}

void CClientDoc::SetMoveLabel(Point p) {
  MoveLabel label = MoveLabelOf(p, m_boardSize);
  m_strColLabel = std::move(label.column);
  m_chRowLabel = label.row;
}

void CClientDoc::RecordMove(int32_t n, MoveEntry entry) {
  const auto length = static_cast<int64_t>(m_moves.GetSize());
  if (n - 1 > length) {
    return;
  }
  if (n - 1 < length) {
    m_moves.Truncate(static_cast<std::size_t>(n - 1));
    DropCommentsFrom(n);
  }
  m_moves.Append(entry);
  SetModifiedFlag();
}

void CClientDoc::DropCommentsFrom(int32_t n) {
  const MoveComments& comments = GetComments();
  if (comments.lower_bound(n) != comments.end()) {
    MoveComments kept(comments.begin(), comments.lower_bound(n));
    m_comments = SharedValue(std::move(kept));
  }
}

void CClientDoc::CaptureStep(Point p, bool ontoEmpty) {
  UpdateChains(m_chainList, m_board, p);
  if (m_nCaptureMode % 2 == 0) {
    const TakenStones taken = ontoEmpty && m_bChainsBreathe ? RemoveDeadChainsAfterStone(*this, p)
                                                            : RemoveDeadChains(*this);
    m_taken.black += taken.black;
    m_taken.white += taken.white;
    m_bChainsBreathe = true;
    // A temporary, not an assignment from the view: GCC 12 at -O3 warns falsely about the
    // one-character replace.
    m_strCaptureMode = std::string(texts::kAutomaticCapture);
  } else {
    m_strCaptureMode = texts::kManualCapture;
    m_bChainsBreathe = false;
  }
}

void CClientDoc::PlaceStone(Point p, bool flowerConvert) {
  if (p.x < 1 || p.x > 19 || p.y < 1 || p.y > 19) {
    return;
  }
  const int32_t n = ++m_nMoveCount;
  SetMoveLabel(p);
  const StoneColour colour = ColourOfMove(n, flowerConvert);
  const bool ontoEmpty = m_board.At(p) == kEmpty;
  m_board.Set(p, colour.state);
  m_strColour = colour.name;
  RecordMove(n, p);
  CaptureStep(p, ontoEmpty);
}

void CClientDoc::RecordPass(Point passPoint) {
  const int32_t n = ++m_nMoveCount;
  const StoneColour colour = ColourOfMove(n, false);
  // The pass cells lie off the playing area, without a chain as a rule: one is a liberty only
  // where a capture emptied it, and a stone there is a chain's only where a replay put it.
  if (m_board.At(passPoint) == kEmpty || m_chainList.ChainOf(passPoint) != nullptr) {
    m_bChainsBreathe = false;
  }
  m_board.Set(passPoint, colour.state);
  m_strColour = colour.name;
  SetMoveLabel(passPoint);
  RecordMove(n, passPoint);
}

// The record holds points only, so whether a flower move was converted has to be worked out again:
// it was if it fills the last liberty. That question concerns the board before the stone is there,
// so this must run before the stone is set. It can also change the remembered liberty.
StoneColour CClientDoc::ReplayColour(int64_t moveNumber, Point p) {
  if (IsFlowerDigit(LastDigit(moveNumber))) {
    return ColourOfMove(moveNumber, FillsLastLiberty(p) == 1);
  }
  return ColourOfMove(moveNumber, false);
}

bool CClientDoc::ReplayMove(std::size_t index) {
  const Point p = m_moves[index];
  SetMoveLabel(p);
  const auto moveNumber = static_cast<int64_t>(index) + 1;
  const StoneColour colour = ReplayColour(moveNumber, p);
  m_strColour = colour.name;
  if (!BoardGrid::InGrid(p)) {
    // An entry from a foreign file that has no cell: it takes its move number and texts only.
    m_strCaptureMode = m_nCaptureMode % 2 == 0 ? texts::kAutomaticCapture : texts::kManualCapture;
    return false;
  }
  const bool ontoEmpty = m_board.At(p) == kEmpty;
  m_board.Set(p, colour.state);
  CaptureStep(p, ontoEmpty);
  return colour.state != StateByNumber(moveNumber);
}

namespace {

// No liberty lies at this column, so it marks a remembered liberty not written yet.
constexpr int32_t kUnwrittenLiberty = std::numeric_limits<int32_t>::min();

}  // namespace

ReplayMarks CClientDoc::ReplayOnward(std::size_t from, std::size_t to, ReplayMarks marks) {
  // The remembered liberty is marked unwritten before each entry, so that a write shows; where
  // none comes, the value from before stays.
  int32_t libertyX = m_nLibertyX;
  for (std::size_t i = from; i < to; ++i) {
    m_nLibertyX = kUnwrittenLiberty;
    if (ReplayMove(i)) {
      marks.koAlike = false;
    }
    if (m_nLibertyX == kUnwrittenLiberty) {
      m_nLibertyX = libertyX;
    } else {
      marks.libertyWritten = true;
      libertyX = m_nLibertyX;
    }
    if (m_replays.checkpoints.Wants(i + 1)) {
      m_replays.checkpoints.Add(
          m_moves, ReplayCheckpoint::Of(m_board, m_boardSize, m_chainList, marks, m_nLibertyX,
                                        m_nLibertyY, m_taken));
    }
  }
  return marks;
}

ReplayMarks CClientDoc::StartingMarks() const {
  // The ko test always captures; flower conversions come only with entries.
  return {.libertyWritten = false, .koAlike = m_nCaptureMode % 2 == 0};
}

// Starts from whichever is nearer the last entry (the last one is always replayed, for the
// texts): the position the last replay left, while it stands and lies before that entry, or the
// latest kept position before it. A replay that writes no remembered liberty leaves the one
// from before it.
void CClientDoc::ReplayTo(int32_t count) {
  const std::size_t total = static_cast<std::size_t>(std::max(count, 0));
  std::size_t start = 0;
  ReplayMarks marks = StartingMarks();
  const ReplayCheckpoint* checkpoint = m_replays.checkpoints.Latest(
      m_moves, m_boardSize, m_nCaptureMode % 2 == 0, total == 0 ? 0 : total - 1, start);
  const auto current = static_cast<std::size_t>(std::max(m_nMoveCount, 0));
  if (current < total && current >= start && ContinuesLastReplay()) {
    NoteReplayed(count, ReplayOnward(current, total, m_replays.lastReplay.marks));
    return;
  }
  if (checkpoint != nullptr) {
    checkpoint->Restore(m_board, m_boardSize, m_chainList);
    // Kept from a replay in the present capture mode: in automatic capture, every pass left
    // each chain a liberty.
    m_bChainsBreathe = m_nCaptureMode % 2 == 0;
    marks = checkpoint->marks;
    m_taken = checkpoint->taken;
    if (marks.libertyWritten) {
      m_nLibertyX = checkpoint->libertyX;
      m_nLibertyY = checkpoint->libertyY;
    }
  } else {
    ResetBoard();
    ClearChainList();
  }
  NoteReplayed(static_cast<int32_t>(total), ReplayOnward(start, total, marks));
}

void CClientDoc::LayOutRecord() {
  if (m_moves.GetSize() == 0) {
    return;
  }
  const bool continued = ContinuesLastReplay();
  const ReplayMarks marks = m_replays.lastReplay.marks;
  Position shown = static_cast<const Position&>(*this);
  const bool chainsBreathe = m_bChainsBreathe;
  const TakenStones taken = m_taken;
  std::string colour = m_strColour;
  std::string captureText = m_strCaptureMode;
  std::string colLabel = m_strColLabel;
  const char rowLabel = m_chRowLabel;
  ReplayTo(static_cast<int32_t>(m_moves.GetSize()));
  static_cast<Position&>(*this) = std::move(shown);
  m_bChainsBreathe = chainsBreathe;
  m_taken = taken;
  m_strColour = std::move(colour);
  m_strCaptureMode = std::move(captureText);
  m_strColLabel = std::move(colLabel);
  m_chRowLabel = rowLabel;
  if (continued) {
    NoteReplayed(m_nMoveCount, marks);
  } else {
    m_replays.lastReplay.valid = false;
  }
}

void CClientDoc::NoteReplayed(int32_t count, ReplayMarks marks) {
  m_replays.lastReplay = ReplayedPosition{
      .valid = true,
      .prefix = RecordPrefix::Of(m_moves, static_cast<std::size_t>(count)),
      .count = count,
      .size = m_boardSize,
      .automaticCapture = m_nCaptureMode % 2 == 0,
      .board = m_board,
      .chainsVersion = m_chainList.Version(),
      .marks = marks,
      .libertyX = m_nLibertyX,
      .libertyY = m_nLibertyY,
      .taken = m_taken,
  };
}

bool CClientDoc::ContinuesLastReplay() const {
  const ReplayedPosition& last = m_replays.lastReplay;
  return last.valid && last.count == m_nMoveCount && last.size == m_boardSize &&
         last.automaticCapture == (m_nCaptureMode % 2 == 0) && last.prefix.Holds(m_moves) &&
         last.chainsVersion == m_chainList.Version() && last.libertyX == m_nLibertyX &&
         last.libertyY == m_nLibertyY && last.taken == m_taken && last.board == m_board;
}

bool CClientDoc::CanStepForward() const {
  // Both sides are widened to a signed type, since comparing the counter with an unsigned size
  // directly would turn a negative value into a huge one.
  return static_cast<int64_t>(m_nMoveCount) < static_cast<int64_t>(m_moves.GetSize());
}

void CClientDoc::StepBack() {
  if (m_nMoveCount == 0) {
    return;
  }
  ReplayTo(m_nMoveCount - 1);
  --m_nMoveCount;
}

void CClientDoc::StepBackTen() {
  // One replay stands for the ten when it starts from a kept position whose replay wrote the
  // remembered liberty: the replays in between then leave nothing that the last one does not
  // set again, and the last one replays an entry for the texts.
  constexpr int32_t kSteps = 10;
  if (m_nMoveCount > kSteps) {
    const int32_t target = m_nMoveCount - kSteps;
    std::size_t start = 0;
    const ReplayCheckpoint* checkpoint = m_replays.checkpoints.Latest(
        m_moves, m_boardSize, m_nCaptureMode % 2 == 0, static_cast<std::size_t>(target - 1), start);
    if (checkpoint != nullptr && checkpoint->marks.libertyWritten) {
      ReplayTo(target);
      m_nMoveCount = target;
      return;
    }
  }
  for (int32_t i = 0; i < kSteps; ++i) {
    StepBack();
  }
}

void CClientDoc::StepForward() {
  if (!CanStepForward()) {
    return;
  }
  ReplayTo(m_nMoveCount + 1);
  ++m_nMoveCount;
}

void CClientDoc::ReplayToMoveCount() {
  ReplayTo(m_nMoveCount);
}

void CClientDoc::RewindToStart() {
  ResetBoard();
  ClearChainList();
  m_nMoveCount = 0;
  NoteReplayed(0, StartingMarks());
}

void CClientDoc::RunToEnd() {
  if (!CanStepForward()) {
    return;
  }
  if (ContinuesLastReplay()) {
    // From the kept position nearest the end when it lies beyond the current one.
    ReplayTo(static_cast<int32_t>(m_moves.GetSize()));
    m_nMoveCount = static_cast<int32_t>(m_moves.GetSize());
    return;
  }
  // A position changed by hand: the remaining entries are played onto it as it stands.
  while (CanStepForward()) {
    ReplayMove(static_cast<std::size_t>(m_nMoveCount));
    ++m_nMoveCount;
  }
}

// Edits the position only; record and counter stay. A stone that no chain lists stays on the
// board.
void CClientDoc::DeleteChainAt(Point p) {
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
    // The index is not advanced, because the next chain moves into this slot. The chain reference
    // is dead from here on.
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
  std::vector<int> group(rest.size(), -1);
  int groups = 0;
  for (std::size_t start = 0; start < rest.size(); ++start) {
    if (group[start] >= 0) {
      continue;
    }
    // Each unassigned point starts a new group and spreads to its neighbours. Points are marked
    // when pushed, not when popped, so none goes on the stack twice.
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

void CClientDoc::DeleteStoneAt(Point p) {
  if (!BoardGrid::InGrid(p) || m_board.At(p) == kEmpty) {
    return;
  }
  m_board.Set(p, kEmpty);
  // The chain falls apart into pieces that may lie away from the point.
  m_bChainsBreathe = false;
  const Chain* chain = m_chainList.ChainOf(p);
  if (chain == nullptr) {
    return;
  }
  const std::size_t index = m_chainList.IndexOf(chain);
  m_chainList.ReplaceAt(index, SplitWithout(*chain, p));
}
