/*
 * Turns clicks and commands into calls on one document and collects the resulting messages. A left
 * click is checked for range and refusal, then placed, and after certain moves the chance of a
 * conversion is noted. The conversion command reads that note and arms a flag that the next placed
 * stone uses up. Most other commands forward straight to the document.
 */
#include "reference/reference_play.h"

#include <optional>

#include "messages/message_texts.h"
#include "reference/arrangement.h"
#include "rules/move_colour.h"
#include "sgf/sgf_reader.h"

namespace reference {

void ReferencePlay::Show(MessageKind kind, std::string_view text) {
  m_messages.push_back(UserMessage{kind, std::string(text)});
}

// A refused click does not get here, so an armed conversion survives it.
void ReferencePlay::PlaceStone(Point p) {
  m_doc.PlaceStone(p, m_bFlowerConvert);
  m_bFlowerConvert = false;
}

// Judges the move about to be made, so its number is the count plus one. The first matching reason
// is returned, and an empty view means the move is allowed.
std::string_view ReferencePlay::RefusalFor(Point p) {
  if (m_doc.m_board.At(p) != kEmpty) {
    return texts::kOccupied;
  }
  const int64_t n = static_cast<int64_t>(m_doc.m_nMoveCount) + 1;
  const int32_t digit = LastDigit(n);
  const PointState state = StateByNumber(n);
  if (state == kBlack || state == kWhite) {
    bool enclosed = true;
    for (const Point& neighbour : Neighbours(p)) {
      // An empty neighbour is already a liberty, so suicide is tested just when there is none.
      // Border cells count as filled: at (1, 1) two stones are enough.
      enclosed = enclosed && m_doc.m_board.At(neighbour) != kEmpty;
    }
    if (enclosed && m_doc.IsSuicide(state, p) == 1) {
      return texts::kSuicide;
    }
    if (m_doc.IsKoRepetition(p) == 1) {
      return texts::kKo;
    }
  }
  if (digit == 9 || digit == 0) {
    if (m_doc.IsOpponentEye(digit, p) == 1) {
      return texts::kOpponentEye;
    }
    if (m_doc.IsOpponentTigersMouth(digit, p) == 1) {
      return texts::kOpponentTigersMouth;
    }
  }
  // An armed conversion lifts this refusal; the state comes from the move number alone and is
  // still flower here.
  if (state == kFlower && m_doc.FillsLastLiberty(p) == 1 && !m_bFlowerConvert) {
    return texts::kFillsLastLiberty;
  }
  return {};
}

void ReferencePlay::OnLButtonDown(Point p) {
  if (!IsPlayable(p, m_doc.m_boardSize)) {
    return;
  }
  const std::string_view refusal = RefusalFor(p);
  if (!refusal.empty()) {
    Show(MessageKind::RuleNotice, refusal);
    return;
  }
  PlaceStone(p);
  NoteConversionChance(p);
}

void ReferencePlay::NoteConversionChance(Point p) {
  // The count already includes the stone just placed, so 18 and 19 qualify. After other moves the
  // old note stays, and OnFlowerConversion checks the digit again.
  const int32_t digit = LastDigit(m_doc.m_nMoveCount);
  if (digit == 8 || digit == 9) {
    m_doc.m_nFlowerConvertible = m_doc.PutsOpponentInAtari(digit, p);
  }
}

void ReferencePlay::OnRButtonDown(Point p) {
  if (IsPlayable(p, m_doc.m_boardSize) && m_doc.m_board.At(p) != kEmpty) {
    if (m_nDeleteChainOnRightClick == 1) {
      m_doc.DeleteChainAt(p);
    } else if (m_nDeleteStoneOnRightClick == 1) {
      m_doc.DeleteStoneAt(p);
    }
  }
}

void ReferencePlay::OnPass() {
  m_doc.RecordPass(PassPoint(m_doc.m_boardSize));
}

void ReferencePlay::OnPassToEight() {
  const int32_t r = LastDigit(m_doc.m_nMoveCount);
  if (r != 8 && r != 9) {
    // The digit is read once, because each pass raises the count. From 13 moves five passes lead
    // to 18; from 10, eight do.
    for (int32_t i = 0; i < 8 - r; ++i) {
      m_doc.RecordPass(TailPassPoint(m_doc.m_boardSize));
    }
  }
}

void ReferencePlay::OnFlowerConversion() {
  const int32_t digit = LastDigit(m_doc.m_nMoveCount);
  if (digit != 8 && digit != 9) {
    return;
  }
  if (m_doc.m_nFlowerConvertible == 0) {
    Show(MessageKind::RuleNotice, texts::kConversionRefused);
    return;
  }
  m_bFlowerConvert = true;
  Show(MessageKind::RuleNotice, texts::kConversionArmed);
}

void ReferencePlay::OnToggleCaptureMode() {
  m_doc.m_nCaptureMode += 1;
}

// The two right-click modes exclude each other. Until one is chosen both are 0 and a right click
// changes nothing.
void ReferencePlay::OnDeleteChainMode() {
  m_nDeleteChainOnRightClick = 1;
  m_nDeleteStoneOnRightClick = 0;
}

void ReferencePlay::OnDeleteStoneMode() {
  m_nDeleteChainOnRightClick = 0;
  m_nDeleteStoneOnRightClick = 1;
}

void ReferencePlay::OnStepBack() {
  m_doc.StepBack();
}

void ReferencePlay::OnStepBackTen() {
  for (int i = 0; i < 10; ++i) {
    OnStepBack();
  }
}

void ReferencePlay::OnStepForward() {
  m_doc.StepForward();
}

void ReferencePlay::OnStepForwardTen() {
  for (int i = 0; i < 10; ++i) {
    OnStepForward();
  }
}

void ReferencePlay::OnRewindToStart() {
  m_doc.RewindToStart();
}

void ReferencePlay::OnRunToEnd() {
  m_doc.RunToEnd();
}

void ReferencePlay::OnBoardSize(BoardSize size) {
  // The size comes first because the reset draws the board from it.
  m_doc.m_boardSize = size;
  m_doc.OnNewDocument();
  m_doc.DeleteContents();
}

void ReferencePlay::OnFileNew() {
  m_doc.OnNewDocument();
}

void ReferencePlay::OnFileOpen(const std::string& path) {
  if (const auto message = m_doc.OnOpenDocument(path)) {
    Show(message->kind, message->text);
  }
}

void ReferencePlay::OnFileSaveAs(const std::string& path) {
  if (const auto message = m_doc.OnSaveDocument(path)) {
    Show(message->kind, message->text);
  }
}

void ReferencePlay::OnImportSgfBytes(std::span<const uint8_t> bytes) {
  const std::optional<SgfGame> game = ReadSgf(bytes);
  if (!game) {
    Show(MessageKind::FileError, texts::kBadFileFormat);
    return;
  }
  const Point pass = PassPoint(m_doc.m_boardSize);
  // Moves go to the end of the record, not to the current position, and the board and move count
  // stay. A move without a point becomes a pass for the selected size.
  for (const SgfMove& move : game->moves) {
    m_doc.m_moves.Append(move.point.value_or(pass));
  }
  m_doc.SetModifiedFlag();
}

void ReferencePlay::OnArrangeGoRecord() {
  ArrangeGoRecord(m_doc);
  // The board, chains and texts are rebuilt from the record after the arrangement has run.
  m_doc.ReplayToMoveCount();
}

}  // namespace reference
