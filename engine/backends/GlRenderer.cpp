/*
 * Draws planned camera views with OpenGL and brings the finished picture to the window. For a
 * frame, startFrame chooses between drawing straight to the screen and drawing into the scene
 * canvas, renderView draws one view at a time, and finishFrame runs the post effects, copies or
 * stretches the result to the screen and adds the tint. Meshes, textures, targets and effects are
 * kept in maps from ids to GL objects. Blend, depth and culling state is cached, so changes to it
 * must go through the setters. The GL context must be current throughout, including in the
 * destructor.
 */
#include "engine/backends/GlRenderer.h"

#include "engine/backends/GlShaderSources.h"
#include "engine/render/MotionBlurRegion.h"
#include "engine/render/MotionVectorMaterialFactory.h"

#include <malloc.h>

#include <algorithm>
#include <cstring>

namespace dr {
namespace {

// With a buffer bound, GL reads the pointer argument of VertexAttribPointer as a byte offset into
// that buffer.
const void* byteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Shares blendState_ with the Blend values cast to int.
constexpr int kBlendOff = -1;
// Pixels added around a post effect's region: its edges are rounded out already, this is slack.
constexpr int kRegionMargin = 1;
constexpr GLuint kInstanceAttrib = 4; // 4..7 model matrix columns, 8 colour

// Aims the five per-instance attributes at the instance that starts at baseBytes. OpenGL 3.3 has
// no draw call with a base instance, so each batch moves the pointers instead. The vertex array
// and the instance buffer must both be bound, since the call records them. The matrix is taken to
// sit at the start of InstanceData: its third column is read at baseBytes + 32 into attribute 6.
void pointInstanceAttribs(const GlFunctions& gl, std::size_t baseBytes) {
  constexpr auto stride = static_cast<GLsizei>(sizeof(InstanceData));
  for (GLuint c = 0; c < 4; ++c)
    gl.VertexAttribPointer(kInstanceAttrib + c, 4, GL_FLOAT, GL_FALSE, stride,
                           byteOffset(baseBytes + 16 * c));
  gl.VertexAttribPointer(kInstanceAttrib + 4, 4, GL_FLOAT, GL_FALSE, stride,
                         byteOffset(baseBytes + offsetof(InstanceData, colour)));
}

} // namespace

// Hands out a renderer only after init has succeeded; otherwise returns null with the reason in
// `error`.
std::unique_ptr<GlRenderer> GlRenderer::create(std::string& error) {
  std::unique_ptr<GlRenderer> r(new GlRenderer());
  if (!r->init(error)) return nullptr;
  return r;
}

// The order matters: function pointers come first, then the version check, then programs and
// shared buffers, and last the built-in shapes, which need what was made before them.
bool GlRenderer::init(std::string& error) {
  if (!gl_.load(error)) return false;
  GLint major = 0, minor = 0;
  gl_.GetIntegerv(GL_MAJOR_VERSION, &major);
  gl_.GetIntegerv(GL_MINOR_VERSION, &minor);
  // Puts the version into one number: 3.2 gives 32 and is refused, 3.3 gives 33 and 4.6 gives 46.
  if (major * 10 + minor < 33) {
    error = "OpenGL 3.3 needed, context has " + std::to_string(major) + "." + std::to_string(minor);
    return false;
  }
  const auto* rendererName = reinterpret_cast<const char*>(gl_.GetString(GL_RENDERER));
  // GetString may return null, which std::string must not be built from.
  const std::string name = rendererName ? rendererName : "";
  if (name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos) {
    // The software rasteriser allocates and frees its large bins every frame; without
    // this glibc gives the memory back and faults it in again each time (about 15%).
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
  }
  // Stops at the first program that fails to build, so `error` describes that one.
  if (!meshProgram_.build(gl_, glsl::kMeshVertex, glsl::kMeshFragment, error) ||
      !skyProgram_.build(gl_, glsl::kSkyVertex, glsl::kSkyFragment, error) ||
      !tintProgram_.build(gl_, glsl::kFullScreenVertex, glsl::kTintFragment, error) ||
      !velocityProgram_.build(gl_, glsl::kVelocityVertex, glsl::kVelocityFragment, error) ||
      !copyProgram_.build(gl_, glsl::kFullScreenVertex, glsl::kCopyFragment, error)) {
    return false;
  }
  auto at = [&](const char* name) { return meshProgram_.location(gl_, name); };
  // Filled by position: the names here must stay in the order in which the fields of mu_ are
  // declared. The same goes for vu_ below.
  mu_ = {at("uViewProj"),   at("uTexture"),   at("uTextured"),   at("uLit"),           at("uFogMode"),
         at("uSunTowards"), at("uSunColour"), at("uAmbientSky"), at("uAmbientGround"), at("uFogColour"),
         at("uFogRange"),   at("uCameraPos"), at("uViewForward")};
  skyInverse_ = skyProgram_.location(gl_, "uInverseViewProj");
  skyTop_ = skyProgram_.location(gl_, "uSkyTop");
  skyHorizon_ = skyProgram_.location(gl_, "uSkyHorizon");
  skySun_ = skyProgram_.location(gl_, "uSunTowards");
  skySunColour_ = skyProgram_.location(gl_, "uSunColour");
  tintColour_ = tintProgram_.location(gl_, "uTint");
  auto velocity = [&](const char* name) { return velocityProgram_.location(gl_, name); };
  vu_ = {velocity("uMoving"), velocity("uViewProj"), velocity("uProjection"), velocity("uMv"),
         velocity("uMvPrev"), velocity("uMvpPrev"),  velocity("uRange")};

  // The core profile refuses to draw without a vertex array bound, even for full-screen passes
  // that read no attributes.
  gl_.GenVertexArrays(1, &emptyVao_);
  buildSkyGrid();
  gl_.GenBuffers(kInstanceRing, instanceRing_);
  // uploadMesh connects the current instance buffer to a mesh's vertex array, so one has to be
  // chosen before the first mesh is uploaded.
  instanceBuffer_ = instanceRing_[0];
  gl_.GenTextures(1, &whiteTexture_);
  // A single white texel, bound for batches that have no texture of their own.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  gl_.BindTexture(GL_TEXTURE_2D, whiteTexture_);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter expects mip levels; with only one level the texture would count
  // as incomplete.
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  gl_.Enable(GL_DEPTH_TEST);
  // Lets a fragment pass at equal depth, for instance one at the far plane against the cleared
  // depth of 1.0.
  gl_.DepthFunc(GL_LEQUAL);
  // The camera's view space is left-handed (x right, y up, z forward), which mirrors
  // the picture relative to GL's convention: outward faces arrive clockwise.
  gl_.FrontFace(GL_CW);
  gl_.CullFace(GL_BACK);
  if (!registerBuiltins()) {
    error = "could not register built-in shapes: " + lastError();
    return false;
  }
  // GL errors are only recorded, not returned by the calls, so this asks once for the whole
  // set-up.
  if (const GLenum e = gl_.GetError(); e != GL_NO_ERROR) {
    error = "OpenGL error " + std::to_string(e) + " during set-up";
    return false;
  }
  return true;
}

GlRenderer::~GlRenderer() {
  if (!gl_.DeleteBuffers) return; // never initialised
  for (auto& [id, m] : meshes_) {
    gl_.DeleteVertexArrays(1, &m.vao);
    gl_.DeleteBuffers(1, &m.vertices);
    gl_.DeleteBuffers(1, &m.indices);
  }
  // A render target's colour texture is listed here too, but belongs to its canvas. It is skipped,
  // and destroyCanvas deletes it below.
  for (auto& [id, t] : textures_) {
    bool owned = false;
    for (auto& [tid, c] : targets_) owned |= c.colour == t;
    if (!owned) gl_.DeleteTextures(1, &t);
  }
  for (auto& [id, c] : targets_) destroyCanvas(c);
  for (auto& [id, e] : effects_) e->program.destroy(gl_);
  destroyCanvas(scene_);
  destroyCanvas(ping_);
  destroyCanvas(pong_);
  destroyCanvas(history_);
  meshProgram_.destroy(gl_);
  skyProgram_.destroy(gl_);
  tintProgram_.destroy(gl_);
  velocityProgram_.destroy(gl_);
  copyProgram_.destroy(gl_);
  gl_.DeleteVertexArrays(1, &emptyVao_);
  gl_.DeleteVertexArrays(1, &skyVao_);
  gl_.DeleteBuffers(1, &skyBuffer_);
  gl_.DeleteBuffers(kInstanceRing, instanceRing_);
  gl_.DeleteTextures(1, &whiteTexture_);
}

void GlRenderer::buildSkyGrid() {
  // The sky's colour is worked out per vertex of a screen-covering grid: fine enough
  // for a smooth gradient, and the fragments only copy a colour.
  constexpr int cols = 12, rows = 32;
  std::vector<float> xy;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // Both edges come from the same formula on whole numbers, so x1 of one cell equals x0 of the
      // next exactly and no cracks appear.
      const float x0 = -1.0f + 2.0f * c / cols, x1 = -1.0f + 2.0f * (c + 1) / cols;
      const float y0 = -1.0f + 2.0f * r / rows, y1 = -1.0f + 2.0f * (r + 1) / rows;
      // Two triangles per cell without indices: 12 * 32 cells * 6 corners = 2304 vertices, at two
      // floats each.
      xy.insert(xy.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
    }
  skyVertexCount_ = static_cast<GLsizei>(xy.size() / 2);
  gl_.GenVertexArrays(1, &skyVao_);
  gl_.GenBuffers(1, &skyBuffer_);
  gl_.BindVertexArray(skyVao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, skyBuffer_);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(xy.size() * sizeof(float)), xy.data(),
                 GL_STATIC_DRAW);
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  gl_.BindVertexArray(0);
}

