/*
 * Keeps typed preferences in an ordered map that is filled from a JSON file at first use and
 * written back only by an explicit save. Lookups, changes and save() go through ensureLoaded()
 * before touching the map, so a value set before any read lands on top of the file's entries
 * instead of being wiped by a later load. Loading turns each record into one variant alternative,
 * and save() reverses that. A file that exists but cannot be used raises keepAside_, which obliges
 * the next save to copy it away before replacing it.
 */
#include "engine/platform/preference_store.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/json.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"

namespace engine {
namespace {

// Casting an out-of-range double to float then gives infinity rather than undefined behaviour.
static_assert(std::numeric_limits<float>::is_iec559);

// These names are stored in the file: after renaming one, load would drop every entry written
// under the old name as an unknown type.
constexpr const char* kTypeInt = "int";
constexpr const char* kTypeFloat = "float";
constexpr const char* kTypeString = "string";

// Non-finite values become strings because JSON has no number literal for them; floatFromJson
// accepts exactly these three spellings.
Json floatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The float's shortest decimal form reads well ("0.8"), but the reader goes through double, and
    // for a few floats (7.038531e-26) that double rounds to a neighbour. Those keep the float's exact
    // double value, which always reads back to the same bits.
    char text[32];
    // to_chars writes no terminating NUL, so the end pointer marks the text for from_chars. The
    // shortest form of any float fits well within 32 characters.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = 0.0;
    std::from_chars(text, end, shortest);
    // Bits are compared rather than values, because -0.0 == 0.0 would hide a lost sign. For 0.8f
    // the text "0.8" casts back to the same bits, so the file shows 0.8 and not 0.800000011920929.
    if (std::bit_cast<std::uint32_t>(static_cast<float>(shortest)) == std::bit_cast<std::uint32_t>(value)) {
        return shortest;
    }
    return static_cast<double>(value);
}

std::optional<float> floatFromJson(const Json& json) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
        return std::nullopt;
    }
    // Whole numbers pass too, so a hand-written 1 reads as 1.0f.
    if (!json.is_number()) return std::nullopt;
    // The largest float is written as 3.4028235e+38, a little above it as a double; what matters is
    // that the value rounds to a finite float.
    const float value = static_cast<float>(json.get<double>());
    // 1e39 has become infinity in the cast and is refused here; infinity is accepted only through
    // its string form. A value too small for a float, such as 1e-60, becomes zero and is kept.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// Unsigned must be tested first, since the library counts unsigned numbers as integers too:
// 18446744073709551615 read as int64 would turn into -1 and pass the range check. A number written
// as 1.0 is a float to the library and gives none.
std::optional<int> intFromJson(const Json& json) {
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(value);
    }
    if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(value);
    }
    return std::nullopt;
}

}  // namespace

PreferenceStore::LoadResult PreferenceStore::load(const std::string& folder) { return loadFrom(folder); }

// folder_ and loaded_ are set before the file is touched because filePath() depends on both. It
// also means a missing or malformed file counts as loaded, so later gets do not read it or warn
// again.
PreferenceStore::LoadResult PreferenceStore::loadFrom(const std::string& folder) const {
    folder_ = folder;
    loaded_ = true;
    keepAside_ = false;
    entries_.clear();

    const std::string path = filePath();
    if (!files::exists(path)) return LoadResult::Missing;

    const auto malformed = [&](const std::string& why) {
        log::warning("Preferences file " + path + " is unreadable (" + why +
                     "); starting with no preferences, and the file is kept as " + std::string(kBadFileName) +
                     " when they are next saved");
        entries_.clear();
        keepAside_ = true;
        return LoadResult::Malformed;
    };

    const auto text = files::readText(path);
    if (!text) return malformed("cannot be read");
    std::string parseError;
    const auto json = parseJson(*text, &parseError);
    if (!json) return malformed(parseError);
    if (!json->is_object()) return malformed("not a JSON object");

    // One bad entry costs only itself: the others are read, and the next save leaves it out.
    const auto drop = [&](const std::string& key, const std::string& why) {
        log::warning("Preferences file " + path + ": entry \"" + key + "\" " + why + "; it is dropped");
    };
    for (const auto& [key, record] : json->items()) {
        // The order of these tests matters: the const operator[] of the library requires the key
        // to exist, so both members are checked before "type" is read.
        if (!record.is_object() || !record.contains("type") || !record.contains("value") ||
            !record["type"].is_string()) {
            drop(key, "is not a {type, value} record");
            continue;
        }
        const auto& type = record["type"].get_ref<const std::string&>();
        const Json& value = record["value"];
        if (type == kTypeInt) {
            const auto parsed = intFromJson(value);
            if (!parsed) drop(key, "is not a 32-bit integer");
            else entries_[key] = *parsed;
        } else if (type == kTypeFloat) {
            const auto parsed = floatFromJson(value);
            if (!parsed) drop(key, "is not a float");
            else entries_[key] = *parsed;
        } else if (type == kTypeString) {
            if (!value.is_string()) drop(key, "is not a string");
            else entries_[key] = value.get<std::string>();
        } else {
            drop(key, "has unknown type \"" + type + "\"");
        }
    }
    return LoadResult::Loaded;
}

