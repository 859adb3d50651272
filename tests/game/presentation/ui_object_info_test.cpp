/*
 * Checks the title that UIObjectInfo derives from the door, drawer, lever, lamp or light switch on
 * the same object. A table supplies a builder and the expected text; make runs the builder, adds
 * the info component and steps one frame, after which the title is read. The title names the
 * action a player can take next, so a closed door reads "Open Door". States without a title of
 * their own leave the old text in place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/testing/test_world.hpp"
#include "game/presentation/presentation_types.hpp"
#include "game/presentation/ui_object_info.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/lamp.hpp"
#include "game/world/light_switch.hpp"
#include "game/world/world_types.hpp"

using namespace engine;

namespace {

struct TitleCase {
    const char* name;
    std::function<void(GameObject&)> build;
    const char* expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name on failure
// instead of the raw bytes of the struct.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class UIObjectInfoTest : public ::testing::TestWithParam<TitleCase> {
protected:
    engine::testing::TestWorld tw;
    UIObjectInfoTest() {
        registerWorldTypes();
        registerPresentationTypes();
    }

    // Builds the object while the lifecycle is held, so the fitting and its state are complete
    // before the info component wakes up. The returned reference belongs to the test's world and
    // lasts as long as it does.
    UIObjectInfo& make(const std::function<void(GameObject&)>& build, bool uppercase = false) {
        tw.world().holdLifecycle();
        GameObject& object = tw.create("Fitting");
        build(object);
        UIObjectInfo& info = object.addComponent<UIObjectInfo>();
        info.autoObjectTitle = true;
        info.isUppercased = uppercase;
        // A marker: a case that expects "previous" proves that the title was left alone rather
        // than set to an empty string.
        info.objectTitle = "previous";
        tw.world().releaseLifecycle();
        tw.step();
        return info;
    }
};

DynamicObject& fitting(GameObject& o, Type_Dynamic type) {
    DynamicObject& d = o.addComponent<DynamicObject>();
    d.dynamicType = type;
    // The automatic title covers the Animation type only, so it is the default here; the mouse
    // cases overwrite it through the returned reference.
    d.interactType = Type_Interact::Animation;
    return d;
}

TEST_P(UIObjectInfoTest, TitleFollowsTheObjectsState) {
    EXPECT_EQ(make(GetParam().build).objectTitle, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    States, UIObjectInfoTest,
    ::testing::Values(
        TitleCase{"ClosedDoor", [](GameObject& o) { fitting(o, Type_Dynamic::Door); }, "Open Door"},
        TitleCase{"OpenDoor", [](GameObject& o) { fitting(o, Type_Dynamic::Door).isOpened = true; }, "Close Door"},
        TitleCase{"LockedOpenDoor",
                  [](GameObject& o) {
                      DynamicObject& d = fitting(o, Type_Dynamic::Door);
                      d.isOpened = true;
                      // Locked takes precedence over open: with isOpened alone the title would be
                      // "Close Door".
                      d.useType = Type_Use::Locked;  // locked from its creation on
                  },
                  "Lock Door"},
        TitleCase{"OpenDrawer", [](GameObject& o) { fitting(o, Type_Dynamic::Drawer).isOpened = true; }, "Close Drawer"},
        TitleCase{"LeverDown", [](GameObject& o) { fitting(o, Type_Dynamic::Lever); }, "Switch On"},
        TitleCase{"LeverUp", [](GameObject& o) { fitting(o, Type_Dynamic::Lever).isUp = true; }, "Switch Off"},
        TitleCase{"ValveKeepsPrevious", [](GameObject& o) { fitting(o, Type_Dynamic::Valve); }, "previous"},
        TitleCase{"MouseDoorKeepsPrevious",
                  [](GameObject& o) { fitting(o, Type_Dynamic::Door).interactType = Type_Interact::Mouse; }, "previous"},
        TitleCase{"LampOn", [](GameObject& o) { o.addComponent<Lamp>().isOn = true; }, "Switch Off"},
        TitleCase{"LightSwitchOff", [](GameObject& o) { o.addComponent<LightSwitch>(); }, "Switch On"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIObjectInfoTest, MouseDynamicObjectIsReported) {
    make([](GameObject& o) { fitting(o, Type_Dynamic::Door).interactType = Type_Interact::Mouse; });
    EXPECT_TRUE(tw.logContains("Object Info is only available for Animation Interact Type"));
}

TEST_F(UIObjectInfoTest, TitleFollowsChangesAndIsUppercased) {
    UIObjectInfo& info = make([](GameObject& o) { fitting(o, Type_Dynamic::Door); }, true);
    EXPECT_EQ(info.objectTitle, "OPEN DOOR");
    // The test never assigned dynamicObject, so the component must have found the one on its own
    // object. The new state shows after one step, without any call to the component.
    info.dynamicObject->isOpened = true;
    tw.step();
    EXPECT_EQ(info.objectTitle, "CLOSE DOOR");

    // With the automatic title off, the text set by hand is no longer replaced by the door's
    // state, yet isUppercased still changes it.
    info.autoObjectTitle = false;
    info.objectTitle = "Examine";
    tw.step();
    EXPECT_EQ(info.objectTitle, "EXAMINE") << "upper-casing applies without the automatic title too";
}

}  // namespace
