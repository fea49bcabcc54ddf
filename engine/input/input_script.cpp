#include "engine/input/input_script.h"

#include <charconv>
#include <cmath>
#include <cstddef>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/input/text_lines.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

using Kind = InputScriptEvent::Kind;

// The longest line has 6 words; one more is kept to name it in the error.
constexpr std::size_t kMaxTokens = 7;

using Words = text_lines::Words<kMaxTokens>;

template <class Number>
std::optional<Number> ParseNumber(std::string_view word) {
  Number value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up: "12px" fails, and so does "1.5" read as an integer, which
  // stops at the point.
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<Number>) {
    // from_chars accepts "inf" and "nan" for floating-point types.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

class LineParser {
 public:
  explicit LineParser(const Words& words) : words_(words) {}

  // The event, or nothing with error() explaining why.
  std::optional<InputScriptEvent> Parse() {
    InputScriptEvent event;
    if (!ParseWhen(event) || !ParseWhat(event)) return std::nullopt;
    return event;
  }
  const std::string& error() const { return error_; }

 private:
  bool Fail(std::string message) {
    error_ = std::move(message);
    return false;
  }
  std::string_view Word(std::size_t index) const { return words_[index]; }

  bool ParseWhen(InputScriptEvent& event) {
    const std::string_view when = Word(0);
    if (when == "at") {
      const auto seconds = ParseNumber<double>(Word(1));
      // The minus sign parses as part of the number, so negative times have to be turned away
      // here.
      if (!seconds || *seconds < 0) return Fail(fmt::format("\"{}\" is not a time in seconds (0 or more)", Word(1)));
      event.seconds = *seconds;
      return true;
    }
    if (when == "frame") {
      const auto frame = ParseNumber<std::int64_t>(Word(1));
      if (!frame || *frame < 1) return Fail(fmt::format("\"{}\" is not a frame number (frames count from 1)", Word(1)));
      event.atFrame = true;
      event.frame = *frame;
      return true;
    }
    return Fail(fmt::format("a line starts with \"at SECONDS\" or \"frame N\", not \"{}\"", when));
  }

  bool ParseWhat(InputScriptEvent& event) {
    const std::string_view what = Word(2);
    if (what == "joystick") {
      if (!ParsePair(3, event.value)) return false;
      if (std::abs(event.value.x) > 1 || std::abs(event.value.y) > 1) {
        return Fail("joystick axes must lie within -1 and 1");
      }
      event.kind = Kind::Joystick;
      return ExpectWords(5);
    }
    if (what == "key") {
      const std::string_view action = Word(3);
      if (action != "down" && action != "up")
        return Fail(fmt::format("expected \"key down\" or \"key up\", not \"key {}\"", action));
      const auto key = KeyCodeFromName(Word(4));
      if (!key) return Fail(fmt::format("unknown key \"{}\"", Word(4)));
      event.kind = action == "down" ? Kind::KeyDown : Kind::KeyUp;
      event.key = *key;
      return ExpectWords(5);
    }
    if (what == "pointer") {
      const std::string_view action = Word(3);
      if (action == "down")
        event.kind = Kind::PointerDown;
      else if (action == "move")
        event.kind = Kind::PointerMove;
      else if (action == "up")
        event.kind = Kind::PointerUp;
      else
        return Fail(
            fmt::format("expected \"pointer down\", \"pointer move\" or \"pointer up\", not \"pointer {}\"", action));
      return ParsePair(4, event.value) && ExpectWords(6);
    }
    return Fail(fmt::format("unknown event \"{}\" (joystick, key or pointer)", what));
  }

  bool ParsePair(std::size_t first, glm::vec2& out) {
    const auto x = ParseNumber<float>(Word(first));
    const auto y = ParseNumber<float>(Word(first + 1));
    if (!x || !y) return Fail(fmt::format("expected two numbers, got \"{}\" and \"{}\"", Word(first), Word(first + 1)));
    out = {*x, *y};
    return true;
  }

  // Looks only for extra words; missing ones have already failed when they were read. With count 6
  // it names word 6, the last slot kMaxTokens leaves room for.
  bool ExpectWords(std::size_t count) {
    if (words_.count > count) return Fail(fmt::format("unexpected \"{}\" at the end of the line", Word(count)));
    return true;
  }

  const Words& words_;
  std::string error_;
};

}  // namespace

std::optional<InputScript> ParseInputScript(std::string_view text, std::string_view source) {
  InputScript script;
  script.source = source;
  bool ignored = false;
  text_lines::ForEachLine(text, [&](std::string_view line, int number) {
    const Words words = text_lines::SplitWords<kMaxTokens>(line, text_lines::Comments::Anywhere);
    if (words.count == 0) return true;
    LineParser parser(words);
    const auto event = parser.Parse();
    if (!event) {
      Log::Error("Input script {}:{}: {}; the script is ignored", source, number, parser.error());
      ignored = true;
      return false;
    }
    script.events.push_back(*event);
    return true;
  });
  if (ignored) return std::nullopt;
  return script;
}

std::optional<InputScript> LoadInputScript(const std::filesystem::path& file) {
  const FileRead read = ReadRegularFile(file, kInputScriptLimit);
  if (!read.ok()) {
    Log::Error("Input script {}: cannot read the file ({}); the script is ignored", file.string(),
               read.status == ReadStatus::Missing ? "no such file" : read.reason);
    return std::nullopt;
  }
  return ParseInputScript(read.bytes, file.string());
}

bool PlayInputScriptFile(Engine& engine, const std::filesystem::path& file) {
  InputSystem* input = engine.GetSystem<InputSystem>();
  // Checked before loading, so without an input system the file is not even read.
  if (input == nullptr) {
    Log::Error("Input script {}: the engine has no input system; the script is ignored", file.string());
    return false;
  }
  auto script = LoadInputScript(file);
  if (!script) return false;
  // The count is logged before the script is moved from.
  Log::Info("Input script {}: playing {} events", file.string(), script->events.size());
  input->PlayScript(std::move(*script));
  return true;
}

}  // namespace engine
