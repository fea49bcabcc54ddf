#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Compiles one shader stage (GL_VERTEX_SHADER or GL_FRAGMENT_SHADER) from a source without a
// #version line: the platform's header (desktop GLSL 3.30, or GLSL ES 3.00 with its precisions)
// goes first. Returns 0 when it fails, with the compiler's message in the log.
std::uint32_t CompileShaderStage(std::string_view name, std::uint32_t stage, std::string_view source);

// A linked GLSL program with its uniform locations looked up once.
class ShaderProgram {
 public:
  ShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  void Use() const;
  // Uniform names are string literals: their address is the lookup key.
  int Location(const char* uniform);

  void Set(const char* uniform, int value);
  void Set(const char* uniform, float value);
  void Set(const char* uniform, glm::vec2 value);
  void Set(const char* uniform, glm::vec3 value);
  void Set(const char* uniform, glm::vec4 value);
  void Set(const char* uniform, const glm::mat4& value);

 private:
  std::string name_;
  std::uint32_t program_ = 0;
  std::vector<std::pair<const char*, int>> locations_;  // keyed by the literal's address
};

}  // namespace engine
