#pragma once

#include <filesystem>
#include <vector>

#include "content/level/level_file.h"
#include "game/config/levels_data_so.h"

struct DialoguesDataSO;

namespace engine {
class BlueprintLibrary;
class GameObject;
}  // namespace engine

namespace content {

// Reads and checks every level file the list names, from assetsFolder/levels/; throws
// LevelFileError naming the file and the member.
std::vector<LevelFile> LoadLevelFiles(const std::filesystem::path& assetsFolder, const LevelsDataSO& levels);

// Builds a level under `root`: a `Level` on the root wired to its points and containers, the ground
// and plot, the destructibles in file order under "Partial" and "Absolute", the stations under
// "Interaction" (a station type without a blueprint is logged and left out), the car's points, the
// owner's point and the decorations. The child order follows the file, so a saved state stays valid
// when a file gains entries at its end. With `dialogues` the level also gets its story: the car, the
// house owner and the intro that plays them; without, it has no sequences.
void BuildLevel(engine::GameObject& root, const LevelFile& level, const DialoguesDataSO* dialogues = nullptr);

// One blueprint per level, named as in the level list ("level_1.json").
void RegisterLevelBlueprints(engine::BlueprintLibrary& library, const LevelsDataSO& names,
                             const std::vector<LevelFile>& levels, const DialoguesDataSO* dialogues = nullptr);

}  // namespace content
