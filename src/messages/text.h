#pragma once

#include <atomic>
#include <optional>
#include <string_view>

// The languages the program speaks: its own Chinese, and English.
enum class Language { Chinese, English };

// A text the user sees: its Chinese original and its English twin, side by side. It reads as
// the twin of the language in force. A text written with its Chinese alone still works (in
// Chinese in both languages); the texts' table test names it.
struct Text {
  constexpr Text() = default;
  constexpr Text(const char* chinese) : zh(chinese) {}
  constexpr Text(std::string_view chinese) : zh(chinese) {}
  constexpr Text(std::string_view chinese, std::string_view english) : zh(chinese), en(english) {}

  std::string_view zh;
  std::string_view en;

  constexpr std::string_view In(Language language) const {
    return language == Language::English && !en.empty() ? en : zh;
  }
  // The twin of the language in force.
  std::string_view Get() const;
  operator std::string_view() const { return Get(); }
  friend bool operator==(const Text& text, std::string_view other) { return text.Get() == other; }
};

namespace texts {

// The language in force for every face: the window, the page and kavo-tool set it once at
// start and when the user switches; the engine's thread reads it.
inline std::atomic<Language>& LanguageInForce() {
  static std::atomic<Language> language{Language::Chinese};
  return language;
}

inline Language CurrentLanguage() {
  return LanguageInForce().load(std::memory_order_relaxed);
}

inline void SetLanguage(Language language) {
  LanguageInForce().store(language, std::memory_order_relaxed);
}

// The language of a short name: "zh" or "en"; nothing for any other.
inline std::optional<Language> LanguageOfName(std::string_view name) {
  if (name == "zh") {
    return Language::Chinese;
  }
  if (name == "en") {
    return Language::English;
  }
  return std::nullopt;
}

inline std::string_view NameOfLanguage(Language language) {
  return language == Language::English ? "en" : "zh";
}

}  // namespace texts

inline std::string_view Text::Get() const {
  return In(texts::CurrentLanguage());
}
