// Key codes of keyboard keys, mouse buttons and game-pad buttons, each with a value and a stored name.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/component.hpp"  // type_info.hpp needs Component complete
#include "engine/core/type_info.hpp"

/// Every key code as X(Name, value), in ascending value. The names are what configuration files and
/// scene files store, so they are contracts: never rename one.
/// Keys that type a character use that character's code (letters as capitals); the rest are grouped
/// from 200 up: keypad, navigation, function keys, locks, modifiers, mouse, game pad.
#define NAREI_KEY_CODES(X)     \
    X(None, 0)                 \
    X(Backspace, 8)            \
    X(Tab, 9)                  \
    X(Return, 13)              \
    X(Escape, 27)              \
    X(Space, 32)               \
    X(Exclaim, 33)             \
    X(DoubleQuote, 34)         \
    X(Hash, 35)                \
    X(Dollar, 36)              \
    X(Percent, 37)             \
    X(Ampersand, 38)           \
    X(Quote, 39)               \
    X(LeftParen, 40)           \
    X(RightParen, 41)          \
    X(Asterisk, 42)            \
    X(Plus, 43)                \
    X(Comma, 44)               \
    X(Minus, 45)               \
    X(Period, 46)              \
    X(Slash, 47)               \
    X(Alpha0, 48)              \
    X(Alpha1, 49)              \
    X(Alpha2, 50)              \
    X(Alpha3, 51)              \
    X(Alpha4, 52)              \
    X(Alpha5, 53)              \
    X(Alpha6, 54)              \
    X(Alpha7, 55)              \
    X(Alpha8, 56)              \
    X(Alpha9, 57)              \
    X(Colon, 58)               \
    X(Semicolon, 59)           \
    X(Less, 60)                \
    X(Equals, 61)              \
    X(Greater, 62)             \
    X(Question, 63)            \
    X(At, 64)                  \
    X(A, 65)                   \
    X(B, 66)                   \
    X(C, 67)                   \
    X(D, 68)                   \
    X(E, 69)                   \
    X(F, 70)                   \
    X(G, 71)                   \
    X(H, 72)                   \
    X(I, 73)                   \
    X(J, 74)                   \
    X(K, 75)                   \
    X(L, 76)                   \
    X(M, 77)                   \
    X(N, 78)                   \
    X(O, 79)                   \
    X(P, 80)                   \
    X(Q, 81)                   \
    X(R, 82)                   \
    X(S, 83)                   \
    X(T, 84)                   \
    X(U, 85)                   \
    X(V, 86)                   \
    X(W, 87)                   \
    X(X, 88)                   \
    X(Y, 89)                   \
    X(Z, 90)                   \
    X(LeftBracket, 91)         \
    X(Backslash, 92)           \
    X(RightBracket, 93)        \
    X(Caret, 94)               \
    X(Underscore, 95)          \
    X(BackQuote, 96)           \
    X(LeftCurlyBracket, 123)   \
    X(Pipe, 124)               \
    X(RightCurlyBracket, 125)  \
    X(Tilde, 126)              \
    X(Delete, 127)             \
    X(Keypad0, 200)            \
    X(Keypad1, 201)            \
    X(Keypad2, 202)            \
    X(Keypad3, 203)            \
    X(Keypad4, 204)            \
    X(Keypad5, 205)            \
    X(Keypad6, 206)            \
    X(Keypad7, 207)            \
    X(Keypad8, 208)            \
    X(Keypad9, 209)            \
    X(KeypadPeriod, 210)       \
    X(KeypadDivide, 211)       \
    X(KeypadMultiply, 212)     \
    X(KeypadMinus, 213)        \
    X(KeypadPlus, 214)         \
    X(KeypadEnter, 215)        \
    X(KeypadEquals, 216)       \
    X(UpArrow, 220)            \
    X(DownArrow, 221)          \
    X(RightArrow, 222)         \
    X(LeftArrow, 223)          \
    X(Insert, 224)             \
    X(Home, 225)               \
    X(End, 226)                \
    X(PageUp, 227)             \
    X(PageDown, 228)           \
    X(F1, 240)                 \
    X(F2, 241)                 \
    X(F3, 242)                 \
    X(F4, 243)                 \
    X(F5, 244)                 \
    X(F6, 245)                 \
    X(F7, 246)                 \
    X(F8, 247)                 \
    X(F9, 248)                 \
    X(F10, 249)                \
    X(F11, 250)                \
    X(F12, 251)                \
    X(F13, 252)                \
    X(F14, 253)                \
    X(F15, 254)                \
    X(Numlock, 260)            \
    X(CapsLock, 261)           \
    X(ScrollLock, 262)         \
    X(Pause, 263)              \
    X(Print, 264)              \
    X(LeftShift, 270)          \
    X(RightShift, 271)         \
    X(LeftControl, 272)        \
    X(RightControl, 273)       \
    X(LeftAlt, 274)            \
    X(RightAlt, 275)           \
    X(Mouse0, 300)             \
    X(Mouse1, 301)             \
    X(Mouse2, 302)             \
    X(Mouse3, 303)             \
    X(Mouse4, 304)             \
    X(Mouse5, 305)             \
    X(Mouse6, 306)             \
    X(JoystickButton0, 320)    \
    X(JoystickButton1, 321)    \
    X(JoystickButton2, 322)    \
    X(JoystickButton3, 323)    \
    X(JoystickButton4, 324)    \
    X(JoystickButton5, 325)    \
    X(JoystickButton6, 326)    \
    X(JoystickButton7, 327)    \
    X(JoystickButton8, 328)    \
    X(JoystickButton9, 329)    \
    X(JoystickButton10, 330)   \
    X(JoystickButton11, 331)   \
    X(JoystickButton12, 332)   \
    X(JoystickButton13, 333)   \
    X(JoystickButton14, 334)   \
    X(JoystickButton15, 335)   \
    X(JoystickButton16, 336)   \
    X(JoystickButton17, 337)   \
    X(JoystickButton18, 338)   \
    X(JoystickButton19, 339)

namespace engine {

/// A key, mouse button or game-pad button; None (0) means unbound.
enum class KeyCode : int {
#define NAREI_KEY_CODE_ENUMERATOR(name, value) name = value,
    NAREI_KEY_CODES(NAREI_KEY_CODE_ENUMERATOR)
#undef NAREI_KEY_CODE_ENUMERATOR
};

/// Mouse button 0..6 as a key code.
constexpr KeyCode mouseButtonKey(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

/// The stored name ("W", "Mouse0", "None"); empty for a value that is no key code.
std::string_view keyCodeName(KeyCode code);
/// The key with exactly this name (case-sensitive); nothing for any other text.
std::optional<KeyCode> keyCodeFromName(std::string_view name);
/// Every key code, ascending by value (None first).
std::span<const KeyCode> allKeyCodes();
/// True for a value that names a key code.
bool isKeyCode(KeyCode code);

}  // namespace engine

// Scene files, saves and the state dump write key-code fields by name.
#define NAREI_KEY_CODE_ENTRY(name, value) engine::EnumEntry{#name, value},
NAREI_ENUM(engine::KeyCode, NAREI_KEY_CODES(NAREI_KEY_CODE_ENTRY));
#undef NAREI_KEY_CODE_ENTRY
