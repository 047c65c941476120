// Every text the user sees is written once, as its Chinese original beside its English twin
// ({"中文", "English"}). The check reads the files that hold the texts as a reader would: a
// Chinese text written alone, as a text added without its twin is, fails here by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "messages/text.h"
#include "play/command_table.h"

namespace {

// The files that hold the texts: below src, and every header of src/messages.
std::vector<std::filesystem::path> TextFiles() {
  const std::filesystem::path source = KAVO_SOURCE_DIR;
  std::vector<std::filesystem::path> files{source / "src/play/command_table.cpp"};
  for (const auto& entry : std::filesystem::directory_iterator(source / "src/messages")) {
    files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A run of string literals that C++ joins into one, with what comes just before and after.
struct Literal {
  std::string text;  // as written, escapes and all
  std::size_t begin = 0;
  std::size_t end = 0;
};

std::vector<Literal> Literals(const std::string& source) {
  std::vector<Literal> literals;
  std::size_t i = 0;
  bool joining = false;
  while (i < source.size()) {
    const char c = source[i];
    if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
      i = source.find('\n', i);
      i = i == std::string::npos ? source.size() : i;
      continue;
    }
    if (c == '\'') {
      i = source.find('\'', i + (source[i + 1] == '\\' ? 3 : 2)) + 1;
      continue;
    }
    if (c != '"') {
      if (c != ' ' && c != '\n') {
        joining = false;
      }
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (source[j] != '"') {
      j += source[j] == '\\' ? 2 : 1;
    }
    if (!joining) {
      literals.push_back({"", i, 0});
    }
    literals.back().text += source.substr(i + 1, j - i - 1);
    literals.back().end = j + 1;
    joining = true;
    i = j + 1;
  }
  return literals;
}

bool IsChinese(const std::string& text) {
  // Every character of the CJK blocks and the full-width forms begins with a byte of E3 to EF.
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0xE3 && byte <= 0xEF;
  });
}

std::string Around(const std::string& source, std::size_t at, int direction) {
  std::string found;
  for (std::size_t i = at; found.size() < 1 && i < source.size(); i += direction) {
    if (source[i] != ' ' && source[i] != '\n') {
      found += source[i];
    }
  }
  return found;
}

// What must agree between the twins: the placeholders (%1, %d ...), whether a mnemonic
// letter is marked, the key after a tab, and the number of lines.
struct Shape {
  std::multiset<std::string> placeholders;
  bool mnemonic = false;
  std::string key;
  long lines = 0;
  friend bool operator==(const Shape&, const Shape&) = default;
};

Shape ShapeOf(const std::string& text) {
  Shape shape;
  static const std::regex placeholder("%[0-9a-z]");
  for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) {
    shape.placeholders.insert(it->str());
  }
  static const std::regex mnemonic("&[A-Za-z]");
  shape.mnemonic = std::regex_search(text, mnemonic);
  const std::size_t tab = text.find("\\t");
  shape.key = tab == std::string::npos ? "" : text.substr(tab + 2);
  static const std::regex newline("\\\\n");
  shape.lines = std::distance(std::sregex_iterator(text.begin(), text.end(), newline), {});
  return shape;
}

std::string Describe(const Shape& shape) {
  std::ostringstream out;
  for (const std::string& p : shape.placeholders) {
    out << p << ' ';
  }
  out << "mnemonic " << shape.mnemonic << " key '" << shape.key << "' lines " << shape.lines;
  return out.str();
}

TEST(TextTwins, EveryChineseTextHasAnEnglishTwinOfTheSameShape) {
  int twins = 0;
  for (const std::filesystem::path& file : TextFiles()) {
    const std::string source = ReadAll(file);
    const std::vector<Literal> literals = Literals(source);
    for (std::size_t i = 0; i < literals.size(); ++i) {
      const Literal& chinese = literals[i];
      if (!IsChinese(chinese.text)) {
        continue;
      }
      const std::string where = file.filename().string() + ": \"" + chinese.text + "\"";
      const bool paired = i + 1 < literals.size() && Around(source, chinese.begin - 1, -1) == "{" &&
                          Around(source, chinese.end, 1) == "," &&
                          Around(source, literals[i + 1].end, 1) == "}";
      if (!paired) {
        ADD_FAILURE() << where << " has no English twin: write {\"中文\", \"English\"}";
        continue;
      }
      const Literal& english = literals[++i];
      ++twins;
      EXPECT_FALSE(english.text.empty()) << where;
      // A language's own name reads the same in both.
      EXPECT_TRUE(english.text == chinese.text || !IsChinese(english.text))
          << where << " -> \"" << english.text << "\"";
      EXPECT_EQ(Describe(ShapeOf(chinese.text)), Describe(ShapeOf(english.text)))
          << where << " -> \"" << english.text << "\"";
    }
  }
  // The files were found and read: the texts of the menus and the messages are there.
  EXPECT_GT(twins, 150);
}

// The page takes its texts from the core: its own code holds none, but in comments.
TEST(TextTwins, ThePageCodeHoldsNoTextOfItsOwn) {
  const std::filesystem::path page = std::filesystem::path(KAVO_SOURCE_DIR) / "web/src";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(page)) {
    if (entry.path().extension() != ".ts") {
      continue;
    }
    ++files;
    std::istringstream lines(ReadAll(entry.path()));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      EXPECT_FALSE(IsChinese(line.substr(0, line.find("//"))))
          << entry.path().filename().string() << ":" << number << ": " << line;
    }
  }
  EXPECT_GT(files, 5);
}

// In each menu, the English items' mnemonic letters differ, as the Chinese ones do.
TEST(TextTwins, EnglishMenuMnemonicsDifferWithinAMenu) {
  const auto letterOf = [](std::string_view text) {
    const std::size_t at = text.find('&');
    return at == std::string_view::npos ? ' ' : static_cast<char>(std::tolower(text[at + 1]));
  };
  std::set<char> titles;
  for (const MenuInfo& menu : MenuBar()) {
    EXPECT_TRUE(titles.insert(letterOf(menu.title.In(Language::English))).second) << menu.title.en;
    std::map<char, std::string_view> letters;
    for (const int id : menu.items) {
      const CommandInfo* command = FindCommand(id);
      if (command == nullptr || letterOf(command->menuText.zh) == ' ') {
        continue;
      }
      const std::string_view english = command->menuText.In(Language::English);
      const auto [it, fresh] = letters.emplace(letterOf(english), english);
      EXPECT_TRUE(fresh) << menu.title.en << ": " << english << " and " << it->second;
    }
  }
}

// The language in force picks the twin; a text without one reads as its Chinese.
TEST(TextTwins, TheLanguageInForcePicksTheTwin) {
  const Text twin{"禁手!打劫!", "Illegal: ko!"};
  const Text alone{"打谱"};
  texts::SetLanguage(Language::English);
  EXPECT_EQ(std::string_view(twin), "Illegal: ko!");
  EXPECT_EQ(std::string_view(alone), "打谱");
  texts::SetLanguage(Language::Chinese);
  EXPECT_EQ(std::string_view(twin), "禁手!打劫!");
}

}  // namespace
