/*
 * Shows one look of a rig by hiding every known look and then activating the selected one, with
 * SkinObject mapping ids to the rig's objects.
 */
#include "game/characters/character_skin.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

void CharacterSkin::GameObjectSetActive(engine::GameObject* skin, bool active) {
  // Rigs may leave slots empty, so a null look is skipped. Hiding a look leaves activeSkin alone;
  // only showing one updates it.
  if (!skin) return;
  skin->SetActive(active);
  if (active) activeSkin = skin;
}

engine::GameObject* CharacterSkin::SkinObject(std::string_view id) const {
  const std::pair<std::string_view, engine::GameObject*> looks[] = {
      {"Default", skinDefault},         {"Player", skinPlayer},           {"NPCMale1", skinNpcMale1},
      {"NPCMale2", skinNpcMale2},       {"NPCMale3", skinNpcMale3},       {"NPCMale4", skinNpcMale4},
      {"NPCMale5", skinNpcMale5},       {"NPCMale6", skinNpcMale6},       {"NPCMale7", skinNpcMale7},
      {"NPCFemale1", skinNpcFemale1},   {"NPCFemale2", skinNpcFemale2},   {"NPCFemale3", skinNpcFemale3},
      {"BanditMale1", skinBanditMale1}, {"BanditMale2", skinBanditMale2}, {"WorkerMale1", skinWorkerMale1},
      {"WorkerMale2", skinWorkerMale2}, {"MedicMale1", skinMedicMale1},   {"Fireman", skinFireman},
      {"PoliceMale1", skinPoliceMale1}, {"PoliceMale2", skinPoliceMale2}};
  for (const auto& [name, object] : looks) {
    if (name == id) return object;
  }
  // An id missing from the table and an id whose slot is empty both end as null, so SelectSkin
  // handles them alike.
  return nullptr;
}

void CharacterSkin::SelectSkin(std::string_view id) {
  for (std::string_view name : Ids) GameObjectSetActive(SkinObject(name), false);
  // Ids does not list "Default", so the loop above misses this look and it is hidden separately.
  GameObjectSetActive(skinDefault, false);
  selectedId = id.empty() ? std::string(Default) : std::string(id);
  if (engine::GameObject* look = SkinObject(selectedId)) {
    GameObjectSetActive(look, true);
    return;
  }
  engine::Log::Warning("CharacterSkin : SelectSkin : no look \"{}\" in this rig, showing the default", selectedId);
  GameObjectSetActive(skinDefault, true);
}
