#pragma once
// Opens links with SDL's URL opener (the desktop's browser or handler for the scheme). SDL hands the
// URL to the system as data; nothing is run through a shell.

#include "engine/platform/UrlOpener.h"

namespace dr {

class SdlUrlOpener final : public UrlOpener {
public:
  bool open(const std::string& url) override;
};

} // namespace dr
