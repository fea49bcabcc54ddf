#pragma once

#include <vector>

#include "content/house/piece_box.h"
#include "content/level/level_file.h"

namespace content {

// Cuts a house into box pieces: walls of bricks, planks or panels in running bond with the window
// and door openings left out, a floor slab per storey, a tiled gable or flat roof, and the chimney
// and porch, a spire and a loading dock when asked for; each storey may step in from the one below.
// The house stands on y = 0, centred on its footprint, its front facing -z.
void CutHouse(const HouseFile& house, const Palette& palette, std::vector<PieceBox>& pieces);

}  // namespace content
