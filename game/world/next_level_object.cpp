#include "game/world/next_level_object.h"

#include "game/core/game_core.h"
#include "game/world/level.h"

void NextLevelObject::NextLevelAction() {
  if (GameCore* core = GameCore::Instance(); core && core->Level) core->Level->TransitionToNext();
}
