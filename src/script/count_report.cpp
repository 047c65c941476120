/*
 * Writes one finished count in three forms: a JSON object, a line of the text report and the line
 * under the board. All three take the score from the same GameCount and leave the wording of the
 * result to shared helpers.
 */
#include "script/count_report.h"

#include <nlohmann/json.hpp>

#include "messages/count_texts.h"

std::string CountJsonText(const GameCount& count) {
  // ordered_json keeps the keys as listed; the plain json type would sort them.
  const nlohmann::ordered_json value = {{"black", count.black},
                                        {"white", count.white},
                                        {"komi", count.komi},
                                        {"result", ResultText(count)}};
  return value.dump();
}

std::string CountTextLine(const GameCount& count) {
  return "count: black " + std::to_string(count.black) + ", white " + std::to_string(count.white) +
         ", komi " + PointsText(count.komi) + ": " + ResultText(count) + " (" +
         ChineseResultText(count) + ")\n";
}

// Unlike CountTextLine, this ends without a line feed.
std::string CountShownText(const GameCount& count) {
  std::string text(texts::kCountShown);
  text += std::string(texts::kBlackPoints) + std::to_string(count.black);
  text += std::string(texts::kCountSeparator) + std::string(texts::kWhitePoints) +
          std::to_string(count.white);
  text += std::string(texts::kCountSeparator) + std::string(texts::kKomiPoints) +
          PointsText(count.komi);
  text += std::string(texts::kCountSeparator) + ChineseResultText(count);
  return text;
}
