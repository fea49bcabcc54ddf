#include "engine/audio/wav_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr std::size_t kHeaderBytes = 44;

void Put32(unsigned char* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}
void Put16(unsigned char* at, std::uint16_t value) {
  at[0] = static_cast<unsigned char>(value);
  at[1] = static_cast<unsigned char>(value >> 8);
}
std::uint32_t Get32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}
std::uint16_t Get16(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                << 8);
}

// The canonical 44-byte header of 16-bit PCM.
void Header(unsigned char* out, int sampleRate, int channels, std::uint64_t frames) {
  const auto dataBytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(frames * 2 * channels, 0xffffffffu - 36));
  std::memcpy(out, "RIFF", 4);
  Put32(out + 4, 36 + dataBytes);
  std::memcpy(out + 8, "WAVEfmt ", 8);
  Put32(out + 16, 16);
  Put16(out + 20, 1);
  Put16(out + 22, static_cast<std::uint16_t>(channels));
  Put32(out + 24, static_cast<std::uint32_t>(sampleRate));
  Put32(out + 28, static_cast<std::uint32_t>(sampleRate * channels * 2));
  Put16(out + 32, static_cast<std::uint16_t>(channels * 2));
  Put16(out + 34, 16);
  std::memcpy(out + 36, "data", 4);
  Put32(out + 40, dataBytes);
}

}  // namespace

bool WavWriter::Open(const std::filesystem::path& file, int sampleRate, int channels) {
  Close();
  file_ = std::fopen(file.c_str(), "wb");
  if (file_ == nullptr) {
    Log::Error("WavWriter : cannot write {}: {}", file.string(), std::strerror(errno));
    return false;
  }
  path_ = file.string();
  channels_ = channels;
  frames_ = 0;
  unsigned char header[kHeaderBytes];
  Header(header, sampleRate, channels, 0);
  std::fwrite(header, 1, sizeof header, file_);
  sampleRate_ = sampleRate;
  return true;
}

void WavWriter::Write(std::span<const std::int16_t> interleaved) {
  if (file_ == nullptr) return;
  // The format is little-endian, as every machine the game runs on.
  std::fwrite(interleaved.data(), sizeof(std::int16_t), interleaved.size(), file_);
  frames_ += interleaved.size() / static_cast<std::size_t>(channels_);
}

void WavWriter::Close() {
  if (file_ == nullptr) return;
  unsigned char header[kHeaderBytes];
  Header(header, sampleRate_, channels_, frames_);
  const bool ok = std::fseek(file_, 0, SEEK_SET) == 0 && std::fwrite(header, 1, sizeof header, file_) == sizeof header;
  if (std::fclose(file_) != 0 || !ok) Log::Error("WavWriter : {} could not be finished", path_);
  file_ = nullptr;
}

namespace {

// The fmt chunk's body at `body`: empty when it is 16-bit PCM, else why not.
std::string ReadFormat(const std::string& bytes, std::size_t body, std::size_t size, WavSound& sound) {
  if (size < 16 || body + 16 > bytes.size()) return "a short fmt chunk";
  if (Get16(bytes, body) != 1 || Get16(bytes, body + 14) != 16) return "not 16-bit PCM";
  sound.channels = Get16(bytes, body + 2);
  sound.sampleRate = static_cast<int>(Get32(bytes, body + 4));
  return {};
}

void ReadSamples(const std::string& bytes, std::size_t body, std::size_t size, WavSound& sound) {
  // A file whose writer never finished says 0: its samples run to the end of the file.
  const std::size_t length = size == 0 || body + size > bytes.size() ? bytes.size() - body : size;
  sound.samples.resize(length / 2);
  std::memcpy(sound.samples.data(), bytes.data() + body, sound.samples.size() * 2);
}

}  // namespace

std::optional<WavSound> ReadWav(const std::filesystem::path& file, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<WavSound> {
    if (error != nullptr) *error = std::move(why);
    return std::nullopt;
  };
  const FileRead read = ReadRegularFile(file);
  if (!read.ok()) return fail(read.status == ReadStatus::Missing ? "missing" : read.reason);
  const std::string& bytes = read.bytes;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    return fail("not a RIFF WAVE file");
  }
  WavSound sound;
  bool sawFormat = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t size = Get32(bytes, at + 4);
    const std::size_t body = at + 8;
    if (id == "fmt ") {
      if (std::string why = ReadFormat(bytes, body, size, sound); !why.empty()) return fail(std::move(why));
      sawFormat = sound.channels > 0;
    } else if (id == "data") {
      if (!sawFormat) return fail("data before the fmt chunk");
      ReadSamples(bytes, body, size, sound);
      return sound;
    }
    at = body + size + (size & 1);
  }
  return fail("no data chunk");
}

}  // namespace engine
