#pragma once

namespace engine {
class BlueprintLibrary;
}

namespace content::stations {

// Every station's pad is a square of this side around the station's point.
inline constexpr float kPadSide = 2.0f;

// Registers every station under the name the level files use: "ExplosivesObject",
// "DetonatorObject", "CleanerObject", "SellObject", "UpgradesObject", "NextLevelObject".
void RegisterStationBlueprints(engine::BlueprintLibrary& library);

}  // namespace content::stations
