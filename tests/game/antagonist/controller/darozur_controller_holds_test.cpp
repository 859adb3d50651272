// A hit breaks off whatever scene holds her or the player, and lets both go.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "darozur_controller_fixture.hpp"
#include "darozur_controller_hunt_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/character_controller.hpp"
#include "game/player/camera_motion_controller.hpp"

namespace {

using controller_test::controllerFrom;
using controller_test::HuntWorld;

// Her scene clips last 3 s, so that a hit lands inside them; each trigger starts its clip.
constexpr const char* kHoldsHerAnimator = R"({"kind": "AnimatorController", "name": "Her",
  "parameters": [{"name": "speed", "type": "Float"}, {"name": "turn", "type": "Float"},
                 {"name": "GetsCalm", "type": "Trigger"}, {"name": "GetsCalm2", "type": "Trigger"},
                 {"name": "CalmDownBySenpai", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "states": [
      {"name": "Idle", "length": 1, "loop": true}, {"name": "StabsNeck", "length": 3},
      {"name": "GetsCalm", "length": 3}, {"name": "GetsCalm2", "length": 3}, {"name": "CalmDownBySenpai", "length": 3}],
    "transitions": [
      {"from": "AnyState", "to": "GetsCalm", "conditions": [{"parameter": "GetsCalm"}], "duration": 0},
      {"from": "AnyState", "to": "GetsCalm2", "conditions": [{"parameter": "GetsCalm2"}], "duration": 0},
      {"from": "AnyState", "to": "CalmDownBySenpai", "conditions": [{"parameter": "CalmDownBySenpai"}], "duration": 0},
      {"from": "StabsNeck", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0},
      {"from": "GetsCalm", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0},
      {"from": "GetsCalm2", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0},
      {"from": "CalmDownBySenpai", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0}]}]})";

// The graph has no transitions and no parameters, so nothing in it leads into the two 3 s clips or
// back to Idle. His body enters a clip only when code plays that state directly.
constexpr const char* kHoldsBodyAnimator = R"({"kind": "AnimatorController", "name": "Body",
  "parameters": [], "layers": [{"name": "Base Layer", "states": [
      {"name": "Idle", "length": 1, "loop": true}, {"name": "GetsNeckStabbed", "length": 3},
      {"name": "CalmDownNarei", "length": 3}]}]})";

/// Her two metres from the player, with animators, his body, his rig and the spots around him.
struct SceneHoldWorld : HuntWorld {
    // The four references are bound in the initializer list from `narei`, `tw` and `you`, which
    // the base HuntWorld has already built. The components stay with their game objects; this
    // struct only refers to them.
    engine::Animator& herAnim;
    engine::Animator& bodyAnim;
    engine::CharacterController& bodyCollider;
    CameraMotionController& rig;

    // The components are created first, then wired into both controllers, then the player is
    // placed, and only after that does the first frame run. Her state is set last, on top of a
    // world that has already started.
    SceneHoldWorld()
        : herAnim(narei.root.addComponent<engine::Animator>()),
          bodyAnim(tw.create("PlayerBody").addComponent<engine::Animator>()),
          bodyCollider(you.root.addComponent<engine::CharacterController>()),
          rig(tw.create("CameraRig").addComponent<CameraMotionController>()) {
        engine::Random::initState(1);  // her choices after the hit do not depend on the tests run before
        herAnim.setController(controllerFrom(kHoldsHerAnimator));
        bodyAnim.setController(controllerFrom(kHoldsBodyAnimator));
        narei.controller.anim = &herAnim;
        // She stands at the origin facing +z, so this point lies at z = 0.8, between her and the
        // player.
        narei.controller.frontPointToStand = &point("FrontPointToStand", narei.root, {0.0f, 0.0f, 0.8f});
        you.controller.playerAnimModel = &bodyAnim;
        you.controller.controller = &bodyCollider;
        you.controller.cameraMotionController = &rig;
        // He faces her (-z); his front spots are between them.
        for (auto* spot : {&you.controller.frontSpotnew, &you.controller.frontSpotnew2, &you.controller.frontSpotnew3,
                           &you.controller.frontSpotcloser, &you.controller.frontSpotClosest, &you.controller.frontSpot})
            *spot = &spotOfHis("FrontSpot", {0.0f, 0.0f, 0.8f});
        // The back spots use the opposite sign: with him at z = 2 and facing -z, a local z of -0.8
        // lands at z = 2.8, while the front spots at +0.8 land at z = 1.2.
        for (auto* spot : {&you.controller.backSpotNew, &you.controller.backSpotCloser})
            *spot = &spotOfHis("BackSpot", {0.0f, 0.0f, -0.8f});
        // The spots are children of his root, so they move and turn with him here although they
        // were created earlier.
        playerAt(2.0f);
        // This also keeps the test honest: if he began without control, the check that a scene
        // holds one of them would pass before any scene had started.
        you.controller.controllable = true;  // out of his start chair, walking
        tw.step(1);  // agents placed, her mind started
        // Set after the step, so that her mind's start-up is over before she is put into the hunt.
        activate(AIState::FoundYou);
        // Zero seconds since she last detected him: she counts as having just seen him.
        narei.controller.lastTimeDetected = 0.0f;
    }

