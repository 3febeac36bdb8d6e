#pragma once
// Compares a profile on the disk with the "store" of a state dump: after the game has left, they
// are equal exactly when every write it held, saved or not, reached the disk, and nothing else did.

#include <string>

namespace dr::test {

// "" when they match, else what differs (or why either could not be read).
std::string profileAgainstDump(const std::string& profilePath, const std::string& dumpPath);

} // namespace dr::test
