// Removal and activation passes whose callbacks re-parent, create, add components and destroy.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/field_codecs.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

// Entries read "label.hook" and stand in call order. Every Hooked writes here, so both fixtures
// clear it in SetUp, and each test clears it again after its first step so that the counts cover
// the removal or deactivation alone.
std::vector<std::string> gRemovalEvents;

// Compares whole entries, so "parent.destroy" is not mixed up with the same hook under another
// label.
int countOf(const std::string& e) { return static_cast<int>(std::count(gRemovalEvents.begin(), gRemovalEvents.end(), e)); }

/// Records its lifecycle and runs an optional action from one of its hooks.
struct Hooked : Behaviour {
    // Read when a hook runs, not when the component is added. A component that never gets a name
    // logs as "h", which the test that adds components in onDestroy relies on when it counts
    // "h.create".
    std::string label = "h";
    // Both actions run after their event is logged, from inside the engine's pass, and an empty
    // one is skipped.
    std::function<void(Hooked&)> whenDisabled;
    std::function<void(Hooked&)> whenDestroyed;
    void onCreate() override { gRemovalEvents.push_back(label + ".create"); }
    void onEnable() override { gRemovalEvents.push_back(label + ".enable"); }
    void onDisable() override {
        gRemovalEvents.push_back(label + ".disable");
        if (whenDisabled) whenDisabled(*this);
    }
    void onDestroy() override {
        gRemovalEvents.push_back(label + ".destroy");
        if (whenDestroyed) whenDestroyed(*this);
    }
    // The first tick is logged inside startSequence and one more in each later frame. It has no
    // end of its own, so a tick missing after a step shows that the sequence was stopped.
    Sequence ticking() {
        for (;;) {
            gRemovalEvents.push_back(label + ".tick");
            co_await nextFrame();
        }
    }
    // Without this field a clone of the "spark" prefab would log under the default "h", and the
    // counts for "spark" would stay at zero.
    static void describe(TypeInfo<Hooked>& t) { t.field("label", &Hooked::label); }  // clones keep it
};

/// An engine-side component: what registers in onAttached must unregister in onDetached.
struct Registered : Component {
    // Static because the tests read it after the components are gone. Zero at the end means that
    // each attach was matched by a detach; one missed onDetached leaves it at 1.
    inline static int attached = 0;
    void onAttached() override { ++attached; }
    void onDetached() override { --attached; }
};

/// Whether the removal runs between frames (destroyImmediate) or at the end of a frame (destroy).
enum class When { BetweenFrames, EndOfFrame };

// Each test in this fixture runs once for either removal time and has to hold for both.
struct RemovalTest : ::testing::TestWithParam<When> {
    engine::testing::TestWorld tw{0.02f};
    void SetUp() override {
        gRemovalEvents.clear();
        Registered::attached = 0;
    }

    // The object is placed under its parent before it gets its component. The returned reference
    // dies with the object, so a test that looks at it after a removal has to hold a Ref instead.
    Hooked& make(const std::string& label, GameObject* parent = nullptr) {
        GameObject& g = tw.create(label);
        if (parent) g.transform().setParent(&parent->transform());
        auto& h = g.addComponent<Hooked>();
        h.label = label;
        return h;
    }

    // Whichever way is taken, the removal has been carried out when this returns and g must not be
    // used again. The second way also runs a whole frame for the objects that survive.
    void remove(GameObject& g) {
        if (GetParam() == When::BetweenFrames) {
            tw.world().destroyImmediate(g);
        } else {
            // This only requests the removal; the step carries it out at the end of its frame.
            destroy(g);
            tw.step();
        }
    }
};

const char* whenText(When w) { return w == When::BetweenFrames ? "BetweenFrames" : "EndOfFrame"; }
// Found by googletest through the argument's namespace, so a failure message shows the name and
// not the raw value.
void PrintTo(When w, std::ostream* os) { *os << whenText(w); }
std::string whenName(const ::testing::TestParamInfo<When>& info) { return whenText(info.param); }

}  // namespace

TEST_P(RemovalTest, ChildMovedToASurvivorInOnDisableLivesOn) {
    Hooked& keeper = make("keeper");
    Hooked& parent = make("parent");
    Hooked& held = make("held", &parent.gameObject());
    // A Ref turns null when its target is deleted, so the checks after the removal can ask whether
    // the child lives without touching freed memory.
    Ref<Hooked> heldRef(held);
    Ref<GameObject> keeperObject(keeper.gameObject());
    parent.whenDisabled = [keeperObject, heldRef](Hooked&) {
        heldRef->transform().setParent(&keeperObject->transform());  // a death drops what it held
    };
    // One frame brings the new components through their start, so that the removal meets enabled
    // ones; the events of that start are then dropped.
    tw.step();
    gRemovalEvents.clear();

    // The parent's onDisable runs before the pass comes to its children. By then held hangs under
    // keeper, so the pass must look at the children as they are now and not at a list taken
    // beforehand.
    remove(parent.gameObject());

    ASSERT_TRUE(heldRef) << "the moved child was deleted with its old parent";
    EXPECT_EQ(heldRef->transform().parent(), &keeper.transform());
    EXPECT_TRUE(heldRef->gameObject().activeInHierarchy());
    EXPECT_FALSE(heldRef->gameObject().isDestroyPending());
    EXPECT_EQ(countOf("held.destroy"), 0);
    EXPECT_EQ(countOf("held.disable"), 0) << "moved out before its turn, it is left running";
    EXPECT_TRUE(heldRef->isActiveAndEnabled());
    EXPECT_EQ(keeper.transform().childCount(), 1);
    EXPECT_EQ(countOf("parent.destroy"), 1);
    // One more frame shows that no removal of the moved child was left waiting.
    tw.step();
    EXPECT_TRUE(heldRef);
}

