#pragma once

#include <algorithm>
#include <any>
#include <vector>

#include "game/actions/i_action_handler.h"

namespace BaseActionSystem {

// The common mechanics: a start that is allowed marks the action active, runs the handler's own
// start and tells the start listeners; an allowed end clears it, runs the own end and tells the
// end listeners. A context of another type than TContext is a programming error and throws
// std::bad_any_cast before the handler's own start runs.
template <class TContext>
class BaseActionHandler : public IActionHandler {
 public:
  bool active = false;

  void StartAction(BaseController& controller, const std::any* context) override {
    if (!CanStartAction(controller)) return;
    const TContext* typed = context ? &std::any_cast<const TContext&>(*context) : nullptr;
    active = true;
    _StartAction(controller, typed);
    Raise(OnStart);
  }
  void AddStartListener(ActionCallback callback) override { OnStart.push_back(std::move(callback)); }
  void RemoveStartListener(const ActionCallback& callback) override { Remove(OnStart, callback); }
  bool IsActive() override { return active; }
  void EndAction(BaseController& controller) override {
    if (!CanEndAction(controller)) return;
    active = false;
    _EndAction(controller);
    Raise(OnEnd);
  }
  void AddEndListener(ActionCallback callback) override { OnEnd.push_back(std::move(callback)); }
  void RemoveEndListener(const ActionCallback& callback) override { Remove(OnEnd, callback); }

 protected:
  virtual void _StartAction(BaseController& controller, const TContext* context) = 0;
  virtual void _EndAction(BaseController& controller) = 0;

  std::vector<ActionCallback> OnStart;
  std::vector<ActionCallback> OnEnd;

 private:
  static void Raise(const std::vector<ActionCallback>& listeners) {
    for (const ActionCallback& listener : listeners) {
      if (listener && *listener) (*listener)();
    }
  }
  static void Remove(std::vector<ActionCallback>& listeners, const ActionCallback& callback) {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), callback), listeners.end());
  }
};

// An action that ends as soon as it starts: it is never active and may always end.
template <class TContext>
class InstantActionHandler : public BaseActionHandler<TContext> {
 public:
  void StartAction(BaseController& controller, const std::any* context) override {
    BaseActionHandler<TContext>::StartAction(controller, context);
    BaseActionHandler<TContext>::EndAction(controller);
  }
  bool IsActive() override { return false; }
  bool CanEndAction(BaseController&) override { return true; }

 protected:
  void _EndAction(BaseController&) override {}
};

}  // namespace BaseActionSystem
