#pragma once

#include "game/characters/collector_controller.h"
#include "game/world/interaction_object.h"

// The cleaner station: the collector rests on its holder here. Taking it needs the fill dialog;
// giving it back is instant once the player stands still inside.
class CleanerObject : public InteractionObject, public CollectorHome {
 public:
  engine::Transform* cleanerHolder = nullptr;
  CollectorController* collectorController = nullptr;

  void Initialize() override;
  void InteractionEnter(BaseController& controller) override;
  void InteractionExit(BaseController& controller) override;
  void InteractionStay(BaseController& controller) override;
  bool UsedOnPad() const override { return true; }
  void GetCleaner(BaseController& controller);
  void ReturnCollector() override;

  // The collector while it rests here; none while a character holds it.
  CollectorController* Collector() const { return collector; }
  bool CanGetCleaner() const { return canGetCleaner; }

 private:
  CollectorController* collector = nullptr;
  bool canGetCleaner = false;

  void PutOnHolder();
};
