/*
 * Keeps the renderer's OpenGL functions in a single macro list that is expanded more than once:
 * here into one pointer member per function, and in load() into one lookup per function. Because
 * both expansions come from the same list, a member cannot exist without its lookup or the other
 * way round. The pointers start out null, and load() has to succeed before a call is made through
 * them. From then on a call through a member goes straight to the driver's function.
 */
#pragma once
// The OpenGL 3.3 core entry points the renderer uses, looked up through
// SDL_GL_GetProcAddress so that nothing links libGL directly (GLX and EGL both work).
// Call load() with the context current; call sites read `gl.Clear(...)`.

#include <GL/glcorearb.h>

#include <string>

namespace dr {

// Each entry gives the pointer type and the function's name without its gl prefix; the prefix is
// added when the name is looked up. So X(PFNGLCLEARPROC, Clear) becomes a member called Clear and
// a lookup of "glClear". To use another function, add one line here and keep the backslash on
// every line but the last. Every entry is required: load() fails if one is not found, so a
// function that a 3.3 context may lack would make set-up fail there. Order matters only for which
// missing function is named first.
#define DR_GL_FUNCTIONS(X)                                                                                   \
  X(PFNGLGETSTRINGPROC, GetString)                                                                           \
  X(PFNGLGETINTEGERVPROC, GetIntegerv)                                                                       \
  X(PFNGLGETERRORPROC, GetError)                                                                             \
  X(PFNGLENABLEPROC, Enable)                                                                                 \
  X(PFNGLDISABLEPROC, Disable)                                                                               \
  X(PFNGLCLEARPROC, Clear)                                                                                   \
  X(PFNGLCLEARCOLORPROC, ClearColor)                                                                         \
  X(PFNGLCLEARDEPTHPROC, ClearDepth)                                                                         \
  X(PFNGLBLENDFUNCPROC, BlendFunc)                                                                           \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                                                           \
  X(PFNGLDEPTHMASKPROC, DepthMask)                                                                           \
  X(PFNGLDEPTHFUNCPROC, DepthFunc)                                                                           \
  X(PFNGLCOLORMASKPROC, ColorMask)                                                                           \
  X(PFNGLCULLFACEPROC, CullFace)                                                                             \
  X(PFNGLFRONTFACEPROC, FrontFace)                                                                           \
  X(PFNGLPOLYGONOFFSETPROC, PolygonOffset)                                                                   \
  X(PFNGLVIEWPORTPROC, Viewport)                                                                             \
  X(PFNGLSCISSORPROC, Scissor)                                                                               \
  X(PFNGLFINISHPROC, Finish)                                                                                 \
  X(PFNGLFLUSHPROC, Flush)                                                                                   \
  X(PFNGLREADPIXELSPROC, ReadPixels)                                                                         \
  X(PFNGLREADBUFFERPROC, ReadBuffer)                                                                         \
  X(PFNGLPIXELSTOREIPROC, PixelStorei)                                                                       \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                                                                         \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                                                   \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                                                                         \
  X(PFNGLBUFFERDATAPROC, BufferData)                                                                         \
  X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                                                                   \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                                               \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                                                         \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                                               \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                                               \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                                       \
  X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)                                                       \
  X(PFNGLGENTEXTURESPROC, GenTextures)                                                                       \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                                                 \
  X(PFNGLBINDTEXTUREPROC, BindTexture)                                                                       \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                                                   \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                                                         \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                                                   \
  X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                                                                 \
  X(PFNGLCREATESHADERPROC, CreateShader)                                                                     \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                                                                     \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                                                                   \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                                       \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                                             \
  X(PFNGLDELETESHADERPROC, DeleteShader)                                                                     \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                                                   \
  X(PFNGLATTACHSHADERPROC, AttachShader)                                                                     \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                                       \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                                     \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                                           \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                                                   \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                                                                         \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                                         \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                                                                           \
  X(PFNGLUNIFORM1FPROC, Uniform1f)                                                                           \
  X(PFNGLUNIFORM2FPROC, Uniform2f)                                                                           \
  X(PFNGLUNIFORM3FPROC, Uniform3f)                                                                           \
  X(PFNGLUNIFORM4FPROC, Uniform4f)                                                                           \
  X(PFNGLUNIFORM4FVPROC, Uniform4fv)                                                                         \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                                                             \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                                               \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                                                         \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                                               \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                                                     \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)                                               \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                                                 \
  X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                                                             \
  X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                                                       \
  X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                                                             \
  X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)                                                       \
  X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                                                               \
  X(PFNGLDRAWARRAYSPROC, DrawArrays)                                                                         \
  X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)

// A plain bundle of pointers that owns nothing in the driver, so there is nothing to release when
// it goes away. Having them as members rather than globals means code must be handed the struct,
// as the helpers in the renderer are, and that names such as Clear or Enable stay out of the
// namespace. load() fills the members in list order and returns at the first failure, so after a
// failed load the earlier ones are set and the rest are still null. Treat the struct as usable
// only once load() has returned true.
struct GlFunctions {
// Turns one list entry into a member with a null default, for example `PFNGLCLEARPROC Clear =
// nullptr;`. The default matters: without it a pointer that load() has not reached would hold an
// undefined value and could not be told from a real function. The semicolon is part of the macro
// because the list puts nothing between its entries.
#define DR_GL_DECLARE(type, name) type name = nullptr;
  // Expands to the whole set of members, in the order of the list. The helper macro is removed
  // straight afterwards so that it does not leak into files including this header, while
  // DR_GL_FUNCTIONS itself has to stay defined because load() expands it again with its own
  // helper. A new function therefore needs no edit here, but it does change the size of the
  // struct, so everything that includes this header must be rebuilt.
  DR_GL_FUNCTIONS(DR_GL_DECLARE)
#undef DR_GL_DECLARE

  // Looks every function up in the current context. On failure names the first
  // missing one in `error` and returns false.
  bool load(std::string& error);
};

} // namespace dr
