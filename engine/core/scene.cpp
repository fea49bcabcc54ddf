#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

Scene::~Scene() { Close(); }

void Scene::Close() {
  // OnDestroy hooks may still create objects; those never wake up and go in the next round.
  tearingDown_ = true;
  while (!objects_.empty()) {
    for (const auto& object : objects_) {
      // Only roots are queued here; DestroyNow gathers their descendants.
      if (object->transform().parent()) continue;
      MarkDestroying(*object);
      // Queued directly because Destroy() would skip an object already marked. A double entry does
      // no harm, since DestroyNow returns on the second.
      destroyQueue_.emplace_back(object.get());
    }
    ProcessDestroys();
  }
}

GameObject& Scene::CreateObject(std::string_view name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::string(name)));
  // The reference survives later growth of objects_, because the vector moves only the owning
  // pointers.
  GameObject& object = *objects_.back();
  if (parent) object.transform().SetParent(parent, false);
  return object;
}

GameObject& Scene::Instantiate(const Blueprint& blueprint, Transform* parent) {
  // While the depth is above 0, attached components are parked in pendingBuild_. A build that
  // instantiates another blueprint goes 1, 2, 1, 0, and FinishBuild runs once, at 0.
  ++buildDepth_;
  GameObject& root = CreateObject(blueprint.name, parent);
  if (blueprint.build) blueprint.build(root);
  --buildDepth_;
  if (!building()) FinishBuild();
  return root;
}

GameObject& Scene::Instantiate(const Blueprint& blueprint, glm::vec3 position, glm::quat rotation, Transform* parent) {
  ++buildDepth_;
  GameObject& root = Instantiate(blueprint, parent);
  root.transform().SetPositionAndRotation(position, rotation);
  --buildDepth_;
  if (!building()) FinishBuild();
  return root;
}

GameObject* Scene::Instantiate(std::string_view blueprintName, Transform* parent) {
  const Blueprint* blueprint = engine_->blueprints().Find(blueprintName);
  if (!blueprint) {
    Log::Error("Scene : Instantiate : unknown blueprint '{}'", blueprintName);
    return nullptr;
  }
  return &Instantiate(*blueprint, parent);
}

GameObject& Scene::Instantiate(const Blueprint& blueprint, Transform* parent, const Configure& configure) {
  ++buildDepth_;
  GameObject& root = Instantiate(blueprint, parent);
  // An empty std::function would throw if called.
  if (configure) configure(root);
  --buildDepth_;
  if (!building()) FinishBuild();
  return root;
}

GameObject* Scene::Instantiate(std::string_view blueprintName, Transform* parent, const Configure& configure) {
  const Blueprint* blueprint = engine_->blueprints().Find(blueprintName);
  if (!blueprint) {
    Log::Error("Scene : Instantiate : unknown blueprint '{}'", blueprintName);
    return nullptr;
  }
  return &Instantiate(*blueprint, parent, configure);
}

void Scene::FinishBuild() {
  std::vector<Ref<Component>> batch;
  // Awake hooks may instantiate more and refill pendingBuild_, so this batch is moved out first.
  batch.swap(pendingBuild_);
  // All flags are cleared before the first hook runs; otherwise a hook that activates another
  // object of the batch would find its components still refused by Activate.
  for (const Ref<Component>& ref : batch) {
    if (Component* component = ref.Get()) component->waitingForBuild_ = false;
  }
  for (const Ref<Component>& ref : batch) {
    // Looked up again, since an earlier hook may have removed the component.
    Component* component = ref.Get();
    if (component && component->gameObject().activeInHierarchy()) Activate(*component);
  }
}

// On an inactive object nothing happens yet; OnObjectActivationChanged wakes the component later.
void Scene::OnComponentAttached(Component& component) {
  if (building()) {
    component.waitingForBuild_ = true;
    pendingBuild_.emplace_back(&component);
  } else if (component.gameObject().activeInHierarchy()) {
    Activate(component);
  }
}

void Scene::OnObjectActivationChanged(GameObject& object, bool nowActive) {
  // Index loop: hooks may add components to this object.
  // A hook that flips the object back has already dealt with the rest.
  for (std::size_t i = 0; i < object.components_.size() && object.activeInHierarchy_ == nowActive; ++i) {
    Component& component = *object.components_[i];
    if (nowActive) {
      Activate(component);
    } else {
      // Passing true lets observers hear of it even for a component that was already disabled.
      Deactivate(component, true);
    }
  }
}

// The slot holds the component's index in the list, or a negative number when it is not listed, so
// leaving needs no search. A component that is disabled and enabled again joins at the end and so
// runs later than before.
template <int Component::*Slot>
static void AddToList(std::vector<Component*>& list, Component& component) {
  if (component.*Slot >= 0) return;
  component.*Slot = static_cast<int>(list.size());
  list.push_back(&component);
}

