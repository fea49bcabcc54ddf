#include "engine/input/replay_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/text_lines.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

using Kind = ReplayEvent::Kind;

// The longest line has 7 words; one more is kept to name it in the error.
constexpr std::size_t kMaxWords = 8;
// A screen larger than any display, and more frames than years of play: a typo, not a run.
constexpr int kMaxScreenSide = 1 << 15;
constexpr std::int64_t kMaxFrame = std::int64_t{1} << 40;
constexpr float kMaxStep = 10.0f;

using Words = text_lines::Words<kMaxWords>;

template <class Number>
std::optional<Number> ToNumber(std::string_view word, int base = 10) {
  Number value{};
  std::from_chars_result result;
  if constexpr (std::is_floating_point_v<Number>) {
    result = std::from_chars(word.data(), word.data() + word.size(), value);
    if (result.ec == std::errc() && !std::isfinite(value)) return std::nullopt;
  } else {
    result = std::from_chars(word.data(), word.data() + word.size(), value, base);
  }
  if (result.ec != std::errc() || result.ptr != word.data() + word.size() || word.empty()) return std::nullopt;
  return value;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::string> FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string bytes(hex.size() / 2, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int high = HexDigit(hex[2 * i]);
    const int low = HexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = static_cast<char>(high * 16 + low);
  }
  return bytes;
}

// Reads the lines in order, keeping what the format allows next.
class ReplayReader {
 public:
  explicit ReplayReader(Replay& replay) : replay_(replay) {}

  // Empty when the line is fine, else why not.
  std::string Read(const Words& words) {
    if (!sawMagic_) {
      if (words.count != 2 || fmt::format("{} {}", words[0], words[1]) != replay_format::kMagic) {
        return fmt::format("not a replay: the first line must be \"{}\"", replay_format::kMagic);
      }
      sawMagic_ = true;
      return {};
    }
    const std::string_view what = words[0];
    if (sawEnd_ && what != "final") return fmt::format("only \"final\" lines may follow \"end\", not \"{}\"", what);
    if (what == "frame") return ReadFrame(words);
    if (what == "end") return ReadEnd(words);
    if (what == "final") return sawEnd_ ? ReadFile(words, replay_.endFiles) : "\"final\" lines come after \"end\"";
    if (inBody_ && IsHeaderWord(what)) return fmt::format("\"{}\" belongs before \"from\" and the first frame", what);
    if (what == "build") return ReadWord(words, replay_.build);
    if (what == "seed") return ReadSeed(words);
    if (what == "screen") return ReadScreen(words, 1, replay_.screen);
    if (what == "clock") return ReadClock(words, 1, replay_.unixTime);
    if (what == "arg") return ReadWord(words, replay_.arguments.emplace_back());
    if (what == "asset") return ReadAsset(words);
    if (what == "file") return ReadFile(words, replay_.startFiles);
    if (what == "from") return ReadFrom(words);
    return fmt::format("unknown line \"{}\"", what);
  }

  bool sawEnd() const { return sawEnd_; }

 private:
  static bool IsHeaderWord(std::string_view what) {
    return what == "build" || what == "seed" || what == "screen" || what == "clock" || what == "arg" ||
           what == "asset" || what == "file" || what == "from";
  }

  bool Expect(const Words& words, std::size_t count) {
    if (words.count == count) return true;
    const std::string_view name = words[0] == "frame" ? words[2] : words[0];
    error_ = words.count < count ? fmt::format("\"{}\" needs {} words, it has {}", name, count, words.count)
                                 : fmt::format("unexpected \"{}\" at the end of the line", words[count]);
    return false;
  }

  std::string ReadWord(const Words& words, std::string& out) {
    if (!Expect(words, 2)) return error_;
    out = words[1];
    return {};
  }

  std::string ReadSeed(const Words& words) {
    if (!Expect(words, 2)) return error_;
    const auto seed = ToNumber<std::uint64_t>(words[1]);
    if (!seed) return fmt::format("\"{}\" is not a seed", words[1]);
    replay_.seed = *seed;
    return {};
  }

  std::string ReadScreen(const Words& words, std::size_t first, glm::ivec2& out) {
    if (!Expect(words, first + 2)) return error_;
    const auto width = ToNumber<int>(words[first]);
    const auto height = ToNumber<int>(words[first + 1]);
    if (!width || !height || *width < 1 || *height < 1 || *width > kMaxScreenSide || *height > kMaxScreenSide) {
      return fmt::format("\"{} {}\" is not a screen size in pixels", words[first], words[first + 1]);
    }
    out = {*width, *height};
    return {};
  }

  std::string ReadClock(const Words& words, std::size_t at, std::int64_t& out) {
    if (!Expect(words, at + 1)) return error_;
    const auto seconds = ToNumber<std::int64_t>(words[at]);
    if (!seconds || *seconds < 0) return fmt::format("\"{}\" is not a time in unix seconds", words[at]);
    out = *seconds;
    return {};
  }

