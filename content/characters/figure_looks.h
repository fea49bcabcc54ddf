#pragma once

#include <span>

#include "content/characters/figure_rig.h"

class CharacterSkin;

namespace content {

// Adds the figure's twenty looks (colours and outfit pieces: hair, hats, face and chest pieces)
// under the character and hands them to its CharacterSkin, one for each of its skin objects:
// "Player" is the demolition worker in a hard hat, "NPCMale1" the house owner. Every look starts hidden.
void BuildFigureLooks(engine::GameObject& character, const FigureRig& rig, CharacterSkin& skin);

// The ids of the looks, in the order they are built.
std::span<const char* const> FigureLookIds();

}  // namespace content
