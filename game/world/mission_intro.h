#pragma once

#include <functional>

namespace engine {
class Transform;
}

// The car sequences around a mission as its level sees them: the intro at the first start, the outro
// when the building is almost gone and the drive to the next mission. The game core's LevelIntro
// plays them; the level only says when.
class MissionIntro {
 public:
  virtual ~MissionIntro() = default;

  virtual bool IsPlaying() const = 0;
  // Plays the intro, or with `showed` places the player at once as after it.
  virtual void Initialize(bool showed) = 0;
  // The outro's end state at once: a level restored after its outro.
  virtual void ForceOutro() = 0;
  // The car comes back to `target`; `callback` runs when it stands.
  virtual void Outro(engine::Transform* target, std::function<void()> callback) = 0;
  // The player drives off from `target`; `callback` runs at the end of the drive.
  virtual void Next(engine::Transform* target, std::function<void()> callback) = 0;
};
