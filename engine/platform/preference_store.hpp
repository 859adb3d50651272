// Typed key/value preferences kept in a JSON file and written atomically on save().
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Each key holds one int, float or string; setting another type replaces the entry, and a get of
/// the wrong type returns the caller's default. Main thread only.
///
/// The file "prefs.json" is a JSON object with one member per key, in key order:
///   {"MasterVolume": {"type": "float", "value": 0.8}, "intro": {"type": "int", "value": 1},
///    "LevelToLoad": {"type": "string", "value": "Level1"}}
/// Floats are written in the shortest form that reads back to the same bits; non-finite floats as
/// the strings "NaN", "Infinity" and "-Infinity". Ints are 32-bit.
///
/// The file is read on first use (from the folder given to load(), else the persistent data path of
/// that moment). A missing file starts an empty store silently. An entry of a wrong shape, type name
/// or value is dropped with a warning naming it; the other entries are read. A file that cannot be
/// read, does not parse or is not an object starts an empty store with one warning, and stays on disk
/// as it was until the next save(), which first copies it to "prefs.json.bad".
class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "prefs.json";
    /// Where save() keeps an unreadable file before replacing it.
    static constexpr std::string_view kBadFileName = "prefs.json.bad";

    enum class LoadResult { Loaded, Missing, Malformed };

    /// Replaces every entry held with the file in `folder`; later saves go there.
    LoadResult load(const std::string& folder);
    bool isLoaded() const { return loaded_; }
    /// The file this store reads and writes.
    std::string filePath() const;

    bool hasKey(std::string_view key) const;
    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    void deleteKey(std::string_view key);
    void deleteAll();

    /// Writes every entry, creating the folder when missing; logs an error and keeps the old file
    /// when it cannot (also when an unreadable file cannot be kept aside first).
    bool save();

private:
    using Entry = std::variant<int, float, std::string>;

    // Reading on first use is not a change the caller sees, so the getters stay const.
    LoadResult loadFrom(const std::string& folder) const;
    void ensureLoaded() const;
    std::string folder() const;
    template <class T>
    const T* find(std::string_view key) const;

    mutable std::map<std::string, Entry, std::less<>> entries_;
    mutable bool loaded_ = false;
    /// The file read last was unreadable and has not been kept aside yet.
    mutable bool keepAside_ = false;
    mutable std::string folder_;
};

}  // namespace engine
