#pragma once
// A renderer without a GPU for headless runs and tests: it keeps every registered
// resource, plans every view exactly as the OpenGL backend would and counts the work
// in stats(), but draws nothing and has no pixels.

#include "engine/render/Renderer.h"

namespace dr {

class NullRenderer final : public Renderer {
public:
  NullRenderer();

  const char* backendName() const override { return "null"; }
  bool readPixels(Image& out) override;

  int framesFinished() const { return framesFinished_; }

protected:
  bool uploadMesh(MeshId, const Mesh&) override { return true; }
  void releaseMesh(MeshId) override {}
  bool uploadTexture(TextureId, const Image&) override { return true; }
  void releaseTexture(TextureId) override {}
  bool createRenderTarget(RenderTargetId, TextureId, int, int) override { return true; }
  void releaseRenderTarget(RenderTargetId, TextureId) override {}
  bool preparePostEffect(PostEffectId, const PostEffect&) override { return true; }
  void releasePostEffect(PostEffectId) override {}
  void startFrame(int, int, bool) override {}
  void renderView(const CameraView&, const PixelRect&, const ViewPlan&, const Lighting&) override {}
  void finishFrame(const std::vector<ActiveEffect>&, Vec4) override { ++framesFinished_; }

private:
  int framesFinished_ = 0;
};

} // namespace dr
