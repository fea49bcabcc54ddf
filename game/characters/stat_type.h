#pragma once

// The character stats an upgrade raises.
enum class StatType {
  None = 0,
  Speed = 1,
  ExplosionCapacity = 2,
  CollectorCapacity = 3,
  ExplosionPower = 4,
  CollectorPower = 5,
};
