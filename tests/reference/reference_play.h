#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "messages/user_message.h"
#include "reference/reference_doc.h"

namespace reference {

// The click and the commands of the board view without an engine, as the straightforward
// implementation runs them; the messages are collected in order.
class ReferencePlay {
 public:
  ReferenceDoc m_doc;
  std::vector<UserMessage> m_messages;
  int32_t m_nDeleteChainOnRightClick = 0;
  int32_t m_nDeleteStoneOnRightClick = 0;
  bool m_bFlowerConvert = false;

  void OnLButtonDown(Point p);
  void OnRButtonDown(Point p);
  std::string_view RefusalFor(Point p);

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
  void OnBoardSize(BoardSize size);
  void OnFileNew();
  void OnFileOpen(const std::string& path);
  void OnFileSaveAs(const std::string& path);
  // Appends the main line of the SGF bytes to the record, as the import command does.
  void OnImportSgfBytes(std::span<const uint8_t> bytes);
  void OnArrangeGoRecord();

 private:
  void Show(MessageKind kind, std::string_view text);
  void PlaceStone(Point p);
  void NoteConversionChance(Point p);
};

}  // namespace reference