// Makes one vertex array per mesh that joins its own vertices and indices with the shared
// per-instance attributes. The mesh is put in the map only when GL reported no error, so drawing
// never meets a half-built one.
bool GlRenderer::uploadMesh(MeshId id, const Mesh& mesh) {
  GpuMesh g;
  g.indexCount = static_cast<GLsizei>(mesh.indices.size());
  gl_.GenVertexArrays(1, &g.vao);
  gl_.GenBuffers(1, &g.vertices);
  gl_.GenBuffers(1, &g.indices);
  gl_.BindVertexArray(g.vao);
  gl_.BindBuffer(GL_ARRAY_BUFFER, g.vertices);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
  // The index buffer binding is stored in the vertex array, so this must happen while g.vao is
  // bound. The GL_ARRAY_BUFFER binding is not; it is captured by each VertexAttribPointer call.
  gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
  gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
  constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, position)));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, normal)));
  gl_.EnableVertexAttribArray(2);
  gl_.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, uv)));
  gl_.EnableVertexAttribArray(3);
  gl_.VertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, colour)));
  // From here on the attribute pointers refer to the instance buffer rather than to the mesh's
  // vertices.
  gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  for (GLuint a = kInstanceAttrib; a < kInstanceAttrib + 5; ++a) {
    gl_.EnableVertexAttribArray(a);
    // A divisor of 1 steps the attribute once per instance instead of once per vertex.
    gl_.VertexAttribDivisor(a, 1);
  }
  // Only a starting point: the draw loops aim these again for every batch, as the ring buffer and
  // the first instance change.
  pointInstanceAttribs(gl_, 0);
  gl_.BindVertexArray(0);
  if (const GLenum e = gl_.GetError(); e != GL_NO_ERROR) {
    gl_.DeleteVertexArrays(1, &g.vao);
    gl_.DeleteBuffers(1, &g.vertices);
    gl_.DeleteBuffers(1, &g.indices);
    fail("addMesh: OpenGL error " + std::to_string(e));
    return false;
  }
  meshes_[id.value] = g;
  return true;
}

// An unknown id is ignored. Batches that still name the mesh are skipped by the draw loops.
void GlRenderer::releaseMesh(MeshId id) {
  auto it = meshes_.find(id.value);
  if (it == meshes_.end()) return;
  gl_.DeleteVertexArrays(1, &it->second.vao);
  gl_.DeleteBuffers(1, &it->second.vertices);
  gl_.DeleteBuffers(1, &it->second.indices);
  meshes_.erase(it);
}

