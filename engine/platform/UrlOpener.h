#pragma once
// The desktop's way of opening a link (the store page of the game or of another app): the URL goes
// to the system as one piece of data, never through a shell. The window build uses SDL's opener;
// tests and headless runs inject their own.

#include <string>
#include <vector>

namespace dr {

class UrlOpener {
public:
  virtual ~UrlOpener() = default;
  // True when the system took the URL.
  virtual bool open(const std::string& url) = 0;
};

// A headless run's opener: remembers what it was asked to open and opens nothing.
class RecordingUrlOpener final : public UrlOpener {
public:
  bool open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

} // namespace dr
