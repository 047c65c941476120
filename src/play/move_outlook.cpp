/*
 * Derives display facts from a game without changing it: each function reads const references and
 * keeps nothing between calls. Verdicts and convertibility are asked of the document and the play
 * object; numbering, wording and tallying happen here. Move numbers count from 1, while record
 * entries and pass indexes count from 0.
 */
#include "play/move_outlook.h"

#include <algorithm>

#include "messages/message_texts.h"
#include "rules/move_colour.h"

NextMove NextMoveOf(const CClientPlay& play) {
  const int64_t number = static_cast<int64_t>(play.Doc().GetMoveCount()) + 1;
  // After 19 moves the number is 20, whose digit 0 means tenth in its block; after 20 moves it is
  // 21, first in the next.
  const int32_t digit = LastDigit(number);
  return {
      .number = number,
      .placeInBlock = digit == 0 ? 10 : digit,
      .state = ColourOfMove(number, play.m_bFlowerConvert).state,
      .convertible = play.ComingFlowerConvertible(),
  };
}

std::string_view NextColourWord(const NextMove& next) {
  if (next.state == kFlower && next.convertible) {
    return texts::kConvertibleWord;
  }
  return next.state == kBlack   ? texts::kBlackWord
         : next.state == kWhite ? texts::kWhiteWord
                                : texts::kFlowerWord;
}

std::string_view StateWord(PointState state) {
  return state == kBlack ? "black" : state == kWhite ? "white" : "flower";
}

std::vector<RefusedPoint> ForbiddenPoints(const CClientPlay& play) {
  if (!play.TakesClicks()) {
    return {};
  }
  return play.Doc().RefusedEmptyPoints(play.m_bFlowerConvert);
}

std::vector<bool> ConvertedStones(const CClientDoc& doc) {
  const int32_t n = LineCount(doc.GetBoardSize());
  // Row by row from 1-based points: on 19 lines, x 3 and y 2 give 1 * 19 + 2 = 21.
  const auto index = [n](Point p) { return static_cast<std::size_t>((p.y - 1) * n + (p.x - 1)); };
  std::vector<bool> converted(static_cast<std::size_t>(n * n), false);
  std::vector<bool> seen(converted.size(), false);
  // The walk back ends once every black or white stone has met its newest entry.
  int32_t unmet = 0;
  for (int32_t x = 1; x <= n; ++x) {
    for (int32_t y = 1; y <= n; ++y) {
      const PointState state = doc.GetBoard().At({x, y});
      unmet += state == kBlack || state == kWhite ? 1 : 0;
    }
  }
  const auto entries = doc.GetMoves().Entries();
  const auto shown =
      std::clamp<int64_t>(doc.GetMoveCount(), 0, static_cast<int64_t>(entries.size()));
  // Newest first, so a point played at move 9 and again at move 25 is judged by 25 alone.
  for (int64_t i = shown; i > 0 && unmet > 0; --i) {
    const Point p = entries[static_cast<std::size_t>(i - 1)];
    if (!IsPlayable(p, doc.GetBoardSize()) || seen[index(p)]) {
      continue;
    }
    seen[index(p)] = true;
    const PointState state = doc.GetBoard().At(p);
    if (state == kBlack || state == kWhite) {
      --unmet;
      // Entry i is move i, so a black stone last put down by move 30 is converted, one put down by
      // move 31 is not.
      converted[index(p)] = IsFlowerDigit(LastDigit(i));
    }
  }
  return converted;
}

ArrangementSummary SummarizeArrangement(const std::vector<ArrangedPass>& made) {
  ArrangementSummary summary;
  summary.passes = made.size();
  for (const ArrangedPass& pass : made) {
    summary.moves.push_back(static_cast<int64_t>(pass.index) + 1);
    auto counted = std::find_if(summary.byRule.begin(), summary.byRule.end(),
                                [&](const auto& rule) { return rule.verdict == pass.verdict; });
    if (counted == summary.byRule.end()) {
      // The insertion may move the vector's storage, so the iterator it returns replaces the old
      // one before the count is raised.
      counted = summary.byRule.insert(counted, {pass.verdict, 0});
    }
    ++counted->count;
  }
  std::sort(summary.byRule.begin(), summary.byRule.end(),
            [](const auto& a, const auto& b) { return a.verdict < b.verdict; });
  return summary;
}