// The move comes one hook later than in the test above. The whole tree has been disabled by then,
// so held and grandchild must be enabled again under the active keeper, once each, and never see
// onDestroy.
TEST_P(RemovalTest, ChildMovedToASurvivorInItsParentsOnDestroyLivesOn) {
    Hooked& keeper = make("keeper");
    Hooked& parent = make("parent");
    Hooked& held = make("held", &parent.gameObject());
    Hooked& grandchild = make("grandchild", &held.gameObject());
    Ref<Hooked> heldRef(held), grandchildRef(grandchild);
    Ref<GameObject> keeperObject(keeper.gameObject());
    parent.whenDestroyed = [keeperObject, heldRef](Hooked&) {
        heldRef->transform().setParent(&keeperObject->transform());
    };
    tw.step();
    gRemovalEvents.clear();

    remove(parent.gameObject());

    ASSERT_TRUE(heldRef);
    ASSERT_TRUE(grandchildRef) << "the moved child's own children go with it";
    EXPECT_EQ(grandchildRef->transform().parent(), &heldRef->transform());
    EXPECT_EQ(countOf("held.destroy") + countOf("grandchild.destroy"), 0);
    // disabled with the tree before the move, they take up their place again
    EXPECT_EQ(countOf("held.enable"), 1);
    EXPECT_EQ(countOf("grandchild.enable"), 1);
    EXPECT_TRUE(grandchildRef->isActiveAndEnabled());
}

TEST_P(RemovalTest, ChildCreatedInOnDisableDiesWithItsParent) {
    Hooked& parent = make("parent");
    Ref<GameObject> made;
    Ref<Registered> madeRegistration;
    // Capturing by reference works because the callback runs within remove(), while the test's
    // locals still exist.
    parent.whenDisabled = [&](Hooked& self) {
        GameObject& effect = GameObject::create("effect");
        effect.transform().setParent(&self.transform());
        effect.addComponent<Hooked>().label = "effect";
        // Puts a counted component on the new object, so a deletion that skips onDetached shows in
        // Registered::attached.
        madeRegistration = &effect.addComponent<Registered>();
        made = &effect;
    };
    Ref<GameObject> parentRef(parent.gameObject());
    tw.step();
    gRemovalEvents.clear();

    remove(parent.gameObject());

    EXPECT_TRUE(parentRef.isNull());
    EXPECT_TRUE(made.isNull()) << "an object made under a removed one must go with it";
    EXPECT_TRUE(madeRegistration.isNull());
    EXPECT_EQ(Registered::attached, 0) << "a component of the made object was never detached";
    EXPECT_EQ(countOf("effect.destroy"), 1) << "the made object sees its removal like any other";
    // Every object left in the world should be a root here. One that still names a parent would
    // point at the object just removed.
    for (const auto& o : tw.world().objects()) EXPECT_EQ(o->transform().parent(), nullptr) << o->name();
}

TEST_P(RemovalTest, PrefabInstantiatedUnderTheDyingParentInOnDestroyGoesToo) {
    // The prefab is itself a live object that logs its own creation. That event is cleared below,
    // so the single "spark.create" and "spark.destroy" belong to the clone, while the prefab
    // stays.
    GameObject& prefab = tw.create("spark");
    prefab.addComponent<Hooked>().label = "spark";
    Hooked& parent = make("parent");
    Ref<GameObject> made;
    parent.whenDestroyed = [&](Hooked& self) { made = &instantiate(prefab, &self.transform()); };
    tw.step();
    gRemovalEvents.clear();

    remove(parent.gameObject());

    EXPECT_TRUE(made.isNull());
    EXPECT_EQ(countOf("spark.create"), 1);
    EXPECT_EQ(countOf("spark.destroy"), 1);
}

