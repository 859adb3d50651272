/*
 * Checks what SaveObject captures and restores for its save types. Most tests build one object
 * through make(), capture a record with GetObjectData, change the object, then feed the record to
 * SetObjectData and look at what came back. Changing the object in between matters, since
 * otherwise a load that did nothing would pass. Other tests give damaged or incomplete records, or
 * leave out a needed component, and expect the object to stay as it was or the capture to yield no
 * record. The last one builds a Saveable from scene data and asks which fields carry the save
 * mark.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/color.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/scene_builder.hpp"
#include "engine/testing/test_world.hpp"
#include "game/characters/characters_types.hpp"
#include "game/framework/autosave.hpp"
#include "game/framework/framework_types.hpp"
#include "game/framework/save_helper.hpp"
#include "game/framework/save_object.hpp"
#include "game/framework/saveable.hpp"
#include "game/framework/saveable_field.hpp"
#include "game/items/examine_item.hpp"
#include "game/items/items_types.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/keypad.hpp"
#include "game/world/world_types.hpp"

using namespace engine;

namespace {

/// A component with marked fields of the kinds a save converts.
struct MarkedFields : Behaviour {
    bool flag = false;
    int count = 0;
    std::string label;
    Color tint = Color(1, 0, 0, 1);
    Vector3 offset;
    float unmarked = 0.0f;

    static void describe(TypeInfo<MarkedFields>& t) {
        t.saveable("flag", &MarkedFields::flag);
        t.saveable("count", &MarkedFields::count);
        t.saveable("label", &MarkedFields::label);
        t.saveable("tint", &MarkedFields::tint);
        t.saveable("offset", &MarkedFields::offset);
        // Registered with field() and not saveable(), so the registry knows it but a record must
        // leave it out.
        t.field("unmarked", &MarkedFields::unmarked);
    }
};

/// Answers "OnSave" and "OnLoad" the way the hand items and the light switch do.
struct HelperClient : Behaviour {
    float battery = 40.0f;
    // When false, OnSave hands nothing to the helper, which gives the case of a helper with an
    // empty record.
    bool answers = true;

    void OnSave() {
        // Needs a SaveHelper on the same object, as the pointer is used without a check.
        if (answers) getComponent<SaveHelper>()->SetArray(Json{{"batteryPercentage", battery}});
    }
    // The record arrives as JSON text. at() throws when the member is missing, so an empty record
    // must not be passed on to this method.
    void OnLoad(std::string record) { battery = Json::parse(record).at("batteryPercentage").get<float>(); }

    static void describe(TypeInfo<HelperClient>& t) {
        t.field("battery", &HelperClient::battery);
        t.method("OnSave", &HelperClient::OnSave);
        t.method("OnLoad", &HelperClient::OnLoad);
    }
};

struct SaveObjectTest : ::testing::Test {
    engine::testing::TestWorld tw;

    // The types are registered before a test makes its objects, because marked fields, the OnSave
    // and OnLoad methods and the components of scene data are all looked up by name.
    SaveObjectTest() {
        registerFrameworkTypes();
        registerWorldTypes();
        registerItemsTypes();
        registerCharactersTypes();
        TypeRegistry::add<MarkedFields>("MarkedFields");
        TypeRegistry::add<HelperClient>("HelperClient");
    }

    /// An object whose extra components are added before its SaveObject is created.
    template <class Build>
    SaveObject& make(SaveObject::SaveType type, Build build, bool includeAttribute = false) {
        // Holding the lifecycle lets the SaveObject start with its neighbours, type and name
        // already set, instead of with default values.
        tw.world().holdLifecycle();
        GameObject& object = tw.create("Thing");
        build(object);
        SaveObject& save = object.addComponent<SaveObject>();
        save.saveType = type;
        save.uniqueName = "thing";
        save.includeAttribute = includeAttribute;
        tw.world().releaseLifecycle();
        return save;
    }
    // For the types that need no extra component, and for tests that show what happens when a
    // needed one is absent.
    SaveObject& make(SaveObject::SaveType type) {
        return make(type, [](GameObject&) {});
    }

    // GetObjectData files the record under the object's unique name, while SetObjectData takes the
    // inner record alone. at() fails when there is no such entry, so use this only where a capture
    // is expected to succeed.
    static Json recordOf(SaveObject& save) { return save.GetObjectData().at(save.uniqueName); }
};

TEST_F(SaveObjectTest, ObjectActiveSavedInactiveDeactivatesOnLoad) {
    SaveObject& save = make(SaveObject::SaveType::ObjectActive);
    GameObject& object = save.gameObject();
    object.setActive(false);
    const Json record = recordOf(save);
    EXPECT_EQ(record, (Json{{"objectEnabled", false}}));

    // Switched on again so that only the load can account for the inactive state checked below.
    object.setActive(true);
    save.SetObjectData(record);
    EXPECT_FALSE(object.activeSelf());
}

TEST_F(SaveObjectTest, RendererActiveDisablesButNeverReenables) {
    SaveObject& save = make(SaveObject::SaveType::RendererActive, [](GameObject& o) {
        o.addComponent<MeshRenderer>();
        o.addComponent<BoxCollider>();
    });
    auto* renderer = save.getComponent<MeshRenderer>();
    auto* collider = save.getComponent<BoxCollider>();

    const Json savedEnabled = recordOf(save);
    // The record says enabled while the renderer is now off; loading must leave it off.
    renderer->setEnabled(false);
    save.SetObjectData(savedEnabled);
    EXPECT_FALSE(renderer->enabled()) << "a load never switches a renderer back on";

    // Captured with the renderer off and the collider still on. The collider ends up off as well,
    // so a saved-off renderer takes the collider with it on load.
    const Json savedDisabled = recordOf(save);
    renderer->setEnabled(true);
    save.SetObjectData(savedDisabled);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(collider->enabled());
}

TEST_F(SaveObjectTest, TransformRestoresPlaceAndDisablesSavedOffRenderer) {
    SaveObject& save = make(SaveObject::SaveType::Transform, [](GameObject& o) { o.addComponent<MeshRenderer>(); });
    Transform& t = save.transform();
    t.setPosition(Vector3(1, 2, 3));
    t.setEulerAngles(Vector3(0, 90, 0));
    save.getComponent<MeshRenderer>()->setEnabled(false);
    const Json record = recordOf(save);
    EXPECT_EQ(record.at("position"), (Json{{"x", 1.0f}, {"y", 2.0f}, {"z", 3.0f}}));

    // Place, rotation and renderer are all moved away from the record, so each check below depends
    // on the load.
    t.setPosition(Vector3::zero());
    t.setEulerAngles(Vector3::zero());
    save.getComponent<MeshRenderer>()->setEnabled(true);
    save.SetObjectData(record);
    EXPECT_NEAR(t.position().z, 3.0f, 1e-5f);
    EXPECT_NEAR(t.eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FALSE(save.getComponent<MeshRenderer>()->enabled());
}

TEST_F(SaveObjectTest, TransformRigidbodyRestoresTheBodyAndABadBodyRecordChangesNothing) {
    SaveObject& save = make(SaveObject::SaveType::TransformRigidbody, [](GameObject& o) {
        o.addComponent<MeshRenderer>();
        o.addComponent<BoxCollider>();
        o.addComponent<Rigidbody>();
    });
    auto* body = save.getComponent<Rigidbody>();
    body->setMass(3.0f);
    body->setIsKinematic(true);
    body->setFreezeRotation(true);
    save.transform().setPosition(Vector3(0, 4, 0));
    const Json record = recordOf(save);
    EXPECT_EQ(record.at("rb_mass"), 3.0f);

    body->setMass(1.0f);
    body->setIsKinematic(false);
    body->setFreezeRotation(false);
    save.transform().setPosition(Vector3::zero());
    // Only the velocity is taken out; the position in this copy is still good. The object must
    // stay at zero all the same, so the body's members have to be checked before the transform is
    // written.
    Json broken = record;
    broken.erase("rb_velocity");
    save.SetObjectData(broken);
    EXPECT_EQ(save.transform().position(), Vector3::zero()) << "a bad body record restores nothing of the object";

    // The complete record then restores the body and the place, which shows that the refusal above
    // came from the missing member alone.
    save.SetObjectData(record);
    EXPECT_EQ(body->mass(), 3.0f);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_EQ(save.transform().position(), Vector3(0, 4, 0));
}

TEST_F(SaveObjectTest, MissingMemberLeavesObjectAsTheSceneHasIt) {
    SaveObject& save = make(SaveObject::SaveType::Transform, [](GameObject& o) { o.addComponent<MeshRenderer>(); });
    save.transform().setPosition(Vector3(5, 0, 0));
    // The rotation is valid and objectEnabled would switch the renderer off, but the position is
    // missing. One missing member rejects the record, so the renderer stays on too.
    save.SetObjectData(Json{{"objectEnabled", false}, {"eulerAngles", {{"x", 0}, {"y", 0}, {"z", 0}}}});
    EXPECT_EQ(save.transform().position().x, 5.0f);
    EXPECT_TRUE(save.getComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(tw.logContains("\"position\" is missing"));
}

TEST_F(SaveObjectTest, CaptureWithoutNeededComponentIsDiscarded) {
    SaveObject& save = make(SaveObject::SaveType::Door);
    // The result is a discarded JSON value and not an object, so it is tested directly; recordOf
    // would fail looking for the name in it.
    EXPECT_TRUE(save.GetObjectData().is_discarded());
    EXPECT_TRUE(tw.logContains("needs a DynamicObject"));
}

TEST_F(SaveObjectTest, DoorTakesSavedYawAndState) {
    SaveObject& save = make(SaveObject::SaveType::Door, [](GameObject& o) { o.addComponent<DynamicObject>(); });
    auto* door = save.getComponent<DynamicObject>();
    door->useType = Type_Use::Locked;
    // Only the component's Angle is set here, not the transform, so the 75 in the record comes
    // from the component.
    door->Angle = 75.0f;
    door->isOpened = true;
    door->isLocked = true;
    const Json record = recordOf(save);
    // The use type is stored as its number, 1 for Locked. Whole-record equality also catches an
    // added or renamed member.
    EXPECT_EQ(record, (Json{{"useType", 1}, {"angle", 75.0f}, {"isOpen", true}, {"isLocked", true}}));

    door->useType = Type_Use::Normal;
    door->Angle = 0.0f;
    door->isOpened = door->isLocked = false;
    // A pitch of 10 is set to show that loading replaces the yaw alone: (10, 0, 0) becomes (10,
    // 75, 0).
    save.transform().setEulerAngles(Vector3(10, 0, 0));
    save.SetObjectData(record);
    EXPECT_NEAR(save.transform().eulerAngles().y, 75.0f, 1e-3f);
    EXPECT_NEAR(save.transform().eulerAngles().x, 10.0f, 1e-3f);
    EXPECT_EQ(door->useType, Type_Use::Locked);
    EXPECT_TRUE(door->isOpened && door->isLocked);
    EXPECT_EQ(door->Angle, 75.0f);
}

TEST_F(SaveObjectTest, ARecordWithANumberFarOutOfRangeLeavesTheObjectAsTheSceneHasIt) {
    SaveObject& door = make(SaveObject::SaveType::Door, [](GameObject& o) { o.addComponent<DynamicObject>(); });
    door.uniqueName = "Door";
    // 1e30 still fits in a float, so the accepted range is narrower than the type's own. The valid
    // isOpen beside it must not be applied either.
    door.SetObjectData(Json{{"useType", 0}, {"angle", 1e30}, {"isOpen", true}, {"isLocked", false}});
    EXPECT_EQ(door.getComponent<DynamicObject>()->Angle, 0.0f);
    EXPECT_FALSE(door.getComponent<DynamicObject>()->isOpened);

    SaveObject& crate = make(SaveObject::SaveType::Position);
    crate.uniqueName = "Crate";
    crate.transform().setPosition(Vector3(1, 2, 3));
    // One component out of range spoils the whole vector: y and z are valid zeros, yet the crate
    // stays at (1, 2, 3).
    crate.SetObjectData(Json{{"position", {{"x", 1e30}, {"y", 0.0}, {"z", 0.0}}}});
    EXPECT_EQ(crate.transform().position(), Vector3(1, 2, 3));

    // Exactly two errors, so each rejected record is reported once, under the unique name of its
    // object.
    EXPECT_EQ(tw.logCount(LogLevel::Error), 2) << tw.logText();
    EXPECT_TRUE(tw.logContains("Door: \"angle\" is missing or not a valid value")) << tw.logText();
    EXPECT_TRUE(tw.logContains("Crate: \"position\" is missing or not a valid value")) << tw.logText();
}

TEST_F(SaveObjectTest, DrawerPacksWorldXAndZAndKeepsY) {
    SaveObject& save = make(SaveObject::SaveType::Drawer, [this](GameObject& o) {
        // The frame is child 0 and has no DynamicObject, so it gets no entry. The drawer is child
        // 1 and its key keeps that index: drawer_1, not drawer_0.
        tw.create("Frame").transform().setParent(&o.transform());
        GameObject& drawer = tw.create("Drawer");
        drawer.transform().setParent(&o.transform());
        drawer.addComponent<DynamicObject>().dynamicType = Type_Dynamic::Drawer;
    });
    Transform& drawer = *save.transform().getChild(1);
    drawer.setPosition(Vector3(1, 2, 3));
    drawer.gameObject().getComponent<DynamicObject>()->isOpened = true;
    const Json record = recordOf(save);
    ASSERT_FALSE(record.contains("drawer_0"));
    // The pair holds world x and z, with z stored under the name y: (1, 2, 3) is saved as x 1, y
    // 3.
    EXPECT_EQ(record.at("drawer_1").at("position"), (Json{{"x", 1.0f}, {"y", 3.0f}}));

    drawer.setPosition(Vector3(0, 7, 0));
    drawer.gameObject().getComponent<DynamicObject>()->isOpened = false;
    save.SetObjectData(record);
    // x and z come from the record and the height from the scene: (0, 7, 0) becomes (1, 7, 3).
    EXPECT_EQ(drawer.position(), Vector3(1, 7, 3));
    EXPECT_TRUE(drawer.gameObject().getComponent<DynamicObject>()->isOpened);
}

// One row of the lever table: which way the lever is set up and the angles a load must give.
struct LeverCase {
    const char* name;
    bool reverseMove;
    Vector3 expected;  // local angles after loading 40 over (10, 20, 30)
};

// googletest finds this overload through the namespace of LeverCase, so it has to stay beside the
// type. Failures then show the row's name instead of its raw bytes.
void PrintTo(const LeverCase& c, std::ostream* os) { *os << c.name; }

class SaveObjectLeverTest : public SaveObjectTest, public ::testing::WithParamInterface<LeverCase> {};

TEST_P(SaveObjectLeverTest, LeverTakesSavedAngleOnItsOwnAxisOnly) {
    SaveObject& save = make(SaveObject::SaveType::Lever, [](GameObject& o) { o.addComponent<DynamicObject>(); });
    // Set on the SaveObject before the load; the last check expects the load to pass it on to the
    // lever as loadDisabled.
    save.disableLoad = true;
    auto* lever = save.getComponent<DynamicObject>();
    lever->reverseMove = GetParam().reverseMove;
    lever->Angle = 40.0f;
    lever->isUp = true;
    const Json record = recordOf(save);

    lever->isUp = false;
    // Three different angles, so that a value written to the wrong axis shows up in the checks.
    save.transform().setLocalEulerAngles(Vector3(10, 20, 30));
    save.SetObjectData(record);
    const Vector3 angles = save.transform().localEulerAngles();
    EXPECT_NEAR(angles.x, GetParam().expected.x, 1e-3f);
    EXPECT_NEAR(angles.y, GetParam().expected.y, 1e-3f);
    EXPECT_NEAR(angles.z, GetParam().expected.z, 1e-3f);
    EXPECT_TRUE(lever->isUp);
    EXPECT_TRUE(lever->loadDisabled);
}

// The saved 40 goes to y for an ordinary lever, replacing 20, and to x for a reversed one,
// replacing 10. The other two angles keep their scene values.
INSTANTIATE_TEST_SUITE_P(Axes, SaveObjectLeverTest,
                         ::testing::Values(LeverCase{"OnY", false, Vector3(10, 40, 30)},
                                           LeverCase{"ReverseOnX", true, Vector3(40, 20, 30)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveObjectTest, LeverWithDoorNeedsItsDoor) {
    SaveObject& save = make(SaveObject::SaveType::Lever, [](GameObject& o) { o.addComponent<DynamicObject>(); });
    // With hasDoor set and no door assigned, the capture is discarded as a whole, even though the
    // lever itself is present.
    save.hasDoor = true;
    EXPECT_TRUE(save.GetObjectData().is_discarded());
    EXPECT_TRUE(tw.logContains("Please assign DynamicObject with Door type in Thing"));

    GameObject& doorObject = tw.create("Door");
    DynamicObject& door = doorObject.addComponent<DynamicObject>();
    door.Angle = 90.0f;
    door.isOpened = true;
    save.dynamicObject = &door;
    const Json record = recordOf(save);
    // A lever with a door nests two records, doorData and leverData, instead of writing the
    // lever's members at the top level.
    EXPECT_EQ(record.at("doorData").at("angle"), 90.0f);
    EXPECT_TRUE(record.at("leverData").contains("leverAngle"));

    // The test never turns the door's transform, so the yaw of 90 below has to come from the saved
    // angle.
    door.isOpened = false;
    save.SetObjectData(record);
    EXPECT_TRUE(door.isOpened);
    EXPECT_NEAR(doorObject.transform().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(SaveObjectTest, KeypadRecordsItsAccessAndAFalseValueKeepsTheScenesState) {
    SaveObject& save = make(SaveObject::SaveType::Keypad, [](GameObject& o) { o.addComponent<Keypad>(); });
    Keypad& keypad = *save.getComponent<Keypad>();
    keypad.m_accessGranted = true;
    EXPECT_EQ(recordOf(save), (Json{{"accessGranted", true}}));
    // Loading false over true changes nothing, so a load can't take access away. False is still a
    // valid value, hence the check for no logged errors at the end.
    save.SetObjectData(Json{{"accessGranted", false}});
    EXPECT_TRUE(keypad.m_accessGranted) << "a keypad saved without access keeps its scene state";
    keypad.m_accessGranted = false;
    save.SetObjectData(Json{{"accessGranted", false}});
    EXPECT_FALSE(keypad.m_accessGranted);
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
}

TEST_F(SaveObjectTest, MarkedFieldsTravelByNameInTheirSaveForms) {
    SaveObject& save = make(
        SaveObject::SaveType::AttributeSave,
        [](GameObject& o) {
            MarkedFields& f = o.addComponent<MarkedFields>();
            f.flag = true;
            f.count = 7;
            f.label = "hall";
            f.tint = Color(1, 0.5f, 0, 1);
            f.offset = Vector3(1, 2, 3);
            f.unmarked = 9.0f;
            // A second component with a marked field. Its isExamined lands in the same flat record
            // as the fields of MarkedFields, with no component name around it.
            o.addComponent<ExamineItem>().isExamined = true;
        });
    const Json record = recordOf(save);
    EXPECT_EQ(record.at("flag"), true);
    EXPECT_EQ(record.at("count"), 7);
    EXPECT_EQ(record.at("label"), "hall");
    // Colours are saved with eight bits a channel: 0.5 * 255 = 127.5 rounds up to 128, which is 80
    // in hex.
    EXPECT_EQ(record.at("tint"), "#FF8000FF");
    EXPECT_EQ(record.at("offset"), (Json{{"x", 1.0f}, {"y", 2.0f}, {"z", 3.0f}}));
    EXPECT_FALSE(record.contains("unmarked"));
    EXPECT_EQ(record.at("isExamined"), true);
    EXPECT_EQ(save.getComponent<MarkedFields>()->tint.g, 0.5f) << "capturing leaves the colour exact";

    MarkedFields& f = *save.getComponent<MarkedFields>();
    f.flag = false;
    f.count = 0;
    f.label.clear();
    f.tint = Color(0, 0, 0, 0);
    f.offset = Vector3::zero();
    save.getComponent<ExamineItem>()->isExamined = false;
    // The loaded copy differs from the captured record in two members, to cover a number in text
    // form and an absent member.
    Json loaded = record;
    loaded["count"] = "12";  // numbers stored as text parse as the field's type
    loaded.erase("label");   // a missing member keeps the field's value
    save.SetObjectData(loaded);
    EXPECT_TRUE(f.flag);
    EXPECT_EQ(f.count, 12);
    // The label was cleared before the load and the record has none, so it stays empty instead of
    // going back to "hall".
    EXPECT_EQ(f.label, "");
    EXPECT_EQ(f.tint.r, 1.0f);
    // The green channel returns as 128 / 255, about 0.502, not the 0.5 it started with. Red and
    // alpha are 1.0, which eight bits hold exactly.
    EXPECT_NEAR(f.tint.g, 128.0f / 255.0f, 1e-4f);
    EXPECT_EQ(f.tint.a, 1.0f);
    EXPECT_EQ(f.offset, Vector3(1, 2, 3));
    EXPECT_TRUE(save.getComponent<ExamineItem>()->isExamined);
}

TEST_F(SaveObjectTest, SpentAutosaveZoneStaysSpentAfterLoad) {
    // The last argument sets includeAttribute, which adds the marked fields to the record of a
    // type that otherwise saves only a place.
    SaveObject& save = make(
        SaveObject::SaveType::Position, [](GameObject& o) { o.addComponent<Autosave>().isPlayed = true; }, true);
    const Json record = recordOf(save);
    EXPECT_EQ(record.at("isPlayed"), true);
    save.getComponent<Autosave>()->isPlayed = false;
    save.SetObjectData(record);
    EXPECT_TRUE(save.getComponent<Autosave>()->isPlayed);
}

TEST_F(SaveObjectTest, SaveHelperRecordIsWhatItsComponentsHandOver) {
    SaveObject& save = make(SaveObject::SaveType::SaveHelper, [](GameObject& o) {
        o.addComponent<SaveHelper>();
        o.addComponent<HelperClient>();
    });
    auto* client = save.getComponent<HelperClient>();
    const Json record = recordOf(save);
    // The capture has the client's OnSave run, which hands its JSON to the helper, and that JSON
    // becomes the record as it is, with no members of SaveObject's own.
    EXPECT_EQ(record, (Json{{"batteryPercentage", 40.0f}}));
    client->battery = 5.0f;
    // On load the record goes back as text to the client's OnLoad, which restores 40 over the 5
    // set above.
    save.SetObjectData(record);
    EXPECT_EQ(client->battery, 40.0f);
}

TEST_F(SaveObjectTest, SaveHelperWithoutAnswersWritesAnEmptyRecordTheLoadIgnores) {
    SaveObject& save = make(SaveObject::SaveType::SaveHelper, [](GameObject& o) {
        o.addComponent<SaveHelper>();
        o.addComponent<HelperClient>().answers = false;
    });
    const Json record = recordOf(save);
    // The record exists under the unique name but has no members. Were it passed to OnLoad, the
    // lookup of batteryPercentage would throw, so the unchanged 5 also shows that OnLoad was not
    // reached.
    EXPECT_TRUE(record.is_object() && record.empty());
    save.getComponent<HelperClient>()->battery = 5.0f;
    save.SetObjectData(record);
    EXPECT_EQ(save.getComponent<HelperClient>()->battery, 5.0f);
}

TEST_F(SaveObjectTest, SaveHelperTypeWithoutHelperHasNoRecord) {
    SaveObject& save = make(SaveObject::SaveType::SaveHelper);
    // Here the outer object itself is empty, with no entry for the name, so recordOf can't be
    // used. Unlike a door without its component, this is not a discarded value.
    const Json data = save.GetObjectData();
    EXPECT_TRUE(data.is_object() && data.empty());
}

TEST_F(SaveObjectTest, ScenesCarryTheSaveMarkersByName) {
    // Held while the builder works, so that the marker's fields are filled in before its lifecycle
    // starts.
    tw.world().holdLifecycle();
    SceneBuilder builder(tw.world(), nullptr, "markers");
    builder.build(Json::parse(R"([{"name": "Crate", "components": [
        {"type": "Saveable", "fields": {"uniqueName": "crate_hall", "betweenScene": true}}]}])"),
                  tw.world().activeScene());
    tw.world().releaseLifecycle();
    EXPECT_EQ(builder.errorCount(), 0) << tw.logText();
    GameObject* crate = GameObject::find("Crate");
    ASSERT_NE(crate, nullptr);
    const Saveable* marker = crate->getComponent<Saveable>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->uniqueName, "crate_hall");
    EXPECT_TRUE(marker->betweenScene);

    ASSERT_NE(TypeRegistry::find("SaveableField"), nullptr);
    // The dereference relies on the fixture having registered the framework types. Of the two
    // fields asked about, isPlayed carries the save mark and gamemanager is an ordinary one.
    const TypeDescriptor& autosave = *TypeRegistry::find("Autosave");
    EXPECT_TRUE(SaveableField::carries(*autosave.field("isPlayed")));
    EXPECT_FALSE(SaveableField::carries(*autosave.field("gamemanager")));
}

}  // namespace
