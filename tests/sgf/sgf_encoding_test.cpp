// Game records in the character sets of Chinese, Japanese, Korean and European collections, with
// and without the CA that names the set, read as UTF-8.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sgf/sgf_reader.h"
#include "sgf/text_decoding.h"
#include "support/sgf_corpus.h"
#include "support/utf8.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

struct EncodedCase {
  const char* file;
  const char* charset;
  const char* black;
  const char* white;
  const char* result;
  const char* event;
};

void ExpectEncodedFile(const fs::path& path, const EncodedCase& c) {
  SCOPED_TRACE(path.filename().string());
  const std::optional<SgfGame> game = ReadSgf(FileBytes(path));
  ASSERT_TRUE(game.has_value());
  EXPECT_EQ(game->charset, c.charset);
  EXPECT_EQ(game->info.blackPlayer, c.black);
  EXPECT_EQ(game->info.whitePlayer, c.white);
  EXPECT_EQ(game->info.result, c.result);
  EXPECT_EQ(game->info.event, c.event);
  EXPECT_EQ(game->moves.size(), 3u);
}

TEST(SgfEncoding, ReadsEachCharacterSetWithAndWithoutItsName) {
  // The files of tests/data/sgf-encodings, made with iconv from UTF-8 text.
  const EncodedCase cases[] = {
      {"gb2312", "GB18030", "古力", "柯洁", "黑中盘胜", "第一届百灵杯"},
      {"gb2312-no-ca", "GB18030", "古力", "柯洁", "黑中盘胜", "第一届百灵杯"},
      // Its CA says UTF-8, which its bytes are not.
      {"gb2312-wrong-ca", "GB18030", "古力", "柯洁", "黑中盘胜", "第一届百灵杯"},
      // A byte that is no byte of GB18030 after the first name.
      {"gb2312-broken-no-ca", "GB18030", "古力\uFFFD", "柯洁", "黑中盘胜", "第一届百灵杯"},
      // 镕 and 钰 are GBK's, outside GB2312.
      {"gbk", "GB18030", "朱镕基", "范廷钰", "白中盘胜", "围棋甲级联赛"},
      {"gbk-no-ca", "GB18030", "朱镕基", "范廷钰", "白中盘胜", "围棋甲级联赛"},
      // Hangul in GB18030's four-byte sequences.
      {"gb18030", "GB18030", "李昌镐", "이창호", "黑中盘胜", "三星杯"},
      {"gb18030-no-ca", "GB18030", "李昌镐", "이창호", "黑中盘胜", "三星杯"},
      // 許 ends in the byte of '\', 鋐 and 衛 in bytes a GB2312 text does not have.
      {"big5", "BIG5", "許皓鋐", "聶衛平", "黑中盤勝", "應氏杯"},
      {"big5-no-ca", "BIG5", "許皓鋐", "聶衛平", "黑中盤勝", "應氏杯"},
      // ソ and 表 end in the byte of '\'.
      {"shift_jis", "SHIFT_JIS", "井山裕太", "張栩", "黒中押し勝ち", "ソフト表示の本因坊戦"},
      {"shift_jis-no-ca", "SHIFT_JIS", "井山裕太", "張栩", "黒中押し勝ち", "ソフト表示の本因坊戦"},
      // Its CA says Big5, in which its bytes are no text.
      {"shift_jis-wrong-ca", "SHIFT_JIS", "井山裕太", "張栩", "黒中押し勝ち",
       "ソフト表示の本因坊戦"},
      {"euc-jp", "EUC-JP", "井山裕太", "張栩", "黒中押し勝ち", "本因坊戦"},
      // Its kana tell it from GB2312, which has the same bytes for them.
      {"euc-jp-no-ca", "EUC-JP", "井山裕太", "張栩", "黒中押し勝ち", "本因坊戦"},
      {"euc-kr", "EUC-KR", "이세돌", "박정환", "흑 불계승", "삼성화재배"},
      {"iso-8859-1", "ISO-8859-1", "Müller", "Émile Çelik", "B+R", "Coupe de Genève"},
      // Windows-1252 has the same letters.
      {"iso-8859-1-no-ca", "WINDOWS-1252", "Müller", "Émile Çelik", "B+R", "Coupe de Genève"},
      {"windows-1251", "WINDOWS-1251", "Иванов", "Петров", "Ч+R", "Кубок Москвы"},
  };
  const fs::path dir = fs::path(KAVO_TEST_DATA_DIR) / "sgf-encodings";
  for (const EncodedCase& c : cases) {
    ExpectEncodedFile(dir / (std::string(c.file) + ".sgf"), c);
  }
}

