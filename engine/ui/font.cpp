#include "engine/ui/font.h"

#include <algorithm>
#include <cstring>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/ui/font_file_check.h"

#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace engine {

namespace {
// The font labels of one engine use when they were given none.
struct DefaultFont final : EngineService {
  // Not owned: whoever sets it must keep the font alive or replace it. Null until set.
  const Font* font = nullptr;
};
constexpr int kAtlasSize = 1024;
constexpr int kWhiteBlock = 4;
constexpr int kFirstRange[2] = {32, 127};  // printable ASCII
constexpr int kAsciiCount = kFirstRange[1] - kFirstRange[0];
constexpr int kSecondRange[2] = {160, 256};  // Latin-1 supplement
constexpr std::size_t kFontFileLimit = std::size_t{32} << 20;
// The most a glyph's outline (65 535 points of flags and coordinates) reads past its start.
constexpr std::size_t kReadSlack = std::size_t{512} << 10;
constexpr int kMostCompoundDepth = 8;
// A glyph's points and parts, its compound parts' counted in: the game's font uses a few hundred,
// and a compound glyph of parts of parts could otherwise ask for billions.
constexpr int kMostOutlineWork = 4000;

// Each glyph's box comes from its own header: one larger than the atlas, or inside out, would
// break the packer.
bool GlyphBoxesFit(const stbtt_fontinfo& info, float scale) {
  for (const auto& range : {kFirstRange, kSecondRange}) {
    for (int codepoint = range[0]; codepoint < range[1]; ++codepoint) {
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      stbtt_GetCodepointBitmapBox(&info, codepoint, scale, scale, &x0, &y0, &x1, &y1);
      if (x1 < x0 || y1 < y0 || x1 - x0 > kAtlasSize / 2 || y1 - y0 > kAtlasSize / 2) return false;
    }
  }
  return true;
}

bool OutlineReadable(const stbtt_fontinfo& info, int glyph, int depth, int& work);

// A compound glyph's parts, each a glyph of its own, after the glyph's header.
bool PartsReadable(const stbtt_fontinfo& info, unsigned char* part, int depth, int& work) {
  if (depth >= kMostCompoundDepth) return false;
  while (--work > 0) {
    const int flags = ttUSHORT(part);
    const int index = ttSHORT(part + 2);
    if (!(flags & 2) || index < 0 || index >= info.numGlyphs || !OutlineReadable(info, index, depth + 1, work)) {
      return false;
    }
    part += 4 + ((flags & 1) ? 4 : 2) + ((flags & 8) ? 2 : (flags & 0x40) ? 4 : (flags & 0x80) ? 8 : 0);
    if (!(flags & 0x20)) return true;
  }
  return false;
}

// Per point of a simple glyph, whether it lies on the curve (one more, on, after the last).
std::vector<unsigned char> OnCurveFlags(unsigned char* flagBytes, int points) {
  std::vector<unsigned char> onCurve(static_cast<std::size_t>(points) + 1, 1);
  for (int i = 0, repeat = 0, flags = 0; i < points; ++i) {
    if (repeat == 0) {
      flags = *flagBytes++;
      if (flags & 8) repeat = *flagBytes++;
    } else {
      --repeat;
    }
    onCurve[static_cast<std::size_t>(i)] = flags & 1;
  }
  return onCurve;
}

// A simple glyph of `contours` contours: no contour starts off the curve on the last point.
bool ContoursReadable(unsigned char* ends, int contours, int& work) {
  const int points = 1 + ttUSHORT(ends + contours * 2 - 2);
  work -= points + contours;
  if (work < 0) return false;
  const std::vector<unsigned char> onCurve =
      OnCurveFlags(ends + contours * 2 + 2 + ttUSHORT(ends + contours * 2), points);
  for (int i = 0, move = 0, contour = 0; i < points; ++i) {
    if (i != move) continue;
    const auto point = static_cast<std::size_t>(i);
    if (!onCurve[point] && i + 1 == points) return false;
    move = 1 + ttUSHORT(ends + contour++ * 2);
    if (!onCurve[point] && onCurve[point + 1]) ++i;
  }
  return true;
}

// The outline reader trusts a glyph's points: a contour that starts off the curve on the last point
// reads past its own list, a compound glyph that holds itself never ends, and a part with a
// negative index reads before the glyph table. Walks a glyph as the reader will (every read lies
// in the checked glyph table or the zeros after the file), spending `work` on each point and part.
bool OutlineReadable(const stbtt_fontinfo& info, int glyph, int depth, int& work) {
  const int at = stbtt__GetGlyfOffset(&info, glyph);
  if (at < 0) return true;  // no outline
  unsigned char* data = info.data + at;
  const int contours = ttSHORT(data);
  if (contours < 0) return PartsReadable(info, data + 10, depth, work);
  return contours == 0 || ContoursReadable(data + 10, contours, work);
}

bool OutlinesReadable(const stbtt_fontinfo& info) {
  for (const auto& range : {kFirstRange, kSecondRange}) {
    for (int codepoint = range[0]; codepoint < range[1]; ++codepoint) {
      int work = kMostOutlineWork;
      if (!OutlineReadable(info, stbtt_FindGlyphIndex(&info, codepoint), 0, work)) return false;
    }
  }
  return true;
}

}  // namespace

