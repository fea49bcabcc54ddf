#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

class BaseController;

// A character's five gameplay stats: the starting values set on the character, raised by upgrades
// (base value + the bonus of the bought level) and by permanent or timed modifiers.
class BaseData : public engine::Component {
 public:
  struct StatModifier;

  struct Stats {
    float moveSpeed = 0;
    int explosivesCapacity = 0;
    float explosivesPower = 0;
    int collectorCapacity = 0;
    float collectorPower = 0;

    void Copy(const Stats& other) { *this = other; }
    // Capacities and speed grow by the modifier's amounts; the powers are never modified.
    void Modify(const StatModifier& modifier);
  };

  struct StatModifier {
    enum class Mode { Percentage = 0, Absolute = 1 };
    bool disabled = false;
    Mode ModifierMode = Mode::Absolute;
    Stats stats;
  };

  struct TimedStatModifier {
    std::string id;
    StatModifier modifier;
    float duration = 0;
    float timer = 0;

    void Reset() { timer = duration; }
  };

  Stats stats;

  void Initialize(BaseController& controller);
  void Update() override;

  void UpdateMoveSpeedStat(float value);
  void UpdateExplosivesCapacityStat(float value);
  void UpdateCollectorCapacityStat(float value);
  void UpdateExplosivesPowerStat(float value);
  void UpdateCollectorPowerStat(float value);

  void AddModifier(const StatModifier& modifier);
  void RemoveModifier(const StatModifier& modifier);
  // Restarts the entry of that id (the last one when several match) or appends a new one.
  void AddTimedModifier(const StatModifier& modifier, float duration, const std::string& id);
  void RemoveAllModifiers();
  void UpdateFinalStats();
  // Counts the timed modifiers down; those that run out go, and the stats are rebuilt once.
  void UpdateStats();

  const Stats& baseStats() const { return _baseStats; }
  const std::vector<TimedStatModifier>& timedModifiers() const { return _timedModifierStack; }

 private:
  Stats _baseStats;
  std::vector<const StatModifier*> _modifierStack;
  std::vector<TimedStatModifier> _timedModifierStack;
  BaseController* _baseController = nullptr;
};
