#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks, called in the order they were added. Listeners may add or remove
// listeners while the event is being raised; a removed one is not called again.
template <class... Args>
class UiEvent {
 public:
  using Callback = std::function<void(Args...)>;
  using ListenerId = int;

  ListenerId AddListener(Callback callback) {
    listeners_.push_back({nextId_, std::move(callback)});
    return nextId_++;
  }
  void RemoveListener(ListenerId id) {
    for (auto& listener : listeners_) {
      if (listener.id == id) listener.callback = nullptr;
    }
    Compact();
  }
  void RemoveAllListeners() {
    for (auto& listener : listeners_) listener.callback = nullptr;
    Compact();
  }
  std::size_t listenerCount() const {
    std::size_t count = 0;
    for (const auto& listener : listeners_) count += listener.callback ? 1 : 0;
    return count;
  }

  void Invoke(Args... args) {
    ++raising_;
    // Indexing, not iterators: a listener may add listeners (they run in this same call).
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
      if (listeners_[i].callback) {
        Callback callback = listeners_[i].callback;  // survives its own removal during the call
        callback(args...);
      }
    }
    --raising_;
    Compact();
  }

 private:
  struct Listener {
    ListenerId id;
    Callback callback;
  };
  void Compact() {
    if (raising_ > 0) return;
    std::erase_if(listeners_, [](const Listener& l) { return !l.callback; });
  }

  std::vector<Listener> listeners_;
  ListenerId nextId_ = 1;
  int raising_ = 0;
};

}  // namespace engine
