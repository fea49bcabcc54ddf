#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine
class BaseController;
class InteractionTrigger;

// The house owner waiting at the site: wears one of four looks and greets the player with a short
// quote whenever they walk up, once the level's intro has been shown.
class Npc : public engine::Component {
 public:
  // Set by the template.
  engine::Animator* animator = nullptr;
  InteractionTrigger* trigger = nullptr;
  engine::MeshRenderer* skinnedMeshRenderer = nullptr;
  std::vector<std::shared_ptr<engine::Material>> materials;  // one per skin
  std::vector<engine::GameObject*> outfit;                   // four pieces

  // Skin 0 wears piece 0; skins 1, 2 and 3 wear piece 1, and 2 and 3 add their own piece.
  void SetSkin(int value);
  void Start() override;
  void OnPlayerEnter(BaseController& character);

  bool isGreeting() const { return greeting; }

 private:
  engine::Routine GreetingRoutine();

  static constexpr std::array<std::string_view, 4> quotes = {"Hurry!", "Time is money!", "Can you do it faster?",
                                                             "I loved this house"};
  int q = 0;
  engine::RoutineHandle quoteCoroutine;
  bool greeting = false;
};