  std::string ReadAsset(const Words& words) {
    if (!Expect(words, 3)) return error_;
    if (!replay_format::IsSafeRelativePath(words[1]))
      return fmt::format("\"{}\" is not a plain relative path", words[1]);
    const auto checksum = ToNumber<std::uint64_t>(words[2], 16);
    if (!checksum || words[2].size() != 16) return fmt::format("\"{}\" is not a 16-digit hex checksum", words[2]);
    replay_.assets.push_back({std::string(words[1]), *checksum});
    return {};
  }

  std::string ReadFile(const Words& words, std::vector<ReplayFileContent>& files) {
    // An empty file has no hex word.
    if (words.count != 2 && !Expect(words, 3)) return error_;
    if (!replay_format::IsSafeRelativePath(words[1]))
      return fmt::format("\"{}\" is not a plain relative path", words[1]);
    for (const ReplayFileContent& file : files) {
      if (file.path == words[1]) return fmt::format("\"{}\" is listed twice", words[1]);
    }
    auto bytes = FromHex(words[2]);
    if (!bytes) return fmt::format("the bytes of \"{}\" are not hex digits in pairs", words[1]);
    files.push_back({std::string(words[1]), std::move(*bytes)});
    return {};
  }

  std::string ReadFrom(const Words& words) {
    if (!Expect(words, 2)) return error_;
    const auto from = ToNumber<std::int64_t>(words[1]);
    if (!from || *from < 1 || *from > kMaxFrame) return fmt::format("\"{}\" is not a frame number", words[1]);
    replay_.firstFrame = *from;
    inBody_ = true;
    return {};
  }

  std::string ReadEnd(const Words& words) {
    if (sawEnd_) return "a second \"end\"";
    if (!Expect(words, 2)) return error_;
    const auto end = ToNumber<std::int64_t>(words[1]);
    if (!end || *end < 0 || *end > kMaxFrame) return fmt::format("\"{}\" is not a frame count", words[1]);
    if (!replay_.events.empty() && replay_.events.back().frame > *end) {
      return fmt::format("the run ends at frame {}, before its last input at frame {}", *end,
                         replay_.events.back().frame);
    }
    replay_.frameCount = *end;
    sawEnd_ = true;
    return {};
  }

  std::string ReadFrame(const Words& words) {
    const auto frame = ToNumber<std::int64_t>(words[1]);
    if (!frame || *frame < 1 || *frame > kMaxFrame) return fmt::format("\"{}\" is not a frame number", words[1]);
    if (*frame < replay_.firstFrame)
      return fmt::format("frame {} comes before \"from {}\"", *frame, replay_.firstFrame);
    if (!replay_.events.empty() && *frame < replay_.events.back().frame) {
      return fmt::format("frame {} comes after frame {}: frames never go back", *frame, replay_.events.back().frame);
    }
    inBody_ = true;
    ReplayEvent event;
    event.frame = *frame;
    if (std::string why = ReadEvent(words, event); !why.empty()) return why;
    replay_.events.push_back(std::move(event));
    return {};
  }

  using EventReader = std::string (ReplayReader::*)(const Words&, ReplayEvent&);
  struct EventLine {
    std::string_view what;
    EventReader read;
  };

  std::string ReadEvent(const Words& words, ReplayEvent& event) {
    // The inputs of a frame line, by its third word.
    static constexpr EventLine kEvents[] = {
        {"step", &ReplayReader::ReadStep},        {"key", &ReplayReader::ReadKey},
        {"mouse", &ReplayReader::ReadPointer},    {"touch", &ReplayReader::ReadPointer},
        {"gamepad", &ReplayReader::ReadStick},    {"stick", &ReplayReader::ReadStick},
        {"text", &ReplayReader::ReadText},        {"focus", &ReplayReader::ReadFocus},
        {"clock", &ReplayReader::ReadClockEvent}, {"screen", &ReplayReader::ReadScreenEvent},
    };
    for (const EventLine& line : kEvents) {
      if (line.what == words[2]) return (this->*line.read)(words, event);
    }
    return fmt::format("unknown input \"{}\"", words[2]);
  }

  std::string ReadStep(const Words& words, ReplayEvent& event) {
    if (!Expect(words, 4)) return error_;
    const auto step = ToNumber<float>(words[3]);
    if (!step || *step < 0 || *step > kMaxStep) return fmt::format("\"{}\" is not a frame length in seconds", words[3]);
    event.kind = Kind::Step;
    event.step = *step;
    return {};
  }

  std::string ReadKey(const Words& words, ReplayEvent& event) {
    if (!Expect(words, 5)) return error_;
    const std::string_view action = words[3];
    if (action != "down" && action != "up")
      return fmt::format("expected \"key down\" or \"key up\", not \"key {}\"", action);
    const auto key = KeyCodeFromName(words[4]);
    if (!key) return fmt::format("unknown key \"{}\"", words[4]);
    event.kind = action == "down" ? Kind::KeyDown : Kind::KeyUp;
    event.key = *key;
    return {};
  }

