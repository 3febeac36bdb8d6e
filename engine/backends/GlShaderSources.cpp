#include "engine/backends/GlShaderSources.h"

namespace dr::glsl {

// Lighting is per vertex: the shapes are low-poly with flat faces, where it is exact,
// and it keeps the fragment work small enough for a software rasteriser. Fog uses the
// depth along the view direction, which is linear across a triangle, so even a huge
// ground quad fogs correctly from per-vertex values.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iColour;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uViewForward;
uniform int uLit;
uniform vec3 uSunTowards;
uniform vec3 uSunColour;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
out vec4 vColour;
out vec2 vUv;
out float vDepth;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vec4 colour = aColour * iColour;
  if (uLit == 1) {
    // Inverse-transpose for rotation times scale, without a matrix inverse per vertex.
    mat3 m = mat3(iModel);
    vec3 s2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vec3 n = normalize(m * (aNormal / max(s2, vec3(1e-8))));
    float sun = max(dot(n, uSunTowards), 0.0);
    colour.rgb *= mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) + uSunColour * sun;
  }
  vColour = colour;
  vUv = aUv;
  vDepth = dot(world.xyz - uCameraPos, uViewForward);
  gl_Position = uViewProj * world;
}
)";

const char* const kMeshFragment = R"(#version 330 core
in vec4 vColour;
in vec2 vUv;
in float vDepth;
out vec4 fragColour;
uniform sampler2D uTexture;
uniform int uTextured;
uniform int uFogMode; // 0 none, 1 towards the fog colour, 2 towards black, 3 fade out
uniform vec3 uFogColour;
uniform vec2 uFogRange; // start, 1 / (end - start)
void main() {
  vec4 c = vColour;
  if (uTextured == 1) c *= texture(uTexture, vUv);
  if (uFogMode != 0) {
    float f = clamp((vDepth - uFogRange.x) * uFogRange.y, 0.0, 1.0);
    if (uFogMode == 1) c.rgb = mix(c.rgb, uFogColour, f);
    else if (uFogMode == 2) c.rgb *= 1.0 - f;
    else c.a *= 1.0 - f;
  }
  fragColour = c;
}
)";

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

// Runs on a grid over the screen. The far-plane point before the divide by w: w is the
// same over the whole far plane, so the vector points along the view ray.
const char* const kSkyVertex = R"(#version 330 core
layout(location = 0) in vec2 aNdc;
uniform mat4 uInverseViewProj; // of the view without its translation
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSunTowards;
uniform vec3 uSunColour;
out vec3 vColour;
void main() {
  vec3 dir = normalize((uInverseViewProj * vec4(aNdc, 1.0, 1.0)).xyz);
  float h = dir.y;
  // A thin haze band on the horizon deepening fast into the sky's colour, so the horizon reads as a
  // line; at and below it the haze alone (the fog's colour), which the far ground fades into.
  float up = 1.0 - clamp(h / 0.3, 0.0, 1.0);
  vec3 sky = mix(uSkyTop, uSkyHorizon, up * up * up * up);
  float s = max(dot(dir, uSunTowards), 0.0);
  vColour = sky + uSunColour * (pow(s, 24.0) * 0.5 + pow(s, 6.0) * 0.15);
  gl_Position = vec4(aNdc, 1.0, 1.0); // on the far plane: only fills what is still empty
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec3 vColour;
out vec4 fragColour;
void main() { fragColour = vec4(vColour, 1.0); }
)";

const char* const kTintFragment = R"(#version 330 core
out vec4 fragColour;
uniform vec4 uTint;
void main() { fragColour = uTint; }
)";

// A picture onto another of its size, texel for texel.
const char* const kCopyFragment = R"(#version 330 core
out vec4 fragColour;
uniform sampler2D uPicture;
void main() { fragColour = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0); }
)";

const char* const kPostEffectPrelude = R"(#version 330 core
in vec2 vUv;
in vec2 vNdc;
out vec4 fragColour;
uniform sampler2D uFrame;
uniform sampler2D uHistory;
uniform vec2 uTexel;
uniform vec4 uParams[4];
)";

// A moving object's trailing half is drawn where it was a frame ago, so its silhouette covers all
// it swept through and the blur can smear it over that. Which half a vertex is in goes by its
// place against the object's origin, not its normal: flat-shaded meshes split their vertices per
// face, and stretching by normals would tear the faces apart instead of stretching them. Still
// items only hide what is behind them.
const char* const kVelocityVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 4) in mat4 iModel;
uniform int uMoving;
uniform mat4 uViewProj;
uniform mat4 uProjection;
uniform mat4 uMv;
uniform mat4 uMvPrev;
uniform mat4 uMvpPrev;
out vec4 vNow;
out vec4 vPrev;
void main() {
  vec4 p = vec4(aPosition, 1.0);
  if (uMoving == 0) {
    gl_Position = uViewProj * iModel * p;
    vNow = gl_Position;
    vPrev = gl_Position;
    return;
  }
  vec4 now = uMv * p;
  vec3 motion = now.xyz - (uMvPrev * p).xyz;
  vec3 fromOrigin = now.xyz - uMv[3].xyz;
  vNow = uProjection * now;
  vPrev = uMvpPrev * p;
  gl_Position = dot(motion, fromOrigin) < 0.0 ? vPrev : vNow;
}
)";

const char* const kVelocityFragment = R"(#version 330 core
in vec4 vNow;
in vec4 vPrev;
out vec4 fragColour;
uniform float uRange; // the largest speed stored, in screen widths and heights per frame
vec2 pack(float v) {
  float s = clamp(v / uRange * 127.5 + 127.5, 0.0, 255.99);
  return vec2(floor(s) / 255.0, fract(s));
}
void main() {
  vec2 v = (vNow.xy / vNow.w - vPrev.xy / vPrev.w) * 0.5; // in 0..1 of the view per frame
  fragColour = vec4(pack(v.x), pack(v.y));
}
)";

} // namespace dr::glsl
