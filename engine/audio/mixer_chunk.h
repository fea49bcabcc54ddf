#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct Mix_Chunk;

namespace engine {

// A mixer chunk pointing at samples owned elsewhere (the mixer will not free them).
std::unique_ptr<Mix_Chunk> ChunkOf(std::span<const std::int16_t> samples);
// Points an existing chunk at other samples.
void PointChunkAt(Mix_Chunk& chunk, std::span<const std::int16_t> samples);

}  // namespace engine
