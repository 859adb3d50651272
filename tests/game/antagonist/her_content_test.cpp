// Her content, on every body of the loaded school and on her prefab alone: her animator holds every
// parameter her code sets and fires every animation event her clips owe it, each to a receiver on her
// own object; every line list is long enough for the highest line her code asks of it, and every line
// has its clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/resources.hpp"
#include "engine/testing/test_world.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/player/player_controller.hpp"
#include "tests/game/framework/save_test_support.hpp"
#include "tests/game/world/default_school.hpp"

namespace {

using Lines = std::vector<LipSyncVoice> DarozurFacialControl::*;

struct LineList {
    const char* name;
    Lines lines;
    /// One more than the highest index her code says; 1 for a list drawn at random.
    std::size_t atLeast;
};

// The highest indices: the intro's forty lines, the bad endings' three and ten (the extreme mode's
// closing scene says 4 to 9), the door pleas 0 to 4, the hurt lines 0 to 2, the last chances 1 and 2,
// "hey you" drawn from the first two, voice 75 (the gift), sweet talk 31, rock-paper-scissors line 8
// and game line 3, pain scream 9, scared line 5, anger 4, kill-him and take-health 2, sorry and
// "I won't allow" 1, the count to five, the four digits told, the third threat, the three surprises and
// the second laugh; the rest are drawn at random.
const LineList kLineLists[] = {
    {"introVoices", &DarozurFacialControl::introVoices, 40},
    {"badEndingVoices", &DarozurFacialControl::badEndingVoices, 3},
    {"badEndingYangireVoices", &DarozurFacialControl::badEndingYangireVoices, 10},
    {"darozurDoorAsk", &DarozurFacialControl::darozurDoorAsk, 5},
    {"itHurts", &DarozurFacialControl::itHurts, 3},
    {"lastChance", &DarozurFacialControl::lastChance, 3},
    {"heyyou", &DarozurFacialControl::heyyou, 2},
    {"voices", &DarozurFacialControl::voices, 76},
    {"darozurSaneTalk", &DarozurFacialControl::darozurSaneTalk, 32},
    {"rpslines", &DarozurFacialControl::rpslines, 9},
    {"rpsgame", &DarozurFacialControl::rpsgame, 4},
    {"painScreams", &DarozurFacialControl::painScreams, 10},
    {"scaredLines", &DarozurFacialControl::scaredLines, 6},
    {"angryVoice", &DarozurFacialControl::angryVoice, 5},
    {"killHim", &DarozurFacialControl::killHim, 3},
    {"takeHealth", &DarozurFacialControl::takeHealth, 3},
    {"sorry", &DarozurFacialControl::sorry, 2},
    {"iwontallow", &DarozurFacialControl::iwontallow, 2},
    {"countToTen", &DarozurFacialControl::countToTen, 5},
    {"tellNumber", &DarozurFacialControl::tellNumber, 4},
    {"iwillpunish", &DarozurFacialControl::iwillpunish, 3},
    {"surprise", &DarozurFacialControl::surprise, 3},
    {"laughs", &DarozurFacialControl::laughs, 2},
    {"darozurTalking", &DarozurFacialControl::darozurTalking, 1},
    {"iHurtedYou", &DarozurFacialControl::iHurtedYou, 1},
    {"uhh", &DarozurFacialControl::uhh, 1},
    {"there", &DarozurFacialControl::there, 1},
    {"youAreInRoom", &DarozurFacialControl::youAreInRoom, 1},
    {"notHere", &DarozurFacialControl::notHere, 1},
    {"dontHide", &DarozurFacialControl::dontHide, 1},
    {"foundYou", &DarozurFacialControl::foundYou, 1},
    {"linkedVoices", &DarozurFacialControl::linkedVoices, 1},
};

/// The parameters her code sets on her animator beyond the locomotion ones: her face's laughs, threats,
/// anger and gestures, and her angry turn from a door she banged on.
const char* const kParameters[] = {"Laughing", "Threat", "Threat2", "Angry", "Gesture", "GestureTrigger", "AngryDoor",
                                   "DoorBanging", "isWalking", "isRunning", "speed", "rotation", "Yangire"};

/// The states whose clips fire her body's events, each with the events in the order they fire.
struct StateEvents {
    const char* state;
    std::vector<std::string> events;
};
const StateEvents kStateEvents[] = {
    {"Locomotion", {"MakeFootStepSound", "MakeFootStepSound"}},
    {"HeartOutKill", {"HandInChest", "PullOutKnifeSound", "HandInChestOut"}},
    {"LookingAroundCrazy", {"PlayRandomLaugh"}},
    {"DoorBanging", {"PlayAngryDoorSound"}},
};

const engine::AnimatorStateDef* findState(const engine::AnimatorController& controller, const std::string& name) {
    for (const engine::AnimatorLayerDef& layer : controller.layers())
        for (const engine::AnimatorStateDef& state : layer.states)
            if (state.name == name) return &state;
    return nullptr;
}

bool hasReceiver(const engine::GameObject& body, const std::string& method) {
    for (const std::unique_ptr<engine::Component>& c : body.components())
        if (c->type().method(method) != nullptr) return true;
    return false;
}

/// Every rule over one body: its root object holds her animator, her face and her receivers.
void expectHerContent(const engine::GameObject& body) {
    SCOPED_TRACE(body.name());
    const engine::Animator* animator = body.getComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->controller(), nullptr);
    const engine::AnimatorController& controller = *animator->controller();
    for (const char* name : kParameters) EXPECT_GE(controller.findParameter(name), 0) << "no parameter " << name;
    for (const StateEvents& expected : kStateEvents) {
        const engine::AnimatorStateDef* state = findState(controller, expected.state);
        ASSERT_NE(state, nullptr) << expected.state;
        std::vector<std::string> fired;
        std::vector<const engine::AnimationEvent*> byTime;
        for (const engine::AnimationEvent& e : state->events) byTime.push_back(&e);
        std::stable_sort(byTime.begin(), byTime.end(), [](auto* a, auto* b) { return a->time < b->time; });
        for (const engine::AnimationEvent* e : byTime) fired.push_back(e->method);
        EXPECT_EQ(fired, expected.events) << expected.state;
    }
    // No event of any of her clips falls on the floor.
    for (const engine::AnimatorLayerDef& layer : controller.layers())
        for (const engine::AnimatorStateDef& state : layer.states)
            for (const engine::AnimationEvent& e : state.events)
                EXPECT_TRUE(hasReceiver(body, e.method)) << state.name << " fires " << e.method << ", which nothing on her receives";

