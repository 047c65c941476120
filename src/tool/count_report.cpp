#include "tool/count_report.h"

#include <nlohmann/json.hpp>

std::string WithCount(const std::string& report, const GameCount& count, bool json) {
  if (json) {
    const nlohmann::ordered_json value = {{"black", count.black},
                                          {"white", count.white},
                                          {"komi", count.komi},
                                          {"result", ResultText(count)}};
    // The report is one object and a line feed: the key goes in before its closing brace.
    const std::size_t close = report.rfind('}');
    return report.substr(0, close) + ",\"count\":" + value.dump() + report.substr(close);
  }
  return report + "count: black " + std::to_string(count.black) + ", white " +
         std::to_string(count.white) + ", komi " + PointsText(count.komi) + ": " +
         ResultText(count) + " (" + ChineseResultText(count) + ")\n";
}
