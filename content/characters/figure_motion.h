#pragma once

#include <memory>

#include "engine/anim/animator_controller.h"

namespace content {

// The layers of the figure's animator, by index.
inline constexpr int kBaseLayer = 0;
inline constexpr int kCarryLayer = 1;
inline constexpr int kCollectorLayer = 2;

// The ground speeds the walk and the run cover at their own pace: two strides of the figure's
// 0.82-unit legs per cycle (the run's stride reaches further, with a short flight).
inline constexpr float kWalkGroundSpeed = 1.7f;
inline constexpr float kRunGroundSpeed = 4.0f;

// How the figure moves: idle, walk and run blended on "Vertical" in the state "Idle", played at
// the pace "MoveSpeed"; a crouch to
// plant an explosive; and over them, on the arms, the pose carrying the explosives stack and the
// two-handed pose holding the collector. Built once, shared by every figure.
std::shared_ptr<const engine::AnimatorController> FigureAnimatorController();

}  // namespace content
