/*
 * Turns the state of one scene object into a JSON record and applies such a record back to the
 * object. GetObjectData lets saveType choose the object's own members in captureOwn, then adds
 * marked component fields and an examined flag; SetObjectData goes through the same three steps in
 * the same order. The need functions check each member they read and throw BadRecord, which
 * SetObjectData catches, logs and turns into the end of that restore. captureOwn and restoreOwn
 * are a pair: a member name or record shape changed in one must change in the other. Marked fields
 * travel through saveablePairs, which onCreate must have built before a capture or restore can see
 * them.
 */
#include "game/framework/save_object.hpp"

#include <cmath>
#include <exception>
#include <optional>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/color.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/characters/zombie_behaviour.hpp"
#include "game/framework/json_manager.hpp"
#include "game/framework/save_helper.hpp"
#include "game/framework/saveable_field.hpp"
#include "game/items/examine_item.hpp"
#include "game/items/inventory_item.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/keypad.hpp"
#include "game/world/lamp.hpp"

using Orvanthe::JsonManager::JsonManager;

namespace {

// A restore that meets a member it cannot use stops that object only; the reason goes to the log.
struct BadRecord {
    // An owned copy, because the name handed to the need functions can be a view into a temporary,
    // such as the built text "drawer_3", which no longer exists when SetObjectData catches this
    // and logs it.
    std::string member;
};

// Gives a reference into record, not a copy, so the caller must keep the record alive while using
// the result. A record that is not an object is reported the same way as one that lacks the
// member, so nested data such as "leverData" needs no type check of its own before its members are
// read.
const engine::Json& need(const engine::Json& record, std::string_view name) {
    if (record.is_object()) {
        auto it = record.find(name);
        if (it != record.end()) return *it;
    }
    throw BadRecord{std::string(name)};
}

// Strict on purpose of type: 1 or the text "true" is refused here. The looser reading of texts
// exists only in SetValue, for marked fields.
bool needBool(const engine::Json& record, std::string_view name) {
    const engine::Json& v = need(record, name);
    if (!v.is_boolean()) throw BadRecord{std::string(name)};
    return v.get<bool>();
}

float needFloat(const engine::Json& record, std::string_view name) {
    const engine::Json& v = need(record, name);
    if (!v.is_number()) throw BadRecord{std::string(name)};
    // The number is narrowed from double, so a value that is finite in the file can still become
    // infinite: 1e39 is above the float range of about 3.4e38 and is refused by the check below.
    const float f = static_cast<float>(v.get<double>());
    if (!std::isfinite(f)) throw BadRecord{std::string(name)};
    return f;
}

// A stored angle in degrees; a door's or lever's never leaves a turn either way.
float needAngle(const engine::Json& record, std::string_view name) {
    const float degrees = needFloat(record, name);
    // Both ends are allowed: 360 and -360 pass, 360.5 does not. Capture does not apply this range,
    // so an angle outside it can be written but is refused on load.
    if (degrees < -360.0f || degrees > 360.0f) throw BadRecord{std::string(name)};
    return degrees;
}

int needInt(const engine::Json& record, std::string_view name) {
    const engine::Json& v = need(record, name);
    // A number written with a fraction part is stored as floating point by the JSON library, so
    // 2.0 is refused although its value is whole.
    if (!v.is_number_integer()) throw BadRecord{std::string(name)};
    return v.get<int>();
}

engine::Vector3 needVector3(const engine::Json& record, std::string_view name) {
    std::optional<engine::Vector3> v = JsonManager::readVector3(need(record, name));
    // The reader reports a malformed vector as an empty optional; it is turned into BadRecord here
    // so that vectors fail the same way as the plain members.
    if (!v) throw BadRecord{std::string(name)};
    return *v;
}

engine::Vector2 needVector2(const engine::Json& record, std::string_view name) {
    std::optional<engine::Vector2> v = JsonManager::readVector2(need(record, name));
    if (!v) throw BadRecord{std::string(name)};
    return *v;
}

Type_Use needUseType(const engine::Json& record) {
    const int v = needInt(record, "useType");
    // Accepts 0, 1 and 2. Capture casts the enum to int without a check, so a further enumerator
    // with the value 3 would be saved but refused on load until this bound is raised as well.
    if (v < 0 || v > 2) throw BadRecord{"useType"};
    return static_cast<Type_Use>(v);
}

// The door members shared by Door records and a lever's "doorData".
engine::Json doorRecord(const DynamicObject& door) {
    // The angle comes from the door's Angle field, not from its transform. restoreDoor therefore
    // has to write the loaded number to both places, or the next save would store the old one.
    return engine::Json{{"useType", static_cast<int>(door.useType)},
                        {"angle", door.Angle},
                        {"isOpen", door.isOpened},
                        {"isLocked", door.isLocked}};
}

// Reads and checks all four members before it changes anything, so a BadRecord thrown here leaves
// this door untouched. It serves both a Door record and the "doorData" part of a lever's record.
void restoreDoor(DynamicObject& door, const engine::Json& record) {
    const Type_Use useType = needUseType(record);
    const float angle = needAngle(record, "angle");
    const bool isOpen = needBool(record, "isOpen");
    const bool isLocked = needBool(record, "isLocked");
    engine::Transform& t = door.transform();
    const engine::Vector3 current = t.eulerAngles();
    // Only the y angle is replaced. With current angles (10, 45, 0) and a stored angle of 90, the
    // door ends at (10, 90, 0).
    t.setEulerAngles(engine::Vector3(current.x, angle, current.z));
    door.useType = useType;
    door.Angle = angle;
    door.isOpened = isOpen;
    door.isLocked = isLocked;
}

// The save forms of field values: vectors as objects of their named members; a four-number field
// that takes a colour text is a colour and is saved as "#RRGGBBAA".
engine::Json toSaveForm(engine::Component& instance, const engine::FieldInfo& field, const engine::Json& value) {
    // Only arrays of two to four numbers are converted. Single numbers, flags, texts, longer
    // arrays and short arrays holding anything but numbers are saved exactly as the field gave
    // them.
    if (!value.is_array() || value.size() < 2 || value.size() > 4) return value;
    for (const engine::Json& n : value) {
        if (!n.is_number()) return value;
    }
    const float x = value[0].get<float>();
    const float y = value[1].get<float>();
    if (value.size() == 2) return JsonManager::saveValue(engine::Vector2(x, y));
    const float z = value[2].get<float>();
    if (value.size() == 3) return JsonManager::saveValue(engine::Vector3(x, y, z));
    const float w = value[3].get<float>();
    // Four numbers alone do not tell a colour from another four-part value, so the field itself is
    // asked: it is offered the colour as text, and accepting it marks it as a colour. This writes
    // to the live component during a capture, which is why instance is not const. Without a self
    // pointer the probe is skipped and the named form is used.
    void* self = instance.type().self(&instance);
    engine::NullReferenceReader reader;
    std::string error;
    const engine::Json hex = JsonManager::saveValue(engine::Color(x, y, z, w));
    if (self && field.set(self, hex, reader, error)) {
        // The probe went through the colour codec, which rounds to 8 bits: put the exact value back.
        field.set(self, value, reader, error);
        return hex;
    }
    // Reached when the field refuses the colour text. [0, 0, 0, 1] is then saved as x 0, y 0, z 0,
    // w 1, which fromObjectForm turns back into the same array on load.
    return engine::Json{{"x", x}, {"y", y}, {"z", z}, {"w", w}};
}

// The reverse of the named form in toSaveForm: fields are set from arrays, so {"x": 1, "y": 2}
// becomes [1, 2]. The order of the names in the loop fixes the order of the elements, whatever
// order the file has them in.
engine::Json fromObjectForm(const engine::Json& value) {
    if (!value.is_object()) return value;
    engine::Json out = engine::Json::array();
    for (const char* name : {"x", "y", "z", "w"}) {
        auto it = value.find(name);
        // Stops at the first missing name rather than skipping it, so a later member cannot slide
        // into an earlier position: with x and z but no y, the result is just [x].
        if (it == value.end()) break;
        out.push_back(*it);
    }
    // An object without an "x" is not a vector and is passed on unchanged.
    return out.empty() ? value : out;
}

}  // namespace

