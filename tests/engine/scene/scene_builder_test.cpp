/*
 * Checks how a scene file becomes live objects: field values of each supported kind, hierarchy,
 * references, prefab instances with overrides, and the order of lifecycle calls. The fixture
 * registers two behaviours, writes shared meshes, texts and a prefab, and sets the content root; a
 * test then writes a scene and loads it. Probe shows what was written into fields, and Recorder
 * shows when its callbacks ran, through the global gEvents. A fault inside a scene costs one
 * logged error while the rest loads, whereas a file that is malformed as a whole leaves the
 * current scene in place.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/field_codecs.hpp"
#include "engine/core/mesh.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_types.hpp"
#include "engine/scene/text_asset.hpp"
#include "engine/testing/test_world.hpp"
#include "tests/engine/scene/scene_test_support.hpp"

using namespace engine;

namespace {

// The value 3 differs from the position 1 of its name, so a loader that mixed up the two would be
// caught.
enum class Mood { Calm = 0, Angry = 3 };

// A plain struct, not a component. Its own describe lets it be written as a nested JSON object.
struct Stats {
    int hits = 0;
    float weight = 0.0f;
    static void describe(TypeInfo<Stats>& t) {
        t.field("hits", &Stats::hits);
        t.field("weight", &Stats::weight);
    }
};

/// Holds one field of every kind scene files can write.
struct Probe : Behaviour {
    int count = 0;
    float speed = 0.0f;
    bool flag = false;
    std::string label;
    // Two fields of one enum, because a file may write a value either by name or by number.
    Mood moodByName = Mood::Calm;
    Mood moodByNumber = Mood::Calm;
    Vector3 offset;
    Vector2 size;
    Color tintByArray;
    Color tintByHex;
    Quaternion turn;
    Ref<GameObject> target;
    Ref<Transform> anchor;
    // In the main test buddy is given the id of an object and buddyById the id of a component.
    // Both must end at the same Probe.
    Ref<Probe> buddy;
    Ref<Probe> buddyById;
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<TextAsset> note;
    Ref<GameObject> spawnTemplate;
    std::vector<int> numbers;
    std::vector<Ref<GameObject>> targets;
    std::vector<std::shared_ptr<Mesh>> meshes;
    Stats stats;
    // Left out of describe, so content cannot set it and it counts nothing but the callback.
    int fieldsChanged = 0;

    void onFieldsChanged() override { ++fieldsChanged; }

    // A field can be loaded once it is listed here, under the name the JSON uses. A new member
    // that is not listed would be reported as an unknown field.
    static void describe(TypeInfo<Probe>& t) {
        t.field("count", &Probe::count);
        t.field("speed", &Probe::speed);
        t.field("flag", &Probe::flag);
        t.field("label", &Probe::label);
        t.field("moodByName", &Probe::moodByName);
        t.field("moodByNumber", &Probe::moodByNumber);
        t.field("offset", &Probe::offset);
        t.field("size", &Probe::size);
        t.field("tintByArray", &Probe::tintByArray);
        t.field("tintByHex", &Probe::tintByHex);
        t.field("turn", &Probe::turn);
        t.field("target", &Probe::target);
        t.field("anchor", &Probe::anchor);
        t.field("buddy", &Probe::buddy);
        t.field("buddyById", &Probe::buddyById);
        t.field("mesh", &Probe::mesh);
        t.field("note", &Probe::note);
        t.field("spawnTemplate", &Probe::spawnTemplate);
        t.field("numbers", &Probe::numbers);
        t.field("targets", &Probe::targets);
        t.field("meshes", &Probe::meshes);
        t.field("stats", &Probe::stats);
    }
};

// Shared by every Recorder and outliving the worlds, so SetUp has to clear it before each test.
std::vector<std::string> gEvents;

/// Records its lifecycle; its label comes from the scene file, so onCreate sees written fields.
struct Recorder : Behaviour {
    // If onCreate ran before the fields were written, the log would show "unset.create".
    std::string label = "unset";
    void onCreate() override { gEvents.push_back(label + ".create"); }
    void onEnable() override { gEvents.push_back(label + ".enable"); }
    void onFirstFrame() override { gEvents.push_back(label + ".first"); }
    static void describe(TypeInfo<Recorder>& t) { t.field("label", &Recorder::label); }
};

}  // namespace

// The unnamed namespace is closed before this line and opened again after it, so the macro expands
// at global scope. It supplies the names by which files may write a Mood.
NAREI_ENUM(Mood, {"Calm", 0}, {"Angry", 3});

namespace {

struct SceneBuilderTest : ::testing::Test {
    engine::testing::TestWorld tw;
    scenetest::TempContent content;

    // Probe and Recorder must be registered before a scene or prefab that names them is built,
    // otherwise they are unknown component types.
    void SetUp() override {
        registerSceneTypes();
        TypeRegistry::add<Probe>("Probe");
        TypeRegistry::add<Recorder>("Recorder");
        gEvents.clear();
        content.write("meshes/box.json", R"({"kind": "Mesh", "box": [1, 2, 3]})");
        content.write("data/texts.json",
                      R"({"assets": [{"kind": "TextAsset", "name": "hello", "text": "Hi"},
                                     {"kind": "Mesh", "name": "floor", "plane": [4, 4]}]})");
        // The ids 1 and 2 in this prefab are also used by scenes below for their own objects,
        // which checks that the two sets of ids do not mix.
        content.write("prefabs/crate.json", R"({"objects": [{"id": 1, "name": "Crate",
            "components": [{"type": "Probe", "fields": {"count": 5, "label": "prefab"}}],
            "children": [{"id": 2, "name": "Lid", "position": [0, 1, 0]}]}]})");
        ASSERT_TRUE(SceneManager::setContentRoot(content.root()));
    }

    /// Writes the scene and loads it at once (no frame is running).
    bool load(const std::string& sceneJson, const std::string& file = "scenes/test.json") {
        // Without a file name each call overwrites scenes/test.json. The error tests expect that
        // path in their messages.
        content.write(file, sceneJson);
        return SceneManager::loadScene(file);
    }

    GameObject* find(std::string_view name) { return GameObject::find(name); }
    // Gives null both for a missing object and for an object without a Probe, so callers assert on
    // the result before using it.
    Probe* probe(std::string_view name) {
        GameObject* g = find(name);
        return g ? g->getComponent<Probe>() : nullptr;
    }
};

TEST_F(SceneBuilderTest, EveryFieldKindLoadsIntoItsValue) {
    // "Holder" refers to ids 2 and 20, which appear later in the file. References can therefore be
    // resolved only after the objects they name exist.
    ASSERT_TRUE(load(R"({"name": "Kinds", "objects": [
        {"id": 1, "name": "Holder", "components": [{"type": "Probe", "id": 10, "fields": {
            "count": 7, "speed": 2.5, "flag": true, "label": "door",
            "moodByName": "Angry", "moodByNumber": 3,
            "offset": [1, 2, 3], "size": [4, 5],
            "tintByArray": [0.5, 0.25, 1, 0.5], "tintByHex": "#FF000080",
            "turn": [0, 0, 0, 1],
            "target": {"ref": 2}, "anchor": {"ref": 2}, "buddy": {"ref": 2}, "buddyById": {"ref": 20},
            "mesh": {"asset": "meshes/box.json"}, "note": {"asset": "data/texts.json#hello"},
            "spawnTemplate": {"prefab": "prefabs/crate.json"},
            "numbers": [1, 2, 3], "targets": [{"ref": 1}, {"ref": 2}, null],
            "meshes": [{"asset": "meshes/box.json"}, {"asset": "data/texts.json#floor"}],
            "stats": {"hits": 4, "weight": 1.5}}}]},
        {"id": 2, "name": "Other", "components": [{"type": "Probe", "id": 20, "fields": {"label": "other"}}]}
    ]})"));
    // Asserted before any value is read, so that a failure shows the loader's own message first.
    ASSERT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
    Probe* p = probe("Holder");
    Probe* other = probe("Other");
    ASSERT_NE(p, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "door");
    EXPECT_EQ(p->moodByName, Mood::Angry);
    // The number 3 is taken as the enum's value, which is Angry.
    EXPECT_EQ(p->moodByNumber, Mood::Angry);
    EXPECT_EQ(p->offset, Vector3(1, 2, 3));
    EXPECT_EQ(p->size, Vector2(4, 5));
    EXPECT_FLOAT_EQ(p->tintByArray.g, 0.25f);
    EXPECT_FLOAT_EQ(p->tintByArray.a, 0.5f);
    EXPECT_FLOAT_EQ(p->tintByHex.r, 1.0f);
    EXPECT_FLOAT_EQ(p->tintByHex.g, 0.0f);
    // The fourth hex pair is alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(p->tintByHex.a, 128.0f / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(p->turn.w, 1.0f);
    EXPECT_EQ(p->target.get(), find("Other"));
    EXPECT_EQ(p->anchor.get(), &find("Other")->transform());  // an object given to a component field
    // Id 2 is an object, so the field takes the Probe found on it; id 20 names that Probe itself.
    EXPECT_EQ(p->buddy.get(), other);
    EXPECT_EQ(p->buddyById.get(), other);
    ASSERT_NE(p->mesh, nullptr);
    // The box has one vertex per corner, hence 8, and the plane further down has 4.
    EXPECT_EQ(p->mesh->vertices.size(), 8u);
    EXPECT_EQ(p->mesh->assetPath(), "meshes/box.json");
    ASSERT_NE(p->note, nullptr);
    EXPECT_EQ(p->note->text(), "Hi");
    EXPECT_EQ(p->note->assetPath(), "data/texts.json#hello");
    ASSERT_NE(p->spawnTemplate.get(), nullptr);
    EXPECT_EQ(p->spawnTemplate->name(), "Crate");
    // A prefab field holds the dormant template itself, not a copy placed in the scene.
    EXPECT_TRUE(p->spawnTemplate->scene().isDormant());
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(p->targets.size(), 3u);
    EXPECT_EQ(p->targets[0].get(), find("Holder"));
    EXPECT_EQ(p->targets[1].get(), find("Other"));
    // A null entry keeps its place in the list, so the indices of the other entries do not shift.
    EXPECT_EQ(p->targets[2].get(), nullptr);
    ASSERT_EQ(p->meshes.size(), 2u);
    EXPECT_EQ(p->meshes[0], p->mesh);  // cached: the same asset
    EXPECT_EQ(p->meshes[1]->vertices.size(), 4u);
    EXPECT_EQ(p->stats.hits, 4);
    EXPECT_FLOAT_EQ(p->stats.weight, 1.5f);
    // One call covers the whole component, however many fields were written.
    EXPECT_EQ(p->fieldsChanged, 1);
    // The scene takes the "name" written in the file rather than its path.
    EXPECT_EQ(SceneManager::activeSceneName(), "Kinds");
}

TEST_F(SceneBuilderTest, ObjectValuesHierarchyAndLayersLoad) {
    content.write("project.json", R"({"layers": {"9": "Examine"}})");
    // SetUp already set this root before project.json existed. It is set again so that the layer
    // name "Examine" becomes known.
    ASSERT_TRUE(SceneManager::setContentRoot(content.root()));
    // Children can be nested under their parent or name it by id, as "Late" does. The parent id 0
    // means none, so "Loose" stays at the top.
    ASSERT_TRUE(load(R"({"objects": [
        {"id": 1, "name": "Root", "tag": "Door", "layer": "Examine", "position": [1, 0, 0], "rotation": [0, 90, 0],
         "children": [{"id": 2, "name": "Child", "position": [0, 0, 1], "active": false}]},
        {"id": 3, "name": "Late", "parent": 1, "layer": 4, "scale": [2, 2, 2], "rotation": {"quaternion": [0, 0, 0, 1]}},
        {"name": "Loose", "parent": 0}
    ]})"));
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
    GameObject* root = find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->tag(), "Door");
    EXPECT_EQ(root->layer(), 9);
    ASSERT_EQ(root->transform().childCount(), 2);
    // The nested child comes first and the one attached by id second.
    GameObject& child = root->transform().getChild(0)->gameObject();
    EXPECT_EQ(child.name(), "Child");
    EXPECT_FALSE(child.activeSelf());
    // local values stay as written; the parent's turn moves the child in the world
    EXPECT_EQ(child.transform().localPosition(), Vector3(0, 0, 1));
    // The root stands at x = 1, and its quarter turn about y carries the child's local +z offset
    // of 1 onto +x, giving 2.
    EXPECT_NEAR(child.transform().position().x, 2.0f, 1e-5);
    GameObject& late = root->transform().getChild(1)->gameObject();
    EXPECT_EQ(late.layer(), 4);
    EXPECT_EQ(late.transform().localScale(), Vector3(2, 2, 2));
    ASSERT_NE(find("Loose"), nullptr);
    EXPECT_EQ(find("Loose")->transform().parent(), nullptr);
}

TEST_F(SceneBuilderTest, PrefabInstanceTakesOverridesAndKeepsTheTemplate) {
    // The first instance overrides values, the second takes the prefab as it is, and "User" refers
    // to the first by its scene id.
    ASSERT_TRUE(load(R"({"objects": [
        {"id": 1, "prefab": "prefabs/crate.json", "name": "Crate1", "position": [5, 0, 0],
         "components": [{"type": "Probe", "fields": {"count": 9}}, {"type": "Recorder", "fields": {"label": "extra"}}]},
        {"id": 2, "prefab": "prefabs/crate.json"},
        {"id": 3, "name": "User", "components": [{"type": "Probe", "fields": {"target": {"ref": 1}}}]}
    ]})"));
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
    GameObject* first = find("Crate1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().position(), Vector3(5, 0, 0));
    EXPECT_EQ(first->getComponent<Probe>()->count, 9);
    EXPECT_EQ(first->getComponent<Probe>()->label, "prefab");
    // A component entry of a type the prefab already has writes into the existing component: count
    // becomes 9, the unwritten label stays "prefab", and no second Probe appears. Recorder is not
    // in the prefab, so it is added.
    EXPECT_EQ(first->getComponents<Probe>().size(), 1u);
    ASSERT_NE(first->getComponent<Recorder>(), nullptr);
    EXPECT_NE(first->transform().find("Lid"), nullptr);
    GameObject* second = find("Crate");
    ASSERT_NE(second, nullptr);
    // The count is still 5, so the first instance's override went into its own copy and not into
    // the template.
    EXPECT_EQ(second->getComponent<Probe>()->count, 5);
    EXPECT_FALSE(second->scene().isDormant());
    // Id 1 is looked up among the scene's ids and gives the instance's root, although the prefab
    // file has an id 1 of its own.
    EXPECT_EQ(probe("User")->target.get(), first);
    // The added component goes through creation and enabling during the load. No frame has been
    // stepped, so there is no "first" entry.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"extra.create", "extra.enable"}));
}

// A scene wires an instance's inner objects both ways: its objects point at them by the override's
// ids, and the overridden components point back at the scene's objects.
TEST_F(SceneBuilderTest, InstanceOverridesReachObjectsInsideThePrefab) {
    content.write("prefabs/rig.json", R"({"objects": [{"id": 1, "name": "Rig", "children": [
        {"id": 2, "name": "Mount", "children": [
            {"id": 3, "name": "Eye", "components": [{"type": "Probe", "fields": {"count": 1, "label": "eye"}}]}]}]}]})");
    // The override names the inner object by its path below the instance root and gives it id 5,
    // and its Probe id 6, for use in this scene. "User" refers to both, and the inner Probe refers
    // forward to "User" as id 10.
    ASSERT_TRUE(load(R"({"objects": [
        {"id": 1, "prefab": "prefabs/rig.json", "position": [1, 0, 0],
         "overrides": [
           {"path": "Mount/Eye", "id": 5, "position": [0, 2, 0],
            "components": [{"type": "Probe", "id": 6, "fields": {"count": 4, "target": {"ref": 10}}},
                           {"type": "Recorder", "fields": {"label": "added"}}]},
           {"path": "Mount", "active": false}]},
        {"id": 10, "name": "User", "components": [{"type": "Probe", "fields": {"target": {"ref": 5}, "buddy": {"ref": 6}}}]}
    ]})"));
    EXPECT_EQ(tw.logCount(LogLevel::Error), 0) << tw.logText();
    GameObject* rig = find("Rig");
    ASSERT_NE(rig, nullptr);
    Transform* eyeTransform = rig->transform().find("Mount/Eye");
    ASSERT_NE(eyeTransform, nullptr);
    GameObject& eye = eyeTransform->gameObject();
    ASSERT_EQ(eye.getComponents<Probe>().size(), 1u) << "the override takes the prefab's component";
    Probe* inner = eye.getComponent<Probe>();
    // The override changes count to 4 and leaves the prefab's label "eye", just as entries on the
    // instance root do.
    EXPECT_EQ(inner->count, 4);
    EXPECT_EQ(inner->label, "eye");
    EXPECT_EQ(inner->target.get(), find("User"));
    ASSERT_NE(eye.getComponent<Recorder>(), nullptr);
    EXPECT_EQ(eye.transform().localPosition(), Vector3(0, 2, 0));
    // An override changes the object where it stands; moving it does not take it out from under
    // "Mount".
    EXPECT_EQ(eye.transform().parent(), &rig->transform().getChild(0)->gameObject().transform());
    // "Mount" has an override of its own that switches it off, and the object below it is still
    // reached by path and by id.
    EXPECT_FALSE(rig->transform().getChild(0)->gameObject().activeSelf());
    EXPECT_EQ(probe("User")->target.get(), &eye);
    EXPECT_EQ(probe("User")->buddy.get(), inner);
}

TEST_F(SceneBuilderTest, BrokenReferenceIsReportedWithFileObjectAndFieldAndTheRestLoads) {
    ASSERT_TRUE(load(R"({"objects": [
        {"id": 1, "name": "Holder", "components": [{"type": "Probe", "fields": {"target": {"ref": 99}, "count": 3}}]},
        {"id": 2, "name": "Next", "components": [{"type": "Probe", "fields": {"mesh": {"asset": "meshes/none.json"}}}]},
        {"id": 3, "name": "After"}
    ]})"));
    EXPECT_TRUE(tw.logContains("scenes/test.json: object 'Holder' (id 1), component Probe, field 'target': no object or component with id 99"))
        << tw.logText();
    EXPECT_TRUE(tw.logContains("scenes/test.json: object 'Next' (id 2), component Probe, field 'mesh': file 'meshes/none.json' is missing"))
        << tw.logText();
    // Exactly two errors: a broken reference is reported once and sets off no further messages.
    EXPECT_EQ(tw.logCount(LogLevel::Error), 2) << tw.logText();
    // Written after the broken field in the same component, so one bad field does not end the
    // loading of the others.
    EXPECT_EQ(probe("Holder")->count, 3);
    EXPECT_EQ(probe("Holder")->target.get(), nullptr);
    EXPECT_NE(find("After"), nullptr);
}

// The object text is spliced into the scene's "objects" array, so it may hold several entries
// separated by commas, as the duplicate id case does. The expected text is a part of the log and
// not the whole line.
struct BadContentCase {
    const char* name;
    const char* object;
    const char* expected;
};

// Makes gtest name the case in its output instead of dumping the struct's bytes.
void PrintTo(const BadContentCase& c, std::ostream* os) { *os << c.name; }


// Takes the prepared content from SceneBuilderTest and adds just the parameter, because that
// fixture already has ::testing::Test as its base.
class SceneBuilderErrorTest : public SceneBuilderTest, public ::testing::WithParamInterface<BadContentCase> {};

TEST_P(SceneBuilderErrorTest, FaultIsOneErrorLineAndTheRestLoads) {
    const BadContentCase& c = GetParam();
    // "Survivor" is placed after the faulty entry, so finding it proves that loading went on past
    // the fault.
    ASSERT_TRUE(load(std::string(R"({"objects": [)") + c.object + R"(, {"name": "Survivor"}]})"));
    EXPECT_EQ(tw.logCount(LogLevel::Error), 1) << tw.logText();
    EXPECT_TRUE(tw.logContains(c.expected)) << tw.logText();
    EXPECT_NE(find("Survivor"), nullptr);
}

// A new case must cause exactly one error line and leave the scene loadable. Numbers are checked
// against the range of the field's type, so 1e300 is reported and not converted. List elements
// count from 0, which makes the 1e18 in [1, 1e18] element 1. For a duplicate id the second object
// is the one named.
INSTANTIATE_TEST_SUITE_P(
    Faults, SceneBuilderErrorTest,
    ::testing::Values(
        BadContentCase{"UnknownComponentType", R"({"id": 1, "name": "A", "components": [{"type": "NoSuchType"}]})",
                       "scenes/test.json: object 'A' (id 1): unknown component type 'NoSuchType'"},
        BadContentCase{"UnknownField", R"({"name": "A", "components": [{"type": "Probe", "fields": {"cnt": 1}}]})",
                       "scenes/test.json: object 'A', component Probe: unknown field 'cnt'"},
        BadContentCase{"WrongKindOfValue", R"({"name": "A", "components": [{"type": "Probe", "fields": {"count": "x"}}]})",
                       "object 'A', component Probe, field 'count': expected an integer"},
        BadContentCase{"IntegerOutOfRange", R"({"name": "A", "components": [{"type": "Probe", "fields": {"count": 1e300}}]})",
                       "object 'A', component Probe, field 'count': 1e+300 is out of range (-2147483648 to 2147483647)"},
        BadContentCase{"IntegerElementOutOfRange", R"({"name": "A", "components": [{"type": "Probe", "fields": {"numbers": [1, 1e18]}}]})",
                       "field 'numbers': element 1: 1e+18 is out of range"},
        BadContentCase{"UnknownEnumName", R"({"name": "A", "components": [{"type": "Probe", "fields": {"moodByName": "Sad"}}]})",
                       "field 'moodByName': unknown value name \"Sad\""},
        BadContentCase{"ComponentRefToWrongType", R"({"name": "A", "components": [{"type": "Recorder", "id": 5}]}, {"name": "B", "components": [{"type": "Probe", "fields": {"buddy": {"ref": 5}}}]})",
                       "object 'B', component Probe, field 'buddy': reference to \"A\" is not a Probe"},
        BadContentCase{"UnknownLayer", R"({"name": "A", "layer": "Nowhere"})", "object 'A': unknown layer \"Nowhere\""},
        BadContentCase{"BadVector", R"({"name": "A", "position": [1, 2]})", "object 'A': position: expected 3 numbers"},
        BadContentCase{"MissingPrefab", R"({"prefab": "prefabs/gone.json"})", "instance of 'prefabs/gone.json': file 'prefabs/gone.json' is missing"},
        BadContentCase{"EscapingAssetPath", R"({"name": "A", "components": [{"type": "Probe", "fields": {"mesh": {"asset": "../secret.json"}}}]})",
                       "field 'mesh': content path '../secret.json' leaves the content folder"},
        BadContentCase{"UnknownParent", R"({"name": "A", "parent": 42})", "object 'A': parent 42 is no object of this file"},
        BadContentCase{"DuplicateId", R"({"id": 1, "name": "A"}, {"id": 1, "name": "B"})", "object 'B' (id 1): id 1 is used twice"},
        BadContentCase{"EntryNotAnObject", R"(17)", "an object entry must be a JSON object"},
        BadContentCase{"UnknownObjectMember", R"({"name": "A", "positon": [0, 0, 0]})", "object 'A': unknown member \"positon\""},
        BadContentCase{"OverrideOfNoInnerObject", R"({"prefab": "prefabs/crate.json", "overrides": [{"path": "Handle"}]})",
                       "override 'Handle' of instance of 'prefabs/crate.json': no object 'Handle' in the instance"},
        BadContentCase{"OverrideThatRenames", R"({"prefab": "prefabs/crate.json", "overrides": [{"path": "Lid", "name": "Top"}]})",
                       "override 'Lid' of instance of 'prefabs/crate.json': unknown member \"name\""},
        BadContentCase{"OverridesOutsideAnInstance", R"({"name": "A", "overrides": []})",
                       "object 'A': \"overrides\" belong to prefab instances"}),
    [](const ::testing::TestParamInfo<BadContentCase>& info) { return std::string(info.param.name); });

// The new file must be found usable before the loaded scene is given up; otherwise "Keeper" would
// be gone after a failed load.
TEST_F(SceneBuilderTest, MalformedSceneFileFailsAndLeavesTheLoadedScene) {
    ASSERT_TRUE(load(R"({"name": "First", "objects": [{"name": "Keeper"}]})"));
    struct Bad {
        const char* file;
        const char* text;
    };
    // One file is cut off in the middle, one has an array at the top level, and one has a number
    // where the list of objects belongs.
    const Bad cases[] = {{"scenes/trunc.json", R"({"name": "Broken", "objects": [{"name": )"},
                         {"scenes/array.json", R"([1, 2])"},
                         {"scenes/objects.json", R"({"objects": 5})"}};
    for (const Bad& b : cases) {
        // Clears the messages of the previous case, so that the count of one and the file name
        // belong to this load.
        tw.clearLog();
        content.write(b.file, b.text);
        EXPECT_FALSE(SceneManager::loadScene(b.file)) << b.file;
        EXPECT_EQ(tw.logCount(LogLevel::Error), 1) << tw.logText();
        EXPECT_TRUE(tw.logContains(b.file)) << tw.logText();
        EXPECT_EQ(SceneManager::activeSceneName(), "First");
        EXPECT_NE(find("Keeper"), nullptr);
    }
    // A missing path and a name that matches no scene fail in the same way and leave the scene
    // alone as well.
    EXPECT_FALSE(SceneManager::loadScene("scenes/missing.json"));
    EXPECT_FALSE(SceneManager::loadScene("NoSuchScene"));
    EXPECT_NE(find("Keeper"), nullptr);
}

TEST_F(SceneBuilderTest, EveryOnCreateRunsBeforeAnyOnEnableAndFirstFrameAfterBoth) {
    ASSERT_TRUE(load(R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "fields": {"label": "a"}}]},
        {"name": "B", "components": [{"type": "Recorder", "fields": {"label": "b"}}, {"type": "Recorder", "fields": {"label": "b2"}}]},
        {"name": "C", "components": [{"type": "Recorder", "enabled": false, "fields": {"label": "c"}}]}
    ]})"));
    // Creation runs through the whole file in order before the first enable, so onEnable may count
    // on other objects having been created. The disabled "c" is created but not enabled.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a.create", "b.create", "b2.create", "c.create", "a.enable",
                                                 "b.enable", "b2.enable"}));
    tw.step();
    // Seven events from the load plus three first frames make ten. They take places 7 to 9 for a,
    // b and b2; c stays disabled and adds none.
    EXPECT_EQ(gEvents.size(), 10u);
    EXPECT_EQ(gEvents[7], "a.first");
    EXPECT_EQ(gEvents[9], "b2.first");
}

}  // namespace
