#pragma once

#include "game/config/game_config_so.h"

class BaseData;

// The bought upgrade levels as the player record keeps them.
struct UpgradeLevels {
  int moveSpeedLevel = 0;
  int explosiveCapacityLevel = 0;
  int collectorCapacityLevel = 0;
  int explosiveLevel = 0;
  int explosiveGrade = 0;
  int collectorLevel = 0;
  int collectorGrade = 0;
};

// Sets each stat to its base value plus the bonus of its table row for the bought level (row i is
// level i + 1; the powers count level + grade x gradeLevel). Level 0 leaves a stat as it is. A level
// beyond its table uses the last row and a negative one counts as 0; both are logged, and the
// stored levels are not touched.
void ApplyUpgradeLevels(BaseData& data, const GameConfigSO& config, const UpgradeLevels& levels, int gradeLevel);