// The font info keeps a pointer into the bytes, so they must stay unchanged for as long as it is
// used. Holding both behind one pointer lets the font take them over without moving either.
struct Font::Source {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  float scale = 0;  // font units to pixels at the baked height
};

Font::Font() = default;
Font::~Font() = default;

const Font* Font::defaultFont() {
  Engine* engine = Engine::CurrentOrNull();
  return engine ? defaultFont(*engine) : nullptr;
}
const Font* Font::defaultFont(Engine& engine) { return engine.service<DefaultFont>().font; }
void Font::SetDefaultFont(const Font* font) {
  if (Engine* engine = Engine::CurrentOrNull()) SetDefaultFont(*engine, font);
}
void Font::SetDefaultFont(Engine& engine, const Font* font) { engine.service<DefaultFont>().font = font; }

std::unique_ptr<Font> Font::Load(const std::filesystem::path& path, float bakedPixelHeight) {
  std::unique_ptr<Font> font(new Font());
  font->atlas_ = std::make_shared<Texture>(glm::ivec2(1), TextureFormat::Alpha8, std::vector<std::uint8_t>{0}, false);
  auto source = std::make_unique<Source>();
  const FileRead file = ReadRegularFile(path, kFontFileLimit);
  if (!file.ok()) {
    Log::Error("Font : Load : cannot read {} ({}), text will not show", path.string(),
               file.status == ReadStatus::Missing ? "no such file" : file.reason);
    return font;
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(file.bytes.data());
  if (const std::string problem = TrueTypeProblem({bytes, file.bytes.size()}); !problem.empty()) {
    Log::Error("Font : Load : {} is damaged or not a TrueType font ({}), text will not show", path.string(), problem);
    return font;
  }
  // Zeros after the file keep the reader inside the buffer where it walks a glyph's points or a
  // character map segment from a checked start.
  source->bytes.assign(bytes, bytes + file.bytes.size());
  source->bytes.resize(file.bytes.size() + kReadSlack, 0);
  if (!stbtt_InitFont(&source->info, source->bytes.data(), stbtt_GetFontOffsetForIndex(source->bytes.data(), 0))) {
    Log::Error("Font : Load : {} is not a TrueType font, text will not show", path.string());
    return font;
  }
  source->scale = stbtt_ScaleForPixelHeight(&source->info, bakedPixelHeight);
  if (!OutlinesReadable(source->info) || !GlyphBoxesFit(source->info, source->scale)) {
    Log::Error("Font : Load : {} is damaged (a glyph's outline or box cannot be read), text will not show",
               path.string());
    return font;
  }

  std::vector<std::uint8_t> pixels(kAtlasSize * kAtlasSize);
  stbtt_pack_context pack{};
  // The last rows stay out of the packing: a white block there lets plain-colour elements
  // share the text's batches.
  stbtt_PackBegin(&pack, pixels.data(), kAtlasSize, kAtlasSize - kWhiteBlock, kAtlasSize, 4, nullptr);
  std::vector<stbtt_packedchar> first(kFirstRange[1] - kFirstRange[0]);
  std::vector<stbtt_packedchar> second(kSecondRange[1] - kSecondRange[0]);
  stbtt_pack_range ranges[2] = {};
  ranges[0] = {bakedPixelHeight, kFirstRange[0], nullptr, static_cast<int>(first.size()), first.data(), 0, 0};
  ranges[1] = {bakedPixelHeight, kSecondRange[0], nullptr, static_cast<int>(second.size()), second.data(), 0, 0};
  const bool packed = stbtt_PackFontRanges(&pack, source->bytes.data(), 0, ranges, 2) != 0;
  stbtt_PackEnd(&pack);
  if (!packed) Log::Warning("Font : Load : not every glyph of {} fits the atlas", path.string());

  auto addRange = [&](const std::vector<stbtt_packedchar>& chars, int firstCodepoint) {
    for (std::size_t i = 0; i < chars.size(); ++i) {
      const stbtt_packedchar& c = chars[i];
      Glyph glyph;
      glyph.codepoint = static_cast<char32_t>(firstCodepoint + static_cast<int>(i));
      glyph.boxMin = {c.xoff, -c.yoff2};
      glyph.boxMax = {c.xoff2, -c.yoff};
      // The packer's rows run top-down, the texture's bottom-up.
      glyph.uvMin = glm::vec2(c.x0, kAtlasSize - c.y1) / static_cast<float>(kAtlasSize);
      glyph.uvMax = glm::vec2(c.x1, kAtlasSize - c.y0) / static_cast<float>(kAtlasSize);
      glyph.advance = c.xadvance;
      font->glyphs_.push_back(glyph);
    }
  };
  addRange(first, kFirstRange[0]);
  addRange(second, kSecondRange[0]);

  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&source->info, &ascent, &descent, &lineGap);
  const float perPixel = source->scale / bakedPixelHeight;
  font->ascent_ = static_cast<float>(ascent) * perPixel;
  font->descent_ = static_cast<float>(descent) * perPixel;
  font->lineGap_ = static_cast<float>(lineGap) * perPixel;
  font->bakedHeight_ = bakedPixelHeight;
  font->asciiKerning_.resize(kAsciiCount * kAsciiCount);
  for (int left = 0; left < kAsciiCount; ++left) {
    for (int right = 0; right < kAsciiCount; ++right) {
      const int units = stbtt_GetCodepointKernAdvance(&source->info, left + kFirstRange[0], right + kFirstRange[0]);
      font->asciiKerning_[static_cast<std::size_t>(left * kAsciiCount + right)] =
          static_cast<float>(units) * source->scale / bakedPixelHeight;
    }
  }
  for (int y = kAtlasSize - kWhiteBlock; y < kAtlasSize; ++y) {
    std::fill_n(pixels.begin() + y * kAtlasSize, kWhiteBlock, std::uint8_t{255});
  }
  font->atlas_ = Texture::FromAlphaTopDown(glm::ivec2(kAtlasSize), pixels);
  font->atlas_->SetWhiteTexel(glm::vec2(kWhiteBlock / 2, kWhiteBlock / 2) / static_cast<float>(kAtlasSize));
  font->source_ = std::move(source);
  return font;
}

