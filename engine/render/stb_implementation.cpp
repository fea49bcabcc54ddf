// The one place the stb libraries are compiled: image reading and writing for textures and
// screenshots, and the font packer Dear ImGui (Debian's build) and text rendering link against.
// Other modules include the headers only.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_image.h>
// The writer falls through between switch labels on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb_image_write.h>
#pragma GCC diagnostic pop
#include <stb_rect_pack.h>
#include <stb_truetype.h>
