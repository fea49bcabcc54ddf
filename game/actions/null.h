#pragma once

#include "game/actions/action_contexts.h"
#include "game/actions/base_action_handler.h"

namespace BaseActionSystem {

// The answer for an action nobody registered: it never starts and never breaks.
class Null final : public InstantActionHandler<EmptyContext> {
 public:
  bool CanStartAction(BaseController&) override { return false; }
  bool CanBreakAction(BaseController&) override { return false; }

 protected:
  void _StartAction(BaseController&, const EmptyContext*) override {}
};

}  // namespace BaseActionSystem
