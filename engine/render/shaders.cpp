#include "engine/render/shaders.h"

#include <string>

namespace engine::shaders {

namespace {

// Shared by both stages of the mesh program: untextured surfaces take their colour per vertex,
// textured ones per pixel.
constexpr std::string_view kHsv = R"(
vec3 RgbToHsv(vec3 c) {
  vec4 K = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
  vec4 p = mix(vec4(c.bg, K.wz), vec4(c.gb, K.xy), step(c.b, c.g));
  vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
  float d = q.x - min(q.w, q.y);
  float e = 1.0e-10;
  return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + e)), d / (q.x + e), q.x);
}

vec3 HsvToRgb(vec3 c) {
  vec3 p = abs(fract(c.xxx + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
  return c.z * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), c.y);
}

// Saturation and value added to a colour (params.xy); none costs nothing.
vec3 AdjustHsv(vec3 rgb, vec2 shift) {
  if (shift.x == 0.0 && shift.y == 0.0) return rgb;
  vec3 hsv = RgbToHsv(rgb);
  hsv.yz = clamp(hsv.yz + shift, 0.0, 1.0);
  return HsvToRgb(hsv);
}
)";

constexpr std::string_view kMeshVertexMain = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModelRow0;  // the model matrix's top rows; the fourth is 0 0 0 1
layout(location = 4) in vec4 iModelRow1;
layout(location = 5) in vec4 iModelRow2;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iParams;  // saturation, value, fill level, receives shadows

uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform vec4 uFillColor;
uniform vec3 uFillAxis;
uniform vec2 uFillRange;  // low end, 1 / length
uniform mat4 uShadowMatrix;  // world to shadow map coordinates and depth, each 0..1

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out vec4 vParams;
flat out vec4 vTint;      // untextured: the surface's colour, HSV applied
flat out vec3 vFillTint;  // untextured: the filled part's
out float vFillCoordinate;
out vec3 vShadowCoordinate;
out vec3 vShadowNormal;  // the normal's step in shadow map coordinates

void main() {
  mat4 iModel = transpose(mat4(iModelRow0, iModelRow1, iModelRow2, vec4(0.0, 0.0, 0.0, 1.0)));
  vec4 world = iModel * vec4(aPosition, 1.0);
  // The inverse transpose of a rotate-and-scale matrix: each column divided by its squared length.
  mat3 m = mat3(iModel);
  vNormal = normalize(m[0] * (aNormal.x / dot(m[0], m[0])) + m[1] * (aNormal.y / dot(m[1], m[1])) +
                      m[2] * (aNormal.z / dot(m[2], m[2])));
  vWorldPosition = world.xyz;
  vUv = aUv;
  vColor = iColor;
  vParams = iParams;
#ifndef TEXTURED
  vTint = vec4(AdjustHsv(uColor.rgb * iColor.rgb, iParams.xy), uColor.a * iColor.a);
  vFillTint = AdjustHsv(uFillColor.rgb * iColor.rgb, iParams.xy);
#endif
  vFillCoordinate = (dot(aPosition, uFillAxis) - uFillRange.x) * uFillRange.y;
#ifdef SHADOWS
  vShadowCoordinate = (uShadowMatrix * world).xyz;
  vShadowNormal = mat3(uShadowMatrix) * vNormal;
#endif
  gl_Position = uViewProjection * world;
}
)";

// Colours are squared on input and the square root is taken at the end, so the fog colour is
// squared too before mixing. The sun term is (facing * 0.5 + 0.5) squared: 1 head on, 0.25 side
// on, 0 facing away. The shadow lookup moves along the normal by 0.5 offsets head on and 1.5 side
// on, since slanted surfaces shadow themselves more easily. Taking the smaller of the map's shadow
// and the facing's avoids darkening twice. With fog from 40 to 110, a distance of 75 gives 35 /
// 70, half fog.
constexpr std::string_view kMeshFragmentMain = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec4 vParams;
flat in vec4 vTint;
flat in vec3 vFillTint;
in float vFillCoordinate;
in vec3 vShadowCoordinate;
in vec3 vShadowNormal;

uniform vec4 uColor;
uniform sampler2D uMainTexture;
uniform int uHasFill;
uniform vec4 uFillColor;

uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;  // outside it everything is lit (a border of depth 1)
uniform float uShadowNormalOffset;
uniform float uShadowTexel;  // one texel of the map in its coordinates

uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;  // start, 1 / (end - start); 0 means no fog

out vec4 outColor;

vec4 Albedo() {
  bool filled = uHasFill == 1 && vFillCoordinate <= vParams.z;
#ifdef TEXTURED
  vec4 albedo = uColor * vColor * texture(uMainTexture, vUv);
  if (filled) albedo.rgb = uFillColor.rgb * vColor.rgb;
  return vec4(AdjustHsv(albedo.rgb, vParams.xy), albedo.a);
#else
  return filled ? vec4(vFillTint, vTint.a) : vTint;
#endif
}

