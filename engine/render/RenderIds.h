#pragma once
// Handles to resources registered in a Renderer. Value 0 means "none"; handles are
// never reused within one renderer, so a stale handle is simply unknown.

#include <cstdint>

namespace dr {

template <typename Tag> struct RenderHandle {
  std::uint32_t value = 0;

  constexpr bool valid() const { return value != 0; }
  constexpr explicit operator bool() const { return valid(); }
  friend constexpr bool operator==(RenderHandle a, RenderHandle b) { return a.value == b.value; }
};

using MeshId = RenderHandle<struct MeshTag>;
using TextureId = RenderHandle<struct TextureTag>;
using MaterialId = RenderHandle<struct MaterialTag>;
using RenderTargetId = RenderHandle<struct RenderTargetTag>;
using PostEffectId = RenderHandle<struct PostEffectTag>;

} // namespace dr
