/*
 * Runs ImGui frames with no backend, in a context of its own. beginFrame() and endFrame() bracket
 * a frame, with inFrame_ tracking whether one is open, and both leave this context current.
 */
#include "engine/backends/HeadlessGui.h"

#include "engine/backends/UiFontLoader.h"

#include <imgui.h>

namespace dr {

HeadlessGui::HeadlessGui(bool loadFonts) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr; // no imgui.ini next to the tests
  io.LogFilename = nullptr;
  if (loadFonts) fonts_ = UiFontLoader::addTo(*io.Fonts);
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h); // builds the atlas; no backend will
  atlasSize_ = {static_cast<float>(w), static_cast<float>(h)};
  // Hands back the context that was current before; with none, this one stays current.
  ImGui::SetCurrentContext(previous ? previous : context_);
}

HeadlessGui::~HeadlessGui() {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  // EndFrame closes an open frame without building draw data, and works on the current context,
  // hence the switch first.
  if (inFrame_) {
    ImGui::SetCurrentContext(context_);
    ImGui::EndFrame();
  }
  ImGui::DestroyContext(context_);
  if (previous != context_) ImGui::SetCurrentContext(previous);
}

void HeadlessGui::beginFrame(Vec2 displaySize, float seconds) {
  ImGui::SetCurrentContext(context_);
  // A frame never passed to endFrame() is dropped here, as ImGui does not allow two NewFrame calls
  // in a row.
  if (inFrame_) ImGui::EndFrame();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize =
      ImVec2(displaySize.x > 0.0f ? displaySize.x : 1.0f, displaySize.y > 0.0f ? displaySize.y : 1.0f);
  io.DeltaTime = seconds > 0.0f ? seconds : 1.0f / 60.0f;
  ImGui::NewFrame();
  inFrame_ = true;
}

ImDrawList& HeadlessGui::backgroundList() {
  ImGui::SetCurrentContext(context_);
  return *ImGui::GetBackgroundDrawList();
}

ImDrawData* HeadlessGui::endFrame() {
  ImGui::SetCurrentContext(context_);
  // Without an open frame there is nothing to render, so the caller gets null.
  if (!inFrame_) return nullptr;
  ImGui::Render();
  inFrame_ = false;
  return ImGui::GetDrawData();
}

} // namespace dr
