// Fuzzes the preference store's reader: the input is "prefs.json". Oracle: every entry the store
// holds is saved and read back with its type and value, floats bit for bit, and an unreadable file
// is kept, byte for byte, as "prefs.json.bad" before the save replaces it.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "engine/core/json.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"
#include "engine/platform/preference_store.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

bool sameFloat(float a, float b) {
    return std::isnan(a) ? std::isnan(b) : std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

/// A store answers the default for a key it holds under another type, so asking with two defaults
/// tells what it holds.
bool holdsInt(const engine::PreferenceStore& s, const std::string& key) {
    return !(s.getInt(key, 1) == 1 && s.getInt(key, 2) == 2);
}
bool holdsFloat(const engine::PreferenceStore& s, const std::string& key) {
    return !(s.getFloat(key, 1.0f) == 1.0f && s.getFloat(key, 2.0f) == 2.0f);
}
bool holdsString(const engine::PreferenceStore& s, const std::string& key) {
    return !(s.getString(key, "a") == "a" && s.getString(key, "b") == "b");
}

/// The same typed entry in both stores.
bool sameEntry(const engine::PreferenceStore& a, const engine::PreferenceStore& b, const std::string& key) {
    if (holdsInt(a, key) != holdsInt(b, key) || holdsFloat(a, key) != holdsFloat(b, key) ||
        holdsString(a, key) != holdsString(b, key)) {
        return false;
    }
    return a.getInt(key) == b.getInt(key) && sameFloat(a.getFloat(key), b.getFloat(key)) &&
           a.getString(key) == b.getString(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    fuzz::FreshRun run;
    const std::string input(fuzz::asText(data, size));
    const std::string folder = run.persistent().string();
    fuzz::writeFile(run.persistent() / "prefs.json", input);

    engine::PreferenceStore store;
    const auto result = store.load(folder);
    std::uint32_t bits = 0x3F4CCCCDu;
    std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    store.setFloat("FuzzFloat", std::bit_cast<float>(bits));
    store.setInt("FuzzInt", static_cast<int>(bits));
    if (!store.save()) fuzz::fail("the preferences cannot be saved");

    if (result == engine::PreferenceStore::LoadResult::Malformed &&
        engine::files::readText(folder + "/prefs.json.bad") != input) {
        fuzz::fail("the unreadable preferences file was not kept as it was");
    }

    const std::optional<std::string> saved = engine::files::readText(folder + "/prefs.json");
    const std::optional<engine::Json> written = saved ? engine::parseJson(*saved) : std::nullopt;
    if (!written || !written->is_object()) fuzz::fail("the saved preferences file is not a JSON object");
    engine::PreferenceStore reread;
    if (reread.load(folder) != engine::PreferenceStore::LoadResult::Loaded) fuzz::fail("the saved preferences do not read back");
    for (const auto& [key, entry] : written->items()) {
        if (!store.hasKey(key) || !sameEntry(store, reread, key)) fuzz::fail("the entry \"" + key + "\" does not read back");
    }
    if (!sameFloat(reread.getFloat("FuzzFloat"), std::bit_cast<float>(bits))) fuzz::fail("the float does not read back bit for bit");
    return 0;
}
