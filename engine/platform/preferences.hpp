// The process-wide preference store, reached through static calls.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/preference_store.hpp"

namespace engine {

/// One PreferenceStore for the whole run; see PreferenceStore for the file and its rules.
class Preferences {
public:
    static PreferenceStore& store();

    static bool hasKey(std::string_view key) { return store().hasKey(key); }
    static int getInt(std::string_view key, int defaultValue = 0) { return store().getInt(key, defaultValue); }
    static float getFloat(std::string_view key, float defaultValue = 0.0f) {
        return store().getFloat(key, defaultValue);
    }
    static std::string getString(std::string_view key, std::string_view defaultValue = {}) {
        return store().getString(key, defaultValue);
    }
    static void setInt(std::string_view key, int value) { store().setInt(key, value); }
    static void setFloat(std::string_view key, float value) { store().setFloat(key, value); }
    static void setString(std::string_view key, std::string_view value) { store().setString(key, value); }
    static void deleteKey(std::string_view key) { store().deleteKey(key); }
    static void deleteAll() { store().deleteAll(); }
    static bool save() { return store().save(); }

    /// Drops the store unsaved; the next call reads the file again from the current folders.
    static void resetForTests();
};

}  // namespace engine
