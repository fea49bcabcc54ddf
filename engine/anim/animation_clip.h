#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace engine {

// The local rotation and position of every joint a clip or a layer drives.
struct Pose {
  std::vector<glm::quat> rotations;
  std::vector<glm::vec3> positions;

  void Resize(std::size_t joints) {
    rotations.resize(joints, glm::quat(1, 0, 0, 0));
    positions.resize(joints, glm::vec3(0));
  }
  std::size_t size() const { return rotations.size(); }
};

// Keyframes of one joint, found by name when a clip is bound to a hierarchy. Rotations are local
// to the joint's parent; positions, when keyed, replace the joint's rest position.
struct JointTrack {
  std::string joint;
  std::vector<float> rotationTimes;
  std::vector<glm::quat> rotations;
  std::vector<float> positionTimes;
  std::vector<glm::vec3> positions;

  // Adds a rotation key of Euler angles (degrees); keys must come in time order.
  JointTrack& Rotate(float time, glm::vec3 eulerDegrees);
  JointTrack& Move(float time, glm::vec3 localPosition);
};

// A keyframed motion of a joint hierarchy: tracks sampled by time, looping or held at the end.
class AnimationClip {
 public:
  AnimationClip(std::string name, float length, bool loop = true)
      : name_(std::move(name)), length_(length > 0 ? length : 1.0f), loop_(loop) {}

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }

  JointTrack& Track(std::string joint);
  const std::vector<JointTrack>& tracks() const { return tracks_; }

  // Writes the tracks bound to joints (jointOfTrack[i] is the joint index of track i, -1 if the
  // hierarchy has no such joint) into pose at `time` seconds; other joints keep their values.
  void Sample(float time, const std::vector<int>& jointOfTrack, Pose& pose) const;

 private:
  std::string name_;
  float length_;
  bool loop_;
  std::vector<JointTrack> tracks_;
};

}  // namespace engine
