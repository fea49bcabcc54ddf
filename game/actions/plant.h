#pragma once

#include "game/actions/action_contexts.h"
#include "game/actions/base_action_handler.h"

namespace BaseActionSystem {

// Planting a carried explosive: starts when the character stands still with explosives, without
// the collector and outside every station; breaks when it moves.
class Plant final : public BaseActionHandler<PlantContext> {
 public:
  bool CanStartAction(BaseController& controller) override;
  bool CanBreakAction(BaseController& controller) override;
  bool CanEndAction(BaseController& controller) override;

 protected:
  void _StartAction(BaseController& controller, const PlantContext* context) override;
  void _EndAction(BaseController& controller) override;
};

}  // namespace BaseActionSystem