bool GlRenderer::uploadTexture(TextureId id, const Image& image) {
  // A new id gets a zero entry, and with it a fresh GL name. A known id keeps its name, so
  // uploading again replaces the picture while handles from nativeTexture stay valid.
  GLuint& name = textures_[id.value];
  if (!name) gl_.GenTextures(1, &name);
  // Images are stored top row first; GL wants the bottom row first so v = 0 is the bottom.
  std::vector<std::uint8_t> flipped(image.pixels.size());
  // Four bytes per RGBA pixel. With a height of 3, source row 0 lands in row 2, row 1 stays and
  // row 2 lands in row 0.
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y)
    std::memcpy(&flipped[row * (image.height - 1 - y)], &image.pixels[row * y], row);
  gl_.BindTexture(GL_TEXTURE_2D, name);
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.data());
  // applyTextureFilter picks filters that read mip levels, so the levels must exist for the
  // texture to be complete.
  gl_.GenerateMipmap(GL_TEXTURE_2D);
  applyTextureFilter();
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  if (const GLenum e = gl_.GetError(); e != GL_NO_ERROR) {
    fail("addTexture: OpenGL error " + std::to_string(e));
    return false;
  }
  return true;
}

void GlRenderer::releaseTexture(TextureId id) {
  auto it = textures_.find(id.value);
  if (it == textures_.end()) return;
  gl_.DeleteTextures(1, &it->second);
  textures_.erase(it);
}

// Makes the canvas anew at the given size, dropping whatever it held, so it serves for resizing as
// well. On failure the canvas is left empty with a size of 0, so callers that compare sizes will
// try again next time. The framebuffer binding is 0 afterwards, and callers must bind their own.
bool GlRenderer::makeCanvas(Canvas& c, int width, int height, bool withDepth, std::string& error) {
  destroyCanvas(c);
  c.width = width;
  c.height = height;
  gl_.GenFramebuffers(1, &c.fbo);
  gl_.GenTextures(1, &c.colour);
  gl_.BindTexture(GL_TEXTURE_2D, c.colour);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // There are no mip levels here, so the filter must not ask for them.
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamping keeps effects that sample past the border from picking up pixels of the opposite
  // side.
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, c.fbo);
  gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, c.colour, 0);
  if (withDepth) {
    gl_.GenRenderbuffers(1, &c.depth);
    gl_.BindRenderbuffer(GL_RENDERBUFFER, c.depth);
    gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, c.depth);
  }
  const GLenum status = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER);
  // Unbound before the status is looked at, so both outcomes leave the same state behind.
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    error = "framebuffer incomplete (status " + std::to_string(status) + ")";
    destroyCanvas(c);
    return false;
  }
  return true;
}

// Deletes just the parts that exist and resets the struct, so calling it again, or on a canvas
// never made, does nothing.
void GlRenderer::destroyCanvas(Canvas& c) {
  if (c.fbo) gl_.DeleteFramebuffers(1, &c.fbo);
  if (c.colour) gl_.DeleteTextures(1, &c.colour);
  if (c.depth) gl_.DeleteRenderbuffers(1, &c.depth);
  c = {};
}

// The canvas owns the colour texture. The entry in textures_ is a second reference that lets
// materials and effect inputs use the picture like any texture.
bool GlRenderer::createRenderTarget(RenderTargetId id, TextureId colour, int width, int height) {
  Canvas c;
  std::string error;
  if (!makeCanvas(c, width, height, true, error)) {
    fail("addRenderTarget: " + error);
    return false;
  }
  targets_[id.value] = c;
  textures_[colour.value] = c.colour;
  return true;
}

void GlRenderer::releaseRenderTarget(RenderTargetId id, TextureId colour) {
  // Only the second reference is dropped here; destroyCanvas deletes the texture itself, once.
  textures_.erase(colour.value);
  auto it = targets_.find(id.value);
  if (it == targets_.end()) return;
  destroyCanvas(it->second);
  targets_.erase(it);
}

// Compiles the effect's fragment shader behind a shared prelude and remembers where its uniforms
// are. An effect whose shader fails to build is not stored, and runEffects passes over ids it does
// not find.
bool GlRenderer::preparePostEffect(PostEffectId id, const PostEffect& effect) {
  auto e = std::make_unique<EffectProgram>();
  std::string error;
  if (!e->program.build(gl_, glsl::kFullScreenVertex,
                        std::string(glsl::kPostEffectPrelude) + effect.fragmentShader(), error)) {
    fail("addPostEffect: " + error);
    return false;
  }
  e->frame = e->program.location(gl_, "uFrame");
  e->history = e->program.location(gl_, "uHistory");
  e->texel = e->program.location(gl_, "uTexel");
  e->params = e->program.location(gl_, "uParams");
  // Kept in the order of inputs(), because runEffects matches textures to these locations by
  // index.
  for (const PostEffect::Input& in : effect.inputs())
    e->inputs.push_back(e->program.location(gl_, in.sampler.c_str()));
  effects_[id.value] = std::move(e);
  return true;
}

void GlRenderer::releasePostEffect(PostEffectId id) {
  auto it = effects_.find(id.value);
  if (it == effects_.end()) return;
  it->second->program.destroy(gl_);
  effects_.erase(it);
}