void SaveObject::describe(engine::TypeInfo<SaveObject>& t) {
    t.field("saveType", &SaveObject::saveType);
    t.field("uniqueName", &SaveObject::uniqueName);
    t.field("includeAttribute", &SaveObject::includeAttribute);
    t.field("disableLoad", &SaveObject::disableLoad);
    t.field("hasDoor", &SaveObject::hasDoor);
    t.field("dynamicObject", &SaveObject::dynamicObject);
    t.field("saveablePairs", &SaveObject::saveablePairs);
}

void SaveObject::onCreate() {
    // Without this list the attribute steps have nothing to loop over, so switching
    // includeAttribute on after creation has no effect until the pairs are built.
    if (usesAttributes()) buildSaveablePairs();
}

void SaveObject::buildSaveablePairs() {
    // Clearing first makes a rebuild replace the list instead of adding each component a second
    // time.
    saveablePairs.clear();
    for (const auto& component : gameObject().components()) {
        std::vector<std::string> names;
        for (const engine::FieldInfo& field : component->type().fields()) {
            if (SaveableField::carries(field)) names.push_back(field.name);
        }
        // A component with no marked field still gets a pair; its empty name list makes it a no-op
        // later. Components added to the object after this point are not covered until the list is
        // built again.
        saveablePairs.emplace_back(engine::Ref<engine::Component>(component.get()), std::move(names));
    }
}

