#pragma once

#include <cstdint>
#include <string>

#include "game/data/level_json.h"
#include "game/data/level_state_source.h"

class GameCore;
class Level;

// The level's part of the save: captures the live level into a LevelJSON (pieces, loose debris,
// the money at the sell point, the stations bought or partly paid) and applies a saved one to a
// level just built. Tells the data manager when the level has changed since its last capture, so
// a blast, a sale, a pick-up or a payment is saved soon after it happens.
class LevelStateSaver final : public LevelStateSource {
 public:
  explicit LevelStateSaver(GameCore& core) : core(core) {}

  // The level as it stands, saved under `mission`.
  LevelJSON Capture(const Level& level, int mission);
  // Applies a saved state by list position (stations by name); what does not fit the level is
  // logged once, and values no play produces are logged once and brought into range.
  void Restore(Level& level, const LevelJSON& saved);

  bool LevelStateChanged() const override;
  bool CaptureLevelState() override;

 private:
  // A cheap summary of what a save must follow: pieces removed, debris lying, money at the sell
  // point, station payments, intro and outro.
  static std::uint64_t Fingerprint(const Level& level);
  void RestorePieces(Level& level, const LevelJSON& saved, std::string& misfit, std::string& fixes);
  void RestoreLooseItems(Level& level, const LevelJSON& saved, std::string& fixes);
  void RestoreSellPointMoney(Level& level, const LevelJSON& saved, std::string& fixes);
  void RestoreStations(Level& level, const LevelJSON& saved, std::string& misfit, std::string& fixes);

  GameCore& core;
  std::uint64_t captured = 0;
};
