#pragma once

#include "content/level/level_file.h"

namespace engine {
class Transform;
}
class LevelIntro;
struct DialoguesDataSO;

namespace content {

// The level's intro under `intro` (which already holds the car's four points and the owner's
// point): the car standing at its start, the owner at their point facing the car's stop, and the
// LevelIntro wired to them and to the dialogues.
LevelIntro& BuildStory(engine::Transform& intro, const LevelFile& level, const DialoguesDataSO& dialogues);

}  // namespace content
