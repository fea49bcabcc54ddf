#pragma once

#include <functional>

#include "engine/core/component.h"

namespace engine {
class Button;
struct PointerEventData;
}  // namespace engine

// A screen of the interface: shown exactly while its object is active.
class UIScreen : public engine::Component {
 public:
  virtual void Open();
  virtual void Close();
  bool isOpen() const;

  // Lets a screen react when a button goes down rather than on its click.
  static void AddPointerDownTrigger(engine::Button& button,
                                    std::function<void(const engine::PointerEventData&)> action);
};
