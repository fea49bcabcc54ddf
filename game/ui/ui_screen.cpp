/*
 * Opens and closes a screen by switching its object on and off. isOpen asks about the whole
 * hierarchy, so a screen under an inactive parent counts as closed.
 */
#include "game/ui/ui_screen.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"

void UIScreen::Open() { gameObject().SetActive(true); }

void UIScreen::Close() { gameObject().SetActive(false); }

bool UIScreen::isOpen() const { return gameObject().activeInHierarchy(); }

void UIScreen::AddPointerDownTrigger(engine::Button& button,
                                     std::function<void(const engine::PointerEventData&)> action) {
  // Each call adds a new trigger component, so call it once per button and action.
  auto& trigger = button.gameObject().AddComponent<engine::EventTrigger>();
  trigger.Entry(engine::PointerEventType::PointerDown).AddListener(std::move(action));
}
