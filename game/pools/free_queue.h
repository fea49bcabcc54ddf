#pragma once

#include <cstddef>
#include <vector>

namespace PoolSystem {

// First-in first-out queue on a ring buffer: once it has grown to a pool's size, taking and giving
// back allocates nothing.
template <class T>
class FreeQueue {
 public:
  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }

  void Enqueue(T item) {
    if (count_ == slots_.size()) Grow();
    slots_[(head_ + count_) % slots_.size()] = std::move(item);
    ++count_;
  }
  T Dequeue() {
    T item = std::move(slots_[head_]);
    slots_[head_] = T{};
    head_ = (head_ + 1) % slots_.size();
    --count_;
    return item;
  }
  template <class Match>
  bool Contains(Match&& match) const {
    for (std::size_t i = 0; i < count_; ++i) {
      if (match(slots_[(head_ + i) % slots_.size()])) return true;
    }
    return false;
  }

 private:
  void Grow() {
    std::vector<T> grown(slots_.empty() ? 4 : slots_.size() * 2);
    for (std::size_t i = 0; i < count_; ++i) grown[i] = std::move(slots_[(head_ + i) % slots_.size()]);
    slots_ = std::move(grown);
    head_ = 0;
  }

  std::vector<T> slots_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace PoolSystem
