/*
 * Gives a situation record its starting values and derives its card picture path from the
 * background id; the constructor runs the first step, which calls the second.
 */
#include "content/SituationInformation.h"

void SituationInformation::InitData() {
  id = 0;
  backgroundId = 0;
  chanracterId = 0;
  type = TYPE_SITUATION_NORMAL;
  situationLocation = {0, 0, 0};
  // Must come after backgroundId is set, because the path is built from it: here
  // "CardBackGround/img_0".
  RenewBackGroundAssetManagerPath();
  questionStr = "테스트 질문입니다.";
  leftAnswerStr = "테스트 왼쪽 대답";
  rightAnswerStr = "테스트 오른쪽 대답";
  isLeftStateFixedValue = false;
  isRightStateFixedValue = false;
  isLeftGetClue = false;
  isRightGetClue = false;
  // The defaults are inserted in this order (not gauge order); rows read from a table are not.
  for (StateChangeMap* dic : {&leftChangeStateDic, &rightChangeStateDic}) {
    dic->Clear();
    (*dic)[TYPE_STATE_FOOD] = 10;
    (*dic)[TYPE_STATE_HEALTH] = 10;
    (*dic)[TYPE_STATE_MENTAL] = 10;
    (*dic)[TYPE_STATE_TALK] = 10;
  }
  leftChangeLocation = {0, 0, 0};
  rightChangeLocation = {0, 0, 0};
  // A list of one talk makes the table check follow the change location instead of the list.
  leftChangeTalkIdList = {0};
  rightChangeTalkIdList = {0};
}

// Assigning backgroundId does not update the path, so call this after each change.
void SituationInformation::RenewBackGroundAssetManagerPath() {
  backgroundAssetManagerPath = "CardBackGround/img_" + std::to_string(backgroundId);
}
