// Writes one preference entry when asked by name: lets input scripts start a level through the loader.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

/// Runner scripts reach it with "set" (the key) and "call" (the value); the store is saved when the run ends.
class PreferenceWriter : public engine::Behaviour {
public:
    /// The entry written; an empty key writes nothing.
    std::string key;

    void setString(std::string value);
    void setInt(int value);
    void deleteKey();

    static void describe(engine::TypeInfo<PreferenceWriter>& t);

private:
    bool hasKey() const;
};
