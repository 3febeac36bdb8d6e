#pragma once
// Draws a registered mesh with a material at its object's transform. Disabling the component
// hides it; the material can be swapped at any time (a flashing rider, a trial bike colour).
// Handles may be invalid (a headless run has no renderer): nothing is drawn then.

#include "engine/core/Component.h"
#include "engine/render/RenderIds.h"

namespace dr {

class MeshRenderer : public Component {
public:
  MeshRenderer() = default;
  MeshRenderer(MeshId mesh, MaterialId material, Vec4 tint = Vec4(1.0f))
      : mesh(mesh), material(material), tint(tint) {}
  std::string_view className() const override { return "MeshRenderer"; }

  MeshId mesh{};
  MaterialId material{};
  Vec4 tint{1.0f}; // multiplies the material colour
};

} // namespace dr
