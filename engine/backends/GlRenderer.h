#pragma once
// The OpenGL 3.3 core backend. Needs a current 3.3 core context (see GlWindow) for its
// whole life, including destruction. One instanced draw per batch of the ViewPlan;
// the sky is drawn after opaque geometry so it only fills empty pixels.

#include "engine/backends/GlFunctions.h"
#include "engine/backends/GlShaderProgram.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <unordered_map>

namespace dr {

class GlRenderer final : public Renderer {
public:
  // Loads the GL functions from the current context and builds the programs.
  // Returns null with the reason in `error` if anything is missing.
  static std::unique_ptr<GlRenderer> create(std::string& error);
  ~GlRenderer() override;

  const char* backendName() const override { return "opengl"; }
  bool readPixels(Image& out) override;
  void screenPictureSize(int& width, int& height) const override;
  bool velocitiesOverPictureDepth(const CameraView& view) const override;

  // Screen views are drawn at `scale` (0.25..1) of the screen's size and stretched to
  // fill it: fewer pixels to shade on a software rasteriser. Render targets keep their
  // size. `smooth` filters the stretch; without it pixels are repeated, which is cheaper
  // still (a filtered stretch costs about as much as shading a quarter of the screen).
  void setRenderScale(float scale, bool smooth = true);
  float renderScale() const { return renderScale_; }
  // Off: textures are sampled texel by texel (blockier up close, about half the cost of
  // a textured pixel on a software rasteriser). On by default.
  void setTextureSmoothing(bool smooth);

  // The GL texture name behind a handle (0 if unknown), for a UI layer drawing it.
  unsigned nativeTexture(TextureId id) const;
  // A 1x1 white texture sampled texel by texel, for a UI layer's plain shapes.
  unsigned solidWhiteTexture() const { return whiteTexture_; }
  const GlFunctions& functions() const { return gl_; }

protected:
  bool uploadMesh(MeshId id, const Mesh& mesh) override;
  void releaseMesh(MeshId id) override;
  bool uploadTexture(TextureId id, const Image& image) override;
  void releaseTexture(TextureId id) override;
  bool createRenderTarget(RenderTargetId id, TextureId colour, int width, int height) override;
  void releaseRenderTarget(RenderTargetId id, TextureId colour) override;
  bool preparePostEffect(PostEffectId id, const PostEffect& effect) override;
  void releasePostEffect(PostEffectId id) override;
  void startFrame(int width, int height, bool effectsActive) override;
  void renderView(const CameraView& view, const PixelRect& rect, const ViewPlan& plan,
                  const Lighting& lighting) override;
  void finishFrame(const std::vector<ActiveEffect>& effects, Vec4 tint) override;

private:
  GlRenderer() = default;
  bool init(std::string& error);

  struct GpuMesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
  };
  // Colour texture with optional depth: render targets and the post-effect chain.
  struct Canvas {
    GLuint fbo = 0, colour = 0, depth = 0;
    int width = 0, height = 0;
  };
  struct EffectProgram {
    GlShaderProgram program;
    GLint frame = -1, history = -1, texel = -1, params = -1;
    std::vector<GLint> inputs; // one per PostEffect::inputs(), in order
  };
  struct VelocityUniforms {
    GLint moving, viewProj, projection, mv, mvPrev, mvpPrev, range;
  };
  struct MeshUniforms {
    GLint viewProj, texture, textured, lit, fogMode, sunTowards, sunColour, ambientSky, ambientGround,
        fogColour, fogRange, cameraPos, viewForward;
  };
  struct EffectStep {
    const EffectProgram* program;
    const PostEffect* effect;
    PixelRect rect;  // the part of the picture it shades
    PixelRect reads; // the part it reads of the picture
  };
  enum class DepthMode { Write, Test, Off };

  bool makeCanvas(Canvas& c, int width, int height, bool withDepth, std::string& error);
  void destroyCanvas(Canvas& c);
  void setBlend(int mode); // -1 off, else Blend value
  void setDepth(DepthMode mode);
  void setCulling(bool on);
  void buildSkyGrid();
  void applyTextureFilter(); // on the bound texture
  void clearScreenOnce();
  struct Picture {
    GLuint fbo = 0, colour = 0; // fbo 0: the screen
  };
  // Runs the effects over the scene canvas at its size; returns where the result is (the screen
  // when the last pass drew onto it, at full scale).
  Picture runEffects(const std::vector<ActiveEffect>& effects);
  // Draws `colour` onto `fbo`, both width x height (within the scissor, if on). A copy by blit would first
  // wait for the rasteriser to finish everything before it; a drawn one queues behind it like any pass.
  void copyPicture(GLuint colour, GLuint fbo, int width, int height);
  void drawSky(const CameraView& view, const ViewPlan& plan, const Lighting& lighting);
  void drawBatches(const ViewPlan& plan, DrawPass pass, const Lighting& lighting);
  // `stillFromDepth`: the target holds the picture's depth, so only moving items are drawn.
  void drawVelocities(const ViewPlan& plan, bool stillFromDepth);
  void uploadInstances(const ViewPlan& plan);

  GlFunctions gl_;
  GlShaderProgram meshProgram_, skyProgram_, tintProgram_, velocityProgram_, copyProgram_;
  MeshUniforms mu_{};
  VelocityUniforms vu_{};
  GLint skyInverse_ = -1, skyTop_ = -1, skyHorizon_ = -1, skySun_ = -1, skySunColour_ = -1, tintColour_ = -1;
  // Instance data goes round a few buffers, one per view, so filling the next view's
  // never waits for the rasteriser to finish with the last one's.
  static constexpr int kInstanceRing = 4;
  GLuint instanceRing_[kInstanceRing] = {};
  std::size_t instanceCapacity_[kInstanceRing] = {};
  int instanceSlot_ = 0;
  GLuint instanceBuffer_ = 0; // the current view's
  GLuint emptyVao_ = 0, whiteTexture_ = 0;
  GLuint skyVao_ = 0, skyBuffer_ = 0;
  GLsizei skyVertexCount_ = 0;
  bool screenCleared_ = false;
  std::unordered_map<std::uint32_t, GpuMesh> meshes_;
  std::unordered_map<std::uint32_t, GLuint> textures_; // includes render targets' colours
  std::unordered_map<std::uint32_t, Canvas> targets_;
  std::unordered_map<std::uint32_t, std::unique_ptr<EffectProgram>> effects_;
  Canvas scene_, ping_, pong_, history_; // post-effect chain, all the picture's size
  std::vector<EffectStep> effectSteps_;  // this frame's, kept to save allocating
  bool effectsActive_ = false;
  bool viaCanvas_ = false; // screen views draw into scene_
  float renderScale_ = 1.0f;
  bool smoothUpscale_ = true;
  bool smoothTextures_ = true;
  bool historyValid_ = false;
  int blendState_ = -2, depthState_ = -1, cullState_ = -1;
};

} // namespace dr
