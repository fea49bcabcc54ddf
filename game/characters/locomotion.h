#pragma once

// Where the walk blend and the clips' pace stand at a ground speed. The blend runs idle 0, walk
// 0.5, run 1; below the run's own ground speed the blend alone matches the stride to the speed
// (a half-weighted walk takes half strides), beyond it the clips play faster.
struct Locomotion {
  float blend = 0;
  float pace = 1;
};

Locomotion LocomotionAt(float speed, float walkSpeed, float runSpeed);