// Skips the GL calls when the mode is already set. This holds only as long as blending is changed
// nowhere else between two startFrame calls.
void GlRenderer::setBlend(int mode) {
  if (mode == blendState_) return;
  blendState_ = mode;
  if (mode == kBlendOff || mode == static_cast<int>(Blend::Opaque)) {
    gl_.Disable(GL_BLEND);
    return;
  }
  gl_.Enable(GL_BLEND);
  // Destination alpha stays 1 so a render target's picture is opaque when reused.
  if (mode == static_cast<int>(Blend::Additive)) {
    // Colour becomes source * alpha + destination, which brightens; the alpha factors 0 and 1 keep
    // the destination's alpha as it was.
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    // Alpha becomes a + d * (1 - a): drawing with 0.3 over 1 gives 0.3 + 0.7 = 1.
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void GlRenderer::setDepth(DepthMode mode) {
  if (static_cast<int>(mode) == depthState_) return;
  depthState_ = static_cast<int>(mode);
  if (mode == DepthMode::Off) {
    gl_.Disable(GL_DEPTH_TEST);
  } else {
    gl_.Enable(GL_DEPTH_TEST);
  }
  // Testing and writing are separate in GL. Test mode still hides what lies behind solid things,
  // but leaves the stored depth unchanged for later draws.
  gl_.DepthMask(mode == DepthMode::Write ? GL_TRUE : GL_FALSE);
}

void GlRenderer::setCulling(bool on) {
  if (static_cast<int>(on) == cullState_) return;
  cullState_ = on;
  if (on) {
    gl_.Enable(GL_CULL_FACE);
  } else {
    gl_.Disable(GL_CULL_FACE);
  }
}

// Sets up the state that the views of this frame rely on and decides where screen views are drawn.
// Must run before renderView and finishFrame, which read viaCanvas_ and the cached state.
void GlRenderer::startFrame(int width, int height, bool effectsActive) {
  effectsActive_ = effectsActive;
  // Someone else (a UI layer) may have drawn since the last frame: forget cached state.
  blendState_ = -2;
  // Values that match no real mode, so the next setter call reaches GL. Blending uses -2 because
  // -1 already means off.
  depthState_ = -1;
  cullState_ = -1;
  gl_.DepthFunc(GL_LEQUAL);
  gl_.FrontFace(GL_CW);
  gl_.CullFace(GL_BACK);
  gl_.Disable(GL_SCISSOR_TEST);
  // Screen views go through the scene canvas when effects need the picture as a texture
  // or when the picture is drawn smaller and stretched (render scale below 1).
  const int cw = std::max(1, static_cast<int>(std::lround(width * renderScale_)));
  // A 1280 x 720 window at scale 0.5 gives a 640 x 360 canvas. The lower bound of 1 keeps tiny
  // windows from asking for an empty one.
  const int ch = std::max(1, static_cast<int>(std::lround(height * renderScale_)));
  viaCanvas_ = effectsActive_ || cw != width || ch != height;
  if (viaCanvas_ && (scene_.width != cw || scene_.height != ch)) {
    std::string error;
    // Without a canvas the frame is still drawn, directly to the screen at full size and without
    // effects.
    if (!makeCanvas(scene_, cw, ch, true, error)) {
      fail("drawing straight to the screen: " + error);
      viaCanvas_ = effectsActive_ = false;
    }
    // The previous picture belongs to the old canvas size and must not be mixed into the new one.
    historyValid_ = false;
  }
  // Clearing obeys the depth and colour masks, so both are opened before the first clear.
  setDepth(DepthMode::Write);
  gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl_.ClearDepth(1.0);
  screenCleared_ = false; // the first view onto the screen clears it
}

// Blackens the whole screen picture before a view that covers only part of it, or at the end if
// nothing was drawn. A view that covers everything clears in renderView and sets the same flag, so
// its picture is not wiped here.
void GlRenderer::clearScreenOnce() {
  if (screenCleared_) return;
  screenCleared_ = true;
  gl_.BindFramebuffer(GL_FRAMEBUFFER, viaCanvas_ ? scene_.fbo : 0);
  // A clear is limited by the scissor box, and this one has to reach everything.
  gl_.Disable(GL_SCISSOR_TEST);
  gl_.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Copies the plan's instances into the next buffer of the ring. Moving on for each view avoids
// writing to a buffer that an earlier draw may still be reading, which could make the driver wait.
void GlRenderer::uploadInstances(const ViewPlan& plan) {
  const std::size_t bytes = plan.instances.size() * sizeof(InstanceData);
  instanceSlot_ = (instanceSlot_ + 1) % kInstanceRing;
  instanceBuffer_ = instanceRing_[instanceSlot_];
  std::size_t& capacity = instanceCapacity_[instanceSlot_];
  gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // Reallocating every frame costs page faults in a software driver; grow only.
  if (bytes > capacity || capacity == 0) {
    // Room for at least 64 instances at first, then at least doubling: needing 65 with room for 64
    // allocates 128.
    capacity = std::max({bytes, capacity * 2, std::size_t{64} * sizeof(InstanceData)});
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
  }
  if (bytes) gl_.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), plan.instances.data());
}

// Draws one view into its target, the scene canvas or the screen. It settles the rectangle,
// clears, uploads the instances and then either draws velocities or the normal passes. The order
// inside is fixed: solid things, sky, shadows, blended things.
void GlRenderer::renderView(const CameraView& view, const PixelRect& screenRect, const ViewPlan& plan,
                            const Lighting& lighting) {
  GLuint fbo = viaCanvas_ ? scene_.fbo : 0;
  int outW = screenWidth(), outH = screenHeight();
  PixelRect rect = screenRect;
  // screenRect is in window pixels, while the canvas may be smaller.
  if (viaCanvas_ && !view.target && (scene_.width != outW || scene_.height != outH)) {
    const float sx = static_cast<float>(scene_.width) / outW, sy = static_cast<float>(scene_.height) / outH;
    // The far edge is rounded, not the width, so that views side by side still meet. With a window
    // of 1001 and a canvas of 501, an edge at 333 becomes 167 for both neighbours. This must come
    // before rect.x and rect.y are overwritten.
    const int x1 = static_cast<int>(std::lround((rect.x + rect.width) * sx));
    const int y1 = static_cast<int>(std::lround((rect.y + rect.height) * sy));
    rect.x = static_cast<int>(std::lround(rect.x * sx));
    rect.y = static_cast<int>(std::lround(rect.y * sy));
    rect.width = std::max(1, x1 - rect.x);
    rect.height = std::max(1, y1 - rect.y);
    outW = scene_.width;
    outH = scene_.height;
  }
  // A target has its own framebuffer and size, which replace those of the screen. A view whose
  // target is gone draws nothing.
  if (view.target) {
    auto it = targets_.find(view.target.value);
    if (it == targets_.end()) return;
    fbo = it->second.fbo;
    outW = it->second.width;
    outH = it->second.height;
  }
  const bool whole = rect.x == 0 && rect.y == 0 && rect.width == outW && rect.height == outH;
  // What stands still only hides what is behind it, and the picture just drawn has its depth
  // already: the velocity pass tests against that depth in place, far cheaper than drawing the
  // whole scene again (and no copy to wait for).
  const bool pictureDepth = velocitiesOverPictureDepth(view);
  // Depth is cleared only while depth writes are on, and the view before may have turned them off.
  setDepth(DepthMode::Write);
  const Vec4 background = view.clear == ClearMode::Colour ? view.clearColour : Vec4(0.0f, 0.0f, 0.0f, 1.0f);
  gl_.ClearColor(background.x, background.y, background.z, background.w);
  if (whole) {
    // A clear without scissor is the driver's fast path; a scissored one is a quad.
    GLbitfield bits = pictureDepth ? 0 : GL_DEPTH_BUFFER_BIT;
    // The first view onto the screen clears colour even if it asks for depth only, since last
    // frame's picture could still be there. The background is black in that case.
    if (view.clear != ClearMode::DepthOnly || (!view.target && !screenCleared_)) bits |= GL_COLOR_BUFFER_BIT;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo);
    if (pictureDepth)
      gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, scene_.depth);
    // Disabled before the clear, as a scissor box left on would keep part of the target uncleared.
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.Clear(bits);
    if (!view.target) screenCleared_ = true;
  } else {
    // May bind another framebuffer and change the clear colour, which is why both are set again
    // right after.
    if (!view.target) clearScreenOnce();
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo);
    gl_.ClearColor(background.x, background.y, background.z, background.w);
    gl_.Scissor(rect.x, rect.y, rect.width, rect.height);
    gl_.Enable(GL_SCISSOR_TEST);
    gl_.Clear(GL_DEPTH_BUFFER_BIT | (view.clear == ClearMode::Colour ? GL_COLOR_BUFFER_BIT : 0));
  }
  gl_.Viewport(rect.x, rect.y, rect.width, rect.height);

  // Before any drawing: this picks the instance buffer that the draw loops read from.
  uploadInstances(plan);
  if (view.motionVectors) {
    drawVelocities(plan, pictureDepth);
    // Gives the target its own depth buffer back. Otherwise later views into it would test against
    // and overwrite the scene's depth.
    if (pictureDepth) {
      auto own = targets_.find(view.target.value);
      gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, own->second.depth);
    }
    return;
  }
  // Points towards the sun, opposite to the light's direction. A direction of almost zero length
  // cannot be normalised without giving NaN, so straight down is used, which puts the sun
  // overhead.
  const Vec3 sunTowards = -glm::normalize(
      glm::length(lighting.sunDirection) > 1e-6f ? lighting.sunDirection : Vec3(0.0f, -1.0f, 0.0f));
  const Vec3 sunColour = lighting.sunColour * std::max(lighting.sunIntensity, 0.0f);
  gl_.UseProgram(meshProgram_.id());
  gl_.UniformMatrix4fv(mu_.viewProj, 1, GL_FALSE, &plan.viewProjection[0][0]);
  gl_.Uniform1i(mu_.texture, 0);
  gl_.Uniform3f(mu_.sunTowards, sunTowards.x, sunTowards.y, sunTowards.z);
  gl_.Uniform3f(mu_.sunColour, sunColour.x, sunColour.y, sunColour.z);
  gl_.Uniform3f(mu_.ambientSky, lighting.ambientSky.x, lighting.ambientSky.y, lighting.ambientSky.z);
  gl_.Uniform3f(mu_.ambientGround, lighting.ambientGround.x, lighting.ambientGround.y,
                lighting.ambientGround.z);
  gl_.Uniform3f(mu_.fogColour, lighting.fogColour.x, lighting.fogColour.y, lighting.fogColour.z);
  // The second value is one over the fog's length, which spares a division later: from 50 to 150
  // it is 0.01. The lower bound avoids dividing by zero when start and end coincide.
  gl_.Uniform2f(mu_.fogRange, lighting.fogStart,
                1.0f / std::max(lighting.fogEnd - lighting.fogStart, 0.001f));
  gl_.Uniform3f(mu_.cameraPos, plan.cameraPosition.x, plan.cameraPosition.y, plan.cameraPosition.z);
  const Vec3 forward = view.forward();
  gl_.Uniform3f(mu_.viewForward, forward.x, forward.y, forward.z);
  // drawBatches binds textures on whatever unit is active, and uTexture was set to unit 0.
  gl_.ActiveTexture(GL_TEXTURE0);

  drawBatches(plan, DrawPass::Opaque, lighting);
  // Lets a software rasteriser start on the opaque work while the rest is being set up.
  gl_.Flush();
  // Drawn after the solid things so that the depth test drops sky pixels hidden behind them. The
  // mesh program must be made current again, because drawBatches sets uniforms on it.
  if (view.clear == ClearMode::Sky) {
    drawSky(view, plan, lighting);
    gl_.UseProgram(meshProgram_.id());
  }
  // Pulls shadows slightly towards the camera, so that they do not flicker against the surface
  // they lie on.
  gl_.Enable(GL_POLYGON_OFFSET_FILL);
  gl_.PolygonOffset(-1.0f, -2.0f);
  drawBatches(plan, DrawPass::Shadow, lighting);
  gl_.Disable(GL_POLYGON_OFFSET_FILL);
  // Last, so that see-through things mix with the sky and the shadows behind them.
  drawBatches(plan, DrawPass::Blended, lighting);
  gl_.BindVertexArray(0);
  gl_.Disable(GL_SCISSOR_TEST);
}

