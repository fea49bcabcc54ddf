#pragma once

#include "game/actions/action_contexts.h"
#include "game/actions/base_action_handler.h"

namespace BaseActionSystem {

// An action with no conditions of its own: its listeners are its start and end.
class SimpleActionHandler final : public BaseActionHandler<EmptyContext> {
 public:
  SimpleActionHandler(ActionCallback onStart, ActionCallback onEnd) {
    AddStartListener(std::move(onStart));
    AddEndListener(std::move(onEnd));
  }
  bool CanStartAction(BaseController&) override { return !active; }
  bool CanBreakAction(BaseController&) override { return false; }
  bool CanEndAction(BaseController&) override { return active; }

 protected:
  void _StartAction(BaseController&, const EmptyContext*) override {}
  void _EndAction(BaseController&) override {}
};

}  // namespace BaseActionSystem
