#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Collider;

// Turns the trigger overlaps found by each step (reported by the narrow phase through Found) into enter / stay / exit
// callbacks on the components of both objects. Pairs are kept in a stable order (by instance id), so callbacks run in
// the same order on every run. Buffers are reused: nothing is allocated in steady play.
class TriggerTracker {
 public:
  void BeginStep() { found_.clear(); }
  void Found(Collider& a, Collider& b);
  // Compares this step's overlaps with the last step's and raises the callbacks.
  void Step();
  // The collider left the world (disabled, deactivated, destroyed): its overlaps end now.
  void Drop(Collider& collider);

 private:
  struct Pair {
    std::uint64_t idA, idB;
    Collider* a;
    Collider* b;
    bool delivered;  // enter has been raised
    bool dead;       // ended while callbacks were running; removed afterwards
  };
  static bool Before(const Pair& x, const Pair& y) { return x.idA != y.idA ? x.idA < y.idA : x.idB < y.idB; }

  void Merge();
  void Raise();
  void CompactIfIdle();

  std::vector<Pair> contacts_;  // overlapping pairs, sorted
  std::vector<Pair> found_;
  std::vector<Pair> next_;
  std::vector<Pair> exits_;
  int busy_ = 0;  // depth of callback loops in progress
};

}  // namespace engine