// Draws the batches of one pass in the order of the plan, one instanced call each. Expects the
// mesh program to be in use and the instances to be uploaded. Batches whose mesh is unknown are
// skipped.
void GlRenderer::drawBatches(const ViewPlan& plan, DrawPass pass, const Lighting& lighting) {
  static const Material plain;
  // Remember the uniforms last sent, to leave out repeats. -1 matches no value, so the first batch
  // sends all of them, and texture 0 is never bound here, so the first batch also binds its own.
  int lastLit = -1, lastFog = -1, lastTextured = -1;
  GLuint lastTexture = 0;
  for (const DrawBatch& b : plan.batches) {
    if (b.pass != pass) continue;
    auto mesh = meshes_.find(b.mesh.value);
    if (mesh == meshes_.end()) continue;
    const Material* found = resources().materials.find(b.material);
    // A missing material is drawn with default settings rather than dropped.
    const Material& m = found ? *found : plain;

    // A material marked opaque that ends up in a later pass is blended as transparent.
    setBlend(pass == DrawPass::Opaque
                 ? kBlendOff
                 : static_cast<int>(m.blend == Blend::Opaque ? Blend::Transparent : m.blend));
    // Shadows and blended things are hidden by solid ones but leave no depth, so they do not cut
    // each other out.
    setDepth(pass == DrawPass::Opaque ? DepthMode::Write : DepthMode::Test);
    setCulling(!m.doubleSided);

    const int lit = m.shading == Shading::Lit ? 1 : 0;
    int fog = 0;
    // Additive materials get a fog mode of their own (2), other shaded ones use 1, and unlit ones
    // stay at 0.
    if (lighting.fog && m.shading != Shading::Unlit) fog = m.blend == Blend::Additive ? 2 : 1;
    // The shadow pass overrides the choice above, even for unlit materials: 3 with fog on, 0
    // without.
    if (pass == DrawPass::Shadow) fog = lighting.fog ? 3 : 0;
    GLuint texture = 0;
    if (m.texture) {
      auto t = textures_.find(m.texture.value);
      if (t != textures_.end()) texture = t->second;
    }
    const int textured = texture ? 1 : 0;
    if (lit != lastLit) gl_.Uniform1i(mu_.lit, lastLit = lit);
    if (fog != lastFog) gl_.Uniform1i(mu_.fogMode, lastFog = fog);
    if (textured != lastTextured) gl_.Uniform1i(mu_.textured, lastTextured = textured);
    // A texture that is unset or already released falls back to white, together with uTextured =
    // 0.
    const GLuint bind = texture ? texture : whiteTexture_;
    if (bind != lastTexture) gl_.BindTexture(GL_TEXTURE_2D, lastTexture = bind);

    gl_.BindVertexArray(mesh->second.vao);
    gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // The first instance of the batch is reached by a byte offset: for firstInstance 10 the
    // pointers start 10 * sizeof(InstanceData) into the buffer.
    pointInstanceAttribs(gl_, static_cast<std::size_t>(b.firstInstance) * sizeof(InstanceData));
    gl_.DrawElementsInstanced(GL_TRIANGLES, mesh->second.indexCount, GL_UNSIGNED_INT, nullptr,
                              static_cast<GLsizei>(b.instanceCount));
  }
}