const Glyph* Font::Find(char32_t codepoint) const {
  if (glyphs_.empty()) return nullptr;
  const auto at = std::lower_bound(glyphs_.begin(), glyphs_.end(), codepoint,
                                   [](const Glyph& g, char32_t c) { return g.codepoint < c; });
  if (at != glyphs_.end() && at->codepoint == codepoint) return &*at;
  // The fallback recurses at most once, because a missing '?' itself ends in nullptr.
  return codepoint == U'?' ? nullptr : Find(U'?');
}

float Font::Kerning(char32_t left, char32_t right) const {
  if (!source_) return 0;
  const auto ascii = [](char32_t c) { return c >= kFirstRange[0] && c < kFirstRange[1]; };
  if (ascii(left) && ascii(right)) {
    return asciiKerning_[(left - kFirstRange[0]) * kAsciiCount + (right - kFirstRange[0])];
  }
  // Pairs outside printable ASCII are looked up in the font itself, which is slower but needs no
  // larger table.
  const int units = stbtt_GetCodepointKernAdvance(&source_->info, static_cast<int>(left), static_cast<int>(right));
  return static_cast<float>(units) * source_->scale / bakedHeight_;
}

float Font::MeasureWidth(std::string_view utf8, float fontSize) const {
  if (empty()) return 0;
  // Advances are in baked pixels, so size 36 from a bake of 72 halves them; kerning is per pixel
  // of size and takes fontSize directly.
  const float scale = fontSize / bakedHeight_;
  float width = 0;
  char32_t previous = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t c = NextCodepoint(utf8, at);
    if (const Glyph* glyph = Find(c)) width += glyph->advance * scale;
    // Zero stands for "no character yet", so the first one gets no kerning.
    if (previous) width += Kerning(previous, c) * fontSize;
    previous = c;
  }
  return width;
}

// The caller must pass an index inside the text, since the lead byte is read unchecked. Each path
// advances by at least one byte, so loops over a text end.
char32_t NextCodepoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // The lead byte's high bits give the length; 0 marks a stray continuation byte or an invalid
  // lead.
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
    ++at;
    return U'\uFFFD';
  }
  // The mask strips the length bits. For "é" (C3 A9), C3 & 1F is 3, and 3 << 6 | 29 gives E9.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const unsigned char next = byte(at + static_cast<std::size_t>(i));
    if ((next & 0xC0) != 0x80) {
      // Skips only the lead byte, so the byte that broke the sequence is read again as a possible
      // start.
      ++at;
      return U'\uFFFD';
    }
    code = (code << 6) | (next & 0x3F);
  }
  at += static_cast<std::size_t>(length);
  return code;
}

}  // namespace engine
