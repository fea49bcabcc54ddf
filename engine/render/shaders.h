#pragma once

#include <string>
#include <string_view>

// GLSL 3.30 sources of the built-in programs.
namespace engine::shaders {

// Instanced meshes: lit (half-Lambert sun, PCF shadows, hemisphere ambient, fog) or unlit, with
// the HSV and fill properties. The defines pick the variant: TEXTURED, LIT, SHADOWS (with LIT).
std::string MeshVertex(std::string_view defines);
std::string MeshFragment(std::string_view defines);
// Instanced meshes, their positions only (through uViewProjection, optionally shifted towards the
// camera), in a flat colour: the shadow map's depth (seen from the sun, without a colour buffer)
// and the silhouettes of hidden meshes.
extern const std::string_view kInstancedPositionVertex;
extern const std::string_view kFlatFragment;
// Coloured, textured triangles already in world space (lines, sprites).
extern const std::string_view kUnlitVertex;
extern const std::string_view kUnlitSquareVertex;  // instanced squares facing the camera
extern const std::string_view kUnlitFragment;
// A full-screen vertical gradient behind everything.
extern const std::string_view kSkyVertex;
extern const std::string_view kSkyFragment;

}  // namespace engine::shaders