// Draws the solid batches with the velocity program, telling moving things from still ones by
// their material. With stillFromDepth the scene's depth is already attached, so still things need
// no drawing: their depth hides what lies behind them.
void GlRenderer::drawVelocities(const ViewPlan& plan, bool stillFromDepth) {
  setBlend(kBlendOff);
  setDepth(DepthMode::Write);
  // Both sides are drawn, whatever the material says.
  setCulling(false);
  // Drawn again, a moving object's own surface must not lose against its depth in the picture.
  if (stillFromDepth) {
    gl_.Enable(GL_POLYGON_OFFSET_FILL);
    gl_.PolygonOffset(-1.0f, -4.0f);
  }
  gl_.UseProgram(velocityProgram_.id());
  gl_.UniformMatrix4fv(vu_.viewProj, 1, GL_FALSE, &plan.viewProjection[0][0]);
  gl_.UniformMatrix4fv(vu_.projection, 1, GL_FALSE, &plan.projection[0][0]);
  gl_.Uniform1f(vu_.range, MotionVectorMaterialFactory::kVelocityRange);
  // -1 makes the first drawn batch send the flag.
  int lastMoving = -1;
  for (const DrawBatch& b : plan.batches) {
    if (b.pass != DrawPass::Opaque) continue;
    auto mesh = meshes_.find(b.mesh.value);
    if (mesh == meshes_.end()) continue;
    const Material* m = resources().materials.find(b.material);
    // A batch without a material counts as still.
    const int moving = m && m->shading == Shading::MotionVectors ? 1 : 0;
    if (!moving && stillFromDepth) continue;
    if (moving != lastMoving) gl_.Uniform1i(vu_.moving, lastMoving = moving);
    if (moving) {
      // The matrices come from the material, so all instances of a batch share one motion. An
      // object that moves by itself needs its own material.
      const MotionVectorMatrices& mv = m->motion;
      gl_.UniformMatrix4fv(vu_.mv, 1, GL_FALSE, &mv.mv[0][0]);
      gl_.UniformMatrix4fv(vu_.mvPrev, 1, GL_FALSE, &mv.mvPrev[0][0]);
      gl_.UniformMatrix4fv(vu_.mvpPrev, 1, GL_FALSE, &mv.mvpPrev[0][0]);
    }
    gl_.BindVertexArray(mesh->second.vao);
    gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    pointInstanceAttribs(gl_, static_cast<std::size_t>(b.firstInstance) * sizeof(InstanceData));
    gl_.DrawElementsInstanced(GL_TRIANGLES, mesh->second.indexCount, GL_UNSIGNED_INT, nullptr,
                              static_cast<GLsizei>(b.instanceCount));
  }
  // Done without a condition, as disabling what is already off has no effect.
  gl_.Disable(GL_POLYGON_OFFSET_FILL);
  gl_.BindVertexArray(0);
  gl_.Disable(GL_SCISSOR_TEST);
}

// Fills the pixels that no solid thing covered. It changes program and vertex array, so the caller
// must select its own program again.
void GlRenderer::drawSky(const CameraView&, const ViewPlan& plan, const Lighting& lighting) {
  Mat4 rotationOnly = plan.view;
  // Clears the camera's position from the matrix, so the sky turns with the camera but never comes
  // nearer.
  rotationOnly[3] = Vec4(0.0f, 0.0f, 0.0f, 1.0f);
  // Leads back from screen positions to directions in the world.
  const Mat4 inverse = glm::inverse(plan.projection * rotationOnly);
  const Vec3 sunTowards = -glm::normalize(
      glm::length(lighting.sunDirection) > 1e-6f ? lighting.sunDirection : Vec3(0.0f, -1.0f, 0.0f));
  const Vec3 sunColour = lighting.sunColour * std::max(lighting.sunIntensity, 0.0f);
  setBlend(kBlendOff);
  // Tests against the solid things without writing, so the sky cannot hide what is drawn later.
  setDepth(DepthMode::Test);
  setCulling(false);
  gl_.UseProgram(skyProgram_.id());
  gl_.UniformMatrix4fv(skyInverse_, 1, GL_FALSE, &inverse[0][0]);
  gl_.Uniform3f(skyTop_, lighting.skyTop.x, lighting.skyTop.y, lighting.skyTop.z);
  gl_.Uniform3f(skyHorizon_, lighting.skyHorizon.x, lighting.skyHorizon.y, lighting.skyHorizon.z);
  gl_.Uniform3f(skySun_, sunTowards.x, sunTowards.y, sunTowards.z);
  gl_.Uniform3f(skySunColour_, sunColour.x, sunColour.y, sunColour.z);
  gl_.BindVertexArray(skyVao_);
  gl_.DrawArrays(GL_TRIANGLES, 0, skyVertexCount_);
}

