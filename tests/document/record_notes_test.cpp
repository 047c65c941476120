// The block of game information and comments after a record file's moves: its bytes, what a
// reader of the moves alone sees, and every way it may be damaged.
#include "document/record_notes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/client_doc.h"
#include "document/record_file.h"
#include "messages/message_texts.h"
#include "support/crc32.h"
#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Text(std::string_view text) {
  return {text.begin(), text.end()};
}

// Takes the low bytes of the value, lowest first: Le(258, 2) gives 02 01. Anything above the asked
// number of bytes is dropped, so the value has to fit.
Bytes Le(uint32_t value, int bytes) {
  Bytes out;
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
  return out;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) {
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// A block around any body, with the right length and checksum, as a later or a faulty writer
// might make it.
Bytes Framed(const Bytes& body, uint32_t version = 1) {
  // The checksum runs over version, length and body but not over the tag. The tag takes bytes 0 to
  // 7, the version 8 and 9, the length 10 to 13, the body starts at 14, and the checksum is the
  // last four.
  const Bytes checked = Concat({Le(version, 2), Le(static_cast<uint32_t>(body.size()), 4), body});
  Crc32 crc;
  crc.Add(checked);
  return Concat({Text("KVONOTES"), checked, Le(crc.Value(), 4)});
}

MoveRecord ThreeMoves() {
  MoveRecord record;
  for (const Point p : {Point{4, 4}, Point{6, 6}, Point{5, 3}}) {
    record.Append(p);
  }
  return record;
}

RecordNotes SampleNotes() {
  RecordNotes notes;
  notes.info.blackPlayer = "李昌镐";
  notes.info.result = "B+R";
  // The length is given because the text holds a zero byte, at which a plain literal would end: 7
  // characters, the zero, 0xFF and 3 more make 12.
  notes.info.gameComment = std::string("binary \0\xFF ok", 12);
  // The move numbers must ascend, and 1,000,000 is one below the number that the damage cases see
  // refused. They need not belong to moves of the record, which has only three.
  notes.comments = {{0, "开局"}, {2, "x"}, {1'000'000, "far"}};
  return notes;
}

// Reads a record file as a reader of the moves alone does: the count, then the pairs, and
// nothing after them.
std::vector<MoveEntry> PlainReader(const Bytes& file) {
  std::size_t at = 2;
  uint32_t count = file[0] | (file[1] << 8);
  // A count of 0xFFFF means that the true count follows in four bytes, and the pairs then start at
  // byte 6 instead of 2. Nothing here checks the size of the file, so it must hold a whole record.
  if (count == 0xFFFF) {
    count = file[2] | (file[3] << 8) | (file[4] << 16) | (uint32_t{file[5]} << 24);
    at = 6;
  }
  const auto word = [&](std::size_t i) {
    // The cast brings back the sign of a coordinate: FF FF FF FF reads as -1.
    return static_cast<int32_t>(file[i] | (file[i + 1] << 8) | (file[i + 2] << 16) |
                                (uint32_t{file[i + 3]} << 24));
  };
  std::vector<MoveEntry> entries;
  for (uint32_t i = 0; i < count; ++i, at += 8) {
    entries.push_back({word(at), word(at + 4)});
  }
  return entries;
}

TEST(Crc32, IsTheCrcOfZlib) {
  Crc32 crc;
  crc.Add(Text("123456789"));
  EXPECT_EQ(crc.Value(), 0xCBF43926U);
  EXPECT_EQ(Crc32().Value(), 0U);
}

// Without information and comments no block is written, not even an empty one. A game without
// moves is then just its two-byte count of zero.
TEST(RecordNotes, AGameWithoutThemKeepsTheBytesOfItsRecord) {
  EXPECT_EQ(StoreRecordFile(ThreeMoves(), {}, {}), StoreRecord(ThreeMoves()));
  EXPECT_EQ(StoreRecordFile(MoveRecord{}, {}, {}), (Bytes{0x00, 0x00}));
  EXPECT_TRUE(StoreNotes({}, {}).empty());
}

TEST(RecordNotes, TheBlockIsTaggedVersionedCountedAndChecked) {
  GameInfo info;
  info.blackPlayer = "Li";
  info.komi = "7";
  // The body is a two-byte count of fields, each a two-letter key, a four-byte length and its
  // text, then a four-byte count of comments, each a move number, a length and its text. Here that
  // is 2 + 8 + 7 + 4 + 10 = 31 bytes, or 49 with the frame. PB must come before KM for the bytes
  // to match.
  const Bytes body = Concat({Le(2, 2), Text("PB"), Le(2, 4), Text("Li"), Text("KM"), Le(1, 4),
                             Text("7"), Le(1, 4), Le(3, 4), Le(2, 4), Text("ok")});
  EXPECT_EQ(StoreNotes(info, {{3, "ok"}}), Framed(body));
}

TEST(RecordNotes, ComeBackAsTheyWereStoredAndAPlainReaderSeesTheSameMoves) {
  const RecordNotes notes = SampleNotes();
  const Bytes file = StoreRecordFile(ThreeMoves(), notes.info, notes.comments);
  const Bytes record = StoreRecord(ThreeMoves());
  // A file shorter than the record would put the end of the range below out of bounds, so the test
  // stops here.
  ASSERT_GT(file.size(), record.size());
  EXPECT_EQ(Bytes(file.begin(), file.begin() + record.size()), record);

  const MoveRecord moves = ThreeMoves();
  EXPECT_EQ(PlainReader(file),
            std::vector<MoveEntry>(moves.Entries().begin(), moves.Entries().end()));
  MoveRecord loaded;
  EXPECT_EQ(LoadRecord(file, loaded), LoadStatus::Ok);
  EXPECT_EQ(loaded, ThreeMoves());

  RecordNotes read;
  EXPECT_EQ(LoadNotes(AfterRecord(file), read), NotesStatus::Ok);
  EXPECT_EQ(read, notes);
}

TEST(RecordNotes, EveryDamageIsToldFromTrailingBytes) {
  const RecordNotes sample = SampleNotes();
  const Bytes block = StoreNotes(sample.info, sample.comments);
  const auto cut = [&](std::size_t bytes) { return Bytes(block.begin(), block.begin() + bytes); };
  const auto flipped = [&](std::size_t at) {
    Bytes bytes = block;
    bytes[at] ^= 0x01;
    return bytes;
  };
  const Bytes emptyComments = Le(0, 4);
  struct DamageCase {
    const char* name;
    Bytes afterMoves;
    NotesStatus status;
  };
  // Bytes that do not begin like the tag are no block, but a tag broken off after 5 bytes is
  // already a damaged one. Offset 8 lies in the version, 12 in the length and 20 in the body. The
  // damaged cases built with Framed have a matching length and checksum, so it is their version or
  // content that gets them refused.
  const DamageCase cases[] = {
      {"nothing after the moves", {}, NotesStatus::None},
      {"bytes of no meaning", Text("garbage after the moves"), NotesStatus::None},
      {"a block and bytes after it", Concat({block, Text("tail")}), NotesStatus::Ok},
      {"the tag cut short", cut(5), NotesStatus::Damaged},
      {"the length cut short", cut(12), NotesStatus::Damaged},
      {"the body cut short", cut(block.size() / 2), NotesStatus::Damaged},
      {"the checksum cut short", cut(block.size() - 1), NotesStatus::Damaged},
      {"a byte of the body changed", flipped(20), NotesStatus::Damaged},
      {"a byte of the checksum changed", flipped(block.size() - 2), NotesStatus::Damaged},
      {"the version changed", flipped(8), NotesStatus::Damaged},
      {"a later version", Framed(Concat({Le(0, 2), emptyComments}), 2), NotesStatus::Damaged},
      {"a length beyond the file", Concat({cut(10), Le(0x7FFFFFFF, 4)}), NotesStatus::Damaged},
      {"an empty body", Framed({}), NotesStatus::Damaged},
      {"no field and no comment", Framed(Concat({Le(0, 2), emptyComments})), NotesStatus::Ok},
      {"an unknown property",
       Framed(Concat({Le(1, 2), Text("XX"), Le(1, 4), Text("a"), emptyComments})),
       NotesStatus::Damaged},
      {"a property twice",
       Framed(Concat({Le(2, 2), Text("PB"), Le(1, 4), Text("a"), Text("PB"), Le(1, 4), Text("b"),
                      emptyComments})),
       NotesStatus::Damaged},
      {"an empty text", Framed(Concat({Le(1, 2), Text("PB"), Le(0, 4), emptyComments})),
       NotesStatus::Damaged},
      {"comments out of order",
       Framed(Concat(
           {Le(0, 2), Le(2, 4), Le(5, 4), Le(1, 4), Text("a"), Le(4, 4), Le(1, 4), Text("b")})),
       NotesStatus::Damaged},
      {"a comment past the longest record",
       Framed(Concat({Le(0, 2), Le(1, 4), Le(1'000'001, 4), Le(1, 4), Text("a")})),
       NotesStatus::Damaged},
      {"a text longer than the body",
       Framed(Concat({Le(1, 2), Text("PB"), Le(100, 4), Text("a"), emptyComments})),
       NotesStatus::Damaged},
      {"bytes left in the body", Framed(Concat({Le(0, 2), emptyComments, Text("?")})),
       NotesStatus::Damaged},
  };
  for (const DamageCase& c : cases) {
    // The notes start out filled, so the check below shows that LoadNotes empties them whenever it
    // does not answer Ok.
    RecordNotes notes = SampleNotes();
    EXPECT_EQ(LoadNotes(c.afterMoves, notes), c.status) << c.name;
    if (c.status != NotesStatus::Ok) {
      EXPECT_EQ(notes, RecordNotes{}) << c.name;
    }
  }
}

class RecordNotesFile : public ::testing::Test {
 protected:
  TempDir dir;
};

TEST_F(RecordNotesFile, SavedInformationAndCommentsOpenAgain) {
  CClientDoc doc;
  const RecordNotes notes = SampleNotes();
  doc.ReplaceRecord(ThreeMoves());
  doc.SetGameInfo(notes.info);
  doc.SetComments(notes.comments);
  const std::string path = dir.File("noted.kvo");
  ASSERT_EQ(doc.OnSaveDocument(path), std::nullopt);

  CClientDoc opened;
  EXPECT_EQ(opened.OnOpenDocument(path), std::nullopt);
  EXPECT_EQ(opened.GetMoves(), ThreeMoves());
  EXPECT_EQ(opened.GetGameInfo(), notes.info);
  EXPECT_EQ(opened.GetComments(), notes.comments);
  EXPECT_FALSE(opened.IsModified());

  // New forgets them with the record.
  opened.OnNewDocument();
  EXPECT_TRUE(opened.GetGameInfo().Empty());
  EXPECT_TRUE(opened.GetComments().empty());
}

// A damaged block costs the block, never the moves, and says so; bytes that are no block are
// passed over as before.
TEST_F(RecordNotesFile, ADamagedBlockOpensTheMovesWithAMessage) {
  const RecordNotes notes = SampleNotes();
  Bytes file = StoreRecordFile(ThreeMoves(), notes.info, notes.comments);
  // Behind this byte come the rest of a length, the three letters of "far" and the four bytes of
  // the checksum. The length of 3 becomes 0x4003, or 16,387, while the moves in front stay as they
  // were.
  file[file.size() - 10] ^= 0x40;
  const std::string damaged = dir.File("damaged.kvo");
  WriteBytes(damaged, file);
  CClientDoc doc;
  doc.SetGameInfo(notes.info);
  const std::optional<UserMessage> message = doc.OnOpenDocument(damaged);
  EXPECT_EQ(message,
            (UserMessage{MessageKind::FileNotice, std::string(texts::kRecordNotesDamaged)}));
  EXPECT_EQ(doc.GetMoves(), ThreeMoves());
  EXPECT_TRUE(doc.GetGameInfo().Empty());
  EXPECT_TRUE(doc.GetComments().empty());
  // The document no longer holds what the file holds, so it counts as modified although it was
  // just opened.
  EXPECT_TRUE(doc.IsModified());

  const std::string trailing = dir.File("trailing.kvo");
  WriteBytes(trailing, Concat({StoreRecord(ThreeMoves()), Text("junk")}));
  // The same document is used again, so this opening also has to clear the modified flag.
  EXPECT_EQ(doc.OnOpenDocument(trailing), std::nullopt);
  EXPECT_EQ(doc.GetMoves(), ThreeMoves());
  EXPECT_FALSE(doc.IsModified());
}

}  // namespace