// -- capture --------------------------------------------------------------------------------------

engine::Json SaveObject::GetObjectData() {
    engine::Json record = engine::Json::object();
    if (saveType == SaveType::SaveHelper) {
        ::SaveHelper* helper = getComponent<::SaveHelper>();
        if (!helper) return engine::Json::object();
        // Must come before the map is read, so that the record holds what the helper has after
        // this call. The map is copied, so members added below do not end up in the helper.
        // Anything but an object is replaced by an empty one, because setting a named member on,
        // say, an array would throw.
        helper->CallScriptGetValues();
        record = helper->m_dictionaryArray.is_object() ? helper->m_dictionaryArray : engine::Json::object();
    } else if (!captureOwn(record)) {
        // captureOwn may already have filled part of the record, for example the position of an
        // object that turns out to have no Rigidbody. Returning here drops that part. The
        // discarded value is distinct from the empty object above, which is a valid result with
        // nothing to store.
        return engine::Json(engine::Json::value_t::discarded);
    }
    // Comes after the object's own state because some save types, such as Door, replace the whole
    // record; members added earlier would be lost. Marked fields are placed beside the type's own
    // members, under the bare field name.
    if (usesAttributes()) captureAttributes(record);
    if (ExamineItem* examine = getComponent<ExamineItem>()) record["isExamined"] = examine->isExamined;
    engine::Json result = engine::Json::object();
    result[uniqueName] = std::move(record);
    return result;
}

