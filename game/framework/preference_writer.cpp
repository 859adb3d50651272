/*
 * Forwards writes and deletions to the preference store under one configurable key, each passing
 * through hasKey first.
 */
#include "game/framework/preference_writer.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/preferences.hpp"

// Tested on every call because key is a public field that can change between calls; a refused call
// logs the object's name and leaves the store untouched.
bool PreferenceWriter::hasKey() const {
    if (!key.empty()) return true;
    engine::log::error("PreferenceWriter on '" + gameObject().name() + "' has no key to write.");
    return false;
}

void PreferenceWriter::setString(std::string value) {
    if (hasKey()) engine::Preferences::setString(key, value);
}

void PreferenceWriter::setInt(int value) {
    if (hasKey()) engine::Preferences::setInt(key, value);
}

void PreferenceWriter::deleteKey() {
    if (hasKey()) engine::Preferences::deleteKey(key);
}

void PreferenceWriter::describe(engine::TypeInfo<PreferenceWriter>& t) {
    t.field("key", &PreferenceWriter::key);
    t.method("setString", &PreferenceWriter::setString);
    t.method("setInt", &PreferenceWriter::setInt);
    t.method("deleteKey", &PreferenceWriter::deleteKey);
}
