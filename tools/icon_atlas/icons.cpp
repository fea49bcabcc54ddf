#include "icons.h"

#include <cmath>
#include <utility>

namespace icons {

namespace {

constexpr float kOutline = 3.5f;  // design units (about 2 pixels at 64 px)
const glm::vec4 kInk = Hex(0x1f2430);
const glm::vec4 kWhite = Hex(0xffffff);

// The place in a vector of layers is the paint order: later layers cover earlier ones.
struct Layer {
  Shape shape;
  Paint paint;
};

// Where an icon is drawn: its 100 x 100 design box moved and shrunk (for icons with a badge).
struct Frame {
  // Points go through at, which moves and scales them. Lengths and box sizes go through len and
  // size, which only scale, since moving a length would make no sense.
  glm::vec2 origin{0};
  float scale = 1;
  glm::vec2 at(float x, float y) const { return origin + glm::vec2(x, y) * scale; }
  float len(float d) const { return d * scale; }
  glm::vec2 size(float x, float y) const { return glm::vec2(x, y) * scale; }
};

// The layers over one dark outline around all of them, the look of every icon.
void Outlined(Cell& cell, const std::vector<Layer>& layers, float outline = kOutline) {
  // Starts from the first layer, so the list must not be empty. The shapes are joined before they
  // grow, which puts the rim around the whole picture; the layers painted afterwards cover the ink
  // between them.
  Shape silhouette = layers.front().shape;
  for (std::size_t i = 1; i < layers.size(); ++i) silhouette = Union(silhouette, layers[i].shape);
  cell.Fill(Grow(silhouette, outline), Flat(kInk));
  for (const Layer& layer : layers) cell.Fill(layer.shape, layer.paint);
}

// A dollar sign drawn with strokes.
std::vector<Layer> Dollar(glm::vec2 centre, float height, glm::vec4 color) {
  // The two arcs have their centres r above and below the middle, so both pass through it and join
  // into an S. Angles run counterclockwise from the right: the upper arc ends at 270, its lowest
  // point, and the lower one at 450, its highest. 450 is used instead of 90 to keep the end above
  // the start of 205.
  const float r = height * 0.22f, w = height * 0.075f;
  const Paint paint = Flat(color);
  return {{Capsule(centre + glm::vec2(0, -height * 0.5f), centre + glm::vec2(0, height * 0.5f), w * 0.8f), paint},
          {Arc(centre + glm::vec2(0, r), r, w, 25, 270), paint},
          {Arc(centre - glm::vec2(0, r), r, w, 205, 450), paint}};
}

// Every coordinate goes through the frame so that the same picture serves full size and shrunk.
// The gradient needs heights in the cell, so at is called with an x of 0 and just its y is used:
// 72 and 20 stay as they are at full size and become 77.28 and 38.8 in kShrunk.
std::vector<Layer> Dynamite(const Frame& f) {
  std::vector<Layer> layers;
  const Paint red = Gradient(Hex(0xff6b5a), Hex(0xc62828), f.at(0, 72).y, f.at(0, 20).y);
  // Box sizes are half extents: sticks 9 to each side of 32, 50 and 68 span 23 to 77 and touch
  // without gaps. The band below is 29 to each side, so it stands out by 2 at both ends.
  for (float x : {32.0f, 50.0f, 68.0f}) layers.push_back({RoundedBox(f.at(x, 44), f.size(9, 26), f.len(4)), red});
  for (float x : {32.0f, 50.0f, 68.0f}) {
    layers.push_back({RoundedBox(f.at(x, 67), f.size(7, 2.5f), f.len(2)), Flat(Hex(0xffc1a8))});
  }
  layers.push_back({RoundedBox(f.at(50, 44), f.size(29, 4.5f), f.len(1.5f)), Flat(Hex(0x3d4351))});
  layers.push_back({Capsule(f.at(50, 70), f.at(55, 80), f.len(2.2f)), Flat(Hex(0xe8d6a0))});
  layers.push_back({Capsule(f.at(55, 80), f.at(64, 85), f.len(2.2f)), Flat(Hex(0xe8d6a0))});
  layers.push_back({Star(f.at(67, 87), f.len(11), f.len(4.5f), 8), Flat(Hex(0xffd23f))});
  layers.push_back({Circle(f.at(67, 87), f.len(3.5f)), Flat(Hex(0xff8c1a))});
  return layers;
}

std::vector<Layer> Vacuum(const Frame& f) {
  const Paint grey = Flat(Hex(0x8e98a8));
  return {
      {Capsule(f.at(48, 48), f.at(62, 68), f.len(4)), Flat(Hex(0x5d6675))},
      {Capsule(f.at(62, 68), f.at(80, 66), f.len(4)), Flat(Hex(0x5d6675))},
      {Capsule(f.at(80, 66), f.at(84, 22), f.len(3.2f)), grey},
      {RoundedBox(f.at(82, 15), f.size(13, 4.5f), f.len(3)), Flat(Hex(0x3d4351))},
      {RoundedBox(f.at(38, 36), f.size(28, 19), f.len(15)),
       Gradient(Hex(0x5cb8ff), Hex(0x1e6fd1), f.at(0, 55).y, f.at(0, 17).y)},
      {RoundedBox(f.at(32, 45), f.size(13, 3.5f), f.len(3.5f)), Flat(Hex(0xffffff, 0.55f))},
      {Circle(f.at(26, 18), f.len(8.5f)), Flat(Hex(0x2d3340))},
      {Circle(f.at(26, 18), f.len(3.2f)), Flat(Hex(0xaab3c0))},
  };
}

// Calls Outlined on its own, so the badge gets its own dark rim that cuts it off from the picture.
// It has to run after the picture is drawn. The disc reaches from 4 to 42 in height, the range of
// its gradient.
void Badge(Cell& cell, glm::vec4 color, const std::vector<Layer>& symbol) {
  std::vector<Layer> layers{{Circle({77, 23}, 19), Gradient(color * 1.15f, color, 42, 4)}};
  layers.insert(layers.end(), symbol.begin(), symbol.end());
  Outlined(cell, layers);
}

// Placed in cell coordinates around the badge centre (77, 23), with arms of 10 that fit the radius
// of 19. Moving the badge means moving this symbol and the bolt too.
const std::vector<Layer> kPlus{{Capsule({77, 13}, {77, 33}, 3.8f), Flat(kWhite)},
                               {Capsule({67, 23}, {87, 23}, 3.8f), Flat(kWhite)}};
const std::vector<Layer> kBolt{{Polygon({{80, 39}, {66, 21}, {75, 21}, {72, 7}, {88, 27}, {79, 27}}), Flat(kWhite)}};

// The point (50, 44) lands at (37, 56.56): 50 * 0.74, and 24 + 44 * 0.74. The outline width is not
// scaled, so shrunken icons keep the same rim as full ones.
const Frame kShrunk{{0, 24}, 0.74f};  // upper left, leaving room for a badge

void Explosive(Cell& cell) { Outlined(cell, Dynamite({})); }

void Detonator(Cell& cell) {
  Outlined(cell, {
                     {Capsule({50, 46}, {50, 70}, 4), Flat(Hex(0xa7b0bd))},
                     {RoundedBox({50, 75}, {25, 6.5f}, 5), Gradient(Hex(0xff6f61), Hex(0xd32f2f), 81, 69)},
                     {RoundedBox({50, 29}, {32, 19}, 5), Gradient(Hex(0xffc266), Hex(0xe07b00), 48, 10)},
                     {RoundedBox({50, 27}, {19, 8}, 3), Flat(Hex(0x3d4351))},
                     {Circle({27, 44}, 3.5f), Flat(Hex(0xd0d5dd))},
                     {Circle({73, 44}, 3.5f), Flat(Hex(0xd0d5dd))},
                     {Circle({50, 27}, 4), Flat(Hex(0xff5252))},
                 });
}

void Cleaner(Cell& cell) { Outlined(cell, Vacuum({})); }

void House(Cell& cell) {
  Outlined(cell,
           {
               {RoundedBox({70, 74}, {5, 11}, 1.5f), Flat(Hex(0x8d4a3a))},
               {RoundedBox({50, 34}, {29, 23}, 2), Gradient(Hex(0xfff3dc), Hex(0xeccf98), 57, 11)},
               {Grow(Polygon({{16, 57}, {84, 57}, {50, 87}}), 2.5f), Gradient(Hex(0xff6b5a), Hex(0xc62828), 88, 55)},
               {RoundedBox({50, 22}, {8.5f, 11}, 2), Flat(Hex(0x8d6e63))},
               {RoundedBox({32, 38}, {7, 7}, 1.5f), Flat(Hex(0x7fd3fb))},
               {RoundedBox({68, 38}, {7, 7}, 1.5f), Flat(Hex(0x7fd3fb))},
           });
}

void NextMission(Cell& cell) {
  Outlined(cell, {
                     {Circle({50, 50}, 43), Gradient(Hex(0x7ed957), Hex(0x2e8b2e), 93, 7)},
                     {Grow(Polygon({{27, 42}, {50, 42}, {50, 29}, {74, 50}, {50, 71}, {50, 58}, {27, 58}}), 1.5f),
                      Flat(kWhite)},
                 });
}

// The hole is cut out of the tag, not painted on it. The outline grows inwards there as well: of
// the radius of 5.5, 3.5 turn to ink and 2 stay see-through.
void Sell(Cell& cell) {
  std::vector<Layer> layers{
      {Subtract(Grow(Polygon({{20, 50}, {40, 73}, {84, 73}, {84, 27}, {40, 27}}), 2), Circle({35, 50}, 5.5f)),
       Gradient(Hex(0xffc166), Hex(0xf57c00), 75, 25)}};
  for (const Layer& stroke : Dollar({63, 50}, 32, kWhite)) layers.push_back(stroke);
  Outlined(cell, layers);
}

// The gradient runs from 90 to 10, the polygon's 88 and 12 widened by the growth of 2.
void Upgrade(Cell& cell) {
  Outlined(cell, {{Grow(Polygon({{50, 88}, {85, 52}, {64, 52}, {64, 12}, {36, 12}, {36, 52}, {15, 52}}), 2),
                   Gradient(Hex(0x8be04a), Hex(0x3a9a16), 90, 10)}});
}

void Money(Cell& cell) {
  std::vector<Layer> layers{
      {Circle({50, 50}, 42), Gradient(Hex(0xffe36e), Hex(0xf0a000), 92, 8)},
      {Ring({50, 50}, 33, 2.2f), Flat(Hex(0xd08a00))},
      {Arc({50, 50}, 37, 2.2f, 110, 160), Flat(Hex(0xffffff, 0.8f))},
  };
  for (const Layer& stroke : Dollar({50, 50}, 38, Hex(0xc07800))) layers.push_back(stroke);
  Outlined(cell, layers);
}

void Speed(Cell& cell) {
  const Paint blue = Flat(Hex(0x39b8f7));
  Outlined(
      cell,
      {
          {Capsule({6, 58}, {20, 58}, 3), blue},
          {Capsule({2, 45}, {20, 45}, 3), blue},
          {Capsule({8, 32}, {20, 32}, 3), blue},
          {Grow(Polygon({{29, 21}, {89, 21}, {93, 30}, {85, 38}, {65, 44}, {57, 66}, {37, 70}, {31, 60}, {29, 36}}), 2),
           Gradient(Hex(0x4fc3f7), Hex(0x0277bd), 70, 20)},
          {RoundedBox({61, 22}, {32, 3.5f}, 2), Flat(kWhite)},
          {Capsule({47, 52}, {56, 49}, 2), Flat(kWhite)},
          {Capsule({44, 43}, {54, 40}, 2), Flat(kWhite)},
      });
}

void ExplosiveCapacity(Cell& cell) {
  Outlined(cell, Dynamite(kShrunk));
  Badge(cell, Hex(0x43a047), kPlus);
}

void ExplosivePower(Cell& cell) {
  Outlined(cell, {
                     {Star({50, 50}, 46, 29, 12, 90), Gradient(Hex(0xffa726), Hex(0xe64a19), 96, 4)},
                     {Star({50, 50}, 30, 17, 12, 105), Flat(Hex(0xffeb3b))},
                     {Circle({50, 50}, 10), Flat(Hex(0xfffde7))},
                 });
}

void CleanerCapacity(Cell& cell) {
  Outlined(cell, Vacuum(kShrunk));
  Badge(cell, Hex(0x43a047), kPlus);
}

void CleanerPower(Cell& cell) {
  Outlined(cell, Vacuum(kShrunk));
  Badge(cell, Hex(0xff9800), kBolt);
}

// The teeth start at 28, inside the disc of radius 30, so that no gap opens between them. They
// reach 38 + 8 = 46, and with the outline 49.5, just within the 50 units to the cell's edge;
// longer teeth would be cut off.
void Gear(Cell& cell) {
  Shape gear = Circle({50, 50}, 30);
  for (int i = 0; i < 8; ++i) {
    const float a = glm::radians(22.5f + 45.0f * static_cast<float>(i));
    const glm::vec2 out(std::cos(a), std::sin(a));
    gear = Union(gear, Capsule(glm::vec2(50) + out * 28.0f, glm::vec2(50) + out * 38.0f, 8));
  }
  // The outline narrows the hole from a radius of 12 to 8.5, which stays see-through.
  Outlined(cell, {{Subtract(gear, Circle({50, 50}, 12)), Gradient(Hex(0xf4f6fa), Hex(0xaab3c0), 90, 10)}});
}

void Close(Cell& cell) {
  Outlined(cell, {
                     {Circle({50, 50}, 42), Gradient(Hex(0xff6f61), Hex(0xd32f2f), 92, 8)},
                     {Capsule({35, 35}, {65, 65}, 6.5f), Flat(kWhite)},
                     {Capsule({35, 65}, {65, 35}, 6.5f), Flat(kWhite)},
                 });
}

void Sound(Cell& cell) {
  const Paint white = Gradient(kWhite, Hex(0xd0d5dd), 80, 20);
  Outlined(cell, {
                     {Grow(Polygon({{14, 38}, {30, 38}, {50, 20}, {50, 80}, {30, 62}, {14, 62}}), 3), white},
                     {Arc({52, 50}, 16, 4, -50, 50), white},
                     {Arc({52, 50}, 30, 4, -50, 50), white},
                 });
}

void Music(Cell& cell) {
  const Paint white = Gradient(kWhite, Hex(0xd0d5dd), 85, 15);
  Outlined(cell, {
                     {Circle({32, 26}, 13), white},
                     {Circle({72, 34}, 13), white},
                     {Capsule({43, 28}, {43, 80}, 4), white},
                     {Capsule({83, 36}, {83, 88}, 4), white},
                     {Grow(Polygon({{43, 72}, {83, 80}, {83, 92}, {43, 84}}), 2), white},
                 });
}

void Vibration(Cell& cell) {
  const Paint white = Gradient(kWhite, Hex(0xd0d5dd), 85, 15);
  Outlined(cell, {
                     {RoundedBox({50, 50}, {16, 30}, 6), white},
                     {RoundedBox({50, 52}, {10, 20}, 2), Flat(Hex(0x5d6675))},
                     {Capsule({22, 36}, {22, 64}, 3.5f), white},
                     {Capsule({10, 42}, {10, 58}, 3.5f), white},
                     {Capsule({78, 36}, {78, 64}, 3.5f), white},
                     {Capsule({90, 42}, {90, 58}, 3.5f), white},
                 });
}

// This shape and the next three go straight to the cell without the dark outline, in plain white.
// The radius of 49 leaves one unit free at the edge.
void WhiteCircle(Cell& cell) { cell.Fill(Circle({50, 50}, 49), Flat(kWhite)); }
void RoundedRect(Cell& cell) { cell.Fill(RoundedBox({50, 50}, {49, 49}, 22), Flat(kWhite)); }
void SoftDisc(Cell& cell) { cell.SoftDisc({50, 50}, 50, kWhite); }
void CircleRing(Cell& cell) { cell.Fill(Ring({50, 50}, 46, 3), Flat(kWhite)); }

}  // namespace

// The third value of an entry is the border for slicing and is given for the rounded rectangle
// alone. With cells of 64 pixels it is 16, enough for the corner, which ends 1 + 22 = 23 units in,
// at 14.72 pixels.
std::vector<IconDrawing> GameIcons(int cellPixels) {
  // The rounded rectangle keeps its corners (22 design units of 100) when sliced.
  const float corner = static_cast<float>(cellPixels) * 0.25f;
  return {
      {"explosive", Explosive},
      {"detonator", Detonator},
      {"cleaner", Cleaner},
      {"house", House},
      {"next_mission", NextMission},
      {"sell", Sell},
      {"upgrade", Upgrade},
      {"money", Money},
      {"upgrade_speed", Speed},
      {"upgrade_explosive_capacity", ExplosiveCapacity},
      {"upgrade_explosive_power", ExplosivePower},
      {"upgrade_cleaner_capacity", CleanerCapacity},
      {"upgrade_cleaner_power", CleanerPower},
      {"white_circle", WhiteCircle},
      {"rounded_rect", RoundedRect, glm::vec4(corner)},
      {"soft_disc", SoftDisc},
      {"ring", CircleRing},
      {"gear", Gear},
      {"close", Close},
      {"sound", Sound},
      {"music", Music},
      {"vibration", Vibration},
  };
}

}  // namespace icons
