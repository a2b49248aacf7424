// content-check's reading of the two answers of every card: that each answer's effects differ
// from the other's and follow from its words, and that both speak to the islander alike.
//   error:   both answers move the gauges alike (the choice means nothing);
//   error:   a friendly answer ("고마워", "같이 먹자", ...) costs a large share of company;
//   warning: both answers cost the same large loss on one gauge;
//   warning: one answer is at least as good as the other on every gauge;
//   warning: the two answers are in different speech levels (반말 and 해요체) to one speaker.
// The tutorial (category 0) teaches the swipe and is left out; so are fixed-value answers.
#pragma once

#include <vector>

#include "tools/contentcheck/ContentRules.h"

class ParseDataManager;

struct AnswerStats {
  int cards = 0;      // cards read (the tutorial left out)
  int dominated = 0;  // one answer at least as good on every gauge
  int branching = 0;  // both answers go on with the conversation, to different talks
};

namespace AnswerRules {
inline constexpr int kLargeLoss = -10;  // a loss this large on both sides, or on a friendly answer
std::vector<ContentFinding> Check(const ParseDataManager& tables, AnswerStats* stats = nullptr);
}  // namespace AnswerRules