TEST_P(RemovalTest, ComponentsAddedInOnDestroyAreNeverIteratedStale) {
    Hooked& parent = make("parent");
    // Gives the removal something to go on to after the parent's component list has grown.
    make("child", &parent.gameObject());
    std::vector<Ref<Component>> added;
    parent.whenDestroyed = [&](Hooked& self) {
        // enough to move the component list while the removal walks it
        for (int i = 0; i < 16; ++i) {
            added.emplace_back(&self.gameObject().addComponent<Registered>());
            // These keep the label "h", so a hook that reached one of them would show as
            // "h.create".
            added.emplace_back(&self.gameObject().addComponent<Hooked>());
        }
    };
    Ref<GameObject> parentRef(parent.gameObject());
    tw.step();
    gRemovalEvents.clear();

    remove(parent.gameObject());

    EXPECT_TRUE(parentRef.isNull());
    for (const auto& c : added) EXPECT_TRUE(c.isNull());
    EXPECT_EQ(Registered::attached, 0);
    EXPECT_EQ(countOf("h.create"), 0) << "a component added to an object being removed is never created";
    EXPECT_EQ(countOf("parent.destroy"), 1);
    EXPECT_EQ(countOf("child.destroy"), 1);
}

TEST_P(RemovalTest, ObjectsDestroyedFromRemovalCallbacksGoSafely) {
    Hooked& parent = make("parent");
    Hooked& child = make("child", &parent.gameObject());
    Hooked& other = make("other");
    Ref<GameObject> childObject(child.gameObject()), otherObject(other.gameObject());
    // One target lies inside the tree being removed and the other outside it. The get() checks
    // skip a target that is already gone.
    parent.whenDestroyed = [&](Hooked&) {
        // at once inside the removal would delete what the pass still walks
        if (GameObject* c = childObject.get()) tw.world().destroyImmediate(*c);
        if (GameObject* o = otherObject.get()) tw.world().destroyImmediate(*o);
    };
    tw.step();
    gRemovalEvents.clear();

    remove(parent.gameObject());
    // Requests made during the end-of-frame pass get one more frame to be carried out. Between
    // frames no step is added, so both objects must be gone when remove() returns.
    if (GetParam() == When::EndOfFrame) tw.step();

    EXPECT_TRUE(childObject.isNull());
    EXPECT_TRUE(otherObject.isNull());
    // The child is reached twice, through its parent and through the callback, yet may see
    // onDestroy once only.
    EXPECT_EQ(countOf("child.destroy"), 1);
    EXPECT_EQ(countOf("other.destroy"), 1);
}

INSTANTIATE_TEST_SUITE_P(Removals, RemovalTest, ::testing::Values(When::BetweenFrames, When::EndOfFrame), whenName);

namespace {
/// A parent with two children; the first child's onDisable acts before the pass reaches the second.
struct ActivationTest : ::testing::Test {
    engine::testing::TestWorld tw{0.02f};
    GameObject* parent = nullptr;
    Hooked* first = nullptr;
    Hooked* second = nullptr;
    void SetUp() override {
        gRemovalEvents.clear();
        parent = &tw.create("parent");
        // Walks the addresses of the two pointer fields, so one body fills both. The order
        // matters: "first" is parented first and so is disabled first.
        for (Hooked** child : {&first, &second}) {
            GameObject& g = tw.create(child == &first ? "first" : "second");
            g.transform().setParent(&parent->transform());
            *child = &g.addComponent<Hooked>();
            (*child)->label = g.name();
        }
    }
};
}  // namespace

TEST_F(ActivationTest, ChildMovedOutDuringDeactivationStaysEnabledAndKeepsItsSequences) {
    GameObject& keeper = tw.create("keeper");
    Ref<GameObject> secondObject(second->gameObject());
    first->whenDisabled = [&](Hooked&) { secondObject->transform().setParent(&keeper.transform()); };
    tw.step();
    // The tick of the first segment is logged here and cleared on the next line, which leaves
    // exactly one for the step at the end.
    second->startSequence("ticking", second->ticking());
    gRemovalEvents.clear();

    // first.onDisable moves second under keeper while this call is still running. The pass must
    // then check second's state again before it disables it or ends its sequences.
    parent->setActive(false);

    EXPECT_TRUE(second->gameObject().activeInHierarchy());
    EXPECT_EQ(countOf("second.disable"), 0) << "an object that is active again must not be disabled";
    EXPECT_TRUE(second->isSequenceRunning("ticking"));
    tw.step();
    EXPECT_EQ(countOf("second.tick"), 1);
}

TEST_F(ActivationTest, ObjectReactivatedByAnEarlierCallbackIsNotDisabledLater) {
    // the first disable turns the parent back on before the pass reaches the second child
    first->whenDisabled = [&](Hooked&) { parent->setActive(true); };
    tw.step();
    gRemovalEvents.clear();

    // The callback calls setActive(true) inside this call. The inner call wins: first is disabled
    // and enabled again, and second sees neither hook.
    parent->setActive(false);

    EXPECT_TRUE(second->gameObject().activeInHierarchy());
    EXPECT_EQ(countOf("second.disable"), 0);
    EXPECT_EQ(countOf("first.enable"), 1);
}