TEST(SgfEncoding, ReadsEucFilesWithoutCaOrKanaAsGb18030) {
  // EUC-KR's and EUC-JP's characters are pairs of bytes from 0xA1 that GB2312 reads as its own:
  // without a CA, Korean text and Japanese text without kana are taken for GB18030.
  const std::optional<SgfGame> korean =
      ReadSgf(FileBytes(fs::path(KAVO_TEST_DATA_DIR) / "sgf-encodings" / "euc-kr-no-ca.sgf"));
  ASSERT_TRUE(korean.has_value());
  EXPECT_EQ(korean->charset, "GB18030");
  EXPECT_EQ(korean->moves.size(), 3u);
  // 井山裕太 and 本因坊 in EUC-JP.
  const std::optional<SgfGame> kanji =
      ReadSgf(Bytes("(;PB[\xB0\xE6\xBB\xB3\xCD\xB5\xC2\xC0]EV[\xCB\xDC\xB0\xF8\xCB\xB7])"));
  ASSERT_TRUE(kanji.has_value());
  EXPECT_EQ(kanji->charset, "GB18030");
  // The same with a name in kana.
  const std::optional<SgfGame> kana =
      ReadSgf(Bytes("(;PB[\xB0\xE6\xBB\xB3\xCD\xB5\xC2\xC0]PW[\xA4\xB5\xA4\xAF\xA4\xE9]EV[\xCB\xDC"
                    "\xB0\xF8\xCB\xB7])"));
  ASSERT_TRUE(kana.has_value());
  EXPECT_EQ(kana->charset, "EUC-JP");
  EXPECT_EQ(kana->info.blackPlayer, "井山裕太");
  EXPECT_EQ(kana->info.whitePlayer, "さくら");
}

TEST(SgfEncoding, ReadsTheRealFilesOfOtherEditors) {
  const fs::path dir = sgf_corpus::Sample() / "encodings-and-samples" / "sabaki-sgf-tests";
  struct RealCase {
    const char* file;
    const char* charset;
    const char* black;
    const char* white;
  };
  const RealCase cases[] = {
      {"chinese.sgf", "GB18030", "古力", "柯洁"},
      {"japanese.sgf", "SHIFT_JIS", "井山 裕太", "山下 敬吾"},
      {"korean.sgf", "EUC-KR", "이세돌", "박정환"},
      // Broken already when it was written: the U+FFFD of its names are UTF-8.
      {"japanese_bad.sgf", "UTF-8", "\uFFFD\uFFFD\uFFFDR \uFFFDT\uFFFD\uFFFD",
       "\uFFFDR\uFFFD\uFFFD \uFFFDh\uFFFD\uFFFD"},
  };
  for (const RealCase& c : cases) {
    SCOPED_TRACE(c.file);
    const std::optional<SgfGame> game = ReadSgf(FileBytes(dir / c.file));
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->charset, c.charset);
    EXPECT_EQ(game->info.blackPlayer, c.black);
    EXPECT_EQ(game->info.whitePlayer, c.white);
  }
}

TEST(SgfEncoding, KeepsUtf8AndRepairsAFewBrokenBytesOfAnySet) {
  struct Utf8Case {
    const char* name;
    std::string sgf;
    const char* charset;
    const char* black;
  };
  const Utf8Case cases[] = {
      {"UTF-8 whatever its CA says", "(;CA[GB2312]PB[古力])", "UTF-8", "古力"},
      {"one byte cut from a long UTF-8 text",
       "(;PB[柯洁]PW[\xE5\x8F]C[三星杯决赛第一局，柯洁执黑中盘胜古力])", "UTF-8", "柯洁"},
      {"a CA that names no set", "(;CA[KLINGON]PB[\xB9\xC5\xC1\xA6])", "GB18030", "古力"},
      // 0xFF is no byte of GB18030: the rest of the text is GB2312 all the same.
      {"a broken byte in GB2312 without CA",
       "(;PB[\xB9\xC5\xC1\xA6\xFF]PW[\xBF\xC2\xBD\xE0]RE[\xBA\xDA\xD6\xD0\xC5\xCC\xCA\xA4])",
       "GB18030", "古力\uFFFD"},
      {"a broken byte in GB2312 with its CA",
       "(;CA[GB2312]PB[\xB9\xC5\xC1\xA6\xFF]PW[\xBF\xC2\xBD\xE0])", "GB18030", "古力\uFFFD"},
      {"a Latin-1 name that is no GB18030", "(;PB[J\xF6rg M\xFCller])", "WINDOWS-1252",
       "Jörg Müller"},
  };
  for (const Utf8Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<SgfGame> game = ReadSgf(Bytes(c.sgf));
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->charset, c.charset);
    EXPECT_EQ(game->info.blackPlayer, c.black);
  }
  const std::optional<SgfGame> broken =
      ReadSgf(Bytes("(;PB[柯洁]PW[\xE5\x8F]C[三星杯决赛第一局，柯洁执黑中盘胜古力])"));
  ASSERT_TRUE(broken.has_value());
  EXPECT_EQ(broken->info.whitePlayer, "\uFFFD\uFFFD");
}

