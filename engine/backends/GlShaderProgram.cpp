/*
 * Turns a vertex and a fragment source into one linked GL program and looks up its uniforms.
 * Building compiles both stages, links them and keeps the program name only on success; a failure
 * returns false with the GL log in `error`. The GL function table is passed into each call.
 */
#include "engine/backends/GlShaderProgram.h"

#include <vector>

namespace dr {
namespace {

// Returns 0 on failure, with the shader already deleted; on success the caller must delete it.
GLuint compile(const GlFunctions& gl, GLenum kind, const std::string& source, std::string& error) {
  const GLuint shader = gl.CreateShader(kind);
  const char* text = source.c_str();
  gl.ShaderSource(shader, 1, &text, nullptr);
  gl.CompileShader(shader);
  GLint ok = 0;
  gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  gl.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the terminator; at least one zero byte keeps an empty log a valid
  // string.
  std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
  gl.GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
  gl.DeleteShader(shader);
  return 0;
}

} // namespace

bool GlShaderProgram::build(const GlFunctions& gl, const std::string& vertexSource,
                            const std::string& fragmentSource, std::string& error) {
  // Dropping the old program first means a failed rebuild leaves none, not the previous one.
  destroy(gl);
  const GLuint vs = compile(gl, GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return false;
  const GLuint fs = compile(gl, GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    gl.DeleteShader(vs);
    return false;
  }
  const GLuint program = gl.CreateProgram();
  gl.AttachShader(program, vs);
  gl.AttachShader(program, fs);
  gl.LinkProgram(program);
  // Attached shaders are only flagged here; GL frees them along with the program.
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint ok = 0;
  gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    gl.GetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    gl.GetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string("link: ") + log.data();
    gl.DeleteProgram(program);
    return false;
  }
  program_ = program;
  return true;
}

void GlShaderProgram::destroy(const GlFunctions& gl) {
  if (program_ && gl.DeleteProgram) gl.DeleteProgram(program_);
  program_ = 0;
}

// Setting a uniform at -1 is silently ignored by GL.
GLint GlShaderProgram::location(const GlFunctions& gl, const char* uniformName) const {
  return program_ ? gl.GetUniformLocation(program_, uniformName) : -1;
}

} // namespace dr