bool SaveObject::captureOwn(engine::Json& record) {
    // Logs and gives false, so that a case can report the missing component and leave in one
    // statement.
    auto setupError = [this](std::string_view what) {
        engine::log::error("<color=red>Save error: </color> " + gameObject().name() + " (" + uniqueName + ") needs " +
                           std::string(what) + " for its save type; nothing is saved");
        return false;
    };
    engine::Transform& t = transform();
    switch (saveType) {
    case SaveType::Transform:
    case SaveType::TransformRigidbody: {
        engine::MeshRenderer* renderer = getComponent<engine::MeshRenderer>();
        if (!renderer) return setupError("a MeshRenderer");
        // This flag is the renderer's, unlike ObjectActive, which stores the game object's active
        // flag under the same member name.
        record["objectEnabled"] = renderer->enabled();
        record["position"] = JsonManager::saveValue(t.position());
        record["eulerAngles"] = JsonManager::saveValue(t.eulerAngles());
        if (saveType == SaveType::TransformRigidbody) {
            engine::Rigidbody* body = getComponent<engine::Rigidbody>();
            if (!body) return setupError("a Rigidbody");
            record["rb_kinematic"] = body->isKinematic();
            record["rb_useGravity"] = body->useGravity();
            record["rb_mass"] = body->mass();
            record["rb_drag"] = body->drag();
            record["rb_angDrag"] = body->angularDrag();
            record["rb_freezeRot"] = body->freezeRotation();
            record["rb_velocity"] = JsonManager::saveValue(body->velocity());
        }
        return true;
    }
    case SaveType::Position:
        record["position"] = JsonManager::saveValue(t.position());
        return true;
    case SaveType::Rotation:
        record["eulerAngles"] = JsonManager::saveValue(t.eulerAngles());
        return true;
    case SaveType::RendererActive: {
        engine::MeshRenderer* renderer = getComponent<engine::MeshRenderer>();
        if (!renderer) return setupError("a MeshRenderer");
        record["objectEnabled"] = renderer->enabled();
        return true;
    }
    case SaveType::ObjectActive:
        record["objectEnabled"] = gameObject().activeSelf();
        return true;
    case SaveType::Door: {
        DynamicObject* door = getComponent<DynamicObject>();
        if (!door) return setupError("a DynamicObject");
        record = doorRecord(*door);
        return true;
    }
    case SaveType::Drawer:
        // Records are keyed by child index, and children without a DynamicObject leave gaps: if
        // child 0 is a frame and children 1 and 2 are drawers, the members are "drawer_1" and
        // "drawer_2". Reordering the children in the scene makes existing saves point at different
        // drawers.
        for (int i = 0; i < t.childCount(); ++i) {
            DynamicObject* drawer = t.getChild(i)->gameObject().getComponent<DynamicObject>();
            if (!drawer) continue;
            const engine::Vector3 p = drawer->transform().position();
            // The two-part vector holds world x and z, so z is stored under the name y. A drawer
            // at (1.5, 0.8, -2) is saved as (1.5, -2), and its height is left to the scene.
            record["drawer_" + std::to_string(i)] = engine::Json{{"position", JsonManager::saveValue(engine::Vector2(p.x, p.z))},
                                                                 {"useType", static_cast<int>(drawer->useType)},
                                                                 {"isOpen", drawer->isOpened},
                                                                 {"isLocked", drawer->isLocked}};
        }
        return true;
    case SaveType::Lever: {
        DynamicObject* lever = getComponent<DynamicObject>();
        if (!lever) return setupError("a DynamicObject");
        engine::Json leverData{{"useType", static_cast<int>(lever->useType)},
                               {"leverAngle", lever->Angle},
                               {"isUp", lever->isUp},
                               {"isHolding", lever->isHolding},
                               {"hold", lever->Hold}};
        // The flag decides the record's shape: without a door the lever members lie at the top
        // level, with one they are nested beside the door's. A save made without the door fails to
        // load once hasDoor is set, because "doorData" is not found.
        if (!hasDoor) {
            record = std::move(leverData);
            return true;
        }
        DynamicObject* door = dynamicObject.get();
        if (!door) {
            engine::log::error("Please assign DynamicObject with Door type in " + gameObject().name());
            return false;
        }
        record["leverData"] = std::move(leverData);
        record["doorData"] = doorRecord(*door);
        return true;
    }
    case SaveType::Valve: {
        DynamicObject* valve = getComponent<DynamicObject>();
        if (!valve) return setupError("a DynamicObject");
        record["rotateValue"] = valve->rotateValue;
        return true;
    }
    case SaveType::MovableInteract: {
        DynamicObject* movable = getComponent<DynamicObject>();
        if (!movable) return setupError("a DynamicObject");
        record["isInvoked"] = movable->isInvoked;
        return true;
    }
    case SaveType::Keypad: {
        ::Keypad* keypad = getComponent<::Keypad>();
        if (!keypad) return setupError("a Keypad");
        record["accessGranted"] = keypad->m_accessGranted;
        return true;
    }
    case SaveType::Light: {
        Lamp* lamp = getComponent<Lamp>();
        if (!lamp) return setupError("a Lamp");
        record["isOn"] = lamp->isOn;
        return true;
    }
    case SaveType::NPC: {
        ZombieBehaviour* zombie = getComponent<ZombieBehaviour>();
        if (!zombie) return setupError("a ZombieBehaviour");
        record["NPCData"] = zombie->GetNPCData();
        return true;
    }
    // These two add no members here. For AttributeSave the record stays empty until
    // captureAttributes fills it.
    case SaveType::SaveHelper:  // handled by the caller: its record is the helper's own map
    case SaveType::AttributeSave:
        return true;
    }
    return true;
}

