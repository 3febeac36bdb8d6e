// profile_matches_dump PROFILE DUMP: exit 0 when the profile holds exactly the dump's store.
#include "tests/app/ProfileAndDump.h"

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: profile_matches_dump PROFILE DUMP\n");
    return 2;
  }
  const std::string difference = dr::test::profileAgainstDump(argv[1], argv[2]);
  if (difference.empty()) return 0;
  std::fprintf(stderr, "%s\n", difference.c_str());
  return 1;
}
