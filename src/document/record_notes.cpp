/*
 * Writes and reads the block of game information and comments that follows the moves in a record
 * file. StoreNotes builds the body first, because its length goes into the head, and then adds the
 * checksum over everything after the tag. LoadNotes goes the other way: tag, head, checksum, and
 * only then the fields through a BodyReader. It accepts only what StoreNotes would have laid out,
 * apart from the order of the information fields, and hands over the result when the whole body
 * has parsed.
 */
#include "document/record_notes.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "document/little_endian.h"
#include "document/record_file.h"
#include "support/crc32.h"

namespace {

constexpr std::string_view kTag = "KVONOTES";
static_assert(kTag.size() == kNotesTagBytes);
constexpr uint32_t kVersion = 1;
// Tag, version and length before the body; the checksum after it.
constexpr std::size_t kHeadBytes = 8 + 2 + 4;
constexpr std::size_t kCheckBytes = 4;

class BodyWriter {
 public:
  // Grows the buffer before writing, since PutLe writes through a bare pointer and checks no
  // bounds.
  void Put(uint32_t value, int bytes) {
    const std::size_t at = m_bytes.size();
    m_bytes.resize(at + static_cast<std::size_t>(bytes));
    PutLe(m_bytes.data() + at, value, bytes);
  }
  void PutText(std::string_view text) {
    Put(static_cast<uint32_t>(text.size()), 4);
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
  }
  void PutName(std::string_view name) { m_bytes.insert(m_bytes.end(), name.begin(), name.end()); }
  std::vector<uint8_t>& Bytes() { return m_bytes; }

 private:
  std::vector<uint8_t> m_bytes;
};

// Reads the body front to back; every read past its end fails and leaves the reader failed.
class BodyReader {
 public:
  explicit BodyReader(std::span<const uint8_t> body) : m_body(body) {}

  std::optional<uint32_t> Get(int bytes) {
    if (!Has(static_cast<std::size_t>(bytes))) {
      return std::nullopt;
    }
    const uint32_t value = GetLe(m_body, m_at, bytes);
    m_at += static_cast<std::size_t>(bytes);
    return value;
  }
  std::optional<std::string> GetText(std::size_t length) {
    if (!Has(length)) {
      return std::nullopt;
    }
    std::string text(reinterpret_cast<const char*>(m_body.data() + m_at), length);
    m_at += length;
    return text;
  }
  bool AtEnd() const { return m_at == m_body.size(); }

 private:
  // Subtracting from the size, rather than adding to m_at, keeps a huge length read from the file
  // from overflowing; m_at never passes the size, so the difference cannot wrap.
  bool Has(std::size_t bytes) const { return m_body.size() - m_at >= bytes; }

  std::span<const uint8_t> m_body;
  std::size_t m_at = 0;
};

uint32_t ChecksumOf(std::span<const uint8_t> versionLengthAndBody) {
  Crc32 crc;
  crc.Add(versionLengthAndBody);
  return crc.Value();
}

bool ReadInfo(BodyReader& reader, GameInfo& info) {
  const std::optional<uint32_t> count = reader.Get(2);
  if (!count) {
    return false;
  }
  for (uint32_t i = 0; i < *count; ++i) {
    // Each read runs only if the one before it succeeded, so a set text implies a set name and
    // length.
    const std::optional<std::string> name = reader.GetText(2);
    const std::optional<uint32_t> length = name ? reader.Get(4) : std::nullopt;
    const std::optional<std::string> text = length ? reader.GetText(*length) : std::nullopt;
    std::string GameInfo::*field = name ? GameInfoFieldOf(*name) : nullptr;
    // Because empty texts are refused, a field that already holds something means the same
    // property came twice. This relies on info being empty at the start.
    if (!text || field == nullptr || text->empty() || !(info.*field).empty()) {
      return false;
    }
    info.*field = std::move(*text);
  }
  return true;
}

bool ReadComments(BodyReader& reader, MoveComments& comments) {
  const std::optional<uint32_t> count = reader.Get(4);
  if (!count) {
    return false;
  }
  // Unset until the first comment is read, so that move 0 is accepted as the first one.
  std::optional<uint32_t> last;
  for (uint32_t i = 0; i < *count; ++i) {
    const std::optional<uint32_t> move = reader.Get(4);
    const std::optional<uint32_t> length = move ? reader.Get(4) : std::nullopt;
    std::optional<std::string> text = length ? reader.GetText(*length) : std::nullopt;
    // Move numbers must rise strictly, which rules out duplicates and makes the end of the map the
    // right place for each insertion. The upper limit also keeps the cast to int32_t in range.
    if (!text || text->empty() || *move > kMaxRecordEntries || (last && *move <= *last)) {
      return false;
    }
    comments.emplace_hint(comments.end(), static_cast<int32_t>(*move), std::move(*text));
    last = move;
  }
  return true;
}

}  // namespace

