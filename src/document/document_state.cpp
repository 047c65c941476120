#include "document/document_state.h"

#include <algorithm>
#include <utility>

namespace {

bool SameChains(const ChainList& list, const DocumentState& state) {
  if (list.size() != state.chainEnds.size()) {
    return false;
  }
  std::size_t begin = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::size_t end = state.chainEnds[i];
    if (!std::equal(list[i].begin(), list[i].end(), state.chainPoints.begin() + begin,
                    state.chainPoints.begin() + end)) {
      return false;
    }
    begin = end;
  }
  return true;
}

ChainList ChainsOf(const DocumentState& state) {
  ChainList list;
  std::size_t begin = 0;
  for (const uint32_t end : state.chainEnds) {
    const Chain& chain = list.AppendNew(state.chainPoints[begin]);
    for (std::size_t k = begin + 1; k < end; ++k) {
      list.Extend(&chain, state.chainPoints[k]);
    }
    begin = end;
  }
  return list;
}

}  // namespace

DocumentState StateOf(const CClientDoc& doc) {
  DocumentState state{
      .board = doc.m_board,
      .chainPoints = {},
      .chainEnds = {},
      .libertyX = doc.m_nLibertyX,
      .libertyY = doc.m_nLibertyY,
      .arrangeConvert = doc.m_nArrangeConvert,
      .flowerConvertible = doc.m_nFlowerConvertible,
      .arrangeAtari8 = doc.m_nArrangeAtari8,
      .arrangeAtari9 = doc.m_nArrangeAtari9,
      .captureMode = doc.m_nCaptureMode,
      .moveCount = doc.m_nMoveCount,
      .colour = doc.m_strColour,
      .captureText = doc.m_strCaptureMode,
      .colLabel = doc.m_strColLabel,
      .rowLabel = doc.m_chRowLabel,
      .moves = doc.m_recordBlocks.CopyOf(doc.m_moves),
      .boardSize = doc.m_boardSize,
      .pathName = doc.m_strPathName,
      .title = doc.m_strTitle,
      .fileDigest = doc.m_nFileDigest,
      .modified = doc.IsModified(),
  };
  FlatChains chains = FlatChains::Of(doc.m_chainList);
  state.chainPoints = std::move(chains.points);
  state.chainEnds = std::move(chains.ends);
  return state;
}

void Restore(CClientDoc& doc, DocumentState state) {
  doc.m_board = state.board;
  doc.m_chainList = ChainsOf(state);
  doc.m_bChainsBreathe = false;  // whatever the state holds
  doc.m_nLibertyX = state.libertyX;
  doc.m_nLibertyY = state.libertyY;
  doc.m_nArrangeConvert = state.arrangeConvert;
  doc.m_nFlowerConvertible = state.flowerConvertible;
  doc.m_nArrangeAtari8 = state.arrangeAtari8;
  doc.m_nArrangeAtari9 = state.arrangeAtari9;
  doc.m_nCaptureMode = state.captureMode;
  doc.m_nMoveCount = state.moveCount;
  doc.m_strColour = std::move(state.colour);
  doc.m_strCaptureMode = std::move(state.captureText);
  doc.m_strColLabel = std::move(state.colLabel);
  doc.m_chRowLabel = state.rowLabel;
  doc.m_moves = state.moves.ToRecord();
  doc.m_boardSize = state.boardSize;
  doc.m_strPathName = std::move(state.pathName);
  doc.m_strTitle = std::move(state.title);
  doc.m_nFileDigest = state.fileDigest;
  doc.SetModifiedFlag(state.modified);
}

bool Holds(const CClientDoc& doc, const DocumentState& state) {
  return doc.m_board == state.board && SameChains(doc.m_chainList, state) &&
         doc.m_nLibertyX == state.libertyX && doc.m_nLibertyY == state.libertyY &&
         doc.m_nArrangeConvert == state.arrangeConvert &&
         doc.m_nFlowerConvertible == state.flowerConvertible &&
         doc.m_nArrangeAtari8 == state.arrangeAtari8 &&
         doc.m_nArrangeAtari9 == state.arrangeAtari9 && doc.m_nCaptureMode == state.captureMode &&
         doc.m_nMoveCount == state.moveCount && doc.m_strColour == state.colour &&
         doc.m_strCaptureMode == state.captureText && doc.m_strColLabel == state.colLabel &&
         doc.m_chRowLabel == state.rowLabel && doc.m_recordBlocks.Same(doc.m_moves, state.moves) &&
         doc.m_boardSize == state.boardSize && doc.m_strPathName == state.pathName &&
         doc.m_strTitle == state.title && doc.m_nFileDigest == state.fileDigest &&
         doc.IsModified() == state.modified;
}
