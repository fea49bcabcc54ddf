#include "game/core/npc.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/routine/wait.h"
#include "game/characters/base_controller.h"
#include "game/core/game_core.h"
#include "game/pools/pool_controller.h"
#include "game/widgets/ui_dialogue.h"
#include "game/world/interaction_trigger.h"
#include "game/world/level.h"

namespace {

// Above the owner's head: the figure stands 2.2 units tall.
constexpr glm::vec3 kBubbleOffset{0, 2.9f, 0};
constexpr float kGreetingSeconds = 1.5f;

}  // namespace

void Npc::SetSkin(int value) {
  if (skinnedMeshRenderer && !materials.empty()) {
    const int last = static_cast<int>(materials.size()) - 1;
    skinnedMeshRenderer->SetMaterial(materials[static_cast<std::size_t>(std::clamp(value, 0, last))]);
  }
  for (engine::GameObject* piece : outfit) {
    if (piece) piece->SetActive(false);
  }
  auto wear = [this](std::size_t piece) {
    if (piece < outfit.size() && outfit[piece]) outfit[piece]->SetActive(true);
  };
  switch (value) {
    case 0: wear(0); break;
    case 1: wear(1); break;
    case 2:
    case 3:
      wear(1);
      wear(static_cast<std::size_t>(value));
      break;
    default: break;
  }
}

void Npc::Start() {
  if (trigger) trigger->OnEnter = [this](BaseController& character) { OnPlayerEnter(character); };
}

void Npc::OnPlayerEnter(BaseController&) {
  if (greeting) return;
  const GameCore* core = GameCore::Instance();
  // The intro raises introShowed after its dialogue, so no greeting starts during that talk.
  if (!core || !core->Level || core->Level->introShowed <= 0) return;
  greeting = true;
  quoteCoroutine = StartRoutine(*this, GreetingRoutine());
}

engine::Routine Npc::GreetingRoutine() {
  co_await engine::WaitFrame{};
  PoolSystem::PoolController* pools = PoolSystem::PoolController::Instance();
  UISystem::UIDialogue* bubble = pools ? pools->GetCharacterDialog() : nullptr;
  if (bubble) {
    bubble->Initialize();
    bubble->SetText(quotes[static_cast<std::size_t>(q)]);
    bubble->transform().SetPosition(transform().position() + kBubbleOffset);
    bubble->LeanIntoScreen();
    bubble->Open();
  }
  // Moves on even when no bubble was available; 3 wraps to 0.
  q = (q + 1) % static_cast<int>(quotes.size());
  // The camera follows the player, who may walk on: the bubble keeps leaning into the screen.
  for (float shown = 0; shown < kGreetingSeconds; shown += engine::Time::deltaTime()) {
    co_await engine::WaitFrame{};
    if (bubble) bubble->LeanIntoScreen();
  }
  if (bubble) {
    bubble->Close();
    bubble->Return();
  }
  co_await engine::WaitFrame{};
  greeting = false;
}
