/*
 * Holds the GLSL sources for meshes, the sky, flat tints and post effects. kMeshVertex feeds
 * kMeshFragment, while kFullScreenVertex supplies the vUv and vNdc that kSkyFragment and
 * kPostEffectPrelude declare. Names and types must agree between the stages of a pair, or the
 * program will not link.
 */
#include "engine/render/GlShaderSources.h"

namespace dr::glsl {

// The mat4 iModel fills locations 4 to 7, so iColour starts at 8. Normals are divided by the
// squared column lengths: with x scaled by 2, the factor is 2 / 4 = 0.5, the inverse scale. The
// result is not unit length, so the fragment stage normalises it.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColour;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColour;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  // Inverse-transpose for rotation times scale, without a matrix inverse per vertex.
  mat3 m = mat3(iModel);
  vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
  vNormal = m * (aNormal / max(s2, vec3(1e-8)));
  vWorld = world.xyz;
  vUv = aUv;
  vColour = aColour * iColour;
  gl_Position = uViewProj * world;
}
)";

// Back faces flip their normal, so both sides of a surface are lit. Fog goes by distance from the
// camera: with a range of 10 to 30, a point 20 away gets f = 0.5. Mode 3 changes only alpha, so it
// shows only with blending.
const char* const kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
out vec4 fragColour;
uniform sampler2D uTexture;
uniform int uTextured;
uniform int uLit;
uniform int uFogMode; // 0 none, 1 towards the fog colour, 2 towards black, 3 fade out
uniform vec3 uSunTowards;
uniform vec3 uSunColour;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
uniform vec3 uCameraPos;
void main() {
  vec4 c = vColour;
  if (uTextured == 1) c *= texture(uTexture, vUv);
  vec3 rgb = c.rgb;
  if (uLit == 1) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float sun = max(dot(n, uSunTowards), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    rgb *= ambient + uSunColour * sun;
  }
  if (uFogMode != 0) {
    float f = clamp((distance(vWorld, uCameraPos) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    if (uFogMode == 1) rgb = mix(rgb, uFogColour, f);
    else if (uFogMode == 2) rgb *= 1.0 - f;
    else c.a *= 1.0 - f;
  }
  fragColour = vec4(rgb, c.a);
}
)";

// Draws one oversized triangle from vertex IDs 0 to 2, with no vertex attributes. Its corners
// (-1,-1), (3,-1) and (-1,3) cover the whole screen, where vUv runs from 0 to 1. At depth 1 it
// needs a depth test that accepts equality to show over a buffer cleared to 1.
const char* const kFullScreenVertex = R"(#version 330 core
out vec2 vUv;
out vec2 vNdc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = p;
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 1.0, 1.0); // on the far plane, so the sky only fills what is empty
}
)";

// The cube keeps the horizon colour low: at h = 0.225, up is 0.5 and the horizon's share 0.125.
// Power 800 gives a tight sun disc, power 10 a wide glow.
const char* const kSkyFragment = R"(#version 330 core
in vec2 vUv;
in vec2 vNdc;
out vec4 fragColour;
uniform mat4 uInverseViewProj; // of the view without its translation
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSunTowards;
uniform vec3 uSunColour;
void main() {
  vec4 far = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w);
  float h = dir.y;
  float up = 1.0 - clamp(h / 0.45, 0.0, 1.0);
  vec3 sky = mix(uSkyTop, uSkyHorizon, up * up * up);
  // Below the horizon: a slightly deeper haze, as if over distant sand.
  sky = mix(sky, uSkyHorizon * 0.9, clamp(-h * 6.0, 0.0, 1.0));
  float s = max(dot(dir, uSunTowards), 0.0);
  sky += uSunColour * (pow(s, 800.0) * 1.2 + pow(s, 10.0) * 0.18);
  fragColour = vec4(sky, 1.0);
}
)";

const char* const kTintFragment = R"(#version 330 core
out vec4 fragColour;
uniform vec4 uTint;
void main() { fragColour = uTint; }
)";

// Has no main: an effect body such as AccumulationBlurEffect's supplies it and uses these names
// undeclared. This text must come first, as #version has to precede the code.
const char* const kPostEffectPrelude = R"(#version 330 core
in vec2 vUv;
in vec2 vNdc;
out vec4 fragColour;
uniform sampler2D uFrame;
uniform sampler2D uHistory;
uniform vec2 uTexel;
uniform vec4 uParams[4];
)";

} // namespace dr::glsl
