/*
 * Checks two text helpers against tables of input and expected output: one turns a written
 * backslash and n into a line break, the other puts commas between groups of three digits.
 */
#include <gtest/gtest.h>

#include <utility>

#include "common/TextFormat.h"

TEST(TextFormat, BackslashNBecomesALineBreak) {
  // In these literals \\n is two characters, a backslash and an n, while \n is the line break
  // itself.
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
  for (const Case& c : cases) EXPECT_EQ(TextFormat::WithLineBreaks(c.in), c.out) << c.in;
}

TEST(TextFormat, GroupsThousandsWithCommas) {
  // 999 and 1000 lie on either side of the first comma; the minus sign of -1250 does not count as
  // a digit.
  const std::pair<long long, const char*> cases[] = {{0, "0"},
                                                     {7, "7"},
                                                     {999, "999"},
                                                     {1000, "1,000"},
                                                     {1250, "1,250"},
                                                     {123456, "123,456"},
                                                     {1234567, "1,234,567"},
                                                     {2147483647, "2,147,483,647"},
                                                     {-1250, "-1,250"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(TextFormat::GroupThousands(value), text);
}