  // A mouse or a touch: down, move or up at a point, a touch with its finger first.
  std::string ReadPointer(const Words& words, ReplayEvent& event) {
    struct Action {
      std::string_view name;
      Kind mouse;
      Kind touch;
    };
    static constexpr Action kActions[] = {{"down", Kind::MouseDown, Kind::TouchDown},
                                          {"move", Kind::MouseMove, Kind::TouchMove},
                                          {"up", Kind::MouseUp, Kind::TouchUp}};
    const std::string_view what = words[2];
    const bool touch = what == "touch";
    const auto* action = std::find_if(std::begin(kActions), std::end(kActions),
                                      [&](const Action& each) { return each.name == words[3]; });
    if (action == std::end(kActions))
      return fmt::format("expected \"{0} down\", \"{0} move\" or \"{0} up\", not \"{0} {1}\"", what, words[3]);
    event.kind = touch ? action->touch : action->mouse;
    std::size_t first = 4;
    if (touch) {
      const auto finger = ToNumber<std::int64_t>(words[4]);
      if (!finger) return fmt::format("\"{}\" is not a finger number", words[4]);
      event.finger = *finger;
      first = 5;
    }
    return Expect(words, first + 2) ? ReadPair(words, first, event.value) : error_;
  }

  std::string ReadStick(const Words& words, ReplayEvent& event) {
    if (!Expect(words, 5)) return error_;
    event.kind = words[2] == "gamepad" ? Kind::Gamepad : Kind::Stick;
    if (std::string why = ReadPair(words, 3, event.value); !why.empty()) return why;
    if (std::abs(event.value.x) > 1 || std::abs(event.value.y) > 1) return "stick axes must lie within -1 and 1";
    return {};
  }

  std::string ReadText(const Words& words, ReplayEvent& event) {
    if (!Expect(words, 4)) return error_;
    auto text = FromHex(words[3]);
    if (!text || text->empty()) return fmt::format("\"{}\" is not typed text in hex", words[3]);
    event.kind = Kind::Text;
    event.text = std::move(*text);
    return {};
  }

  std::string ReadFocus(const Words& words, ReplayEvent& event) {
    if (!Expect(words, 4)) return error_;
    const std::string_view action = words[3];
    if (action != "lost" && action != "gained")
      return fmt::format("expected \"focus lost\" or \"focus gained\", not \"focus {}\"", action);
    event.kind = Kind::Focus;
    event.focus = action == "gained";
    return {};
  }

  std::string ReadClockEvent(const Words& words, ReplayEvent& event) {
    event.kind = Kind::Clock;
    return ReadClock(words, 3, event.unixTime);
  }

  std::string ReadScreenEvent(const Words& words, ReplayEvent& event) {
    glm::ivec2 size{0};
    if (std::string why = ReadScreen(words, 3, size); !why.empty()) return why;
    event.kind = Kind::Screen;
    event.value = glm::vec2(size);
    return {};
  }

  static std::string ReadPair(const Words& words, std::size_t first, glm::vec2& out) {
    const auto x = ToNumber<float>(words[first]);
    const auto y = ToNumber<float>(words[first + 1]);
    if (!x || !y) return fmt::format("expected two numbers, got \"{}\" and \"{}\"", words[first], words[first + 1]);
    out = {*x, *y};
    return {};
  }

  Replay& replay_;
  std::string error_;
  bool sawMagic_ = false;
  bool inBody_ = false;
  bool sawEnd_ = false;
};

}  // namespace

std::optional<Replay> ParseReplay(std::string_view text, std::string_view source) {
  Replay replay;
  replay.source = source;
  ReplayReader reader(replay);
  bool refused = false;
  const int lastLine = text_lines::ForEachLine(text, [&](std::string_view line, int number) {
    const Words words = text_lines::SplitWords<kMaxWords>(line, text_lines::Comments::AtLineStart);
    if (words.count == 0) return true;
    if (const std::string why = reader.Read(words); !why.empty()) {
      Log::Error("Replay {}:{}: {}; the replay is refused", source, number, why);
      refused = true;
    }
    return !refused;
  });
  if (refused) return std::nullopt;
  if (!reader.sawEnd()) {
    Log::Error("Replay {}:{}: the file stops before its \"end\" line (cut short?); the replay is refused", source,
               lastLine);
    return std::nullopt;
  }
  return replay;
}

std::optional<Replay> LoadReplay(const std::filesystem::path& file) {
  FileRead read = ReadRegularFile(file);
  if (!read.ok()) {
    Log::Error("Replay {}: cannot read the file{}{}; the replay is refused", file.string(),
               read.reason.empty() ? "" : ": ", read.reason);
    return std::nullopt;
  }
  return ParseReplay(read.bytes, file.string());
}

namespace replay_format {

bool IsSafeRelativePath(std::string_view path) {
  if (path.empty()) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (const char c : part) {
      const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                         c == '-' || c == '.';
      if (!plain) return false;
    }
    start = slash + 1;
  }
  return true;
}

std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

void AppendHex(std::string& out, std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    out.push_back(kDigits[byte >> 4]);
    out.push_back(kDigits[byte & 15]);
  }
}

}  // namespace replay_format

}  // namespace engine
