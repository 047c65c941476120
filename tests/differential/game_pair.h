/*
 * Feeds the same user actions to the fast play handlers and to a reference implementation, then
 * compares the two documents they leave behind. A test drives a GamePair through Both or
 * OpenInBoth and calls SameState after each action, so a failure points at the action that caused
 * it. SameState returns at the first difference; the small helpers turn chain lists into
 * comparable values, and boards and messages into text for the failure report.
 */
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "document/client_doc.h"
#include "document/record_file.h"
#include "files/file_io.h"
#include "play/client_play.h"
#include "reference/reference_play.h"
#include "support/temp_dir.h"

// The fast play handlers and the reference ones side by side, fed the same actions.
struct GamePair {
  CClientDoc doc;
  // Built from doc, so doc has to stay declared above it: members are initialised in declaration
  // order.
  CClientPlay play{doc};
  std::vector<UserMessage> messages;
  reference::ReferencePlay ref;

  GamePair() {
    // Messages pile up for the whole life of the pair, so SameState compares the full history in
    // order, not just what the last action showed.
    play.m_showMessage = [this](const UserMessage& m) { messages.push_back(m); };
  }
  // The handler set in the constructor captures this object's address, so a copy would log its
  // messages into the original.
  GamePair(const GamePair&) = delete;
  GamePair& operator=(const GamePair&) = delete;

  // The same action on both, the fast side first.
  template <typename Fn>
  void Both(Fn fn) {
    // The callable runs twice, on two unrelated types, so it needs a generic parameter. Random
    // draws belong before the call; drawn inside, they would give each side a different action.
    fn(play);
    fn(ref);
  }

  // The record written as a file of the folder and opened on the board of the size given, in
  // both.
  void OpenInBoth(const TempDir& dir, const MoveRecord& record, BoardSize size) {
    // Both sides open the same path, since SameState also compares the path name and the title.
    const std::string path = dir.File("record.kvo");
    WriteBytes(path, StoreRecord(record));
    Both([&](auto& side) {
      side.OnBoardSize(size);
      side.OnFileOpen(path);
    });
  }
};

// Gives the two chain list types one comparable form. Order is kept, so the same chains listed in
// another order count as a difference.
template <typename List>
std::vector<std::vector<Point>> ChainPoints(const List& chains) {
  std::vector<std::vector<Point>> points;
  for (std::size_t i = 0; i < chains.size(); ++i) {
    points.emplace_back(chains[i].begin(), chains[i].end());
  }
  return points;
}

// Prints the whole grid, cells outside the playing lines included, one row per y. A black stone at
// {3, 1} is the fourth character of the second row.
inline std::string BoardText(const BoardGrid& grid) {
  std::ostringstream out;
  for (int32_t y = 0; y < kGridSide; ++y) {
    for (int32_t x = 0; x < kGridSide; ++x) {
      const PointState s = grid.At({x, y});
      out << (s == kEmpty ? '.' : s == kBlack ? 'X' : s == kWhite ? 'O' : s == kFlower ? '*' : '#');
    }
    out << '\n';
  }
  return out.str();
}

inline std::string MessagesText(const std::vector<UserMessage>& messages) {
  std::ostringstream out;
  for (const UserMessage& m : messages) {
    out << static_cast<int>(m.kind) << ":" << m.text << "\n";
  }
  return out.str();
}

// Everything a user or a later rule can observe, compared field by field; the first difference
// is named. The fast document must also hold together by its own check.
inline ::testing::AssertionResult SameState(const GamePair& pair) {
  const CClientDoc& a = pair.doc;
  const reference::ReferenceDoc& b = pair.ref.m_doc;
  const auto differ = [](const char* what, const std::string& fast, const std::string& slow) {
    return ::testing::AssertionFailure() << what << " differs\nfast:\n"
                                         << fast << "\nreference:\n"
                                         << slow;
  };
  if (a.GetBoard() != b.m_board) {
    return differ("board", BoardText(a.GetBoard()), BoardText(b.m_board));
  }
  // Equal sizes in this message mean that the entries themselves differ.
  if (!(a.GetMoves() == b.m_moves)) {
    return ::testing::AssertionFailure()
           << "record differs: " << a.GetMoves().GetSize() << " vs " << b.m_moves.GetSize();
  }
  if (a.GetMoveCount() != b.m_nMoveCount) {
    return ::testing::AssertionFailure()
           << "move count " << a.GetMoveCount() << " vs " << b.m_nMoveCount;
  }
  if (ChainPoints(a.GetChainList()) != ChainPoints(b.m_chainList)) {
    return ::testing::AssertionFailure() << "chain list differs";
  }
  if (a.GetLiberty().x != b.m_nLibertyX || a.GetLiberty().y != b.m_nLibertyY) {
    return ::testing::AssertionFailure() << "remembered liberty differs";
  }
  if (a.GetColourText() != b.m_strColour || a.GetCaptureText() != b.m_strCaptureMode ||
      a.GetColLabel() != b.m_strColLabel || a.GetRowLabel() != b.m_chRowLabel) {
    return differ("texts", a.GetColourText() + a.GetCaptureText() + a.GetColLabel(),
                  b.m_strColour + b.m_strCaptureMode + b.m_strColLabel);
  }
  if (pair.messages != pair.ref.m_messages) {
    return differ("messages", MessagesText(pair.messages), MessagesText(pair.ref.m_messages));
  }
  if (a.GetFlowerConvertible() != b.m_nFlowerConvertible ||
      pair.play.m_bFlowerConvert != pair.ref.m_bFlowerConvert) {
    return ::testing::AssertionFailure() << "conversion flags differ";
  }
  if (a.GetCaptureMode() != b.m_nCaptureMode || a.IsModified() != b.IsModified() ||
      a.GetBoardSize() != b.m_boardSize || a.GetTitle() != b.m_strTitle ||
      a.GetPathName() != b.m_strPathName) {
    return ::testing::AssertionFailure() << "capture mode, modified flag, size or title differ";
  }
  if (a.GetArrangeConvert() != b.m_nArrangeConvert || a.GetArrangeAtari8() != b.m_nArrangeAtari8 ||
      a.GetArrangeAtari9() != b.m_nArrangeAtari9) {
    return ::testing::AssertionFailure() << "arrangement flags differ";
  }
  // Comes last, so a failure here means that every compared field matched the reference.
  if (!a.Consistent()) {
    return ::testing::AssertionFailure() << "the document is not consistent";
  }
  return ::testing::AssertionSuccess();
}