// A black player "Al" and no comments give a body of 2 + 2 + 4 + 2 + 4 = 14 bytes, and a block of
// 14 + 14 + 4 = 32. Comments must not be empty: they are written as they are, and LoadNotes would
// refuse the block.
std::vector<uint8_t> StoreNotes(const GameInfo& info, const MoveComments& comments) {
  if (info.Empty() && comments.empty()) {
    return {};
  }
  BodyWriter body;
  const auto given = std::count_if(kGameInfoProperties.begin(), kGameInfoProperties.end(),
                                   [&](const auto& p) { return !(info.*p.second).empty(); });
  body.Put(static_cast<uint32_t>(given), 2);
  for (const auto& [name, field] : kGameInfoProperties) {
    if (!(info.*field).empty()) {
      body.PutName(name);
      body.PutText(info.*field);
    }
  }
  body.Put(static_cast<uint32_t>(comments.size()), 4);
  // The map is ordered by move number, which gives the rising order that ReadComments demands.
  for (const auto& [move, text] : comments) {
    body.Put(static_cast<uint32_t>(move), 4);
    body.PutText(text);
  }
  std::vector<uint8_t> block(kTag.begin(), kTag.end());
  block.resize(kHeadBytes);
  PutLe(PutLe(block.data() + kTag.size(), kVersion, 2), static_cast<uint32_t>(body.Bytes().size()),
        4);
  block.insert(block.end(), body.Bytes().begin(), body.Bytes().end());
  const uint32_t check = ChecksumOf(std::span<const uint8_t>(block).subspan(kTag.size()));
  block.resize(block.size() + kCheckBytes);
  PutLe(block.data() + block.size() - kCheckBytes, check, 4);
  return block;
}

bool BeginsNotes(std::span<const uint8_t> afterMoves) {
  return afterMoves.size() >= kTag.size() &&
         std::equal(kTag.begin(), kTag.end(), afterMoves.begin());
}

NotesStatus LoadNotes(std::span<const uint8_t> afterMoves, RecordNotes& notes) {
  notes = {};
  // Compares as much of the tag as there is: "KVON" alone goes on and ends as Damaged, while "XY"
  // is None.
  const std::size_t tagBytes = std::min(afterMoves.size(), kTag.size());
  if (tagBytes == 0 ||
      !std::equal(afterMoves.begin(), afterMoves.begin() + tagBytes, kTag.begin())) {
    return NotesStatus::None;
  }
  // The tag itself cut short is a block cut short.
  if (afterMoves.size() < kHeadBytes) {
    return NotesStatus::Damaged;
  }
  const uint32_t version = GetLe(afterMoves, kTag.size(), 2);
  const uint32_t length = GetLe(afterMoves, kTag.size() + 2, 4);
  // The length is limited before it is used in sums, and the head is known to be present, so
  // neither the addition nor the subtraction can wrap.
  if (version != kVersion || length > kMaxNotesBytes ||
      afterMoves.size() - kHeadBytes < std::size_t{length} + kCheckBytes) {
    return NotesStatus::Damaged;
  }
  // The 6 bytes are the version and the length, which the checksum covers along with the body.
  const std::span<const uint8_t> checked = afterMoves.subspan(kTag.size(), 6 + length);
  if (ChecksumOf(checked) != GetLe(afterMoves, kHeadBytes + length, 4)) {
    return NotesStatus::Damaged;
  }
  // Parsed into a local value, because a failure halfway leaves some fields filled; notes stays
  // empty unless all of it succeeds. Bytes left over in the body count as damage too.
  RecordNotes read;
  BodyReader reader(afterMoves.subspan(kHeadBytes, length));
  if (!ReadInfo(reader, read.info) || !ReadComments(reader, read.comments) || !reader.AtEnd()) {
    return NotesStatus::Damaged;
  }
  notes = std::move(read);
  return NotesStatus::Ok;
}

std::vector<uint8_t> StoreRecordFile(const MoveRecord& record, const GameInfo& info,
                                     const MoveComments& comments) {
  std::vector<uint8_t> bytes = StoreRecord(record);
  const std::vector<uint8_t> block = StoreNotes(info, comments);
  bytes.insert(bytes.end(), block.begin(), block.end());
  return bytes;
}
