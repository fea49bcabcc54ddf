#include "engine/render/image_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

// The encoder may deliver its output in pieces, so each one is appended.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::string*>(context);
  out->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

bool WritePng(const std::filesystem::path& file, glm::ivec2 size, std::span<const std::uint8_t> rgbaTopDown) {
  if (size.x <= 0 || size.y <= 0 || rgbaTopDown.size() < static_cast<std::size_t>(size.x) * size.y * 4) {
    Log::Error("Image : WritePng : no pixels for {}", file.string());
    return false;
  }
  // Only a regular file is replaced: a rename over a device, a FIFO or a folder would swap it for
  // a picture (or fail after encoding for nothing).
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    Log::Error("Image : WritePng : {} is not a regular file, left as it is", file.string());
    return false;
  }
  std::string encoded;
  if (!stbi_write_png_to_func(AppendBytes, &encoded, size.x, size.y, 4, rgbaTopDown.data(), size.x * 4)) {
    Log::Error("Image : WritePng : could not encode {}", file.string());
    return false;
  }
  if (!WriteFileAtomic(file, encoded)) {
    Log::Error("Image : WritePng : could not write {}", file.string());
    return false;
  }
  return true;
}

std::optional<PixelImage> ReadImage(const std::filesystem::path& file, std::string& problem) {
  const FileRead read = ReadRegularFile(file, kImageFileLimit);
  if (!read.ok()) {
    problem = read.status == ReadStatus::Missing ? "no such file" : read.reason;
    return std::nullopt;
  }
  const auto* bytes = reinterpret_cast<const stbi_uc*>(read.bytes.data());
  const int length = static_cast<int>(read.bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  if (!stbi_info_from_memory(bytes, length, &width, &height, &channels)) {
    problem = std::string("not an image: ") + stbi_failure_reason();
    return std::nullopt;
  }
  // The header alone says how much memory the pixels take: a few bytes could ask for gigabytes.
  if (width > kLargestImageSide || height > kLargestImageSide) {
    problem = fmt::format("{}x{} pixels, above the largest side of {}", width, height, kLargestImageSide);
    return std::nullopt;
  }
  stbi_set_flip_vertically_on_load(0);
  stbi_uc* data = stbi_load_from_memory(bytes, length, &width, &height, &channels, 4);
  if (!data) {
    problem = std::string("damaged: ") + stbi_failure_reason();
    return std::nullopt;
  }
  PixelImage image{{width, height},
                   std::vector<std::uint8_t>(data, data + static_cast<std::size_t>(width) * height * 4)};
  stbi_image_free(data);
  return image;
}

std::optional<PixelImage> ReadImage(const std::filesystem::path& file) {
  std::string problem;
  return ReadImage(file, problem);
}

}  // namespace engine
