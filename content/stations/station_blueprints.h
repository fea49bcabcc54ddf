#pragma once

namespace engine {
class BlueprintLibrary;
}

namespace content::stations {

// Registers every station under the name the level files use: "ExplosivesObject",
// "DetonatorObject", "CleanerObject", "SellObject", "UpgradesObject", "NextLevelObject".
void RegisterStationBlueprints(engine::BlueprintLibrary& library);

}  // namespace content::stations
