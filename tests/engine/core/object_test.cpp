/*
 * Exercises what an object offers from outside: fields reached by name, handles, cloning, lookups
 * and world poses. FieldHolder describes one field of each interesting kind, and the get and set
 * helpers pass its values through JSON as the field codecs do. Cloning is checked on the members
 * directly, above all on whether a reference leads into the copied tree or out of it.
 */
#include <gtest/gtest.h>

#include "engine/core/field_codecs.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {
// The values have a gap, so a name's position in the list cannot stand in for its value.
enum class HolderMood { Calm = 0, Angry = 2 };
}
NAREI_ENUM(HolderMood, {"Calm", 0}, {"Angry", 2});

namespace {

// Not a component, but described all the same, so that a list of marks can be read from JSON
// objects by member name.
struct Mark {
    std::string Tag;
    bool isFlesh = false;
    static void describe(TypeInfo<Mark>& t) {
        t.field("Tag", &Mark::Tag);
        t.field("isFlesh", &Mark::isFlesh);
    }
};

struct FieldHolder : Behaviour {
    float speed = 1.5f;
    int count = 0;
    bool isPlayed = false;
    HolderMood mood = HolderMood::Calm;
    Vector3 offset;
    std::vector<Mark> marks;
    // In the cloning test this one points inside the copied tree and outside points beyond it.
    Ref<GameObject> child;
    Ref<GameObject> outside;
    static void describe(TypeInfo<FieldHolder>& t) {
        t.field("speed", &FieldHolder::speed);
        t.field("count", &FieldHolder::count);
        // Registers the field as the others do and also sets its saveable flag, which a plain
        // field leaves unset.
        t.saveable("isPlayed", &FieldHolder::isPlayed);
        t.field("mood", &FieldHolder::mood);
        t.field("offset", &FieldHolder::offset);
        t.field("marks", &FieldHolder::marks);
        t.field("child", &FieldHolder::child);
        t.field("outside", &FieldHolder::outside);
    }
};

struct ObjectTest : ::testing::Test {
    engine::testing::TestWorld tw{0.02f};
};

Json get(Component& c, const char* field) {
    PathReferenceWriter w;
    // The field works on the described type's own object, while c is known here only as a
    // Component; self supplies the matching pointer. The name must be a registered one, as the
    // lookup result is used directly.
    return c.type().field(field)->get(c.type().self(&c), w);
}

bool set(Component& c, const char* field, const Json& value, std::string& error) {
    NullReferenceReader r;
    return c.type().field(field)->set(c.type().self(&c), value, r, error);
}

}  // namespace

TEST_F(ObjectTest, FieldsAreReachedByNameWithEnumerationsByName) {
    auto& h = tw.create("h").addComponent<FieldHolder>();
    std::string error;
    ASSERT_TRUE(set(h, "mood", "Angry", error)) << error;
    EXPECT_EQ(h.mood, HolderMood::Angry);
    EXPECT_EQ(get(h, "mood"), "Angry");
    // An enumeration also takes its plain number, although it is written back by name.
    ASSERT_TRUE(set(h, "mood", 0, error));
    EXPECT_EQ(h.mood, HolderMood::Calm);
    // An unknown name is refused, and the error quotes it so that the bad value can be found.
    EXPECT_FALSE(set(h, "mood", "Furious", error));
    EXPECT_NE(error.find("Furious"), std::string::npos);
    ASSERT_TRUE(set(h, "offset", Json::array({1, 2, 3}), error));
    EXPECT_EQ(h.offset, Vector3(1, 2, 3));
    ASSERT_TRUE(set(h, "marks", Json::parse(R"([{"Tag":"Flesh","isFlesh":true}])"), error)) << error;
    ASSERT_EQ(h.marks.size(), 1u);
    EXPECT_TRUE(h.marks[0].isFlesh);
    EXPECT_TRUE(h.type().field("isPlayed")->saveable);
    EXPECT_FALSE(h.type().field("speed")->saveable);
}

