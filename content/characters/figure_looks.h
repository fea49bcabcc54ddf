#pragma once

#include "content/characters/figure_rig.h"

class CharacterSkin;

namespace content {

// Adds the figure's looks (colour and outfit sets) under the character and hands them to its
// CharacterSkin: "Default", "Player" (the demolition worker in a hard hat), "NPCMale1" (the house
// owner), "NPCFemale1", "WorkerMale1", "PoliceMale1" and "Fireman". Every look starts hidden.
void BuildFigureLooks(engine::GameObject& character, const FigureRig& rig, CharacterSkin& skin);

}  // namespace content