#ifdef SHADOWS
// Two filtered taps (each a 2x2 comparison) half a texel either way along a diagonal: a soft edge.
float Shadow(float side, float facing) {
  vec3 coordinate = vShadowCoordinate + vShadowNormal * (side * uShadowNormalOffset * (1.5 - facing));
#ifdef GL_ES
  // ES has no border colour: outside the map everything is lit, as the desktop map's border says.
  if (any(lessThan(coordinate.xy, vec2(0.0))) || any(greaterThan(coordinate.xy, vec2(1.0)))) return 1.0;
#endif
  vec2 spread = vec2(uShadowTexel * 0.5);
  float lit = texture(uShadowMap, vec3(coordinate.xy + spread, coordinate.z));
  lit += texture(uShadowMap, vec3(coordinate.xy - spread, coordinate.z));
  return lit * 0.5;
}
#endif

void main() {
  vec4 albedo = Albedo();
  // Light adds up in linear space; squaring is close enough to the sRGB curve and cheap.
  vec3 color = albedo.rgb * albedo.rgb;
#ifdef LIT
  {
    float side = gl_FrontFacing ? 1.0 : -1.0;
    vec3 normal = normalize(vNormal) * side;
    float facing = dot(normal, -uLightDirection);
    float wrapped = facing * 0.5 + 0.5;
    wrapped *= wrapped;
#ifdef SHADOWS
    float shadow = vParams.w > 0.5 ? Shadow(side, facing) : 1.0;
#else
    float shadow = 1.0;
#endif
    shadow = min(shadow, smoothstep(-0.25, 0.15, facing));
    vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
    vec3 direct = uLightColor * wrapped * mix(1.0 - uShadowStrength, 1.0, shadow);
    color *= ambient + direct;
  }
#endif
  if (uFogRange.y > 0.0) {
    float fog = clamp((distance(vWorldPosition, uCameraPosition) - uFogRange.x) * uFogRange.y, 0.0, 1.0);
    color = mix(color, uFogColor * uFogColor, fog);
  }
  outColor = vec4(sqrt(color), albedo.a);
}
)";

std::string WithDefines(std::string_view defines, std::string_view main) {
  return std::string(defines) + std::string(kHsv) + std::string(main);
}

}  // namespace

std::string MeshVertex(std::string_view defines) { return WithDefines(defines, kMeshVertexMain); }
std::string MeshFragment(std::string_view defines) { return WithDefines(defines, kMeshFragmentMain); }

const std::string_view kInstancedPositionVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 iModelRow0;  // the model matrix's top rows; the fourth is 0 0 0 1
layout(location = 4) in vec4 iModelRow1;
layout(location = 5) in vec4 iModelRow2;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform float uTowardCamera;  // a shift along the line of sight, which leaves the pixel as it is
void main() {
  mat4 iModel = transpose(mat4(iModelRow0, iModelRow1, iModelRow2, vec4(0.0, 0.0, 0.0, 1.0)));
  vec4 world = iModel * vec4(aPosition, 1.0);
  if (uTowardCamera > 0.0) world.xyz += normalize(uCameraPosition - world.xyz) * uTowardCamera;
  gl_Position = uViewProjection * world;
}
)";

const std::string_view kFlatFragment = R"(
uniform vec4 uColor;
out vec4 outColor;
void main() { outColor = uColor; }
)";

const std::string_view kUnlitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const std::string_view kUnlitSquareVertex = R"(
layout(location = 0) in vec4 iCentre;  // and the half size
layout(location = 1) in vec4 iColor;
layout(location = 2) in vec2 aCorner;  // of a strip of four, 0..1
uniform mat4 uViewProjection;
uniform vec3 uRight;  // the camera's
uniform vec3 uUp;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec2 side = (aCorner * 2.0 - 1.0) * iCentre.w;
  vUv = aCorner;
  vColor = iColor;
  gl_Position = uViewProjection * vec4(iCentre.xyz + uRight * side.x + uUp * side.y, 1.0);
}
)";

const std::string_view kUnlitFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTexture;
out vec4 outColor;
void main() {
  outColor = vColor * texture(uMainTexture, vUv);
  if (outColor.a <= 0.002) discard;
}
)";

const std::string_view kSkyVertex = R"(
out float vHeight;
void main() {
  vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vHeight = corner.y;
  gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);  // on the far plane: only where nothing was drawn
}
)";

const std::string_view kSkyFragment = R"(
in float vHeight;
uniform vec4 uHorizonColor;
uniform vec4 uTopColor;
out vec4 outColor;
void main() { outColor = mix(uHorizonColor, uTopColor, smoothstep(0.0, 1.0, vHeight)); }
)";

}  // namespace engine::shaders
