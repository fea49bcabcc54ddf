#pragma once

#include <any>
#include <functional>
#include <memory>

class BaseController;

namespace BaseActionSystem {

// A listener of an action's start or end; removed again by the same pointer.
using ActionCallback = std::shared_ptr<const std::function<void()>>;

// Decides, from the state of the character that asks, whether its action may start, must be broken
// off or may end, and runs the character's start and end steps. `context` may be null.
class IActionHandler {
 public:
  virtual ~IActionHandler() = default;

  virtual bool CanStartAction(BaseController& controller) = 0;
  virtual void StartAction(BaseController& controller, const std::any* context) = 0;
  virtual void AddStartListener(ActionCallback callback) = 0;
  virtual void RemoveStartListener(const ActionCallback& callback) = 0;
  virtual bool IsActive() = 0;
  virtual bool CanBreakAction(BaseController& controller) = 0;
  virtual bool CanEndAction(BaseController& controller) = 0;
  virtual void EndAction(BaseController& controller) = 0;
  virtual void AddEndListener(ActionCallback callback) = 0;
  virtual void RemoveEndListener(const ActionCallback& callback) = 0;
};

}  // namespace BaseActionSystem
