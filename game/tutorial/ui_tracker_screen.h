#pragma once

#include <deque>
#include <vector>

#include "engine/render/camera.h"
#include "game/ui/ui_screen.h"

namespace engine {
class RectTransform;
struct Blueprint;
}  // namespace engine

class UITrackerPointer;

// The layer of screen-edge trackers: a pool of trackers, the base tracker and the tutorial
// tracker, which follows the quest's target while it is out of view.
class UITrackerScreen : public UIScreen {
 public:
  // Set by the template.
  const engine::Blueprint* trackerPointerPrefab = nullptr;
  const engine::Blueprint* trackerPointerBasePrefab = nullptr;
  const engine::Blueprint* trackerPointerTutorialPrefab = nullptr;

  std::vector<UITrackerPointer*> trackers;
  std::deque<UITrackerPointer*> trackersQueue;
  UITrackerPointer* BaseTracker = nullptr;
  UITrackerPointer* TutorialTracker = nullptr;

  void Awake() override;
  void LateUpdate() override;

  void Initialize();
  UITrackerPointer* GetTrackerPointer();
  void ReturnTrackerPointer(UITrackerPointer* pointer);
  void UpdateTrackers();

 private:
  UITrackerPointer* CreatePointer(const engine::Blueprint* prefab);
  UITrackerPointer* InitializePointer();
  void KeepTutorialTrackerClearOfPlayerArrow(const engine::Camera& camera);

  engine::RectTransform* rectTransform = nullptr;
  int amount = 3;
  engine::FrustumPlanes planes{};
};
