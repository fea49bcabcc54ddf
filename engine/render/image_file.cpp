#include "engine/render/image_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <string>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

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

std::optional<PixelImage> ReadImage(const std::filesystem::path& file) {
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_set_flip_vertically_on_load(0);
  stbi_uc* data = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (!data) return std::nullopt;
  PixelImage image{{width, height},
                   std::vector<std::uint8_t>(data, data + static_cast<std::size_t>(width) * height * 4)};
  stbi_image_free(data);
  return image;
}

}  // namespace engine