// Brings the picture to the screen in three steps: effects, then copy or stretch, then tint. The
// tint comes last so that it covers the window at full size and no effect alters it.
void GlRenderer::finishFrame(const std::vector<ActiveEffect>& effects, Vec4 tint) {
  const int w = screenWidth(), h = screenHeight();
  clearScreenOnce(); // nothing was drawn onto the screen this frame
  setDepth(DepthMode::Off);
  setCulling(false);
  // The full-screen passes below, including those in copyPicture and runEffects, draw three
  // vertices without attributes and rely on this binding.
  gl_.BindVertexArray(emptyVao_);
  // The finished picture: the scene canvas (or the effects' last canvas), or the screen itself.
  Picture picture;
  // If the views went straight to the screen, picture stays empty and both copying branches are
  // skipped.
  if (viaCanvas_) picture = {scene_.fbo, scene_.colour};
  bool smooth = smoothUpscale_;
  if (viaCanvas_ && effectsActive_ && !effects.empty()) {
    picture = runEffects(effects);
    // The last effect that ran can ask for hard pixels, but cannot turn smoothing on against the
    // setting.
    if (!effectSteps_.empty()) smooth &= effectSteps_.back().effect->smoothStretch();
  }
  // At equal size a plain pass is enough. An effect chain that already ended on the screen has
  // framebuffer 0 and comes through neither branch.
  if (picture.fbo && scene_.width == w && scene_.height == h) {
    copyPicture(picture.colour, 0, w, h);
  } else if (picture.fbo) {
    // Stretch the smaller picture over the screen, once, whatever the effects did.
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, picture.fbo);
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl_.BlitFramebuffer(0, 0, scene_.width, scene_.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT,
                        smooth ? GL_LINEAR : GL_NEAREST);
  }
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl_.Viewport(0, 0, w, h);
  // An alpha of zero or less would change nothing, so the pass is left out.
  if (tint.w > 0.0f) {
    setBlend(static_cast<int>(Blend::Transparent));
    gl_.UseProgram(tintProgram_.id());
    gl_.Uniform4f(tintColour_, tint.x, tint.y, tint.z, std::min(tint.w, 1.0f));
    gl_.DrawArrays(GL_TRIANGLES, 0, 3);
  }
  gl_.BindVertexArray(0);
  // Leaves depth writes on for whatever draws or clears next.
  setDepth(DepthMode::Write);
}

// Copies a texture onto a framebuffer of the same size with a full-screen triangle. The scissor
// box is left as it is on purpose: runEffects uses it to copy only part of a picture. The empty
// vertex array must be bound.
void GlRenderer::copyPicture(GLuint colour, GLuint fbo, int width, int height) {
  gl_.BindFramebuffer(GL_FRAMEBUFFER, fbo);
  gl_.Viewport(0, 0, width, height);
  setBlend(kBlendOff);
  gl_.UseProgram(copyProgram_.id());
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, colour);
  gl_.DrawArrays(GL_TRIANGLES, 0, 3);
}

// Runs the effects one after the other, each reading the picture the one before it made. Returns
// where the result is; framebuffer 0 means that the last pass already drew onto the screen. Steps
// are collected first, because only then is it known which pass is the last.
GlRenderer::Picture GlRenderer::runEffects(const std::vector<ActiveEffect>& effects) {
  const int pw = scene_.width, ph = scene_.height;
  // At full scale the last pass draws straight onto the screen: nothing left to stretch.
  const bool ontoScreen = pw == screenWidth() && ph == screenHeight();
  bool wantsHistory = false;
  effectSteps_.clear();
  for (const ActiveEffect& a : effects) {
    wantsHistory |= a.effect->needsHistory();
    auto it = effects_.find(a.id.value);
    if (it == effects_.end()) continue;
    const ViewportRect area = a.effect->region();
    const PixelRect rect = MotionBlurRegion::pixels(area, pw, ph, kRegionMargin);
    // An effect whose region is empty is dropped here, so that it cannot count as the last pass.
    if (rect.width == 0 || rect.height == 0) continue;
    const float r = std::max(a.effect->reach(), 0.0f);
    // The area the effect reads is its own area widened by its reach on every side: from 0.25 to
    // 0.5 with a reach of 0.05, it reads from 0.2 to 0.55.
    const ViewportRect read{area.x - r, area.y - r, area.width + 2.0f * r, area.height + 2.0f * r};
    effectSteps_.push_back(
        {it->second.get(), a.effect, rect, MotionBlurRegion::pixels(read, pw, ph, kRegionMargin)});
  }
  std::string error;
  if (wantsHistory && (history_.width != pw || history_.height != ph)) {
    // A history canvas just made holds nothing usable yet.
    if (makeCanvas(history_, pw, ph, false, error)) historyValid_ = false;
  }
  auto spareFor = [&](GLuint colour) -> Canvas* {
    // A pass must not read the texture it draws into, so this picks whichever of the two canvases
    // does not hold the current picture.
    Canvas& c = colour == ping_.colour ? pong_ : ping_;
    if ((c.width != pw || c.height != ph) && !makeCanvas(c, pw, ph, false, error)) {
      fail("post effect chain: " + error);
      return nullptr;
    }
    return &c;
  };
  setBlend(kBlendOff);
  Picture picture{scene_.fbo, scene_.colour};
  for (std::size_t i = 0; i < effectSteps_.size(); ++i) {
    const EffectStep& step = effectSteps_[i];
    const PixelRect& r = step.rect;
    const bool last = i + 1 == effectSteps_.size();
    const bool partial = r.x > 0 || r.y > 0 || r.width < pw || r.height < ph;
    GLuint source = picture.colour; // what the pass reads
    Picture result;                 // where it draws
    // A pass ends in one of four ways: over a copy on the screen, in place within the picture,
    // into the spare canvas, or straight onto the screen. For the two on the screen, result stays
    // empty, which means framebuffer 0.
    if (partial && last && ontoScreen) {
      // The picture goes onto the screen as it is, and the pass over it where it changes it.
      copyPicture(picture.colour, 0, pw, ph);
    } else if (partial) {
      // Drawn over the picture in place, reading a copy of only what it reads: the rest of the
      // picture stays as it is without being copied.
      Canvas* spare = spareFor(picture.colour);
      // Without a canvas the chain ends early, and the picture made so far is what gets shown.
      if (!spare) break;
      const PixelRect& q = step.reads;
      // Limits the copy to the pixels the effect reads; the rest of the spare canvas holds old
      // content.
      gl_.Scissor(q.x, q.y, q.width, q.height);
      gl_.Enable(GL_SCISSOR_TEST);
      copyPicture(picture.colour, spare->fbo, pw, ph);
      source = spare->colour;
      // The picture stays in the same canvas, since only its region changes.
      result = picture;
    } else if (!(last && ontoScreen)) {
      Canvas* dst = spareFor(picture.colour);
      if (!dst) break;
      result = {dst->fbo, dst->colour};
    }
    if (partial) {
      // Set again because the box used for the copy is the larger one.
      gl_.Scissor(r.x, r.y, r.width, r.height);
      gl_.Enable(GL_SCISSOR_TEST);
    }
    gl_.BindFramebuffer(GL_FRAMEBUFFER, result.fbo);
    // Stays at full size even for a partial pass, so that texture coordinates still span the whole
    // picture; the scissor box does the limiting.
    gl_.Viewport(0, 0, pw, ph);
    const EffectProgram& e = *step.program;
    gl_.UseProgram(e.program.id());
    const PostEffect::Parameters params = step.effect->parameters();
    // Sends the parameters as four vectors in one call, so they must lie one after another in
    // memory.
    gl_.Uniform4fv(e.params, 4, &params[0][0]);
    gl_.Uniform2f(e.texel, 1.0f / static_cast<float>(pw), 1.0f / static_cast<float>(ph));
    gl_.Uniform1i(e.frame, 0);
    gl_.Uniform1i(e.history, 1);
    const std::vector<PostEffect::Input> inputs = step.effect->inputs();
    // Bounded by both lists, as the locations were collected when the effect was prepared. Units 0
    // and 1 belong to the frame and the history, so the third input goes to unit 4.
    for (std::size_t k = 0; k < inputs.size() && k < e.inputs.size(); ++k) {
      auto t = textures_.find(inputs[k].texture.value);
      gl_.ActiveTexture(GL_TEXTURE2 + static_cast<GLenum>(k));
      gl_.BindTexture(GL_TEXTURE_2D, t == textures_.end() ? 0 : t->second);
      gl_.Uniform1i(e.inputs[k], 2 + static_cast<GLint>(k));
    }
    gl_.ActiveTexture(GL_TEXTURE1);
    // With no earlier picture the effect gets the current one as its history, so a blend of the
    // two shows no change.
    gl_.BindTexture(GL_TEXTURE_2D, historyValid_ && history_.colour ? history_.colour : source);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindTexture(GL_TEXTURE_2D, source);
    gl_.DrawArrays(GL_TRIANGLES, 0, 3);
    // Left on, it would clip the next whole pass and the copy into the history.
    if (partial) gl_.Disable(GL_SCISSOR_TEST);
    picture = result;
  }
  // Keeps the finished picture for the next frame. If the last pass drew onto the screen, no
  // canvas holds the result, so it is read back from there.
  if (wantsHistory && history_.fbo) {
    if (picture.fbo) {
      copyPicture(picture.colour, history_.fbo, pw, ph);
    } else {
      gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
      gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, history_.fbo);
      gl_.BlitFramebuffer(0, 0, pw, ph, 0, 0, pw, ph, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    historyValid_ = true;
  }
  return picture;
}

// Acts on the texture that is bound at the moment, so callers bind theirs first.
void GlRenderer::applyTextureFilter() {
  // Bilinear with the nearest mip level; plain nearest texels when smoothing is off.
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    smoothTextures_ ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smoothTextures_ ? GL_LINEAR : GL_NEAREST);
}