TEST_F(ObjectTest, HandleReadsNullOnceItsObjectIsGone) {
    GameObject& g = tw.create("g");
    auto& h = g.addComponent<FieldHolder>();
    Ref<FieldHolder> ref(h);
    Ref<GameObject> obj(g);
    EXPECT_EQ(ref.get(), &h);
    // Destroys the component only; its object lives on, as the second handle shows.
    destroy(h);
    tw.step();
    EXPECT_TRUE(ref.isNull());
    EXPECT_FALSE(obj.isNull());
    // The arrow throws on a dead handle, where get and isNull merely report it.
    EXPECT_THROW(ref->speed = 1.0f, MissingReference);
}

TEST_F(ObjectTest, InstantiateCopiesFieldsAndPointsInnerReferencesAtTheClone) {
    GameObject& original = tw.create("enemy");
    GameObject& hand = tw.create("hand");
    hand.transform().setParent(&original.transform());
    GameObject& elsewhere = tw.create("elsewhere");
    auto& h = original.addComponent<FieldHolder>();
    h.speed = 4.0f;
    h.mood = HolderMood::Angry;
    h.marks = {Mark{"Wood", false}};
    h.child = Ref<GameObject>(hand);
    h.outside = Ref<GameObject>(elsewhere);

    GameObject& clone = instantiate(original, Vector3(5, 0, 0), Quaternion::identity());
    auto* c = clone.getComponent<FieldHolder>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(clone.name(), "enemy(Clone)");
    EXPECT_FLOAT_EQ(c->speed, 4.0f);
    EXPECT_EQ(c->mood, HolderMood::Angry);
    ASSERT_EQ(c->marks.size(), 1u);
    EXPECT_EQ(c->marks[0].Tag, "Wood");
    ASSERT_TRUE(c->child);
    // The clone must refer to its own copy of the hand, recognised by having the clone as its
    // parent.
    EXPECT_NE(c->child.get(), &hand);
    EXPECT_EQ(c->child->transform().parent(), &clone.transform());
    // The target was not part of the copied tree, so the reference still leads to the same object.
    EXPECT_EQ(c->outside.get(), &elsewhere);
    EXPECT_EQ(clone.transform().position(), Vector3(5, 0, 0));
}

TEST_F(ObjectTest, LookupsFindActiveObjectsByNamePathAndTag) {
    GameObject& root = tw.create("GAMEMANAGER");
    GameObject& child = tw.create("head");
    child.transform().setParent(&root.transform());
    child.setTag("Player");
    EXPECT_EQ(GameObject::find("head"), &child);
    EXPECT_EQ(GameObject::find("GAMEMANAGER/head"), &child);
    EXPECT_EQ(GameObject::findWithTag("Player"), &child);
    child.setActive(false);
    // The global search skips inactive objects, while a search from the parent's transform still
    // finds the child.
    EXPECT_EQ(GameObject::find("head"), nullptr);
    EXPECT_EQ(root.transform().find("head"), &child.transform());
    auto& h = child.addComponent<FieldHolder>();
    EXPECT_EQ(GameObject::findObjectOfType<FieldHolder>(), nullptr);
    // Passing true includes inactive objects, in the world search as well as in the one through
    // children.
    EXPECT_EQ(GameObject::findObjectOfType<FieldHolder>(true), &h);
    EXPECT_EQ(root.getComponentInChildren<FieldHolder>(), nullptr);
    EXPECT_EQ(root.getComponentInChildren<FieldHolder>(true), &h);
}

TEST_F(ObjectTest, WorldPoseFollowsTheParent) {
    GameObject& parent = tw.create("p");
    GameObject& child = tw.create("c");
    parent.transform().setPosition(Vector3(1, 0, 0));
    parent.transform().setRotation(Quaternion::euler(0, 90, 0));
    // With false the child does not keep its world pose; its place then comes from the local
    // position set next.
    child.transform().setParent(&parent.transform(), false);
    child.transform().setLocalPosition(Vector3(0, 0, 1));
    // Turning (0, 0, 1) by 90 degrees about y gives (1, 0, 0), and the parent's position (1, 0, 0)
    // is added to that.
    EXPECT_EQ(child.transform().position(), Vector3(2, 0, 0));
    child.transform().setParent(nullptr);
    EXPECT_EQ(child.transform().position(), Vector3(2, 0, 0)) << "world pose stays when unparented";
}
