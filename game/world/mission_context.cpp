#include "game/world/mission_context.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace {

// Per engine: who provides the context, held weakly, so a context whose owner went reads as none.
struct MissionContextSlot : engine::EngineService {
  engine::Ref<engine::Component> owner;
  MissionContext* context = nullptr;
};

}  // namespace

MissionContext* MissionContext::Current() {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  const MissionContextSlot* slot = engine ? engine->FindService<MissionContextSlot>() : nullptr;
  return slot && slot->owner ? slot->context : nullptr;
}

void MissionContext::Provide(engine::Component& owner) {
  MissionContextSlot& slot = owner.scene().engine().service<MissionContextSlot>();
  slot.owner = &owner;
  slot.context = this;
}
