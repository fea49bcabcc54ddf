#pragma once

// The design's weapons: a character's collect and combat slots and the weapons of a fighting game.
// This game has no combat; BaseController keeps the names (BaseController::WeaponSlot, WeaponType)
// for the design's weapon hooks, which do nothing.
enum class WeaponSlot { None = 0, Collect = 1, Combat = 2 };
enum class WeaponType { None = 0, Pistol = 1, Riffle = 2, Shotgun = 3, Axe = 4, Zombie = 5 };
