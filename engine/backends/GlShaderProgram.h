#pragma once
// A linked vertex + fragment program. Owns its GL name; destroy() needs the functions
// it was built with, so the owner calls it while the context is still current.

#include "engine/backends/GlFunctions.h"

#include <string>

namespace dr {

class GlShaderProgram {
public:
  // Compiles and links; on failure returns false with the driver's log in `error`.
  bool build(const GlFunctions& gl, const std::string& vertexSource, const std::string& fragmentSource,
             std::string& error);
  void destroy(const GlFunctions& gl);
  GLuint id() const { return program_; }
  GLint location(const GlFunctions& gl, const char* uniformName) const;

private:
  GLuint program_ = 0;
};

} // namespace dr