template <int Component::*Slot>
static bool RemoveFromList(std::vector<Component*>& list, Component& component) {
  if (component.*Slot < 0) return false;
  // Leaves a null instead of erasing, so the other slots and a RunList pass under way stay valid.
  list[static_cast<std::size_t>(component.*Slot)] = nullptr;
  component.*Slot = -1;
  return true;
}

void Scene::OnParentChanged(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (object.components_[i]->live_) object.components_[i]->OnTransformParentChanged();
  }
  const Transform* parent = object.transform().parent();
  // A dying child moved to a living parent is no longer found through its old ancestor, so it
  // needs a queue entry of its own.
  if (!object.destroying_ && !(parent && parent->gameObject().destroying_)) return;
  // Joining a hierarchy that is going, or leaving one: it goes, on its own if need be, so its hooks run.
  MarkDestroying(object);
  destroyQueue_.emplace_back(&object);
}

void Scene::Activate(Component& component) {
  // Nothing wakes on an object whose destroy is under way, nor in a scene that is closing.
  GameObject& object = component.gameObject();
  if (component.destroying_ || component.waitingForBuild_ || object.destroyed_ || tearingDown_ ||
      !object.activeInHierarchy()) {
    return;
  }
  // Counted before Awake and even for a disabled component.
  ++wokenVersion_;
  if (!component.awoken_) {
    // Set before the hook, so a hook that leads back here cannot run Awake twice.
    component.awoken_ = true;
    component.Awake();
  }
  // Checked afresh because Awake may have disabled or destroyed the component, deactivated its
  // object or already brought it live. A disabled component stops here, awoken but not live.
  if (!component.enabled_ || component.live_ || component.destroying_ || !component.gameObject().activeInHierarchy()) {
    return;
  }
  // Registration is complete before OnEnable, so a Deactivate reached from that hook finds
  // everything to undo.
  component.live_ = true;
  if (component.hooks_ & Component::kUpdate) AddToList<&Component::updateSlot_>(updateList_, component);
  if (component.hooks_ & Component::kLateUpdate) AddToList<&Component::lateUpdateSlot_>(lateUpdateList_, component);
  if (component.hooks_ & Component::kFixedUpdate) AddToList<&Component::fixedUpdateSlot_>(fixedUpdateList_, component);
  // Enabling again before Start adds a second entry; RunPendingStarts skips it by started_.
  if (!component.started_) pendingStarts_.emplace_back(&component);
  component.OnEnable();
}

void Scene::Deactivate(Component& component, bool ownerDeactivated) {
  if (component.live_) {
    component.live_ = false;
    bool removed = RemoveFromList<&Component::updateSlot_>(updateList_, component);
    // The |= always makes the call, where || would stop at the first success and leave the
    // component in the other lists.
    removed |= RemoveFromList<&Component::lateUpdateSlot_>(lateUpdateList_, component);
    removed |= RemoveFromList<&Component::fixedUpdateSlot_>(fixedUpdateList_, component);
    listsHaveGaps_ |= removed;
    component.OnDisable();
  }
  // A component that never woke is not reported.
  if (ownerDeactivated && component.awoken_) {
    for (std::size_t i = 0; i < observers_.size(); ++i) observers_[i]->OnOwnerDeactivated(component);
  }
}

void Scene::Destroy(GameObject& object) {
  if (object.destroying_) return;
  MarkDestroying(object);
  destroyQueue_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
  if (component.destroying_) return;
  // From here on Activate refuses the component, but if it is live its frame hooks go on until
  // ProcessDestroys.
  component.destroying_ = true;
  componentDestroyQueue_.emplace_back(&component);
}

void Scene::MarkDestroying(GameObject& object) {
  object.destroying_ = true;
  for (int i = 0; i < object.transform().childCount(); ++i)
    MarkDestroying(object.transform().GetChild(i)->gameObject());
}

void Scene::ProcessDestroys() {
  // Index loops: OnDestroy hooks may destroy more.
  bool objectsRemoved = false;
  for (std::size_t i = 0; i < componentDestroyQueue_.size() || i < destroyQueue_.size(); ++i) {
    if (i < componentDestroyQueue_.size()) {
      if (Component* component = componentDestroyQueue_[i].Get()) DestroyNow(*component);
    }
    if (i < destroyQueue_.size()) {
      if (GameObject* object = destroyQueue_[i].Get()) {
        DestroyNow(*object);
        objectsRemoved = true;
      }
    }
  }
  componentDestroyQueue_.clear();
  destroyQueue_.clear();
  if (objectsRemoved) {
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& object) { return object->destroyed_; });
  }
  if (listsHaveGaps_) {
    for (auto* list : {&updateList_, &lateUpdateList_, &fixedUpdateList_}) std::erase(*list, nullptr);
    for (std::size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateSlot_ = static_cast<int>(i);
    for (std::size_t i = 0; i < lateUpdateList_.size(); ++i) lateUpdateList_[i]->lateUpdateSlot_ = static_cast<int>(i);
    for (std::size_t i = 0; i < fixedUpdateList_.size(); ++i)
      fixedUpdateList_[i]->fixedUpdateSlot_ = static_cast<int>(i);
    listsHaveGaps_ = false;
  }
}