// Until the first load the path is asked for anew on each call. Loading fixes it in folder_, so a
// later change of the data path does not move the store.
std::string PreferenceStore::folder() const { return loaded_ ? folder_ : Application::persistentDataPath(); }

std::string PreferenceStore::filePath() const {
    const auto path = files::joinConfined(folder(), kFileName);
    return path ? *path : std::string(kFileName);
}

void PreferenceStore::ensureLoaded() const {
    if (!loaded_) loadFrom(Application::persistentDataPath());
}

// Gives null both for an absent key and for one holding another type, so the getters need a single
// test. The pointer refers into entries_ and must not be kept across a change or reload.
template <class T>
const T* PreferenceStore::find(std::string_view key) const {
    ensureLoaded();
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : std::get_if<T>(&it->second);
}

bool PreferenceStore::hasKey(std::string_view key) const {
    ensureLoaded();
    return entries_.find(key) != entries_.end();
}

int PreferenceStore::getInt(std::string_view key, int defaultValue) const {
    const int* value = find<int>(key);
    return value ? *value : defaultValue;
}

// Nothing is converted between types: after setInt("x", 1), getFloat("x", 0.5f) returns 0.5.
float PreferenceStore::getFloat(std::string_view key, float defaultValue) const {
    const float* value = find<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

// The whole variant is replaced, so the key may change type. The file keeps its old value until
// save().
void PreferenceStore::setInt(std::string_view key, int value) {
    ensureLoaded();
    entries_.insert_or_assign(std::string(key), value);
}

void PreferenceStore::setFloat(std::string_view key, float value) {
    ensureLoaded();
    entries_.insert_or_assign(std::string(key), value);
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    ensureLoaded();
    entries_.insert_or_assign(std::string(key), std::string(value));
}

void PreferenceStore::deleteKey(std::string_view key) {
    ensureLoaded();
    const auto it = entries_.find(key);
    // Erasing through the iterator avoids building a std::string, which erasing by key could need.
    if (it != entries_.end()) entries_.erase(it);
}

// Loading first matters although everything is then discarded: otherwise loaded_ would stay false
// and the next get would bring the file's entries back.
void PreferenceStore::deleteAll() {
    ensureLoaded();
    entries_.clear();
}

bool PreferenceStore::save() {
    ensureLoaded();
    Json document = Json::object();
    for (const auto& [key, entry] : entries_) {
        Json record = Json::object();
        if (const int* i = std::get_if<int>(&entry)) {
            record["type"] = kTypeInt;
            record["value"] = *i;
        } else if (const float* f = std::get_if<float>(&entry)) {
            record["type"] = kTypeFloat;
            record["value"] = floatToJson(*f);
        } else {
            record["type"] = kTypeString;
            record["value"] = std::get<std::string>(entry);
        }
        document[key] = std::move(record);
    }

    std::string error;
    if (!files::createDirectory(folder_, &error)) {
        log::error("Preferences could not be saved: " + error);
        return false;
    }
    // Without this check the copy below would fail on the missing source and block every later
    // save.
    if (keepAside_ && !files::exists(filePath())) keepAside_ = false;  // gone meanwhile: nothing to keep
    if (keepAside_) {
        // The unreadable file may still mean something to its player; it is never simply overwritten.
        const auto bad = files::joinConfined(folder_, kBadFileName);
        // Overwriting is allowed, so only the latest unreadable file is kept. On failure
        // keepAside_ stays set and the next save tries again.
        if (!bad || !files::copy(filePath(), *bad, true, &error)) {
            log::error("Preferences could not be saved: the unreadable " + filePath() + " could not be kept as " +
                       std::string(kBadFileName) + ": " + error);
            return false;
        }
        // Cleared once the copy exists, not after the write: writeText can fail with the new file
        // already in place, and a retry would then copy that file over the one kept aside.
        keepAside_ = false;
    }
    if (!files::writeText(filePath(), dumpJson(document) + "\n", &error)) {
        log::error("Preferences could not be saved: " + error);
        return false;
    }
    return true;
}

}  // namespace engine
