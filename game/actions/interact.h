#pragma once

#include "game/actions/action_contexts.h"
#include "game/actions/base_action_handler.h"

namespace BaseActionSystem {

// Standing in a station's trigger: starts when the character may act and stands still, breaks
// when it moves or interaction is switched off.
class Interact final : public BaseActionHandler<EmptyContext> {
 public:
  bool CanStartAction(BaseController& controller) override;
  bool CanBreakAction(BaseController& controller) override;
  bool CanEndAction(BaseController& controller) override;

 protected:
  void _StartAction(BaseController& controller, const EmptyContext* context) override;
  void _EndAction(BaseController& controller) override;
};

}  // namespace BaseActionSystem
