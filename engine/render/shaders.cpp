#include "engine/render/shaders.h"

namespace engine::shaders {

const std::string_view kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iParams;  // saturation, value, fill level, receives shadows

uniform mat4 uViewProjection;
uniform vec3 uFillAxis;
uniform vec2 uFillRange;  // low end, 1 / length

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
out float vFillCoordinate;

void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  // The inverse transpose of a rotate-and-scale matrix: each column divided by its squared length.
  mat3 m = mat3(iModel);
  vNormal = normalize(m[0] * (aNormal.x / dot(m[0], m[0])) + m[1] * (aNormal.y / dot(m[1], m[1])) +
                      m[2] * (aNormal.z / dot(m[2], m[2])));
  vWorldPosition = world.xyz;
  vUv = aUv;
  vColor = iColor;
  vParams = iParams;
  vFillCoordinate = (dot(aPosition, uFillAxis) - uFillRange.x) * uFillRange.y;
  gl_Position = uViewProjection * world;
}
)";

const std::string_view kMeshFragment = R"(#version 330 core
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vParams;
in float vFillCoordinate;

uniform vec4 uColor;
uniform sampler2D uMainTexture;
uniform int uLit;
uniform int uHasFill;
uniform vec4 uFillColor;

uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform float uShadowStrength;
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
uniform mat4 uLightViewProjection;
uniform vec2 uShadowTexel;
uniform float uShadowNormalOffset;

uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;  // start, 1 / (end - start); 0 means no fog

out vec4 outColor;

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

float Shadow(vec3 normal, float facing) {
  vec3 offsetPosition = vWorldPosition + normal * uShadowNormalOffset * (1.5 - facing);
  vec4 lightSpace = uLightViewProjection * vec4(offsetPosition, 1.0);
  vec3 coordinate = lightSpace.xyz / lightSpace.w * 0.5 + 0.5;
  if (coordinate.z >= 1.0 || any(lessThan(coordinate.xy, vec2(0.0))) || any(greaterThan(coordinate.xy, vec2(1.0))))
    return 1.0;
  // Four filtered taps (each already a 2x2 comparison): a soft edge a few texels wide.
  vec2 spread = uShadowTexel * 1.5;
  float lit = texture(uShadowMap, vec3(coordinate.xy + vec2(-spread.x, -spread.y), coordinate.z));
  lit += texture(uShadowMap, vec3(coordinate.xy + vec2(spread.x, -spread.y), coordinate.z));
  lit += texture(uShadowMap, vec3(coordinate.xy + vec2(-spread.x, spread.y), coordinate.z));
  lit += texture(uShadowMap, vec3(coordinate.xy + vec2(spread.x, spread.y), coordinate.z));
  return lit * 0.25;
}

void main() {
  vec4 albedo = uColor * vColor * texture(uMainTexture, vUv);
  if (uHasFill == 1 && vFillCoordinate <= vParams.z) albedo.rgb = uFillColor.rgb * vColor.rgb;
  if (vParams.x != 0.0 || vParams.y != 0.0) {
    vec3 hsv = RgbToHsv(albedo.rgb);
    hsv.y = clamp(hsv.y + vParams.x, 0.0, 1.0);
    hsv.z = clamp(hsv.z + vParams.y, 0.0, 1.0);
    albedo.rgb = HsvToRgb(hsv);
  }
  // Light adds up in linear space; squaring is close enough to the sRGB curve and cheap.
  vec3 color = albedo.rgb * albedo.rgb;
  if (uLit == 1) {
    vec3 normal = normalize(vNormal);
    if (!gl_FrontFacing) normal = -normal;
    float facing = dot(normal, -uLightDirection);
    float wrapped = facing * 0.5 + 0.5;
    wrapped *= wrapped;
    float shadow = (uShadows == 1 && vParams.w > 0.5) ? Shadow(normal, facing) : 1.0;
    shadow = min(shadow, smoothstep(-0.25, 0.15, facing));
    vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
    vec3 direct = uLightColor * wrapped * mix(1.0 - uShadowStrength, 1.0, shadow);
    color *= ambient + direct;
  }
  if (uFogRange.y > 0.0) {
    float fog = clamp((distance(vWorldPosition, uCameraPosition) - uFogRange.x) * uFogRange.y, 0.0, 1.0);
    color = mix(color, uFogColor * uFogColor, fog);
  }
  outColor = vec4(sqrt(color), albedo.a);
}
)";

const std::string_view kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * iModel * vec4(aPosition, 1.0); }
)";

const std::string_view kShadowFragment = R"(#version 330 core
void main() {}
)";

const std::string_view kUnlitVertex = R"(#version 330 core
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

const std::string_view kUnlitFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTexture;
out vec4 outColor;
void main() {
  outColor = vColor * texture(uMainTexture, vUv);
  if (outColor.a <= 0.002) discard;
}
)";

const std::string_view kSkyVertex = R"(#version 330 core
out float vHeight;
void main() {
  vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vHeight = corner.y;
  gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);  // on the far plane: only where nothing was drawn
}
)";

const std::string_view kSkyFragment = R"(#version 330 core
in float vHeight;
uniform vec4 uHorizonColor;
uniform vec4 uTopColor;
out vec4 outColor;
void main() { outColor = mix(uHorizonColor, uTopColor, smoothstep(0.0, 1.0, vHeight)); }
)";

}  // namespace engine::shaders
