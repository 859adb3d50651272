// What makes a scene object part of a full save: its kind of state, its record name and its record.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"

class DynamicObject;
namespace engine {
class GameObject;
struct FieldInfo;
}

/// A component of the object and the names of its fields marked saveable.
struct BasePair {
    engine::Ref<engine::Component> Instance;
    std::vector<std::string> FieldData;

    BasePair() = default;
    BasePair(engine::Ref<engine::Component> instance, std::vector<std::string> fieldData)
        : Instance(instance), FieldData(std::move(fieldData)) {}

    static void describe(engine::TypeInfo<BasePair>& t);
};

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
    /// Also save the marked fields of the object's components.
    bool includeAttribute = false;
    /// Copied into the lever's or valve's loadDisabled on restore.
    bool disableLoad = false;
    /// A lever that drives a door.
    bool hasDoor = false;
    /// The door that the lever drives.
    engine::Ref<DynamicObject> dynamicObject;
    /// Built on creation, only when marked fields are saved.
    std::vector<BasePair> saveablePairs;

    void onCreate() override;

    /// One member named by uniqueName holding the record; no member when there is no record (type
    /// SaveHelper without a SaveHelper component). A set-up error (a component or door the type needs
    /// is missing) is logged and gives a discarded value: that save must not be written.
    engine::Json GetObjectData();
    /// Applies a record; nothing for a missing or empty one. A member the type needs that is missing
    /// or malformed is logged and ends this object's restore.
    void SetObjectData(const engine::Json& record);

    /// Sets one marked field from its saved member; false (field unchanged) when the member does not
    /// fit the field.
    static bool SetValue(engine::Component& instance, const engine::FieldInfo& field, const engine::Json& value);
    /// Hides an object saved as disabled; nothing when active is true. Never switches anything on.
    static void DisableObject(engine::GameObject& obj, bool active);
    /// "True" or "False" for the object's mesh renderer's enabled flag; empty without one.
    static std::string GetObjectEnabled(const engine::GameObject& obj);

    static void describe(engine::TypeInfo<SaveObject>& t);

private:
    void buildSaveablePairs();
    bool captureOwn(engine::Json& record);
    bool restoreOwn(const engine::Json& record);
    void captureAttributes(engine::Json& record) const;
    void restoreAttributes(const engine::Json& record);
    bool usesAttributes() const { return saveType == SaveType::AttributeSave || includeAttribute; }
};

NAREI_ENUM(SaveObject::SaveType, {"Transform", 0}, {"TransformRigidbody", 1}, {"Position", 2}, {"Rotation", 3},
           {"RendererActive", 4}, {"ObjectActive", 5}, {"Door", 6}, {"Drawer", 7}, {"Lever", 8}, {"Valve", 9},
           {"MovableInteract", 10}, {"Keypad", 11}, {"Light", 12}, {"NPC", 13}, {"SaveHelper", 14},
           {"AttributeSave", 15});
