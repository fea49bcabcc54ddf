#pragma once

// What the data manager asks of the live level when it saves: the level record must show the level
// as it stands at the moment the money and the carried debris are saved, or a kill between two
// saves could bring back money that was already picked up.
class LevelStateSource {
 public:
  // Whether the level has changed since it was last captured (pieces, debris, the sell point, stations).
  virtual bool LevelStateChanged() const = 0;
  // Captures the level into the data manager's level record; false while no level stands ready.
  virtual bool CaptureLevelState() = 0;

  virtual ~LevelStateSource() = default;
};
