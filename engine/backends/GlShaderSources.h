#pragma once
// GLSL 330 core sources of the renderer's built-in programs.

namespace dr::glsl {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kFullScreenVertex; // one triangle over the viewport, gives vUv and vNdc
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kTintFragment;
extern const char* const kCopyFragment;      // texture unit 0 onto a target of its size
extern const char* const kPostEffectPrelude; // declarations every post effect sees
// Screen velocities, packed two bytes per axis (see MotionVectorMaterialFactory).
extern const char* const kVelocityVertex;
extern const char* const kVelocityFragment;

} // namespace dr::glsl