// Works in whole passes over the subtree: all members are disabled first, then the OnDestroy hooks
// run, then observers are told. An OnDestroy hook can therefore still reach the other members in
// memory.
void Scene::DestroyNow(GameObject& object) {
  if (object.destroyed_) return;  // queued twice, or went with an ancestor
  // The subtree as it stands now, parent before children; children attached since Destroy() go too.
  std::vector<GameObject*>& subtree = dyingSubtree_;
  // The list grows while it is walked: R with children A and B, and C under A, gives R, A, B, C.
  subtree.assign(1, &object);
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    // Set before any hook, so nothing on these objects can wake again.
    subtree[i]->destroying_ = subtree[i]->destroyed_ = true;
    Transform& t = subtree[i]->transform();
    for (int c = 0; c < t.childCount(); ++c) {
      if (!t.GetChild(c)->gameObject().destroyed_) subtree.push_back(&t.GetChild(c)->gameObject());
    }
  }
  // Index loops over the members: hooks may add components, and objects attached to a member meanwhile
  // are queued on their own.
  for (std::size_t m = 0; m < subtree.size(); ++m) {
    for (std::size_t c = 0; c < subtree[m]->components_.size(); ++c) Deactivate(*subtree[m]->components_[c], true);
  }
  for (std::size_t m = 0; m < subtree.size(); ++m) {
    for (std::size_t c = 0; c < subtree[m]->components_.size(); ++c) RunOnDestroy(*subtree[m]->components_[c]);
  }
  // Services hear of it once every hook is over, so nothing a hook started on a member outlives it.
  for (std::size_t m = 0; m < subtree.size(); ++m) {
    for (std::size_t c = 0; c < subtree[m]->components_.size(); ++c) NotifyDestroyed(*subtree[m]->components_[c]);
  }
  // Hooks may have moved members anywhere: cut every link so no surviving transform points at one.
  for (GameObject* member : subtree) member->transform().Detach();
}

void Scene::DestroyNow(Component& component) {
  if (component.gameObject().destroyed_) return;  // went with its object
  // The object itself stays, so observers get no OnOwnerDeactivated, only OnComponentDestroyed
  // below.
  Deactivate(component, false);
  RunOnDestroy(component);
  NotifyDestroyed(component);
  component.gameObject().RemoveComponent(component);
}

void Scene::RunOnDestroy(Component& component) {
  // Components that go with their object never passed through Destroy, so the mark is set here.
  component.destroying_ = true;
  // OnDestroy is paired with Awake: a component that never woke gets neither.
  if (component.awoken_) component.OnDestroy();
}

void Scene::NotifyDestroyed(Component& component) {
  // By index: a service made inside a hook may start observing.
  for (std::size_t i = 0; i < observers_.size(); ++i) observers_[i]->OnComponentDestroyed(component);
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& object : objects_) {
    if (object->activeInHierarchy() && !object->isDestroying() && object->name() == name) return object.get();
  }
  return nullptr;
}

// Observers are not owned; each must be removed before it dies.
void Scene::AddObserver(ComponentObserver& observer) { observers_.push_back(&observer); }

void Scene::RemoveObserver(ComponentObserver& observer) { std::erase(observers_, &observer); }

void Scene::RunPendingStarts() {
  // A Start hook may enable more components; they are appended and start in this same call.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* component = pendingStarts_[i].Get();
    // A component disabled before its Start is dropped here; enabling it queues it again, as
    // started_ is still false.
    if (!component || component->started_ || !component->live_) continue;
    component->started_ = true;
    component->Start();
  }
  pendingStarts_.clear();
}

void Scene::RunList(std::vector<Component*>& list, void (Component::*hook)()) {
  // Components joining the list during the pass (new, or re-enabled by a hook) wait for the next one.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = list[i];
    // Null marks a component that left the list; one not yet started waits until RunPendingStarts
    // has reached it.
    if (component && component->started_) (component->*hook)();
  }
}

void Scene::RunFixedUpdate() { RunList(fixedUpdateList_, &Component::FixedUpdate); }

void Scene::RunUpdate() { RunList(updateList_, &Component::Update); }

void Scene::RunLateUpdate() { RunList(lateUpdateList_, &Component::LateUpdate); }

void Scene::BroadcastApplicationFocus(bool hasFocus) {
  // Reaches live components whether or not their Start has run, unlike RunList.
  ForEachLiveComponent([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Scene::BroadcastApplicationQuit() {
  ForEachLiveComponent([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace engine
