#pragma once

#include <string>

class GameData;

// What one mission cost and paid while the bot played it, for the balance report: the money it
// picked up and spent (on upgrades or on locked stations), the longest stretch it stood with
// nothing to do, and the level's pieces. Fed once a frame; read when the mission is left.
class MissionLedger {
 public:
  void Start(int money);
  // `buyingUpgrades`: a fall in money now went on an upgrade, else on a locked station.
  // `idle`: the bot has nothing it can do this frame (it waits for money or reach).
  void Note(int money, bool buyingUpgrades, bool idle, float now);
  void NotePieces(int removed, int total);
  // One line: money, earnings, spendings, the upgrade levels bought so far, pieces and debris.
  std::string Summary(int mission, const GameData& data) const;

 private:
  int money_ = 0;
  int earned_ = 0;
  int spentOnUpgrades_ = 0;
  int spentOnStations_ = 0;
  float idleSince_ = -1;
  float longestIdle_ = 0;
  int removed_ = 0;
  int total_ = 0;
};
