#include "engine/render/unlit_geometry.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/transform.h"
#include "engine/render/camera_view.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/unlit_batch.h"

namespace engine {
namespace {

// Vectors no longer than 1e-6 give the fallback as it stands, which avoids a division by zero when
// points coincide or directions are parallel.
glm::vec3 SafeNormalize(glm::vec3 v, glm::vec3 fallback) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : fallback;
}

struct LineStyle {
  const LineRenderer& line;
  // Here t runs from 0 at the line's start to 1 at its end: widths 1 and 3 with a multiplier of
  // 0.5 give 1 at t = 0.5.
  float Width(float t) const { return glm::mix(line.startWidth(), line.endWidth(), t) * line.widthMultiplier(); }
  Color ColorAt(float t) const {
    Color color = glm::mix(line.startColor(), line.endColor(), t);
    if (line.material()) color *= line.material()->color();
    return color;
  }
};

// A half disc rounding an open end, in the ribbon's plane, bulging along outwards.
void AddCap(glm::vec3 centre, glm::vec3 side, glm::vec3 outwards, float halfWidth, Color color, int points,
            UnlitBatch& batch) {
  const UnlitVertex middle{centre, {0.5f, 0.5f}, color};
  glm::vec3 previous = centre + side * halfWidth;
  // The rim sweeps half a turn from +side through outwards to -side. With points = 1 the angles
  // are 90 and 180 degrees, giving two triangles; each extra point adds one more.
  for (int i = 1; i <= points + 1; ++i) {
    const float angle = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(points + 1);
    const glm::vec3 next = centre + (side * std::cos(angle) + outwards * std::sin(angle)) * halfWidth;
    batch.AddTriangle(middle, {previous, {0, 1}, color}, {next, {0, 0}, color});
    previous = next;
  }
}

}  // namespace

void AppendLine(const LineRenderer& line, const CameraView& view, std::vector<glm::vec3>& points, UnlitBatch& batch) {
  const Transform& transform = line.transform();
  points.clear();
  for (const glm::vec3& p : line.positions()) points.push_back(line.useWorldSpace() ? p : transform.TransformPoint(p));
  // A line whose last point repeats its first is drawn as a loop so the joint has no notch.
  bool closed = line.loop();
  if (points.size() > 2 && glm::distance(points.front(), points.back()) < 1e-5f) {
    points.pop_back();
    closed = true;
  }
  const int count = static_cast<int>(points.size());
  if (count < 2) return;

  batch.SetState(line.material() ? line.material()->mainTexture().get() : nullptr,
                 line.material() ? line.material()->blendMode() : BlendMode::Transparent);
  const LineStyle style{line};
  const glm::vec3 planeNormal = transform.forward();
  const int segments = closed ? count : count - 1;
  auto sideAt = [&](int i) {
    const glm::vec3& p = points[i];
    const glm::vec3 prev = points[closed ? (i + count - 1) % count : std::max(i - 1, 0)];
    const glm::vec3 next = points[closed ? (i + 1) % count : std::min(i + 1, count - 1)];
    const glm::vec3 tangent = SafeNormalize(next - prev, glm::vec3(1, 0, 0));
    const glm::vec3 facing =
        line.alignment() == LineAlignment::View ? SafeNormalize(view.position - p, -view.forward) : planeNormal;
    glm::vec3 side = SafeNormalize(glm::cross(facing, tangent), glm::vec3(0, 1, 0));
    // Keep the ribbon's width at corners (mitre), within reason.
    const glm::vec3 segment = SafeNormalize(next - p, tangent);
    const glm::vec3 segmentSide = SafeNormalize(glm::cross(facing, segment), side);
    return side / glm::max(glm::dot(side, segmentSide), 0.5f);
  };
  glm::vec3 side = sideAt(0);
  for (int s = 0; s < segments; ++s) {
    const int i = s;
    const int j = (s + 1) % count;
    const float ti = static_cast<float>(s) / static_cast<float>(segments);
    const float tj = static_cast<float>(s + 1) / static_cast<float>(segments);
    const glm::vec3 nextSide = sideAt(j);
    const float wi = style.Width(ti) * 0.5f;
    const float wj = style.Width(tj) * 0.5f;
    const Color ci = style.ColorAt(ti);
    const Color cj = style.ColorAt(tj);
    batch.AddQuad({points[i] - side * wi, {ti, 0}, ci}, {points[i] + side * wi, {ti, 1}, ci},
                  {points[j] + nextSide * wj, {tj, 1}, cj}, {points[j] - nextSide * wj, {tj, 0}, cj});
    side = nextSide;
  }
  if (!closed && line.numCapVertices() > 0) {
    const glm::vec3 startOut = SafeNormalize(points[0] - points[1], glm::vec3(-1, 0, 0));
    const glm::vec3 endOut = SafeNormalize(points[count - 1] - points[count - 2], glm::vec3(1, 0, 0));
    const glm::vec3 startSide = sideAt(0);
    const glm::vec3 endSide = sideAt(count - 1);
    AddCap(points[0], startSide, startOut, style.Width(0) * 0.5f, style.ColorAt(0), line.numCapVertices(), batch);
    AddCap(points[count - 1], -endSide, endOut, style.Width(1) * 0.5f, style.ColorAt(1), line.numCapVertices(), batch);
  }
}

void AppendSprite(const SpriteRenderer& renderer, UnlitBatch& batch) {
  const Sprite* sprite = renderer.sprite().get();
  if (!sprite) return;
  const Transform& transform = renderer.transform();
  const glm::vec2 size = sprite->worldSize();
  // The pivot is a fraction of the size and lands on the transform's origin: size (2, 1) with
  // pivot (0.5, 0) spans (-1, 0) to (1, 1).
  const glm::vec2 low = -sprite->pivot * size;
  const glm::vec2 high = low + size;
  glm::vec2 uvLow = sprite->uvMin();
  glm::vec2 uvHigh = sprite->uvMax();
  // Flipping swaps texture coordinates rather than corners, so the sprite keeps its place even
  // with an off-centre pivot.
  if (renderer.flipX()) std::swap(uvLow.x, uvHigh.x);
  if (renderer.flipY()) std::swap(uvLow.y, uvHigh.y);
  const Color color = renderer.color();
  batch.SetState(sprite->texture.get(), BlendMode::Transparent);
  batch.AddQuad({transform.TransformPoint({low.x, low.y, 0}), {uvLow.x, uvLow.y}, color},
                {transform.TransformPoint({high.x, low.y, 0}), {uvHigh.x, uvLow.y}, color},
                {transform.TransformPoint({high.x, high.y, 0}), {uvHigh.x, uvHigh.y}, color},
                {transform.TransformPoint({low.x, high.y, 0}), {uvLow.x, uvHigh.y}, color});
}

void AppendParticles(const ParticleSystem& system, Texture& defaultTexture, UnlitBatch& batch) {
  if (system.particles().empty()) return;
  const ParticleSettings& settings = system.settings();
  batch.SetState(settings.texture ? settings.texture.get() : &defaultTexture,
                 settings.additive ? BlendMode::Additive : BlendMode::Transparent);
  for (const ParticleSystem::Particle& particle : system.particles()) {
    batch.AddSquare({system.WorldPositionOf(particle), system.SizeOf(particle) * 0.5f, system.ColorOf(particle)});
  }
}

}  // namespace engine
