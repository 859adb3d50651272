/*
 * Places thin box colliders around her and checks what her probes report: a named object ahead, a
 * door to her side, walls around her, a usable door in front, a named object within reach.
 * ProbeWorld owns the world and her body and builds the boxes and doors. The table tests let each
 * case arrange its world or door, then make one query and compare the answer. No simulation step
 * runs between arranging and asking, so the queries must see colliders as they were just placed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/dynamic_node.hpp"
#include "game/world/dynamic_object.hpp"
#include "tests/game/antagonist/mind/characters_fixture.hpp"

using engine::Vector3;
using mind_test::CharacterWorld;

namespace {

/// Her at the origin facing +z; her probes start 1 above her feet. Things are boxes of 1 around a centre.
struct ProbeWorld {
    // Declared before her, because her body is created inside this world.
    CharacterWorld w;
    mind_test::HerBody her = w.her();

    // Only 0.2 deep, so unrotated its broad side faces along z; a box to her left or right needs a
    // 90 degree yaw to turn that side to her. Centred at height 1 it spans 0.5 to 1.5, which takes
    // in her probes.
    engine::GameObject& box(const std::string& name, const Vector3& centre) {
        engine::GameObject& g = w.tw.create(name);
        g.transform().setPosition(centre);
        g.addComponent<engine::BoxCollider>().setSize({1.0f, 1.0f, 0.2f});
        return g;
    }
    /// A door leaf with its spot, its side node and one interaction point `pointOffset` from it.
    AIInteractibleObject& door(const Vector3& centre, const std::string& name = "door",
                               const Vector3& pointOffset = {-1.0f, 0.0f, 0.0f}) {
        engine::GameObject& g = box(name, centre);
        DynamicObject& leaf = g.addComponent<DynamicObject>();
        // The node and the spot share one leaf, so a case that changes the leaf through the spot
        // changes it for the node too.
        g.addComponent<DynamicNode>().door = &leaf;
        AIInteractibleObject& spot = g.addComponent<AIInteractibleObject>();
        spot.dynamicObj = &leaf;
        engine::GameObject& point = w.tw.create("DoorPoint");
        point.transform().setPosition(centre + pointOffset);
        spot.pointsOfInteraction.push_back(&point);
        return spot;
    }
    DarozurAI& mind() { return her.mind; }
};

// -- objects by name --

struct NameCase {
    std::string name;
    std::function<AIInteractibleObject*(ProbeWorld&)> arrange;  // the spot expected, or null
};

// GoogleTest finds this through the type's namespace and prints the case name on failure instead
// of raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

struct DetectByNameTest : ::testing::TestWithParam<NameCase> {};

TEST_P(DetectByNameTest, OnlyTheFirstColliderWithTheExactNameCounts) {
    const NameCase& c = GetParam();
    ProbeWorld p;
    AIInteractibleObject* expected = c.arrange(p);
    EXPECT_EQ(p.mind().DetectObjectWithName("door", 2.0f).get(), expected);
}

// The probe reaches 2. A door at 1.5 has its near face at 1.4 and is met; at 2.5 the face is at
// 2.4 and is not. The wall at 0.8 is met first, at 0.7, and ends the search although a door stands
// behind it.
const NameCase kNameCases[] = {
    {"ADoorAheadIsFound", [](ProbeWorld& p) { return &p.door({0.0f, 1.0f, 1.5f}); }},
    {"AnotherLetterCaseIsNoDoor", [](ProbeWorld& p) -> AIInteractibleObject* { p.door({0.0f, 1.0f, 1.5f}, "Door"); return nullptr; }},
    {"FurtherLettersAreNoDoor", [](ProbeWorld& p) -> AIInteractibleObject* { p.door({0.0f, 1.0f, 1.5f}, "doorway"); return nullptr; }},
    {"AWallInFrontHidesTheDoor",
     [](ProbeWorld& p) -> AIInteractibleObject* {
         p.box("Wall", {0.0f, 1.0f, 0.8f});
         p.door({0.0f, 1.0f, 1.5f});
         return nullptr;
     }},
    {"BeyondTheRangeIsNotFound", [](ProbeWorld& p) -> AIInteractibleObject* { p.door({0.0f, 1.0f, 2.5f}); return nullptr; }},
};

INSTANTIATE_TEST_SUITE_P(DarozurAITest, DetectByNameTest, ::testing::ValuesIn(kNameCases),
                         [](const auto& info) { return info.param.name; });

TEST(DarozurAITest, ABlindAttackFindsADoorToHerLeftButSearchingDoesNot) {
    ProbeWorld p;
    AIInteractibleObject& door = p.door({-1.5f, 1.0f, 0.0f});
    // Turns the leaf's broad side to her, its face 1.4 to her left. The interaction point is not a
    // child of the door, so it does not turn with it.
    door.transform().setRotation(engine::Quaternion::euler(0.0f, 90.0f, 0.0f));
    mind_test::PlayerBody player = p.w.player({0.0f, 0.0f, 10.0f}, 180.0f);  // no collider: she cannot see him
    p.her.controller.currentTarget = &player.tag;

    p.mind().currentState = AIState::Attacking;
    EXPECT_EQ(p.mind().DetectDoor(true).get(), &door);
    p.mind().currentState = AIState::Searching;
    EXPECT_EQ(p.mind().DetectDoor(true).get(), nullptr) << "only the forward probe runs";
}

TEST(DarozurAITest, ThreeWalledSidesBoxHerInTwoDoNot) {
    ProbeWorld p;
    p.box("Wall", {0.0f, 1.0f, 0.7f}).transform();
    p.box("Wall", {0.0f, 1.0f, -0.7f});
    // Front and back are blocked 0.6 away, which is two sides; the wall added at her right makes
    // the third.
    EXPECT_FALSE(p.mind().DetectSolidObjectsAround());
    engine::GameObject& side = p.box("Wall", {0.7f, 1.0f, 0.0f});
    side.transform().setRotation(engine::Quaternion::euler(0.0f, 90.0f, 0.0f));
    EXPECT_TRUE(p.mind().DetectSolidObjectsAround());
}

// -- the door in front --

struct FrontDoorCase {
    std::string name;
    std::function<void(AIInteractibleObject&)> arrange;
    bool found;
};

void PrintTo(const FrontDoorCase& c, std::ostream* os) { *os << c.name; }

struct DoorInFrontTest : ::testing::TestWithParam<FrontDoorCase> {};

TEST_P(DoorInFrontTest, AClosedUsableDoorFacingHerSideIsInFront) {
    const FrontDoorCase& c = GetParam();
    ProbeWorld p;
    // The leaf's near face is at 4.9, well inside the reach of 10, so what the case changes on the
    // door decides the answer.
    p.mind().doorDetectRayCastPoint = &p.w.point("DoorDetect", p.her.root, {0.0f, 1.0f, 0.2f});
    AIInteractibleObject& spot = p.door({0.0f, 1.0f, 5.0f});
    c.arrange(spot);
    EXPECT_EQ(p.mind().DetectDoorInFront(10.0f, {0.0f, 0.0f, 1.0f}), c.found);
}

// The first case leaves the door as built, so its defaults must count as closed and usable. Each
// later case changes one property from there.
const FrontDoorCase kFrontDoorCases[] = {
    {"ItsPointLiesToHerLeft", [](AIInteractibleObject&) {}, true},
    {"ASideNodeLooksToHerRight", [](AIInteractibleObject& s) { s.getComponent<DynamicNode>()->isSide = true; }, false},
    {"LockedIsNot", [](AIInteractibleObject& s) { s.dynamicObj->useType = Type_Use::Locked; }, false},
    {"JammedStillIs", [](AIInteractibleObject& s) { s.dynamicObj->useType = Type_Use::Jammed; }, true},
    {"NotFullyClosedIsNot", [](AIInteractibleObject& s) { s.dynamicObj->isReallyClosed = false; }, false},
    {"ANodeWithoutPointsFailsTheFacingTest", [](AIInteractibleObject& s) { s.pointsOfInteraction.clear(); }, false},
};

INSTANTIATE_TEST_SUITE_P(DarozurAITest, DoorInFrontTest, ::testing::ValuesIn(kFrontDoorCases),
                         [](const auto& info) { return info.param.name; });

TEST(DarozurAITest, DynamicObjectAroundIsTheFirstOverlapWithTheExactName) {
    ProbeWorld p;
    // As near to her as the locker on the other side, so the full name is what tells them apart.
    p.box("locker door", {0.5f, 1.0f, 0.0f});
    engine::GameObject& locker = p.box("locker", {-0.5f, 1.0f, 0.0f});
    AIInteractibleObject& spot = locker.addComponent<AIInteractibleObject>();
    p.box("locker", {0.0f, 1.0f, 3.0f});  // out of reach
    EXPECT_EQ(p.mind().CheckDynamicObjectAround("locker").get(), &spot);
    EXPECT_EQ(p.mind().CheckDynamicObjectAround("Locker").get(), nullptr);
}

}  // namespace