// Applies to textures already uploaded as well as to later ones, which read smoothTextures_ on
// upload.
void GlRenderer::setTextureSmoothing(bool smooth) {
  if (smooth == smoothTextures_) return;
  smoothTextures_ = smooth;
  resources().textures.forEach([&](TextureId id, const TextureRecord& rec) {
    if (rec.owner) return; // render targets stay linear, without mip levels
    auto it = textures_.find(id.value);
    if (it == textures_.end()) return;
    gl_.BindTexture(GL_TEXTURE_2D, it->second);
    applyTextureFilter();
  });
}

// The velocity view covers a target of the picture's size whole: see renderView.
bool GlRenderer::velocitiesOverPictureDepth(const CameraView& view) const {
  const ViewportRect& v = view.viewport;
  auto it = view.target ? targets_.find(view.target.value) : targets_.end();
  // Sizes must match because the target borrows the scene's depth buffer, and that holds the
  // picture's depth only when screen views go through the canvas.
  return view.motionVectors && viaCanvas_ && it != targets_.end() && it->second.width == scene_.width &&
         it->second.height == scene_.height && v.x == 0.0f && v.y == 0.0f && v.width == 1.0f &&
         v.height == 1.0f;
}

// Depends on the choice made in startFrame, so the answer belongs to the current frame.
void GlRenderer::screenPictureSize(int& width, int& height) const {
  width = viaCanvas_ ? scene_.width : screenWidth();
  height = viaCanvas_ ? scene_.height : screenHeight();
}

// Only stores the values; the canvas changes size in the next startFrame. A scale of 0.1 becomes
// 0.25, and 2 becomes 1.
void GlRenderer::setRenderScale(float scale, bool smooth) {
  renderScale_ = std::clamp(scale, 0.25f, 1.0f);
  smoothUpscale_ = smooth;
}

// Reads the window's framebuffer, so it sees the picture after effects, stretching and tint only
// once finishFrame has run. `out` is left untouched on failure.
bool GlRenderer::readPixels(Image& out) {
  const int w = screenWidth(), h = screenHeight();
  if (w <= 0 || h <= 0) {
    fail("readPixels: no frame drawn yet");
    return false;
  }
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(w) * h * 4);
  gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl_.ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  if (const GLenum e = gl_.GetError(); e != GL_NO_ERROR) {
    fail("readPixels: OpenGL error " + std::to_string(e));
    return false;
  }
  out = Image(w, h);
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  // GL delivers the bottom row first and images hold the top row first, so rows are swapped as in
  // uploadTexture.
  for (int y = 0; y < h; ++y) std::memcpy(&out.pixels[row * y], &raw[row * (h - 1 - y)], row);
  // The window's alpha is no part of the picture, so the image is made fully opaque.
  for (std::size_t i = 3; i < out.pixels.size(); i += 4) out.pixels[i] = 255;
  return true;
}

// Gives 0, GL's name for no texture, when the id is unknown. The renderer keeps ownership of the
// texture.
unsigned GlRenderer::nativeTexture(TextureId id) const {
  auto it = textures_.find(id.value);
  return it == textures_.end() ? 0u : it->second;
}

} // namespace dr
