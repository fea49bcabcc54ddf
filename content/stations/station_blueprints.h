#pragma once

#include <array>
#include <string_view>

namespace engine {
class BlueprintLibrary;
}

namespace content::stations {

// The station types a level file may name: each is the name of the station's blueprint.
inline constexpr std::array<std::string_view, 6> kStationTypes{
    "ExplosivesObject", "DetonatorObject", "CleanerObject", "SellObject", "UpgradesObject", "NextLevelObject"};

// Every station's pad is a square of this side around the station's point.
inline constexpr float kPadSide = 2.0f;

// Registers every station under its name in kStationTypes.
void RegisterStationBlueprints(engine::BlueprintLibrary& library);

}  // namespace content::stations
