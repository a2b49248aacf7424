/*
 * Runs a table of strings through CardText::WithLineBreaks: a backslash followed by n must become
 * one line break, and every other character must come back unchanged.
 */
#include <gtest/gtest.h>

#include "cards/scene/CardText.h"

TEST(CardText, BackslashNBecomesALineBreak) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"한 줄", "한 줄"},
      {"첫 줄\\n둘째 줄", "첫 줄\n둘째 줄"},
      {"\\n\\n", "\n\n"},
      {"끝에 역슬래시\\", "끝에 역슬래시\\"},
      {"\\\\n", "\\\n"},  // the first backslash stays; the pair after it breaks
      {"\\t 는 그대로", "\\t 는 그대로"},
  };
  for (const Case& c : cases) EXPECT_EQ(CardText::WithLineBreaks(c.in), c.out) << c.in;
}