TEST(SgfEncoding, NamesOfCharacterSets) {
  struct NameCase {
    const char* ca;
    const char* charset;  // empty: none
  };
  const NameCase cases[] = {
      {"UTF-8", "UTF-8"},
      {"utf8", "UTF-8"},
      {"GB2312", "GB18030"},
      {"gbk", "GB18030"},
      {"GB18030", "GB18030"},
      {"cp936", "GB18030"},
      {"Big5", "BIG5"},
      {"big5-hkscs", "BIG5"},
      {"Shift_JIS", "SHIFT_JIS"},
      {"SJIS", "SHIFT_JIS"},
      {"MS_KANJI", "SHIFT_JIS"},
      {"EUC-JP", "EUC-JP"},
      {"euc_kr", "EUC-KR"},
      {"KS_C_5601", "EUC-KR"},
      {"ISO-8859-1", "ISO-8859-1"},
      {"iso 8859 15", "ISO-8859-15"},
      {"Latin1", "ISO-8859-1"},
      {"windows-1250", "WINDOWS-1250"},
      {"CP1258", "WINDOWS-1258"},
      {"ISO-8859-12", ""},
      {"ISO-8859-17", ""},
      {"ISO-8859-01", ""},
      {"windows-1259", ""},
      {"KOI8-R", ""},
      {"", ""},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.ca);
    const std::optional<Charset> charset = CharsetOfName(c.ca);
    EXPECT_EQ(charset ? charset->name : std::string(), c.charset);
  }
}

TEST(SgfEncoding, KeepsAGameInformationValueToItsLimitWithoutCuttingACharacter) {
  // "柯" is three bytes: a value of them cut at 4096 bytes keeps 1365 whole ones.
  struct CutCase {
    const char* name;
    std::string value;
    std::string kept;
  };
  const std::string ke = "柯";
  std::string ke1365;
  for (int i = 0; i < 1365; ++i) {
    ke1365 += ke;
  }
  const CutCase cases[] = {
      {"short value whole", "柯洁", "柯洁"},
      {"ASCII cut at the limit", std::string(5000, 'a'), std::string(4096, 'a')},
      {"exactly the limit", std::string(4096, 'b'), std::string(4096, 'b')},
      {"three-byte characters cut before the one over the limit", ke1365 + ke + ke, ke1365},
      {"escapes taken out before the cut", std::string(4095, 'c') + "\\]d",
       std::string(4095, 'c') + "]"},
      {"four-byte character over the limit", std::string(4094, 'e') + "\U00020000",
       std::string(4094, 'e')},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string sgf = "(;PB[" + c.value + "]PW[" + c.value + "]B[aa])";
    const std::optional<SgfGame> game = ReadSgf(Bytes(sgf));
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->info.blackPlayer, c.kept);
    EXPECT_EQ(game->info.whitePlayer, c.kept);
    EXPECT_EQ(game->moves.size(), 1u);
  }
  // The same limit after decoding: 2048 characters of two GB bytes are 6144 bytes of UTF-8.
  std::string gb = "(;CA[GB2312]PB[";
  for (int i = 0; i < 2048; ++i) {
    gb += "\xBF\xC2";
  }
  gb += "])";
  const std::optional<SgfGame> decoded = ReadSgf(Bytes(gb));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->info.blackPlayer, ke1365);
}

TEST(SgfEncoding, CutsUtf8AtACharacterBoundary) {
  struct PrefixCase {
    std::string text;
    std::size_t maxBytes;
    std::string prefix;
  };
  const PrefixCase cases[] = {
      {"abc", 5, "abc"},
      {"abc", 3, "abc"},
      {"abc", 2, "ab"},
      {"a柯", 3, "a"},
      {"a柯", 4, "a柯"},
      {"柯", 2, ""},
      {"\U00020000x", 3, ""},
      {"\U00020000x", 4, "\U00020000"},
      // Not UTF-8: four continuation bytes in a row are cut where they are.
      {"a\x80\x80\x80\x80\x80", 5, "a\x80\x80\x80\x80"},
  };
  for (const PrefixCase& c : cases) {
    SCOPED_TRACE(c.text + " at " + std::to_string(c.maxBytes));
    EXPECT_EQ(Utf8Prefix(c.text, c.maxBytes), c.prefix);
  }
}

TEST(SgfEncoding, TellsValidUtf8) {
  struct ValidCase {
    const char* name;
    std::string bytes;
    bool valid;
  };
  const ValidCase cases[] = {
      {"ASCII", "(;B[aa])", true},
      {"Chinese", "古力", true},
      {"four bytes", "\U0010FFFF", true},
      {"overlong slash", "\xC0\xAF", false},
      {"overlong three bytes", "\xE0\x80\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
      {"cut at the end", "\xE5\x8F", false},
      {"lone continuation", "\x80", false},
      {"GB2312", "\xB9\xC5\xC1\xA6", false},
  };
  for (const ValidCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsValidUtf8(Bytes(c.bytes)), c.valid);
  }
}

}  // namespace
