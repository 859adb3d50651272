/*
 * Looks key codes up by value and by name over the one table generated from NAREI_KEY_CODES. Value
 * lookups search that table directly, which works because its order is checked at compile time;
 * name lookups search a separate array of pointers sorted by name.
 */
#include "engine/input/key_code.hpp"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr auto& kEntries = EnumTraits<KeyCode>::kEntries;
constexpr std::size_t kCount = std::size(kEntries);

// Capture of a pressed key scans codes in this order, so it must be strictly ascending.
constexpr bool strictlyAscending() {
    for (std::size_t i = 1; i < kCount; ++i) {
        // Using >= rejects duplicate values as well as misplaced ones.
        if (kEntries[i - 1].value >= kEntries[i].value) return false;
    }
    return true;
}
// findByValue() relies on this order for its binary search, and InputSystem sizes its key array
// from the last code (339, so 340 slots).
static_assert(strictlyAscending(), "key codes must be listed in strictly ascending value");
static_assert(kEntries[0].value == 0 && kEntries[0].name == "None", "None must be the first key code");

constexpr std::array<KeyCode, kCount> makeCodes() {
    std::array<KeyCode, kCount> codes{};
    for (std::size_t i = 0; i < kCount; ++i) codes[i] = static_cast<KeyCode>(kEntries[i].value);
    return codes;
}
constexpr std::array<KeyCode, kCount> kCodes = makeCodes();

const EnumEntry* findByValue(KeyCode code) {
    const int value = static_cast<int>(code);
    const auto* it = std::lower_bound(std::begin(kEntries), std::end(kEntries), value,
                                      [](const EnumEntry& e, int v) { return e.value < v; });
    // The search stops at the first value not below the one sought, so gaps need the equality
    // test: 97 lands on LeftCurlyBracket (123) and gives null. Anything above 339 reaches the end,
    // which must be tested before the dereference.
    return it != std::end(kEntries) && it->value == value ? it : nullptr;
}

// Names sorted once, so lookups from configuration text stay cheap.
const std::array<const EnumEntry*, kCount>& byName() {
    // Built on the first name lookup; the pointers stay valid because the table they point into
    // has static storage.
    static const std::array<const EnumEntry*, kCount> sorted = [] {
        std::array<const EnumEntry*, kCount> s{};
        for (std::size_t i = 0; i < kCount; ++i) s[i] = &kEntries[i];
        std::sort(s.begin(), s.end(), [](const EnumEntry* a, const EnumEntry* b) { return a->name < b->name; });
        return s;
    }();
    return sorted;
}

}  // namespace

std::string_view keyCodeName(KeyCode code) {
    const EnumEntry* e = findByValue(code);
    return e ? e->name : std::string_view{};
}

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
    const auto& sorted = byName();
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                                     [](const EnumEntry* e, std::string_view n) { return e->name < n; });
    // A near miss still finds a neighbour: "Key" lands on "Keypad0" and is turned away by the name
    // comparison.
    if (it == sorted.end() || (*it)->name != name) return std::nullopt;
    return static_cast<KeyCode>((*it)->value);
}

std::span<const KeyCode> allKeyCodes() { return kCodes; }

bool isKeyCode(KeyCode code) { return findByValue(code) != nullptr; }

}  // namespace engine
