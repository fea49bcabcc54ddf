#include "game/tutorial/ui_tracker_screen.h"

#include <algorithm>

#include "engine/core/blueprint.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/tutorial/ui_tracker_pointer.h"
#include "game/ui/game_camera.h"

void UITrackerScreen::Awake() { rectTransform = &engine::RequireRectTransform(gameObject()); }

void UITrackerScreen::LateUpdate() { UpdateTrackers(); }

UITrackerPointer* UITrackerScreen::CreatePointer(const engine::Blueprint* prefab) {
  if (!prefab) return nullptr;
  engine::GameObject& object = scene().Instantiate(*prefab, &transform());
  UITrackerPointer* pointer = object.GetComponent<UITrackerPointer>();
  if (!pointer) return nullptr;
  pointer->parentRectTransform = rectTransform;
  object.transform().SetLocalPosition(glm::vec3(0));
  object.SetActive(false);
  return pointer;
}

UITrackerPointer* UITrackerScreen::InitializePointer() {
  UITrackerPointer* pointer = CreatePointer(trackerPointerPrefab);
  if (!pointer) return nullptr;
  trackersQueue.push_back(pointer);
  trackers.push_back(pointer);
  return pointer;
}

void UITrackerScreen::Initialize() {
  BaseTracker = CreatePointer(trackerPointerBasePrefab);
  TutorialTracker = CreatePointer(trackerPointerTutorialPrefab);
  trackers.clear();
  trackersQueue.clear();
  if (!trackerPointerPrefab) return;
  for (int i = 0; i < std::max(2, amount); ++i) InitializePointer();
}

UITrackerPointer* UITrackerScreen::GetTrackerPointer() {
  if (trackersQueue.empty() && !InitializePointer()) return nullptr;
  UITrackerPointer* pointer = trackersQueue.front();
  trackersQueue.pop_front();
  return pointer;
}

void UITrackerScreen::ReturnTrackerPointer(UITrackerPointer* pointer) {
  if (!pointer) return;
  pointer->gameObject().SetActive(false);
  pointer->transform().SetParent(&transform());
  pointer->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  pointer->transform().SetLocalScale(glm::vec3(1));
  pointer->SetTarget(nullptr);
  if (std::find(trackersQueue.begin(), trackersQueue.end(), pointer) == trackersQueue.end()) {
    trackersQueue.push_back(pointer);
  }
}

void UITrackerScreen::UpdateTrackers() {
  const engine::Camera* camera = GameMainCamera();
  if (!camera) return;
  planes = camera->CalculateFrustumPlanes();
  for (UITrackerPointer* tracker : {BaseTracker, TutorialTracker}) {
    if (tracker && tracker->gameObject().activeSelf()) tracker->UpdatePosition(planes);
  }
}
