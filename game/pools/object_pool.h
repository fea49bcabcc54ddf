#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/blueprint.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/pools/free_queue.h"
#include "game/pools/pool_return.h"
#include "game/pools/type_name.h"

namespace PoolSystem {

// A pooled kind forgets its last holder when it goes back: `ResetForPool()` clears the callbacks
// holders set on it, kills its tweens and brings its collider and values back to the template's, so
// whoever takes it next gets it as it was made, however and by whom it was taken back.
template <class T>
concept Poolable = std::derived_from<T, engine::Component> && requires(T& item) {
  item.ResetForPool();
};

// Instances of one template with a T component on its root. Free instances are inactive children
// of the pool controller's object; an empty pool grows by one instance per request (or to a size
// reserved ahead) and never shrinks.
template <Poolable T>
class ObjectPool {
 public:
  ObjectPool() = default;
  // Creates max(1, amount) instances, or none when the template is missing. A kind with a
  // `poolReturn` is given `way` back to the pool controller on each instance made.
  ObjectPool(engine::Component& poolController, const engine::Blueprint* prefab, int amount,
             PoolReturn::Way way = nullptr)
      : prefab(prefab), poolController(&poolController), freeName_("Free " + FullTypeName<T>()), returnWay_(way) {
    if (!prefab) return;
    for (int i = 0; i < std::max(1, amount); ++i) Initialize(i);
  }

  // Declared for holders that want them; Get and Return do not raise them.
  std::function<void(T&)> OnGetObject;
  std::function<void(T&)> OnReturnObject;

  // One more free instance (`index` is informative only).
  void Initialize(int index) {
    if (!prefab || !poolController) return;
    engine::Scene& scene = poolController->scene();
    engine::GameObject& object = scene.Instantiate(*prefab, &poolController->transform());
    object.transform().SetLocalPosition(glm::vec3(0));
    object.SetActive(false);
    T* item = object.GetComponent<T>();
    if (!item) {
      engine::Log::Error("ObjectPool : Initialize : template {} has no {}", prefab->name, FullTypeName<T>());
      scene.Destroy(object);
      return;
    }
    if constexpr (requires { item->poolReturn; }) {
      if (returnWay_) item->poolReturn.Set(*poolController, returnWay_);
    }
    object.SetName("Pool Item");
    queue.Enqueue(item);
    list.emplace_back(item);
  }

  // Grows the pool to at least `count` instances (none with a missing or unusable template).
  void Reserve(int count) {
    while (static_cast<int>(list.size()) < count) {
      const std::size_t before = list.size();
      Initialize(static_cast<int>(before));
      if (list.size() == before) return;
    }
  }

  // The oldest free instance, still inactive and under the pool controller; the caller places and
  // activates it. Null only when the template is missing or unusable.
  T* Get() {
    while (!queue.empty()) {
      if (T* item = queue.Dequeue().Get()) return Named(*item);
    }
    Initialize(static_cast<int>(list.size()));
    if (queue.empty()) return nullptr;
    T* item = queue.Dequeue().Get();
    return item ? Named(*item) : nullptr;
  }

  // Deactivating it stops the instance's routines; its reset hook undoes the rest of its last use.
  void Return(T& item) {
    engine::GameObject& object = item.gameObject();
    object.SetActive(false);
    item.ResetForPool();
    if (poolController) object.transform().SetParent(&poolController->transform());
    object.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    object.transform().SetLocalScale(glm::vec3(1));
    object.SetName(freeName_);
    if (!queue.Contains([&](const engine::Ref<T>& queued) { return queued.Get() == &item; })) queue.Enqueue(&item);
  }

  // Gives back every instance the pool ever made, in creation order.
  void Reset() {
    for (const engine::Ref<T>& item : list) {
      if (T* live = item.Get()) Return(*live);
    }
  }

  const engine::Blueprint* prefab = nullptr;
  FreeQueue<engine::Ref<T>> queue;
  std::vector<engine::Ref<T>> list;  // every instance made, free or in use
  engine::Component* poolController = nullptr;

 private:
  T* Named(T& item) {
    item.gameObject().SetName("Item");
    return &item;
  }

  std::string freeName_;
  PoolReturn::Way returnWay_ = nullptr;
};

}  // namespace PoolSystem
