/*
 * Creates the trackers, lends out pooled ones and positions the base and tutorial trackers.
 * Initialize fills the pool after Awake has found the layer's rectangle; GetTrackerPointer and
 * ReturnTrackerPointer then move pointers out of and into the queue. LateUpdate places the two
 * dedicated trackers with one shared set of frustum planes, then hides the tutorial tracker if it
 * crowds the player's arrow. Pooled pointers get no position update here.
 */
#include "game/tutorial/ui_tracker_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/blueprint.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_utility.h"
#include "game/tutorial/arrow_pointer.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/ui_tracker_pointer.h"
#include "game/ui/game_camera.h"

namespace {

// How close, in canvas units, the riding arrow may come to the tutorial tracker before the
// tracker steps aside: a little more than the tracker's disc and the arrow's size together.
constexpr float kTrackerArrowClearance = 190;

}  // namespace

void UITrackerScreen::Awake() { rectTransform = &engine::RequireRectTransform(gameObject()); }

void UITrackerScreen::LateUpdate() { UpdateTrackers(); }

// Awake must have run, since the rectangle handed over here is the one Locate needs. Gives null
// without a prefab or when the new object has no UITrackerPointer.
UITrackerPointer* UITrackerScreen::CreatePointer(const engine::Blueprint* prefab) {
  if (!prefab) return nullptr;
  engine::GameObject& object = scene().Instantiate(*prefab, &transform());
  UITrackerPointer* pointer = object.GetComponent<UITrackerPointer>();
  if (!pointer) return nullptr;
  pointer->parentRectTransform = rectTransform;
  object.transform().SetLocalPosition(glm::vec3(0));
  // New trackers start inactive, and UpdateTrackers skips them until something activates them.
  object.SetActive(false);
  return pointer;
}

UITrackerPointer* UITrackerScreen::InitializePointer() {
  UITrackerPointer* pointer = CreatePointer(trackerPointerPrefab);
  if (!pointer) return nullptr;
  // The queue holds the free pointers, while trackers also keeps those that are lent out.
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
  // At least two are made: the default amount of 3 gives three, an amount of 1 would give two.
  for (int i = 0; i < std::max(2, amount); ++i) InitializePointer();
}

UITrackerPointer* UITrackerScreen::GetTrackerPointer() {
  // An empty queue grows the pool by one, so null comes back only when a pointer cannot be
  // created. The caller has to activate what it gets.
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
  // Runs after the scale reset above and sets the scale to zero, so a returned pointer stays
  // shrunk until it is given work.
  pointer->SetTarget(nullptr);
  // A pointer returned twice must not be queued twice, or two callers would share it.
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
  // Has to follow the updates: UpdatePosition sets the scale back to 1 off screen, which would
  // undo the hiding. The choice is thus made afresh on each pass.
  KeepTutorialTrackerClearOfPlayerArrow(*camera);
}

// The arrow riding with the player and the tutorial tracker point the same way; when the player
// walks towards the screen edge the two pile up there, so the tracker hides while the arrow is on
// screen next to it.
void UITrackerScreen::KeepTutorialTrackerClearOfPlayerArrow(const engine::Camera& camera) {
  if (!TutorialTracker || !rectTransform || !TutorialTracker->gameObject().activeSelf()) return;
  // With its target in view the tracker is already shrunk away, so there is nothing to clear.
  if (!TutorialTracker->IsOffScreen() || !TutorialTracker->rectTransform) return;
  const TutorialController* tutorial = TutorialController::Instance();
  const ArrowPointer* arrow = tutorial ? tutorial->PlayerArrow() : nullptr;
  if (!arrow || !arrow->holder || !arrow->gameObject().activeInHierarchy()) return;
  if (arrow->transform().localScale().x < 0.05f) return;
  const glm::vec3 screen = camera.WorldToScreenPoint(arrow->holder->position());
  // A point behind the camera has no meaningful place on screen.
  if (screen.z <= 0) return;
  glm::vec2 local{0};
  engine::ScreenPointToLocalPointInRectangle(*rectTransform, glm::vec2(screen), nullptr, local);
  const glm::vec2 half = rectTransform->rect().size * 0.5f;
  if (std::abs(local.x) > half.x || std::abs(local.y) > half.y) return;
  // With the tracker at (460, 0), an arrow at (300, 0) is 160 away and hides it; one at (200, 0)
  // is 260 away and does not.
  if (glm::distance(local, TutorialTracker->rectTransform->anchoredPosition()) < kTrackerArrowClearance) {
    TutorialTracker->transform().SetLocalScale(glm::vec3(0));
  }
}
