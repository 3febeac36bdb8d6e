/*
 * Checks that an image holds four bytes per pixel, then hands it to stb_image_write.
 */
#include "engine/render/PngWriter.h"

// The implementation comes compiled in Debian's libstb.
#include <stb_image_write.h>

namespace dr {

bool PngWriter::write(const std::string& path, const Image& image, std::string& error) {
  // The cast comes first so that the product is worked out in size_t, not int.
  if (image.empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    error = "cannot write an empty or inconsistent image";
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
    error = "could not write " + path;
    return false;
  }
  return true;
}

} // namespace dr
