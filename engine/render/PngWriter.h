#pragma once
// Saves an Image as a PNG file (screenshots, test pictures).

#include "engine/render/Image.h"

#include <string>

namespace dr {

class PngWriter {
public:
  // False with a reason in `error` if the image is empty or the file cannot be written.
  static bool write(const std::string& path, const Image& image, std::string& error);
};

} // namespace dr
