#include "engine/render/shader_program.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/gl_context.h"

namespace engine {
namespace {

// The one place that picks the shading language: every stage starts with it.
#ifdef __EMSCRIPTEN__
constexpr std::string_view kGlslHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
#else
constexpr std::string_view kGlslHeader = "#version 330 core\n";
#endif

}  // namespace

std::uint32_t CompileShaderStage(std::string_view name, std::uint32_t stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  const char* texts[2] = {kGlslHeader.data(), source.data()};
  const GLint lengths[2] = {static_cast<GLint>(kGlslHeader.size()), static_cast<GLint>(source.size())};
  glShaderSource(shader, 2, texts, lengths);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char message[2048] = {};
    glGetShaderInfoLog(shader, sizeof(message), nullptr, message);
    Log::Error("Shader : Compile : {} ({}): {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment", message);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

ShaderProgram::ShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(name) {
  const GLuint vertex = CompileShaderStage(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = CompileShaderStage(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (vertex && fragment) {
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
      char message[2048] = {};
      glGetProgramInfoLog(program_, sizeof(message), nullptr, message);
      Log::Error("Shader : Link : {}: {}", name, message);
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
}

ShaderProgram::~ShaderProgram() {
  if (program_ && GlContextAlive()) glDeleteProgram(program_);
}

void ShaderProgram::Use() const { glUseProgram(program_); }

int ShaderProgram::Location(const char* uniform) {
  // Compares addresses, not text: equal names at two addresses merely get two entries, but a
  // reused buffer would find the old name's location.
  for (const auto& [key, location] : locations_) {
    if (key == uniform) return location;
  }
  // A uniform the linker dropped as unused gives -1, which glUniform calls ignore; it is
  // remembered like the rest.
  const int location = program_ ? glGetUniformLocation(program_, uniform) : -1;
  locations_.emplace_back(uniform, location);
  return location;
}

void ShaderProgram::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
void ShaderProgram::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
void ShaderProgram::Set(const char* uniform, glm::vec2 value) {
  glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, glm::vec3 value) {
  glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, glm::vec4 value) {
  glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const glm::mat4& value) {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