    const DarozurFacialControl* face = body.getComponent<DarozurFacialControl>();
    ASSERT_NE(face, nullptr);
    std::set<std::string> seen;
    for (const LineList& list : kLineLists) {
        seen.insert(list.name);
        const std::vector<LipSyncVoice>& lines = face->*list.lines;
        EXPECT_GE(lines.size(), list.atLeast) << list.name;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NE(lines[i].clip, nullptr) << list.name << "[" << i << "] has no clip";
            if (lines[i].linkedVoice >= 0) {
                EXPECT_LT(static_cast<std::size_t>(lines[i].linkedVoice), face->linkedVoices.size())
                    << list.name << "[" << i << "] links a line that is not there";
            }
        }
    }
    EXPECT_EQ(seen.size(), std::size(kLineLists)) << "a list is named twice in the table";
}

struct HerContentTest : ::testing::Test {
    save_test::Sandbox sandbox;
    engine::testing::TestWorld tw;
};

TEST_F(HerContentTest, EveryBodyOfTheSchoolHasHerAnimatorEventsAndLines) {
    ASSERT_TRUE(school_test::loadDefaultSchool(tw));
    const std::vector<DarozurController*> bodies = engine::GameObject::findObjectsOfType<DarozurController>(true);
    ASSERT_EQ(bodies.size(), 5u);
    for (DarozurController* her : bodies) expectHerContent(her->gameObject());
}

TEST_F(HerContentTest, HerPrefabAloneHasThemAndMayPlayTheIntro) {
    ASSERT_TRUE(school_test::loadDefaultSchool(tw));
    const std::shared_ptr<engine::Prefab> prefab = engine::Resources::load<engine::Prefab>("prefabs/narei.json");
    ASSERT_NE(prefab, nullptr);
    ASSERT_NE(prefab->root(), nullptr);
    expectHerContent(*prefab->root());
    const DarozurController* her = prefab->root()->getComponent<DarozurController>();
    ASSERT_NE(her, nullptr);
    EXPECT_TRUE(her->canPlayIntro);
}

// Her clips' events reach him through her body sounds: the heart-out kill's "HandInChestOut" takes his heart.
TEST_F(HerContentTest, TheSchoolsHeartOutKillTakesHisHeart) {
    ASSERT_TRUE(school_test::loadDefaultSchool(tw));
    engine::GameObject* body = engine::GameObject::find("Narei");
    engine::GameObject* him = engine::GameObject::find("Player");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(him, nullptr);
    DarozurController* her = body->getComponent<DarozurController>();
    PlayerController* player = him->getComponent<PlayerController>();
    ASSERT_NE(her, nullptr);
    ASSERT_NE(player, nullptr);
    her->SetHasCountedDown();
    her->isActive = true;
    her->currentTarget = player->npcDetect;
    ASSERT_TRUE(player->hasHeart);
    her->HeartOutKill();
    tw.stepSeconds(1.0f);
    EXPECT_TRUE(player->hasHeart) << "his heart goes only when her hand comes out of his chest";
    tw.stepSeconds(4.0f);
    EXPECT_FALSE(player->hasHeart);
}

}  // namespace
