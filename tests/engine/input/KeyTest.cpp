/*
 * Checks the mapping between keys and their names in both directions, with aliases and names that
 * must be refused.
 */
#include "engine/input/Key.h"

#include <gtest/gtest.h>

namespace dr {
namespace {

TEST(Key, EveryKeyIsFoundByItsOwnName) {
  // Relies on key values running from 0 to kKeyCount - 1 without gaps; two keys sharing a name
  // would fail the round trip.
  for (int i = 0; i < kKeyCount; ++i) {
    const Key key = static_cast<Key>(i);
    ASSERT_EQ(keyFromName(keyName(key)), key) << keyName(key);
  }
  EXPECT_EQ(keyNames().size(), static_cast<std::size_t>(kKeyCount));
}

TEST(Key, NamesIgnoreCaseAndAcceptCommonAliases) {
  struct Case {
    const char* name;
    Key key;
  };
  for (const Case c :
       {Case{"Escape", Key::Escape}, Case{"escape", Key::Escape}, Case{"ESC", Key::Escape},
        Case{"back", Key::Escape}, Case{"Left", Key::Left}, Case{"RIGHT", Key::Right},
        Case{"space", Key::Space}, Case{"z", Key::Z}, Case{"Z", Key::Z}, Case{"5", Key::Digit5},
        Case{"digit5", Key::Digit5}, Case{"f11", Key::F11}, Case{"F12", Key::F12}, Case{"Return", Key::Enter},
        Case{"enter", Key::Enter}, Case{"LeftArrow", Key::Left}})
    EXPECT_EQ(keyFromName(c.name), c.key) << c.name;
}

TEST(Key, UnknownNamesFindNothing) {
  // The whole text must match: spaces are not trimmed, and "10" is refused although "5" names a
  // digit key.
  for (const char* name : {"", "Foo", "F13", " Left", "Left ", "10", "Mouse"})
    EXPECT_FALSE(keyFromName(name)) << name;
}

} // namespace
} // namespace dr
