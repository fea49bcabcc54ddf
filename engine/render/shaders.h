#pragma once

#include <string>
#include <string_view>

// GLSL 3.30 sources of the built-in programs.
namespace engine::shaders {

// Instanced meshes: lit (half-Lambert sun, PCF shadows, hemisphere ambient, fog) or unlit, with
// the HSV and fill properties. The defines pick the variant: TEXTURED, LIT, SHADOWS (with LIT).
std::string MeshVertex(std::string_view defines);
std::string MeshFragment(std::string_view defines);
// Depth only, from the sun, for the shadow map.
extern const std::string_view kShadowVertex;
extern const std::string_view kShadowFragment;
// Coloured, textured triangles already in world space (lines, sprites, particles).
extern const std::string_view kUnlitVertex;
extern const std::string_view kUnlitFragment;
// A full-screen vertical gradient behind everything.
extern const std::string_view kSkyVertex;
extern const std::string_view kSkyFragment;

}  // namespace engine::shaders
