#pragma once

#include <glm/glm.hpp>

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

class Engine;

// One baked character. Boxes are in pixels of the baked size, y up from the baseline.
struct Glyph {
  char32_t codepoint = 0;
  glm::vec2 boxMin{0};
  glm::vec2 boxMax{0};
  glm::vec2 uvMin{0};  // at boxMin
  glm::vec2 uvMax{0};  // at boxMax
  float advance = 0;
};

// A TrueType font baked once into a glyph atlas (Latin-1) at a fixed pixel height; text of any
// size scales the baked glyphs.
class Font {
 public:
  // Logs and returns an empty font (text measures zero and draws nothing) when the file is
  // missing, unreadable, not a regular file, too large, damaged or not TrueType.
  static std::unique_ptr<Font> Load(const std::filesystem::path& path, float bakedPixelHeight = 72);
  ~Font();

  // The font text labels use when they were given none, per engine (of the current one without
  // an engine argument); the asset registry sets it when it loads the fonts.
  static const Font* defaultFont();
  static const Font* defaultFont(Engine& engine);
  static void SetDefaultFont(const Font* font);
  static void SetDefaultFont(Engine& engine, const Font* font);

  bool empty() const { return glyphs_.empty(); }
  float bakedPixelHeight() const { return bakedHeight_; }
  // Per pixel of font size: ascent above the baseline, descent below it (negative), line gap.
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }
  float lineHeight() const { return ascent_ - descent_ + lineGap_; }
  const Texture& atlas() const { return *atlas_; }

  // The glyph of a character, or of '?' when it was not baked; nullptr for an empty font.
  const Glyph* Find(char32_t codepoint) const;
  // Extra advance between two characters, per pixel of font size.
  float Kerning(char32_t left, char32_t right) const;
  float MeasureWidth(std::string_view utf8, float fontSize) const;

 private:
  Font();
  struct Source;
  std::unique_ptr<Source> source_;
  std::vector<Glyph> glyphs_;        // sorted by codepoint
  std::vector<float> asciiKerning_;  // pairs of printable ASCII, looked up on every character
  std::shared_ptr<Texture> atlas_;
  float bakedHeight_ = 0;
  float ascent_ = 0.8f;
  float descent_ = -0.2f;
  float lineGap_ = 0;
};

// Reads one character of UTF-8 at `at` and moves past it; malformed bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view text, std::size_t& at);

}  // namespace engine
