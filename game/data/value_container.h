#pragma once

#include <memory>

// Counters of one resource kind. `game` is what the collector carries now; level, total and shop
// are running counters; the saved copies are the only part written to the player record.
//
// Counter properties read as `Game()` and are set as `Game(v)`; setting runs the running-counter
// bookkeeping below. The `SetGame(v)`-style operations assign one counter and nothing else.
// All arithmetic wraps like 32-bit signed integers.
class ValueContainer {
 public:
  int Game() const { return game; }
  void Game(int v);  // game = v; level += v; total += v
  int State() const { return state; }
  void State(int v) { state = v; }
  int Level() const { return level; }
  void Level(int v);  // total += v - level; level = v
  int Total() const { return total; }
  void Total(int v) { total = v; }
  int Shop() const { return shop; }
  void Shop(int v);  // total += v - shop; shop = v

  void Start();
  void Restart();
  void Clear();
  void SaveValues();
  void SetValuesFromSaving();
  void SetGame(int v) { game = v; }
  void SetLevel(int v) { level = v; }
  void SetTotal(int v) { total = v; }
  void SetShop(int v) { shop = v; }
  std::shared_ptr<ValueContainer> Clone() const { return std::make_shared<ValueContainer>(*this); }

  template <class Self, class Visit>
  static void Members(Self& self, Visit&& visit) {
    visit("savedGame", self.savedGame);
    visit("savedLevel", self.savedLevel);
    visit("savedTotal", self.savedTotal);
    visit("savedShop", self.savedShop);
  }

 private:
  int game = 0;
  int state = 0;
  int level = 0;
  int total = 0;
  int shop = 0;
  int savedGame = 0;
  int savedLevel = 0;
  int savedTotal = 0;
  int savedShop = 0;
};