    // Each call creates a new object, so spots with the same name and place are still separate
    // objects. `local` is measured in his frame, with +z pointing where he faces.
    engine::GameObject& spotOfHis(const char* name, const engine::Vector3& local) {
        engine::GameObject& g = tw.create(name);
        g.transform().setParent(&you.root.transform(), false);
        g.transform().setLocalPosition(local);
        return g;
    }

    DarozurController& her() { return narei.controller; }
};

// One row of the table: how to start a scene, which sequence proves that it runs, and when the hit
// comes. `before` has to fall inside the scene, as 0.5 s does in a 3 s clip.
struct SceneHoldCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    std::string name;
    /// The sequence that holds them.
    std::string scene;
    // A std::function, so that the table can mix plain lambdas with the capturing ones that
    // onHeldPlayer returns.
    std::function<void(SceneHoldWorld&)> start;
    /// Seconds of the scene before the hit.
    float before;
};

/// Starts a scene on a player already held: his attacked flag is set, as her grab sets it.
std::function<void(SceneHoldWorld&)> onHeldPlayer(void (DarozurController::*starter)()) {
    // `starter` is captured by value because the lambda runs long after onHeldPlayer has returned.
    // The flag is set before the call, so the scene finds him already held when it begins.
    return [starter](SceneHoldWorld& w) {
        w.you.tag.IsAttacked(true);
        (w.her().*starter)();
    };
}

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const SceneHoldCase& c, std::ostream* os) { *os << c.name; }

class DarozurControllerHoldsTest : public ::testing::TestWithParam<SceneHoldCase> {};

// Two checks come before the hit and four after it. The first two are ASSERTs, because without a
// running scene that holds somebody the later expectations would say nothing about the hit.
TEST_P(DarozurControllerHoldsTest, AHitInsideTheSceneLeavesNeitherOfThemHeld) {
    const SceneHoldCase& c = GetParam();
    SceneHoldWorld w;
    c.start(w);
    w.tw.stepSeconds(c.before);
    // A scene that never started, or that ended by itself within `before` seconds, stops the test
    // here and prints the world's log.
    ASSERT_TRUE(w.her().isSequenceRunning(c.scene)) << w.tw.logText();
    // Scenes hold them in different ways, so one sign is enough: his tag is in action, his control
    // is gone, her agent is off, or she is choking him.
    ASSERT_TRUE(w.you.tag.InAction() || !w.you.controller.controllable || !w.agent->enabled() || w.her().isChoking)
        << "the scene holds one of them";
    // ScratchMe stands for the hit. It is called directly, so no weapon or collision takes part.
    w.her().ScratchMe();
    // Gives the release time to play out over several frames. For NeckStab, 0.5 s + 2 s = 2.5 s is
    // still short of the 3 s clips.
    w.tw.stepSeconds(2.0f);
    EXPECT_FALSE(w.you.tag.InAction());
    EXPECT_FALSE(w.narei.tag.InAction());
    EXPECT_TRUE(w.you.controller.controllable);
    EXPECT_TRUE(w.agent->enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, DarozurControllerHoldsTest,
    ::testing::Values(
        SceneHoldCase{"NeckStab", "playCombineAction", [](SceneHoldWorld& w) { w.her().NeckStab(); }, 0.5f},
        SceneHoldCase{"StabOnTheGround", "stabbedOnTheGround",
                 [](SceneHoldWorld& w) {
                     w.rig.playerController = &w.you.controller;  // his get-up is the rig's
                     w.you.tag.IsAttacked(true);
                     w.her().StabbingOnTheGround();
                 },
                 1.5f},
        SceneHoldCase{"StandingStrangle", "stranglingStanding", onHeldPlayer(&DarozurController::GoOnAndStrangleStanding), 1.0f},
        SceneHoldCase{"DragAfterATrap", "startDragginToRoomAfterTriggeredTrap",
                 [](SceneHoldWorld& w) {
                     // Caught in the trap, as the frame finds him: stunned, his control gone.
                     w.rig.playerController = &w.you.controller;  // his get-up is the rig's
                     // Stun and loss of control are set before the scene starts, so the last
                     // checks show that the hit also gives back control which was gone before she
                     // began to drag him.
                     w.you.tag.ISSTUNNED(true);
                     w.you.controller.controllable = false;
                     w.her().StartDragginToRoomAfterTriggeredTrap();
                 },
                 0.04f},
        SceneHoldCase{"HeadPat", "headPatAnim", [](SceneHoldWorld& w) { w.her().startSequence("headPatAnim"); }, 1.0f},
        SceneHoldCase{"CalmDown", "getsCalmedDown", [](SceneHoldWorld& w) { w.her().CalmNareiFromAnger(); }, 1.0f},
        SceneHoldCase{"Choke", "chokingPlayer", onHeldPlayer(&DarozurController::ChokePlayer), 0.5f},
        SceneHoldCase{"KidnapAttempt", "atemptKidnapPlayer", onHeldPlayer(&DarozurController::AtemptKidnapPlayer), 0.5f},
        SceneHoldCase{"StrangleOnTheGround", "stranglingOnTheGround", onHeldPlayer(&DarozurController::StranglingOnTheGround), 0.5f},
        SceneHoldCase{"StrangleTheLyingPlayer", "strangled", onHeldPlayer(&DarozurController::GetOnAndStrangle), 1.0f}),
    [](const ::testing::TestParamInfo<SceneHoldCase>& info) { return info.param.name; });

}  // namespace