void SaveObject::captureAttributes(engine::Json& record) const {
    engine::PathReferenceWriter writer;
    for (const BasePair& pair : saveablePairs) {
        engine::Component* instance = pair.Instance.get();
        // A pair whose reference no longer gives a component is left out of the save without an
        // error.
        if (!instance) continue;
        const void* self = instance->type().self(instance);
        for (const std::string& name : pair.FieldData) {
            const engine::FieldInfo* field = instance->type().field(name);
            if (!field || !self) continue;
            // Keyed by field name only, without the component, so two components with a marked
            // field of the same name share one member.
            record[name] = toSaveForm(*instance, *field, field->get(self, writer));
        }
    }
}

// -- restore --------------------------------------------------------------------------------------

void SaveObject::SetObjectData(const engine::Json& record) {
    if (!record.is_object() || record.empty()) return;
    try {
        // False means that a set-up error has been logged already, so the steps below are skipped
        // without a second message.
        if (!restoreOwn(record)) return;
    } catch (const BadRecord& bad) {
        engine::log::error("<color=red>Load error: </color> " + uniqueName + ": \"" + bad.member +
                           "\" is missing or not a valid value; this object keeps its scene state");
        return;
    }
    // Runs only after the object's own state was accepted. Unlike that state, a marked field that
    // does not fit costs a warning for that field alone, and the others are still restored.
    if (usesAttributes()) restoreAttributes(record);
    if (ExamineItem* examine = getComponent<ExamineItem>()) {
        auto it = record.find("isExamined");
        // Optional on load: a record without the flag, or with something other than a boolean,
        // leaves the item as the scene set it.
        if (it != record.end() && it->is_boolean()) examine->isExamined = it->get<bool>();
    }
}

