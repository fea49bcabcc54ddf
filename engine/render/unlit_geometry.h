#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class Texture;
class UnlitBatch;
struct CameraView;

// The blended, unlit things in the world, appended to the frame's batch.
// scratch holds the line's world points and keeps its capacity between calls.
void AppendLine(const LineRenderer& line, const CameraView& view, std::vector<glm::vec3>& scratch, UnlitBatch& batch);
void AppendSprite(const SpriteRenderer& sprite, UnlitBatch& batch);
// Particles as squares, turned to face the camera when drawn.
void AppendParticles(const ParticleSystem& system, Texture& defaultTexture, UnlitBatch& batch);

}  // namespace engine
