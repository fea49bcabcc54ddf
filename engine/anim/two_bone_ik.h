#pragma once

#include <glm/glm.hpp>

namespace engine {

class Transform;

// Turns the upper and middle joints of a limb (shoulder and elbow, hip and knee) so that its end
// joint reaches `target`, or points at it as far as the limb reaches. Only rotations change, so the
// bones keep their lengths. A straight limb bends with its middle joint towards `bendHint`; weight 0 leaves
// the limb as it is, 1 reaches the target.
void SolveTwoBoneIK(Transform& upper, Transform& middle, const Transform& end, glm::vec3 target, glm::vec3 bendHint,
                    float weight);

// Turns `joint` so that its forward axis points towards `target`, by `weight` of the way and at
// most `maxDegrees` away from where the animation left it.
void RotateTowardsTarget(Transform& joint, glm::vec3 target, float weight, float maxDegrees);

}  // namespace engine
