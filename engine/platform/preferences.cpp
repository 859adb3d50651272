/*
 * Builds the shared store on first call and resets it in place.
 */
#include "engine/platform/preferences.hpp"

namespace engine {

PreferenceStore& Preferences::store() {
    static PreferenceStore instance;
    return instance;
}

void Preferences::resetForTests() { store() = PreferenceStore{}; }

}  // namespace engine
