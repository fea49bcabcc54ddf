#include "engine/ui/font_file_check.h"

#include <cstdint>
#include <map>
#include <string_view>

#include <fmt/format.h>

namespace engine {
namespace {

struct Table {
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
};

// Big-endian reads of a file whose every read is checked first.
class FontBytes {
 public:
  explicit FontBytes(std::span<const unsigned char> bytes) : bytes_(bytes) {}

  bool Has(std::uint64_t at, std::uint64_t count) const { return at <= bytes_.size() && count <= bytes_.size() - at; }
  std::uint32_t U16(std::uint64_t at) const { return std::uint32_t{bytes_[at]} << 8 | bytes_[at + 1]; }
  std::uint32_t U32(std::uint64_t at) const { return U16(at) << 16 | U16(at + 2); }
  std::string_view Tag(std::uint64_t at) const { return {reinterpret_cast<const char*>(bytes_.data() + at), 4}; }

 private:
  std::span<const unsigned char> bytes_;
};

bool IsFontStart(const FontBytes& bytes, std::uint64_t at) {
  const std::uint32_t version = bytes.U32(at);
  return version == 0x00010000 || bytes.Tag(at) == "true" || bytes.Tag(at) == "typ1";
}

std::string CheckGlyphLocations(const FontBytes& bytes, const std::map<std::string_view, Table>& tables) {
  const Table& head = tables.at("head");
  const Table& loca = tables.at("loca");
  const Table& glyf = tables.at("glyf");
  const std::uint32_t format = bytes.U16(head.offset + 50);
  if (format > 1) return fmt::format("glyph location format {} is unknown", format);
  const std::uint64_t glyphs = bytes.U16(tables.at("maxp").offset + 4);
  const std::uint64_t entry = format == 0 ? 2 : 4;
  if ((glyphs + 1) * entry > loca.length) return "table 'loca' is cut short";
  std::uint64_t previous = 0;
  for (std::uint64_t i = 0; i <= glyphs; ++i) {
    const std::uint64_t at = loca.offset + i * entry;
    const std::uint64_t location = format == 0 ? std::uint64_t{bytes.U16(at)} * 2 : bytes.U32(at);
    if (location < previous || location > glyf.length) return fmt::format("glyph {} lies outside table 'glyf'", i);
    previous = location;
  }
  return {};
}

std::string CheckMetrics(const FontBytes& bytes, const std::map<std::string_view, Table>& tables) {
  const std::uint64_t hhea = tables.at("hhea").offset;
  // The baked scale divides by the line's height: none, or a negative one, turns every box inside out.
  const auto ascent = static_cast<std::int16_t>(bytes.U16(hhea + 4));
  const auto descent = static_cast<std::int16_t>(bytes.U16(hhea + 6));
  if (ascent <= descent) return fmt::format("its ascent {} is not above its descent {}", ascent, descent);
  const std::uint64_t metrics = bytes.U16(hhea + 34);
  if (metrics == 0 || metrics * 4 > tables.at("hmtx").length) return "table 'hmtx' is cut short";
  const auto kern = tables.find("kern");
  if (kern == tables.end()) return {};
  const Table& table = kern->second;
  if (table.length < 4) return "table 'kern' is cut short";
  if (bytes.U16(table.offset + 2) == 0) return {};
  if (table.length < 18 || 18 + 6 * std::uint64_t{bytes.U16(table.offset + 10)} > table.length) {
    return "table 'kern' is cut short";
  }
  return {};
}

// The reader takes the last Unicode map it finds; that one must lie within 'cmap' whole.
std::string CheckCharacterMap(const FontBytes& bytes, const Table& cmap) {
  const std::uint64_t count = bytes.U16(cmap.offset + 2);
  if (4 + 8 * count > cmap.length) return "table 'cmap' is cut short";
  std::uint64_t chosen = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t record = cmap.offset + 4 + 8 * i;
    const std::uint32_t platform = bytes.U16(record);
    const std::uint32_t encoding = bytes.U16(record + 2);
    if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) chosen = bytes.U32(record + 4);
  }
  if (chosen == 0) return "it has no Unicode character map";
  const auto fits = [&](std::uint64_t length) { return chosen + length <= cmap.length; };
  if (!fits(16)) return "its character map lies outside table 'cmap'";
  const std::uint64_t at = cmap.offset + chosen;
  const std::uint32_t format = bytes.U16(at);
  std::uint64_t length = 0;
  switch (format) {
    case 0: length = 262; break;
    case 4: length = 16 + 8 * std::uint64_t{bytes.U16(at + 6) / 2}; break;
    case 6: length = 10 + 2 * std::uint64_t{bytes.U16(at + 8)}; break;
    case 12:
    case 13: length = 16 + 12 * std::uint64_t{bytes.U32(at + 12)}; break;
    default: return fmt::format("its character map has format {}, which is not read", format);
  }
  if (!fits(length)) return "its character map is cut short";
  return {};
}

}  // namespace

std::string TrueTypeProblem(std::span<const unsigned char> data) {
  const FontBytes bytes(data);
  if (!bytes.Has(0, 16)) return "too short for a font";
  // A collection lists its fonts first; the first one is used.
  const std::uint64_t start = bytes.Tag(0) == "ttcf" ? bytes.U32(12) : 0;
  if (!bytes.Has(start, 12) || !IsFontStart(bytes, start)) return "not a TrueType font";
  const std::uint64_t count = bytes.U16(start + 4);
  if (!bytes.Has(start + 12, 16 * count)) return "its table directory is cut short";
  std::map<std::string_view, Table> tables;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t record = start + 12 + 16 * i;
    const Table table{bytes.U32(record + 8), bytes.U32(record + 12)};
    if (!bytes.Has(table.offset, table.length)) {
      return fmt::format("table '{}' lies past the end of the file", bytes.Tag(record));
    }
    tables.emplace(bytes.Tag(record), table);
  }
  constexpr std::pair<std::string_view, std::uint64_t> kNeeded[] = {
      {"cmap", 4}, {"head", 54}, {"hhea", 36}, {"hmtx", 4}, {"maxp", 6}, {"loca", 2}, {"glyf", 0}};
  for (const auto& [tag, leastLength] : kNeeded) {
    const auto found = tables.find(tag);
    if (found == tables.end()) return fmt::format("it has no table '{}' (TrueType outlines are needed)", tag);
    if (found->second.length < leastLength) return fmt::format("table '{}' is cut short", tag);
  }
  for (const std::string& problem :
       {CheckGlyphLocations(bytes, tables), CheckMetrics(bytes, tables), CheckCharacterMap(bytes, tables.at("cmap"))}) {
    if (!problem.empty()) return problem;
  }
  return {};
}

}  // namespace engine
