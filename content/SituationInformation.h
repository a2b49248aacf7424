// One situation card: a row of the situation table.
#pragma once

#include <string>
#include <vector>

#include "common/Enums.h"
#include "common/InlineEnumMap.h"
#include "content/SituationLocation.h"

using StateChangeMap = InlineEnumMap<eStateType, int, 4>;

class SituationInformation {
 public:
  SituationInformation() { InitData(); }

  void Init() { InitData(); }
  // Defaults of a record that no table row filled (the editor shows them for a new row).
  void InitData();
  // backgroundAssetManagerPath := "CardBackGround/img_" + backgroundId.
  void RenewBackGroundAssetManagerPath();

  int id = 0;
  int backgroundId = 0;
  int chanracterId = 0;
  int getClueId = 0;
  eSituationType type = TYPE_SITUATION_NORMAL;
  SituationLocation situationLocation;
  std::string backgroundAssetManagerPath;

  std::string questionStr;
  std::string leftAnswerStr;
  std::string rightAnswerStr;

  bool isLeftStateFixedValue = false;
  bool isRightStateFixedValue = false;
  bool isLeftGetClue = false;
  bool isRightGetClue = false;

  StateChangeMap leftChangeStateDic;
  StateChangeMap rightChangeStateDic;
  SituationLocation leftChangeLocation;
  SituationLocation rightChangeLocation;
  std::vector<int> leftChangeTalkIdList;
  std::vector<int> rightChangeTalkIdList;

  // Gauge values in gauge order, used only by the content editor.
  std::vector<int> leftChangeStateList;
  std::vector<int> rightChangeStateList;
};
