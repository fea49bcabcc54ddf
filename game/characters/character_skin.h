#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

// Switches between the looks of one character rig.
class CharacterSkin : public engine::Component {
 public:
  engine::GameObject* skinDefault = nullptr;
  engine::GameObject* skinPlayer = nullptr;
  engine::GameObject* skinNpcMale1 = nullptr;
  engine::GameObject* skinNpcMale2 = nullptr;
  engine::GameObject* skinNpcMale3 = nullptr;
  engine::GameObject* skinNpcMale4 = nullptr;
  engine::GameObject* skinNpcMale5 = nullptr;
  engine::GameObject* skinNpcMale6 = nullptr;
  engine::GameObject* skinNpcMale7 = nullptr;
  engine::GameObject* skinNpcFemale1 = nullptr;
  engine::GameObject* skinNpcFemale2 = nullptr;
  engine::GameObject* skinNpcFemale3 = nullptr;
  engine::GameObject* skinPoliceMale1 = nullptr;
  engine::GameObject* skinPoliceMale2 = nullptr;
  engine::GameObject* skinMedicMale1 = nullptr;
  engine::GameObject* skinFireman = nullptr;
  engine::GameObject* skinBanditMale1 = nullptr;
  engine::GameObject* skinBanditMale2 = nullptr;
  engine::GameObject* skinWorkerMale1 = nullptr;
  engine::GameObject* skinWorkerMale2 = nullptr;
  engine::GameObject* activeSkin = nullptr;
  // The renderers the hit and death colour feedback writes to.
  std::vector<engine::MeshRenderer*> SkinnedMeshRenderer;
  std::string selectedId = "Default";

  static constexpr std::string_view Default = "Default";
  static constexpr std::array<std::string_view, 53> Ids = {
      "Player",      "NPCMale1",   "NPCMale2",   "NPCMale3",    "NPCMale4",    "NPCMale5",    "NPCMale6",
      "NPCMale7",    "NPCFemale1", "NPCFemale2", "NPCFemale3",  "BanditMale1", "BanditMale2", "WorkerMale1",
      "WorkerMale2", "MedicMale1", "Fireman",    "PoliceMale1", "PoliceMale2", "Soldier",     "Samurai",
      "Boxer",       "Suit",       "Squid",      "Pirate",      "Boba",        "Naruto",      "Thanos",
      "Kratos",      "Astronaut",  "Octopus",    "Pilot",       "Punk",        "Sam",         "Rich",
      "Cyberpunk",   "Assassin",   "Cowboy",     "Football",    "Gladiator",   "Ironman",     "JohnWick",
      "King",        "Mummy",      "Rambo",      "RobinHood",   "SpiderMan",   "Wolverine",   "Wizard",
      "Panther",     "BlackAdam",  "Witcher",    "Hacker"};

  void GameObjectSetActive(engine::GameObject* skin, bool active);
  const std::string& GetSelectedID() const { return selectedId; }
  // Hides every look and shows the one of `id` ("Default" when empty). An id without a look of its
  // own in this rig is kept as the selection and shown in the default look, with a log line.
  void SelectSkin(std::string_view id);
  // The look object of an id, or null when this rig has none.
  engine::GameObject* SkinObject(std::string_view id) const;
};
