#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "document/client_doc.h"
#include "document/record_file.h"
#include "sgf/sgf_board.h"
#include "sgf/sgf_commands.h"
#include "sgf/sgf_reader.h"
#include "support/temp_dir.h"

// The way of a real game through Kavo: an SGF file imported, saved as a record file, opened
// again and exported; the export imported and exported once more. Its information, comments and
// moves stay the same all the way, the second export is the first byte for byte, and a game
// with neither information nor comments saves the bytes of its moves alone.
namespace record_round_trip {

inline std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// A new document on the board, holding the game.
inline bool Imported(CClientDoc& doc, BoardSize size, std::span<const uint8_t> bytes) {
  doc.SetBoardSize(size);
  doc.OnNewDocument();
  return !ImportSgfBytes(doc, bytes).message;
}

struct Counts {
  std::size_t games = 0;
  std::size_t withInformation = 0;
  std::size_t withComments = 0;
};

inline void Check(const std::filesystem::path& path, const TempDir& dir, Counts& counts) {
  SCOPED_TRACE(path.string());
  const std::vector<uint8_t> file = FileBytes(path);
  const std::optional<SgfGame> game = ReadSgf(file);
  if (!game || !BoardOfSgf(*game)) {
    return;
  }
  const BoardSize size = BoardOfSgf(*game).value_or(BoardSize::Lines19);
  CClientDoc imported;
  if (!Imported(imported, size, file)) {
    return;
  }
  ++counts.games;
  counts.withInformation += imported.GetGameInfo().Empty() ? 0 : 1;
  counts.withComments += imported.GetComments().empty() ? 0 : 1;

  const std::string record = dir.File("game.kvo");
  ASSERT_EQ(imported.OnSaveDocument(record), std::nullopt);
  if (imported.GetGameInfo().Empty() && imported.GetComments().empty()) {
    EXPECT_EQ(ReadBytes(record), StoreRecord(imported.GetMoves()));
  }
  CClientDoc opened;
  opened.SetBoardSize(size);
  ASSERT_EQ(opened.OnOpenDocument(record), std::nullopt);
  opened.SetBoardSize(size);
  EXPECT_EQ(opened.GetMoves(), imported.GetMoves());
  EXPECT_EQ(opened.GetGameInfo(), imported.GetGameInfo());
  EXPECT_EQ(opened.GetComments(), imported.GetComments());

  const std::string exported = ExportSgfText(opened);
  EXPECT_EQ(exported, ExportSgfText(imported));
  CClientDoc again;
  ASSERT_TRUE(Imported(again, size, Bytes(exported)));
  EXPECT_EQ(again.GetMoves().GetSize(), imported.GetMoves().GetSize());
  EXPECT_EQ(again.GetGameInfo(), imported.GetGameInfo());
  EXPECT_EQ(again.GetComments(), imported.GetComments());
  EXPECT_EQ(ExportSgfText(again), exported);
}

inline Counts CheckAll(const std::vector<std::filesystem::path>& files) {
  TempDir dir;
  Counts counts;
  for (const std::filesystem::path& path : files) {
    Check(path, dir, counts);
  }
  return counts;
}

}  // namespace record_round_trip
