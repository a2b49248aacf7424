// content-check decides whether a line fits its widget with TextMeasure; the game draws it
// with TextCache. The two must lay a text out alike, or content-check passes lines that the
// screen cuts (or rejects lines that fit).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Ui.h"
#include "engine/sdl/Platform.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextMeasure.h"

namespace {
TEST(TextMeasure, LaysOutEveryTextAsTheRendererDoes) {
  Platform platform;
  ASSERT_TRUE(platform.Init({"test", 200, 200, true, false})) << platform.error();
  TextCache cache(platform.renderer());
  const uint32_t font = cache.AddFont(LI_TEST_FONT);
  ASSERT_NE(font, 0u) << LI_TEST_FONT;
  TextMeasure measure(LI_TEST_FONT);
  ASSERT_TRUE(measure.ok());

  const struct Case {
    const char* name;
    std::string text;
    int sizePx, wrapPx;
    int lines;  // as the measurer counts them
  } cases[] = {
      {"one short line", "엄마한테 전화", 32, 600, 1},
      {"wrapped at a narrow box", "섬 반대편 동굴에서 오래된 벽화를 보았어. 같이 가 볼래?", 28, 260,
       3},
      {"an explicit line break", "다 같이 먹자\n나는 괜찮아", 30, 600, 2},
      {"no wrapping width", "\"은갈매기호의 항해일지\" 획득하였습니다.", 40, 0, 1},
      {"a word longer than the box", "가나다라마바사아자차카타파하가나다라", 36, 150, 5},
      {"small type, many lines",
       "시계가 모두 3시 3분에 멈춰 있어. 처음엔 고장인 줄 알았는데, 섬에 있는 시계는 전부 "
       "그래. 누가 일부러 맞춰 놓은 걸까?",
       20, 200, 6},
  };
  for (const Case& c : cases) {
    const TextMeasure::Size m = measure.Measure(c.text, c.sizePx, c.wrapPx);
    const TextCache::Rendered left =
        cache.Get(font, c.sizePx, c.text, c.wrapPx, TextAlign::UpperLeft);
    ASSERT_NE(left.texture, nullptr) << c.name;
    EXPECT_EQ(m.w, left.w) << c.name;
    EXPECT_EQ(m.h, left.h) << c.name;
    EXPECT_EQ(m.lines, c.lines) << c.name;
    // Centred, the lines break at the same places: the height is the same.
    const TextCache::Rendered centred =
        cache.Get(font, c.sizePx, c.text, c.wrapPx, TextAlign::MiddleCenter);
    EXPECT_EQ(m.h, centred.h) << c.name;
    if (c.wrapPx > 0) {
      EXPECT_LE(m.w, c.wrapPx) << c.name;
    }
  }
}
}  // namespace
