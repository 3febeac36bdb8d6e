#pragma once
// The profile one run plays on, claimed for this process before anything opens it, so that two
// games never share one profile (see ProfileLock). A refused run tells the player which process
// has the profile and exits with code 2 before it starts.

#include "engine/platform/ProfileLock.h"

#include <string>

namespace dr::app {

class ProfileClaim {
public:
  // `option` is a path, ":memory:", or "" for the default location.
  explicit ProfileClaim(const std::string& option);

  // The path the session opens.
  const std::string& path() const { return path_; }
  bool refused() const { return !lock_.held(); }
  // Why the profile cannot be played, and what to do instead; "" when claimed.
  std::string refusal() const;
  // Prints the refusal on stderr; true when there was one.
  bool tellIfRefused() const;

private:
  std::string path_;
  ProfileLock lock_;
};

} // namespace dr::app
