// What makes a scene object part of a full save: its kind of state, its record name and its record.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/json.hpp"
#include "engine/core/type_info.hpp"

class SaveObject : public engine::Behaviour {
public:
    enum class SaveType : int {
        Transform = 0,
        TransformRigidbody = 1,
        Position = 2,
        Rotation = 3,
        RendererActive = 4,
        ObjectActive = 5,
        Door = 6,
        Drawer = 7,
        Lever = 8,
        Valve = 9,
        MovableInteract = 10,
        Keypad = 11,
        Light = 12,
        NPC = 13,
        SaveHelper = 14,
        AttributeSave = 15,
    };

    SaveType saveType = SaveType::Transform;
    /// Name of the object's record in the save document; unique in the scene.
    std::string uniqueName;

    /// One member named by uniqueName holding the record; no member when there is no record.
    engine::Json GetObjectData();
    /// Applies a record; nothing for a missing or empty one.
    void SetObjectData(const engine::Json& record);

    static void describe(engine::TypeInfo<SaveObject>& t);
};

NAREI_ENUM(SaveObject::SaveType, {"Transform", 0}, {"TransformRigidbody", 1}, {"Position", 2}, {"Rotation", 3},
           {"RendererActive", 4}, {"ObjectActive", 5}, {"Door", 6}, {"Drawer", 7}, {"Lever", 8}, {"Valve", 9},
           {"MovableInteract", 10}, {"Keypad", 11}, {"Light", 12}, {"NPC", 13}, {"SaveHelper", 14},
           {"AttributeSave", 15});

inline void SaveObject::describe(engine::TypeInfo<SaveObject>& t) {
    t.field("saveType", &SaveObject::saveType);
    t.field("uniqueName", &SaveObject::uniqueName);
}
