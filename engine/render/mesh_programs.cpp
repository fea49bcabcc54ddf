/*
 * Turns a variant's flags into shader defines and a slot number, and builds the program for a slot
 * on first request. Both sides drop shadows on unlit variants, so an unlit request gets the same
 * program with or without them.
 */
#include "engine/render/mesh_programs.h"

#include <string>

#include "engine/render/shader_program.h"
#include "engine/render/shaders.h"

namespace engine {
namespace {

std::string Defines(MeshPrograms::Variant variant) {
  std::string defines;
  if (variant.textured) defines += "#define TEXTURED\n";
  if (variant.lit) defines += "#define LIT\n";
  if (variant.lit && variant.shadows) defines += "#define SHADOWS\n";
  return defines;
}

}  // namespace

MeshPrograms::MeshPrograms() = default;
MeshPrograms::~MeshPrograms() = default;

int MeshPrograms::IndexOf(Variant variant) {
  // Textured and lit without shadows gives 1 + 2 = 3; all three flags give 7, the last slot.
  return (variant.textured ? 1 : 0) | (variant.lit ? 2 : 0) | (variant.lit && variant.shadows ? 4 : 0);
}

ShaderProgram& MeshPrograms::Get(Variant variant) {
  std::unique_ptr<ShaderProgram>& program = programs_[static_cast<std::size_t>(IndexOf(variant))];
  if (!program) {
    const std::string defines = Defines(variant);
    program = std::make_unique<ShaderProgram>("mesh", shaders::MeshVertex(defines), shaders::MeshFragment(defines));
  }
  return *program;
}

}  // namespace engine