// Has two ways to fail: it returns false when the scene lacks a component the type needs, and lets
// BadRecord through when the record is at fault.
bool SaveObject::restoreOwn(const engine::Json& record) {
    auto setupError = [this](std::string_view what) {
        engine::log::error("<color=red>Load error: </color> " + gameObject().name() + " (" + uniqueName + ") needs " +
                           std::string(what) + " for its save type; it keeps its scene state");
        return false;
    };
    engine::Transform& t = transform();
    switch (saveType) {
    case SaveType::Transform:
    case SaveType::TransformRigidbody: {
        const bool enabled = needBool(record, "objectEnabled");
        const engine::Vector3 position = needVector3(record, "position");
        const engine::Vector3 angles = needVector3(record, "eulerAngles");
        engine::Rigidbody* body = nullptr;
        struct BodyState {
            bool kinematic, gravity, freeze;
            float mass, drag, angDrag;
            engine::Vector3 velocity;
        } state{};
        // For a plain Transform the body pointer stays null, which also skips the block that
        // applies the body state further down.
        if (saveType == SaveType::TransformRigidbody) {
            body = getComponent<engine::Rigidbody>();
            if (!body) return setupError("a Rigidbody");
            // Every member is read before any is applied, so a bad record leaves the object as it was.
            state.kinematic = needBool(record, "rb_kinematic");
            state.gravity = needBool(record, "rb_useGravity");
            state.mass = needFloat(record, "rb_mass");
            state.drag = needFloat(record, "rb_drag");
            state.angDrag = needFloat(record, "rb_angDrag");
            state.freeze = needBool(record, "rb_freezeRot");
            state.velocity = needVector3(record, "rb_velocity");
        }
        // Only a stored false has an effect. An object saved as enabled keeps the visibility that
        // it has in the scene at this moment.
        DisableObject(gameObject(), enabled);
        t.setPosition(position);
        t.setEulerAngles(angles);
        if (body) {
            body->setIsKinematic(state.kinematic);
            body->setUseGravity(state.gravity);
            body->setMass(state.mass);
            body->setDrag(state.drag);
            body->setAngularDrag(state.angDrag);
            body->setFreezeRotation(state.freeze);
            body->setVelocity(state.velocity);
        }
        return true;
    }
    case SaveType::Position:
        t.setPosition(needVector3(record, "position"));
        return true;
    case SaveType::Rotation:
        t.setEulerAngles(needVector3(record, "eulerAngles"));
        return true;
    case SaveType::RendererActive:
        // Goes through DisableObject, so a stored false also switches off the collider, although
        // capture looked at the renderer only.
        DisableObject(gameObject(), needBool(record, "objectEnabled"));
        return true;
    case SaveType::ObjectActive:
        // Works in both directions, unlike the renderer-based types: a stored true activates an
        // object that the scene starts inactive.
        gameObject().setActive(needBool(record, "objectEnabled"));
        return true;
    case SaveType::Door: {
        DynamicObject* door = getComponent<DynamicObject>();
        if (!door) return setupError("a DynamicObject");
        restoreDoor(*door, record);
        return true;
    }
    case SaveType::Drawer:
        for (int i = 0; i < t.childCount(); ++i) {
            DynamicObject* drawer = t.getChild(i)->gameObject().getComponent<DynamicObject>();
            if (!drawer) continue;
            // The same child index as in capture. A drawer that has no member in the record, such
            // as one added to the scene after the save was made, counts as a bad record.
            const engine::Json& data = need(record, "drawer_" + std::to_string(i));
            const engine::Vector2 xz = needVector2(data, "position");
            const Type_Use useType = needUseType(data);
            const bool isOpen = needBool(data, "isOpen");
            const bool isLocked = needBool(data, "isLocked");
            engine::Transform& dt = drawer->transform();
            // Puts x and z back and keeps the drawer's present height: the stored pair (1.5, -2)
            // with a height of 0.8 gives (1.5, 0.8, -2).
            dt.setPosition(engine::Vector3(xz.x, dt.position().y, xz.y));
            drawer->useType = useType;
            drawer->isOpened = isOpen;
            drawer->isLocked = isLocked;
        }
        return true;
    case SaveType::Lever: {
        DynamicObject* lever = getComponent<DynamicObject>();
        if (!lever) return setupError("a DynamicObject");
        // Starts at the record itself, which fits the flat form of a lever without a door; with a
        // door it is moved to the nested "leverData".
        const engine::Json* leverData = &record;
        if (hasDoor) {
            DynamicObject* door = dynamicObject.get();
            if (!door) {
                engine::log::error("Please assign DynamicObject with Door type in " + gameObject().name());
                return false;
            }
            restoreDoor(*door, need(record, "doorData"));
            leverData = &need(record, "leverData");
        }
        const Type_Use useType = needUseType(*leverData);
        const float angle = needAngle(*leverData, "leverAngle");
        const bool isUp = needBool(*leverData, "isUp");
        const bool isHolding = needBool(*leverData, "isHolding");
        const bool hold = needBool(*leverData, "hold");
        lever->useType = useType;
        // Local angles here, where restoreDoor uses the world ones. The two axes that are not
        // driven keep their present values.
        const engine::Vector3 local = lever->transform().localEulerAngles();
        // A reversed lever measures its angle on the local x axis, any other on the local y axis.
        if (lever->reverseMove) lever->transform().setLocalEulerAngles(engine::Vector3(angle, local.y, local.z));
        else lever->transform().setLocalEulerAngles(engine::Vector3(local.x, angle, local.z));
        lever->isUp = isUp;
        lever->isHolding = isHolding;
        lever->Hold = hold;
        lever->loadDisabled = disableLoad;
        return true;
    }
    case SaveType::Valve: {
        DynamicObject* valve = getComponent<DynamicObject>();
        if (!valve) return setupError("a DynamicObject");
        // needFloat rather than needAngle, so the value is not held to one turn either way; it
        // only has to be finite.
        valve->rotateValue = needFloat(record, "rotateValue");
        valve->loadDisabled = disableLoad;
        return true;
    }
    case SaveType::MovableInteract: {
        DynamicObject* movable = getComponent<DynamicObject>();
        if (!movable) return setupError("a DynamicObject");
        movable->isInvoked = needBool(record, "isInvoked");
        return true;
    }
    case SaveType::Keypad: {
        ::Keypad* keypad = getComponent<::Keypad>();
        if (!keypad) return setupError("a Keypad");
        // Only a solved keypad is put back; an unsolved one keeps what the scene set up.
        if (needBool(record, "accessGranted")) keypad->SetAccessGranted();
        return true;
    }
    case SaveType::Light: {
        Lamp* lamp = getComponent<Lamp>();
        if (!lamp) return setupError("a Lamp");
        lamp->isOn = needBool(record, "isOn");
        // Called after the flag is set; in the other order the lamp would run its load step with
        // the scene's flag still in place.
        lamp->OnLoad();
        return true;
    }
    case SaveType::NPC: {
        ZombieBehaviour* zombie = getComponent<ZombieBehaviour>();
        if (!zombie) return setupError("a ZombieBehaviour");
        const engine::Json& data = need(record, "NPCData");
        // The object's contents are checked no further here; beyond its being an object, reading
        // it is left to SetNPCData.
        if (!data.is_object()) throw BadRecord{"NPCData"};
        zombie->SetNPCData(data);
        return true;
    }
    case SaveType::SaveHelper:
        // A missing helper is not an error, just as capture then writes no record. The helper
        // receives the whole record, which can also hold marked fields and "isExamined".
        if (::SaveHelper* helper = getComponent<::SaveHelper>()) helper->LoadSavedValues(record);
        return true;
    case SaveType::AttributeSave:
        return true;
    }
    return true;
}

