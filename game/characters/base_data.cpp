/*
 * Keeps a character's live stats equal to a base snapshot plus modifiers. Initialize takes the
 * snapshot and must run before anything else here, since the setters and rebuilds all start from
 * it. Adding, removing or expiring a modifier replays the permanent list and then the timed list
 * over a fresh copy of that snapshot, so nothing ever has to be subtracted.
 */
#include "game/characters/base_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

void BaseData::Stats::Modify(const StatModifier& modifier) {
  const Stats& amount = modifier.stats;
  if (modifier.ModifierMode == StatModifier::Mode::Absolute) {
    explosivesCapacity += amount.explosivesCapacity;
    collectorCapacity += amount.collectorCapacity;
    moveSpeed += amount.moveSpeed;
    return;
  }
  // Percentages act on the running value, so order matters and they compound: capacity 10 with 25
  // percent gains floor(2.5) = 2, and a second 25 percent gains 3 on 12.
  explosivesCapacity += static_cast<int>(std::floor(amount.explosivesCapacity / 100.0f * explosivesCapacity));
  collectorCapacity += static_cast<int>(std::floor(amount.collectorCapacity / 100.0f * collectorCapacity));
  moveSpeed += std::floor(moveSpeed * amount.moveSpeed / 100.0f);
}

void BaseData::Initialize(BaseController& controller) {
  _modifierStack.clear();
  _timedModifierStack.clear();
  _baseController = &controller;
  _baseStats.Copy(stats);
}

void BaseData::Update() { UpdateStats(); }

void BaseData::UpdateMoveSpeedStat(float value) { stats.moveSpeed = _baseStats.moveSpeed + value; }

void BaseData::UpdateExplosivesCapacityStat(float value) {
  stats.explosivesCapacity = _baseStats.explosivesCapacity + static_cast<int>(value);
}

void BaseData::UpdateCollectorCapacityStat(float value) {
  stats.collectorCapacity = _baseStats.collectorCapacity + static_cast<int>(value);
}

void BaseData::UpdateExplosivesPowerStat(float value) { stats.explosivesPower = _baseStats.explosivesPower + value; }

void BaseData::UpdateCollectorPowerStat(float value) { stats.collectorPower = _baseStats.collectorPower + value; }

void BaseData::AddModifier(const StatModifier& modifier) {
  // Only the address is kept, so the modifier must outlive its entry, and later edits to it show
  // at the next rebuild.
  _modifierStack.push_back(&modifier);
  UpdateFinalStats();
}

void BaseData::RemoveModifier(const StatModifier& modifier) {
  // Matches by address, not content; if the same object was added twice, one call takes out one
  // entry.
  const auto at = std::find(_modifierStack.begin(), _modifierStack.end(), &modifier);
  if (at != _modifierStack.end()) _modifierStack.erase(at);
  UpdateFinalStats();
}

void BaseData::AddTimedModifier(const StatModifier& modifier, float duration, const std::string& id) {
  auto found = std::find_if(_timedModifierStack.rbegin(), _timedModifierStack.rend(),
                            [&id](const TimedStatModifier& entry) { return entry.id == id; });
  TimedStatModifier* entry = nullptr;
  if (found == _timedModifierStack.rend()) {
    _timedModifierStack.push_back(TimedStatModifier{id, {}, 0, 0});
    entry = &_timedModifierStack.back();
  } else {
    entry = &*found;
  }
  entry->duration = duration;
  // Timed entries hold a copy, so the caller's modifier may go away afterwards.
  entry->modifier = modifier;
  entry->Reset();
  UpdateFinalStats();
}

void BaseData::RemoveAllModifiers() {
  _modifierStack.clear();
  _timedModifierStack.clear();
  UpdateFinalStats();
}

void BaseData::UpdateFinalStats() {
  stats.Copy(_baseStats);
  for (const StatModifier* modifier : _modifierStack) stats.Modify(*modifier);
  for (const TimedStatModifier& timed : _timedModifierStack) stats.Modify(timed.modifier);
}

void BaseData::UpdateStats() {
  const float dt = engine::Time::deltaTime();
  bool removed = false;
  for (auto it = _timedModifierStack.begin(); it != _timedModifierStack.end();) {
    // An entry whose timer starts at zero or below is not counted down and stays until it is
    // restarted or everything is cleared.
    if (it->timer > 0) {
      it->timer -= dt;
      if (it->timer <= 0) {
        it = _timedModifierStack.erase(it);
        removed = true;
        continue;
      }
    }
    ++it;
  }
  if (removed) UpdateFinalStats();
}
