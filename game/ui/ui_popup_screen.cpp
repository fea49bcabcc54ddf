#include "game/ui/ui_popup_screen.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_utility.h"
#include "game/ui/game_camera.h"
#include "game/ui/ui_text_image_popup.h"
#include "game/world/mission_context.h"

void UIPopupScreen::Awake() { rectTransform = &engine::RequireRectTransform(gameObject()); }

void UIPopupScreen::Initialize() {
  popups.clear();
  popupsQueue = {};
  if (!textImagePopupPrefab) return;
  // At least two popups are made, even when the template sets amount to 0 or 1.
  const int count = std::max(2, amount);
  for (int i = 0; i < count; ++i) CreatePopup();
}

UITextImagePopup* UIPopupScreen::CreatePopup() {
  // Covers a call that comes before Awake has filled the pointer.
  if (!rectTransform) rectTransform = &engine::RequireRectTransform(gameObject());
  if (!textImagePopupPrefab) return nullptr;
  engine::GameObject& object = scene().Instantiate(*textImagePopupPrefab, &transform());
  auto* popup = object.GetComponent<UITextImagePopup>();
  // A prefab without the popup component is of no use here, so its fresh copy is destroyed again.
  if (!popup) {
    scene().Destroy(object);
    return nullptr;
  }
  popup->parentRectTransform = rectTransform;
  object.transform().SetParent(&rectTransform->transform(), false);
  object.transform().SetLocalPosition(glm::vec3(0));
  object.SetActive(false);
  popupsQueue.Enqueue(popup);
  popups.push_back(popup);
  return popup;
}

glm::vec2 UIPopupScreen::LocalPointOf(glm::vec3 worldPoint) const {
  glm::vec2 local(0);
  const engine::Camera* camera = GameMainCamera();
  // With no camera or rectangle the result is (0, 0), which callers cannot tell from a real point.
  if (!camera || !rectTransform) return local;
  const glm::vec3 screen = camera->WorldToScreenPoint(worldPoint);
  engine::ScreenPointToLocalPointInRectangle(*rectTransform, glm::vec2(screen), nullptr, local);
  return local;
}

void UIPopupScreen::ResourcesPopup(ItemSystem::CollectableType collectableType, int amount, glm::vec3 startPosition,
                                   glm::vec3 endPosition) {
  const glm::vec2 start = LocalPointOf(startPosition);
  const glm::vec2 end = LocalPointOf(endPosition);
  if (amount <= 0) return;
  const MissionContext* mission = MissionContext::Current();
  const engine::Sprite* icon = mission ? mission->GetCollectableIconSprite(collectableType) : nullptr;
  for (int i = 0; i < amount; ++i) {
    UITextImagePopup* popup = GetPopup();
    if (!popup) return;
    popup->UpdateIcon(icon);
    popup->RectTransform().SetAnchoredPosition(start);
    const glm::vec2 spread = engine::Random::insideUnitCircle();
    popup->gameObject().SetActive(true);
    popup->MoveSequence(start + 200.0f * spread, end, [this](UITextImagePopup& arrived) { ReturnPopup(arrived); });
  }
}

UITextImagePopup* UIPopupScreen::GetPopup() {
  // CreatePopup enqueues what it makes, so after it succeeds the Dequeue below has an entry to
  // take.
  if (popupsQueue.empty() && !CreatePopup()) return nullptr;
  return popupsQueue.Dequeue();
}

void UIPopupScreen::ReturnPopup(UITextImagePopup& popup) {
  popup.gameObject().SetActive(false);
  popup.transform().SetParent(&transform(), false);
  popup.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  popup.transform().SetLocalScale(glm::vec3(1));
  // A popup returned twice must not be queued twice, or two flights would share one object.
  if (!popupsQueue.Contains([&popup](const UITextImagePopup* idle) { return idle == &popup; })) {
    popupsQueue.Enqueue(&popup);
  }
}
