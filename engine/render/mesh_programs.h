#pragma once

#include <array>
#include <memory>

namespace engine {

class ShaderProgram;

// The mesh program in the variants a frame needs, each compiled on its first use. A software
// renderer runs both sides of every branch, so each variant leaves out what its surfaces do not do.
class MeshPrograms {
 public:
  struct Variant {
    bool textured = false;  // samples the material's texture (else the colour is worked out per vertex)
    bool lit = true;        // sun, ambient light and shadows (else the colour as it is)
    bool shadows = false;   // reads the shadow map
  };

  MeshPrograms();
  MeshPrograms(const MeshPrograms&) = delete;
  MeshPrograms& operator=(const MeshPrograms&) = delete;
  ~MeshPrograms();

  ShaderProgram& Get(Variant variant);
  static int IndexOf(Variant variant);

 private:
  std::array<std::unique_ptr<ShaderProgram>, 8> programs_;
};

}  // namespace engine
