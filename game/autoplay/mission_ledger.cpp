#include "game/autoplay/mission_ledger.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/game_data.h"

namespace {
// Every destroyed piece drops this much debris (and a whole building once as much).
constexpr int kDebrisPerPiece = 3;
// A power grade stands for this many levels.
constexpr int kGradeLevel = 5;
}  // namespace

void MissionLedger::Start(int money) {
  *this = MissionLedger{};
  money_ = money;
}

void MissionLedger::Note(int money, bool buyingUpgrades, bool idle, float now) {
  const int change = money - money_;
  money_ = money;
  if (change > 0) earned_ += change;
  if (change < 0) (buyingUpgrades ? spentOnUpgrades_ : spentOnStations_) -= change;
  if (!idle) {
    idleSince_ = -1;
  } else if (idleSince_ < 0) {
    idleSince_ = now;
  } else {
    longestIdle_ = std::max(longestIdle_, now - idleSince_);
  }
}

void MissionLedger::NotePieces(int removed, int total) {
  removed_ = removed;
  total_ = total;
}

std::string MissionLedger::Summary(int mission, const GameData& data) const {
  return fmt::format(
      "Autoplay : mission {} ledger : money {} earned {} upgrades {} stations {} idle {:.1f} s "
      "speed {} explosives {} garbage {} power {} clean {} pieces {}/{} debris {}",
      mission, money_, earned_, spentOnUpgrades_, spentOnStations_, longestIdle_, data.MoveSpeedLevel(),
      data.ExplosiveCapacityLevel(), data.CollectorCapacityLevel(),
      data.ExplosiveLevel() + kGradeLevel * data.ExplosiveGrade(),
      data.CollectorLevel() + kGradeLevel * data.CollectorGrade(), removed_, total_, removed_ * kDebrisPerPiece);
}
