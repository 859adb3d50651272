/*
 * Checks the table that ties key codes to their names. The list from allKeyCodes drives the round
 * trip from code to name and back, and separate lists pin names that must exist and near misses
 * that must not. Nothing here needs a world or a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/key_code.hpp"

using namespace engine;

namespace {

TEST(KeyCodeTest, EveryCodeRoundTripsThroughItsName) {
    for (KeyCode code : allKeyCodes()) {
        const std::string_view name = keyCodeName(code);
        ASSERT_FALSE(name.empty()) << static_cast<int>(code);
        const auto back = keyCodeFromName(name);
        // Ends the test on a missing name, since the optional is dereferenced next.
        ASSERT_TRUE(back.has_value()) << name;
        EXPECT_EQ(*back, code) << name;
        // The type tables write key-code fields through the same names.
        EXPECT_EQ(enumName(code), name);
    }
}

TEST(KeyCodeTest, EnumerationAscendsFromNoneWithEscapeAt27) {
    const auto codes = allKeyCodes();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), KeyCode::None);
    EXPECT_EQ(static_cast<int>(KeyCode::None), 0);
    EXPECT_EQ(keyCodeName(KeyCode::None), "None");
    EXPECT_EQ(static_cast<int>(KeyCode::Escape), 27);
    EXPECT_EQ(keyCodeFromName("Escape"), KeyCode::Escape);
    // Strictly ascending, so the list can hold no duplicate values either.
    for (std::size_t i = 1; i < codes.size(); ++i) {
        EXPECT_LT(static_cast<int>(codes[i - 1]), static_cast<int>(codes[i])) << keyCodeName(codes[i]);
    }
}

TEST(KeyCodeTest, NamesOfDefaultBindingsExist) {
    for (const char* name : {"W", "A", "S", "D", "Space", "LeftShift", "LeftControl", "C", "E", "Q", "R", "F",
                             "G", "Tab", "I", "Mouse0", "Mouse1", "Mouse2", "Alpha1", "UpArrow", "Return",
                             "Backspace", "Keypad0", "F12", "JoystickButton19", "Numlock"}) {
        EXPECT_TRUE(keyCodeFromName(name).has_value()) << name;
    }
    // The highest mouse button that has a key; the name Mouse7 is refused below.
    EXPECT_EQ(mouseButtonKey(6), KeyCode::Mouse6);
}

TEST(KeyCodeTest, UnknownNamesAndValuesGiveNothing) {
    // Names match exactly: case counts, surrounding spaces are not trimmed, and a code written as
    // a number is not accepted as a name.
    for (const char* name : {"", "none", "ESCAPE", "escape", " W", "W ", "Mouse7", "JoystickButton20", "27"}) {
        EXPECT_FALSE(keyCodeFromName(name).has_value()) << '"' << name << '"';
    }
    // A value between or outside the known codes yields an empty name, not an error.
    EXPECT_TRUE(keyCodeName(static_cast<KeyCode>(1)).empty());
    EXPECT_TRUE(keyCodeName(static_cast<KeyCode>(-5)).empty());
    EXPECT_FALSE(isKeyCode(static_cast<KeyCode>(9999)));
}

}  // namespace
