#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/items/item_system.h"
#include "game/pools/free_queue.h"
#include "game/ui/ui_screen.h"

namespace engine {
class RectTransform;
struct Blueprint;
}  // namespace engine

class UITextImagePopup;

// The screen layer over the HUD on which resource icons fly, for instance from the sell point to
// the money bar. Its popups are made up front and reused through a first-in-first-out queue.
class UIPopupScreen : public UIScreen {
 public:
  // Set by the template.
  const engine::Blueprint* textImagePopupPrefab = nullptr;
  int amount = 10;

  void Awake() override;

  void Initialize();
  void ResourcesPopup(ItemSystem::CollectableType collectableType, int amount, glm::vec3 startPosition,
                      glm::vec3 endPosition);
  UITextImagePopup* GetPopup();
  void ReturnPopup(UITextImagePopup& popup);

  const std::vector<UITextImagePopup*>& allPopups() const { return popups; }
  std::size_t idleCount() const { return popupsQueue.size(); }

 private:
  UITextImagePopup* CreatePopup();
  glm::vec2 LocalPointOf(glm::vec3 worldPoint) const;

  engine::RectTransform* rectTransform = nullptr;
  std::vector<UITextImagePopup*> popups;
  PoolSystem::FreeQueue<UITextImagePopup*> popupsQueue;
};