void SaveObject::restoreAttributes(const engine::Json& record) {
    for (const BasePair& pair : saveablePairs) {
        engine::Component* instance = pair.Instance.get();
        if (!instance) continue;
        for (const std::string& name : pair.FieldData) {
            auto it = record.find(name);
            // A marked field without a member in the record keeps its value, so saves made before
            // the field was marked still load.
            if (it == record.end()) continue;
            const engine::FieldInfo* field = instance->type().field(name);
            if (!field) continue;
            if (!SetValue(*instance, *field, *it)) {
                engine::log::warning("<color=yellow>Load: </color> " + uniqueName + ": \"" + name +
                                     "\" does not fit its field; the field keeps its value");
            }
        }
    }
}

bool SaveObject::SetValue(engine::Component& instance, const engine::FieldInfo& field, const engine::Json& value) {
    void* self = instance.type().self(&instance);
    if (!self) return false;
    engine::NullReferenceReader reader;
    std::string error;
    const engine::Json plain = fromObjectForm(value);
    // The value is tried as it stands first, so a text field that holds "3" stays text. Only when
    // the field refuses the text is it parsed: for a field that takes numbers, "3" becomes 3 and
    // is offered again.
    if (field.set(self, plain, reader, error)) return true;
    // Stored texts of numbers and flags ("3", "true") are parsed as the field's type.
    if (plain.is_string()) {
        // With exceptions off, text that is not JSON gives a discarded value instead of throwing.
        // A result that is again a text is not tried either.
        engine::Json parsed = engine::Json::parse(plain.get<std::string>(), nullptr, false);
        if (!parsed.is_discarded() && !parsed.is_string() && field.set(self, parsed, reader, error)) return true;
    }
    return false;
}

// -- helpers --------------------------------------------------------------------------------------

void SaveObject::DisableObject(engine::GameObject& obj, bool active) {
    if (active) return;
    // An inventory item hides itself in its own way, and its renderer and collider are not touched
    // here.
    if (InventoryItem* item = obj.getComponent<InventoryItem>()) {
        item->DisableObject(false);
        return;
    }
    // Renderer and collider are each optional. The game object itself stays active, so its other
    // components are not switched off by this.
    if (engine::MeshRenderer* renderer = obj.getComponent<engine::MeshRenderer>()) renderer->setEnabled(false);
    if (engine::Collider* collider = obj.getComponent<engine::Collider>()) collider->setEnabled(false);
}

std::string SaveObject::GetObjectEnabled(const engine::GameObject& obj) {
    engine::MeshRenderer* renderer = obj.getComponent<engine::MeshRenderer>();
    // Empty text keeps an object without a renderer apart from one whose renderer is off.
    if (!renderer) return {};
    return renderer->enabled() ? "True" : "False";
}

void BasePair::describe(engine::TypeInfo<BasePair>& t) {
    t.field("Instance", &BasePair::Instance);
    t.field("FieldData", &BasePair::FieldData);
}
