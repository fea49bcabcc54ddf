/*
 * Stores keyframes per joint and samples them into a pose at a given time. Sampling first maps the
 * time into the clip, then finds the two keys around it for each bound track and blends between
 * them.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rotation.h"

namespace engine {
namespace {

// Index of the key at or before t and the fraction towards the next key.
std::pair<std::size_t, float> Bracket(const std::vector<float>& times, float t) {
  // With keys at 0, 0.5 and 1, t = 0.75 gives index 1 and fraction 0.5. Times before the first key
  // or after the last one hold that key.
  const auto next = std::upper_bound(times.begin(), times.end(), t);
  if (next == times.begin()) return {0, 0.0f};
  if (next == times.end()) return {times.size() - 1, 0.0f};
  const std::size_t i = static_cast<std::size_t>(next - times.begin()) - 1;
  const float span = times[i + 1] - times[i];
  return {i, span > 0 ? (t - times[i]) / span : 0.0f};
}

}  // namespace

JointTrack& JointTrack::Rotate(float time, glm::vec3 eulerDegrees) {
  rotationTimes.push_back(time);
  rotations.push_back(Euler(eulerDegrees));
  return *this;
}

JointTrack& JointTrack::Move(float time, glm::vec3 localPosition) {
  positionTimes.push_back(time);
  positions.push_back(localPosition);
  return *this;
}

// Returns the existing track for a known joint. Adding a new one may move the others in memory, so
// don't keep the reference across calls.
JointTrack& AnimationClip::Track(std::string joint) {
  for (JointTrack& track : tracks_) {
    if (track.joint == joint) return track;
  }
  tracks_.push_back(JointTrack{std::move(joint), {}, {}, {}, {}});
  return tracks_.back();
}

void AnimationClip::Sample(float time, const std::vector<int>& jointOfTrack, Pose& pose) const {
  // Floor also wraps negative times: with length 2, 5 becomes 1 and -0.5 becomes 1.5.
  const float t = loop_ ? time - std::floor(time / length_) * length_ : std::clamp(time, 0.0f, length_);
  for (std::size_t i = 0; i < tracks_.size() && i < jointOfTrack.size(); ++i) {
    const int joint = jointOfTrack[i];
    if (joint < 0) continue;
    const JointTrack& track = tracks_[i];
    if (!track.rotations.empty()) {
      const auto [k, f] = Bracket(track.rotationTimes, t);
      // On the last key there is no next one, so it blends with itself.
      const std::size_t next = std::min(k + 1, track.rotations.size() - 1);
      pose.rotations[static_cast<std::size_t>(joint)] = Slerp(track.rotations[k], track.rotations[next], f);
    }
    if (!track.positions.empty()) {
      const auto [k, f] = Bracket(track.positionTimes, t);
      const std::size_t next = std::min(k + 1, track.positions.size() - 1);
      pose.positions[static_cast<std::size_t>(joint)] = glm::mix(track.positions[k], track.positions[next], f);
    }
  }
}

}  // namespace engine
