#pragma once
// Where the desktop keeps a kind of per-user file: the XDG base directory `variable` names
// (XDG_DATA_HOME, XDG_CONFIG_HOME) when it is set and absolute (a relative one is invalid and
// ignored), else `belowHome` under $HOME (".local/share", ".config"), else under the current folder.
// Nothing is created.

#include <filesystem>

namespace dr {

std::filesystem::path xdgDirectory(const char* variable, const char* belowHome);

} // namespace dr
