#pragma once
// A screen-space pass run over the finished picture of the screen views, in the order
// the effects were added, before the screen tint. Added with Renderer::addPostEffect. The passes
// run at the picture's size (smaller than the screen below render scale 1), and their result is
// stretched over the screen once.
//
// The fragment shader (GLSL 330 core) is given, already declared:
//   in vec2 vUv;                 // 0..1 over the screen, (0,0) lower left
//   out vec4 fragColour;         // write the result here
//   uniform sampler2D uFrame;    // the picture so far
//   uniform sampler2D uHistory;  // the previous frame's result of all passes (if needsHistory)
//   uniform vec2 uTexel;         // 1 / picture size in pixels
//   uniform vec4 uParams[4];     // from parameters(), refreshed every frame
// and must define `void main()`. Extra pictures named by inputs() are bound to the samplers of
// those names, which the shader declares itself.

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderIds.h"

#include <array>
#include <string>
#include <vector>

namespace dr {

class PostEffect {
public:
  using Parameters = std::array<Vec4, 4>;
  struct Input {
    std::string sampler; // the uniform's name in the shader
    TextureId texture;   // unknown or none: the sampler reads black
  };

  virtual ~PostEffect() = default;
  virtual std::string fragmentShader() const = 0;
  virtual Parameters parameters() const { return {}; }
  // A disabled effect is skipped (and costs nothing).
  virtual bool enabled() const { return true; }
  // Ask for uHistory, e.g. for a blur that blends in the previous frame.
  virtual bool needsHistory() const { return false; }
  // The part of the picture (0..1 from the lower left) the effect can change this frame: outside
  // it the picture would pass through as it is, so only this part is shaded and the rest copied.
  // Empty: it changes nothing and is skipped. Asked once the frame's views are drawn.
  virtual ViewportRect region() const { return {}; }
  // How far from the pixel it shades it reads the picture at most, in 0..1 of the picture's
  // width and height: with a region, only the region grown by this is copied for it to read.
  virtual float reach() const { return 1.0f; }
  // The names must stay the same for the effect's life; the textures may change every frame.
  virtual std::vector<Input> inputs() const { return {}; }
};

} // namespace dr
