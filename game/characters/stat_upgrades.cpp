#include "game/characters/stat_upgrades.h"

#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "game/characters/base_data.h"

namespace {

using Table = std::vector<GameConfigSO::UpgradeData>;

// The row of an effective level, brought into the table's range; null for level 0 or an empty table.
const GameConfigSO::UpgradeData* Row(const Table& table, int level, std::string_view stat) {
  if (level < 0) {
    engine::Log::Warning("PlayerController : UpgradeStat : {} level {} is negative, using 0", stat, level);
    return nullptr;
  }
  if (level == 0 || table.empty()) return nullptr;
  if (level > static_cast<int>(table.size())) {
    engine::Log::Warning("PlayerController : UpgradeStat : {} level {} is beyond its table of {}, using {}", stat,
                         level, table.size(), table.size());
    return &table.back();
  }
  return &table[static_cast<std::size_t>(level - 1)];
}

}  // namespace

void ApplyUpgradeLevels(BaseData& data, const GameConfigSO& config, const UpgradeLevels& levels, int gradeLevel) {
  if (const auto* row = Row(config.UpgradeSpeedData, levels.moveSpeedLevel, "Speed"))
    data.UpdateMoveSpeedStat(row->value);
  if (const auto* row = Row(config.UpgradeExplosivesCapacityData, levels.explosiveCapacityLevel, "ExplosionCapacity")) {
    data.UpdateExplosivesCapacityStat(row->value);
  }
  if (const auto* row = Row(config.UpgradeCollectorCapacityData, levels.collectorCapacityLevel, "CollectorCapacity")) {
    data.UpdateCollectorCapacityStat(row->value);
  }
  const int explosionPower = levels.explosiveLevel + levels.explosiveGrade * gradeLevel;
  if (const auto* row = Row(config.UpgradeExplosivesPowerData, explosionPower, "ExplosionPower")) {
    data.UpdateExplosivesPowerStat(row->value);
  }
  const int collectorPower = levels.collectorLevel + levels.collectorGrade * gradeLevel;
  if (const auto* row = Row(config.UpgradeCollectorPowerData, collectorPower, "CollectorPower")) {
    data.UpdateCollectorPowerStat(row->value);
  }
}
