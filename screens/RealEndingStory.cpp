/*
 * Holds the fixed texts and picture names of the real ending, which the scroll view reads in
 * order. Each text is built on the first call and shared by reference afterwards, so callers need
 * not copy it.
 */
#include "screens/RealEndingStory.h"

namespace RealEndingStory {
const std::string& Title() {
  static const std::string title = "진짜 엔딩";
  return title;
}

const std::string& Subtitle() {
  static const std::string subtitle = "사흘섬에서 있었던 일";
  return subtitle;
}

// The order here is the order on the screen, from top to bottom. Each string becomes one unwrapped
// line, so sentences are broken by hand. A panel may have more or fewer lines, as the column's
// height follows their count.
const std::vector<Panel>& Panels() {
  static const std::vector<Panel> panels{
      {"img_realending_storm",
       {"폭풍이 치던 밤, 은갈매기호는", "해도에 없는 불빛을 향해 키를 돌렸어요.",
        "모두의 시계가 3시 3분에 멈췄어요."}},
      {"img_realending_lifeboat",
       {"\"침착하세요, 한 분이라도 더...\"", "선장과 승무원은 끝까지 당신을 태웠어요.",
        "그 밤 구명보트에 탄 사람은 당신 하나였어요."}},
      {"img_realending_beach",
       {"맨발로 깨어난 해변에서 섬사람들을 만났어요.", "젖은 승선권에는 당신의 이름만 또렷했고,",
        "명단의 이름마다 물결 표시가 있었지요."}},
      {"img_realending_radio",
       {"무전기는 날마다 말했어요. \"생존자 한 명.\"", "그날 밤 바다는 섬사람들을 데려갔어요.",
        "당신이 혼자 무섭지 않도록, 곁에 남아 주었지요."}},
      {"img_realending_cairns",
       {"사흘에 한 번 물길이 열리는 섬, 사흘섬.", "한 사람씩 인사하고, 그 길로 건너갔어요.",
        "조개 목걸이도, 돌탑도, 벽화도 그 배웅을 기억해요."}},
      {"img_realending_observatory",
       {"낯익은 얼굴의 출입증과 관측소 기록 사이에", "부치지 못한 편지가 있었어요.",
        "\"아무도 해치지 않아. 배웅할 뿐이야.\""}},
      {"img_realending_wall",
       {"숨은 계단 아래에는 촛불이 켜져 있었고,", "벽의 이름마다 \"잘 가\"가 적혀 있었어요.",
        "당신 이름 옆에만, \"너는 아직 아니야.\""}},
      {"img_realending_lighthouse",
       {"나침반이 가리키던 무너진 등대에서", "걸어 둔 열쇠로 다시 불을 밝히자,",
        "빛의 길에서 떠난 이들이 웃으며 손을 흔들었어요."}},
      {"img_realending_farewell",
       {"\"내처럼 오래 있지 마라.\"", "\"이제 집에 가, 마지막 생존자.\"",
        "\"다음 배가 올 때까지, 불은 내가 지킬게.\""}},
      {"img_realending_homeward",
       {"물에 번진 일기처럼, 다음 날 아침 배가 왔어요.", "놓지 않던 손과 보라색 꽃 향기를 안고",
        "당신은 이제 집으로 돌아가요."}},
  };
  return panels;
}
}  // namespace RealEndingStory
