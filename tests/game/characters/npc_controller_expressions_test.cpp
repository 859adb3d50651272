// The expression starters, the laughs, the hold line's limit, blood, bone sounds, the body mesh and the phone.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_system.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/player/heart_speed_controller.hpp"
#include "game/presentation/darozur_graphic_quality_manager.hpp"
#include "tests/game/characters/npc_face_fixture.hpp"

namespace {

using mind_test::lines;
using npc_test::FaceRig;
using npc_test::kStep;

// Both calls put the NPC into StandStillAction with a delay of their own, 1.5 s for raging and 10
// s for relaxing. They differ in what they do to the anger and in the state they save to go back
// to.
TEST(NPCControllerExpressionsTest, RagingStacksAngerAndRelaxingClearsIt) {
    npc_test::NpcWorld w;
    w.start(NPCAIState::Moving);
    NPCController& npc = w.controller();
    npc.currentTarget = &w.you.tag;
    npc.Raging();
    EXPECT_TRUE(npc.cantDoCombat);
    // The NPC started in Moving, yet FoundPlayer is saved. Raging turns to the target before it
    // stores the state, so the NPC comes back to the target and not to its walk.
    EXPECT_EQ(w.brain().stateBeforeAction, NPCAIState::FoundPlayer);
    EXPECT_EQ(w.brain().currentState, NPCAIState::StandStillAction);
    EXPECT_EQ(npc.currentStandStillAction, StandStillActionType::Raging);
    EXPECT_FLOAT_EQ(npc.standStillActionDelay, 1.5f);
    npc.Raging();
    // The second call adds to the anger of the first instead of setting it anew. Relaxing then
    // wipes the whole sum in one go.
    EXPECT_FLOAT_EQ(npc.angerLevel, 50.0f);

    npc.Relaxed();
    EXPECT_FLOAT_EQ(npc.angerLevel, 0.0f);
    EXPECT_TRUE(npc.dontLookForced);
    // Relaxing does not turn first: the state it copies is the one it was in.
    EXPECT_EQ(w.brain().stateBeforeAction, NPCAIState::StandStillAction);
    EXPECT_EQ(npc.currentStandStillAction, StandStillActionType::Relaxed);
    EXPECT_FLOAT_EQ(npc.standStillActionDelay, 10.0f);
}

/// A face rig whose controller sits still, so that only delayed calls and sequences move it.
struct StillRig : FaceRig {
    // With the controller inactive its own step can't change state or speak, so whatever is heard
    // comes from the call under test. The voice lists are long enough for the highest index
    // expected below, such as "other 18" out of 19, counting from 0.
    StillRig() {
        w.start(NPCAIState::Moving);
        w.controller().isActive = false;
        face->otherVoices = lines("other", 19, 1.0f);
        face->voices = lines("voice", 47, 1.0f);
        face->hostileVoices = lines("hostile", 13, 1.0f);
        face->combat = lines("combat", 12, 1.0f);
    }
    // Some reactions pick from several lines, so any of the listed ones passes. An empty list
    // turns the check round: nothing may be playing.
    bool saysOneOf(const std::vector<std::string>& expected) const {
        const std::string said = playing();
        return expected.empty() ? said.empty() : std::find(expected.begin(), expected.end(), said) != expected.end();
    }
    // Advances the whole world, which delayed calls need in order to fire. Tests that don't call
    // it stay at one moment in time.
    void seconds(float s) { w.cw.tw.stepSeconds(s); }
};

// The checks at 0.7 s and 0.8 s enclose the 0.75 s delay. Until it fires, neither voice nor state
// changes; then the laugh starts and Moving is saved as the state to return to.
TEST(NPCControllerExpressionsTest, TheDelayedFullLaughComesThreeQuartersOfASecondLater) {
    StillRig rig;
    rig.w.controller().DelayFullLaugh();
    rig.seconds(0.7f);
    EXPECT_EQ(rig.playing(), "");
    EXPECT_EQ(rig.w.brain().currentState, NPCAIState::Moving);
    rig.seconds(0.1f);
    EXPECT_EQ(rig.playing(), "other 0");
    EXPECT_EQ(rig.w.brain().currentState, NPCAIState::Dialogue);
    EXPECT_EQ(rig.w.brain().stateBeforeDialogue, NPCAIState::Moving);
}

// Each reaction says its own line; with the voice delay running only forced and ungated lines come.
struct ReactionCase {
    // A reaction given as a member function pointer, so that one test body can call them all, with
    // the lines it may say. An empty list means that it has to wait for the voice delay.
    const char* name;
    void (NPCController::*react)();
    std::vector<std::string> lines;
};

class SpokenReactionTest : public ::testing::TestWithParam<ReactionCase> {};

TEST_P(SpokenReactionTest, SaysItsLineThroughTheGate) {
    const ReactionCase& c = GetParam();
    StillRig rig;
    // Closes the gate for ordinary lines. The world isn't stepped in this test, so no time passes
    // that could open it between the calls.
    rig.face->timeBeforeCanSayVoiceAgain = 2.0f;
    // One call could hit a permitted line by chance, so repeating it gives the other picks a
    // chance to show up as well.
    for (int i = 0; i < 8; ++i) {
        // Silences the line from the last round, so that it can neither block the next reaction
        // nor be mistaken for what that one says.
        rig.lips->stop();
        (rig.w.controller().*c.react)();
        EXPECT_TRUE(rig.saysOneOf(c.lines)) << rig.playing();
    }
}

// The two rows with empty lists respect the voice delay and stay silent. The rest speak in spite
// of it, whether they are forced or don't pass the gate at all.
INSTANTIATE_TEST_SUITE_P(
    Reactions, SpokenReactionTest,
    ::testing::Values(ReactionCase{"ScreamAtTarget", &NPCController::ScreamAtTarget, {"other 15", "other 16"}},
                      ReactionCase{"ScreamInFear", &NPCController::ScreamInFear, {"other 2", "other 3", "other 4"}},
                      ReactionCase{"EhhAtTarget", &NPCController::EhhAtTarget, {"other 17", "other 18"}},
                      ReactionCase{"AttackingVoice", &NPCController::AttackingVoice, {"other 1"}},
                      ReactionCase{"AngryReactionIgnoresTheDelay", &NPCController::PlayAngryReaction,
                                   {"combat 5", "combat 6"}},
                      ReactionCase{"SayIamSorryForced", &NPCController::SayIamSorry, {"voice 44"}},
                      ReactionCase{"SayIMissedYouForced", &NPCController::SayIMissedYou, {"voice 43"}},
                      ReactionCase{"ThatsEnoughForced", &NPCController::ThatsEnough, {"hostile 12"}},
                      ReactionCase{"SwearItWontHurtWaits", &NPCController::SayISwearItWontHurt, {}},
                      ReactionCase{"GreatLookingGunWaits", &NPCController::SayThisIsGreatLookingGun, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// No time passes between the two calls, so voice 1 is still playing when LetMeGo is called and has
// to be what is heard afterwards.
TEST(NPCControllerExpressionsTest, LetMeGoDoesNotTalkOverALine) {
    StillRig rig;
    rig.face->PlayVoiceNumber(1, true);
    rig.w.controller().LetMeGo();
    EXPECT_EQ(rig.playing(), "voice 1");
}

// The conditions that choose a situation line, and the lines that fit. Several may be true in one
// row, which is how their order of precedence is tested.
struct SituationCase {
    const char* name;
    NPCCharacter who;
    bool anotherTarget;
    bool justKilled;
    bool heartInHand;
    std::vector<std::string> lines;
};

class SituationLineTest : public ::testing::TestWithParam<SituationCase> {};

TEST_P(SituationLineTest, OnlyDuzSaysOneAndWaitsAHundredSeconds) {
    const SituationCase& c = GetParam();
    StillRig rig;
    NPCController& npc = rig.w.controller();
    rig.w.npc.tag.npcCharacter = c.who;
    npc.playerChar = &rig.w.you.controller;
    rig.w.you.controller.hasHeartInHand = c.heartInHand;
    npc.justKilledNPC = c.justKilled;
    // A second character of type NPC, used as the current target to stand for somebody other than
    // the player.
    NPCDetectionTag& other = rig.w.cw.tw.create("Other").addComponent<NPCDetectionTag>();
    other.type = NPCType::NPC;
    if (c.anotherTarget) npc.currentTarget = &other;
    // The voice delay is running, yet the rows with a line expect to hear it, so these lines don't
    // wait for the gate.
    rig.face->timeBeforeCanSayVoiceAgain = 2.0f;
    npc.PlaySpecificCharacterSituationSound();
    EXPECT_TRUE(rig.saysOneOf(c.lines)) << rig.playing();
    const bool duz = c.who == NPCCharacter::Duz;
    // The cooldown starts just for Duz. Another character leaves it at 0 and stays silent.
    EXPECT_FLOAT_EQ(npc.specificSituationSoundsCooldown, duz ? 100.0f : 0.0f);
    // The kill is spent only when its own line is said. In the AnotherTarget row Duz talks about
    // the target instead, so the flag stays true, while in the JustKilled row it becomes false.
    EXPECT_EQ(npc.justKilledNPC, c.justKilled && (!duz || c.anotherTarget));
}

// The Duz rows run from the strongest condition to the weakest: another target, then a fresh kill,
// then the heart in hand, then the plain line. The upper rows leave the weaker conditions true to
// show that they lose.
INSTANTIATE_TEST_SUITE_P(
    Situations, SituationLineTest,
    ::testing::Values(SituationCase{"NotDuz", NPCCharacter::Zazive, false, true, true, {}},
                      SituationCase{"AnotherTarget", NPCCharacter::Duz, true, true, true, {"hostile 9", "hostile 10"}},
                      SituationCase{"JustKilled", NPCCharacter::Duz, false, true, true, {"hostile 7"}},
                      SituationCase{"HeartInHand", NPCCharacter::Duz, false, false, true, {"hostile 6", "hostile 11"}},
                      SituationCase{"Otherwise", NPCCharacter::Duz, false, false, false, {"hostile 5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Which pair of lines belongs to the arm's condition, and how long the NPC keeps quiet after one.
// The pair is firstLine and the number after it.
struct HoldCase {
    const char* name;
    bool hasNoArm;
    int firstLine;
    float delay;
};

class HoldLineTest : public ::testing::TestWithParam<HoldCase> {};

TEST_P(HoldLineTest, SaysOneLineThenWaitsItsDelay) {
    const HoldCase& c = GetParam();
    StillRig rig;
    rig.w.controller().hasNoArm = c.hasNoArm;
    rig.w.controller().ICantHoldHerAnyMore();
    const std::string said = rig.playing();
    EXPECT_TRUE(said == "voice " + std::to_string(c.firstLine) || said == "voice " + std::to_string(c.firstLine + 1))
        << said;
    // Saying a line sets the voice delay itself, and the length depends on the arm. The rest of
    // the test runs this delay down by stepping the face alone.
    EXPECT_FLOAT_EQ(rig.face->timeBeforeCanSayVoiceAgain, c.delay);

    // Just short of the delay the body keeps quiet; once it has run out, the next line comes.
    rig.lips->stop();
    while (rig.face->timeBeforeCanSayVoiceAgain > 2.0f * kStep) rig.face->onPhysicsStep();
    // At most two steps of delay remain, 2/64 s, but it is not over. The lips were stopped before,
    // so the silence comes from the delay and not from a line still playing.
    rig.w.controller().ICantHoldHerAnyMore();
    EXPECT_EQ(rig.playing(), "");
    while (rig.face->timeBeforeCanSayVoiceAgain > 0.0f) rig.face->onPhysicsStep();
    rig.w.controller().ICantHoldHerAnyMore();
    EXPECT_NE(rig.playing(), "");
}

// With her arm the NPC says voice 39 or 40 and waits 7 s; without it, voice 37 or 38 and 10 s.
INSTANTIATE_TEST_SUITE_P(Arms, HoldLineTest,
                         ::testing::Values(HoldCase{"WithHerArm", false, 39, 7.0f},
                                           HoldCase{"WithoutAnArm", true, 37, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// -- blood ------------------------------------------------------------------------------------------

struct BloodCase {
    // A difficulty, and whether her material is swapped for the bloody one at it.
    const char* name;
    DifficultyChosen difficulty;
    bool bloodied;
};

class BloodOnHerTest : public ::testing::TestWithParam<BloodCase> {};

TEST_P(BloodOnHerTest, OnlyInNormalAndEasy) {
    npc_test::NpcWorld w;
    // The difficulty is read through this global pointer, which here points into the test's own
    // world. It has to be cleared at the end, or it would outlive the world and dangle for the
    // next test.
    GameData::instance = &w.data;
    w.data.difficultyChosen = GetParam().difficulty;
    mind_test::HerBody her = w.cw.her({0.0f, 0.0f, 20.0f});
    auto& quality = her.root.addComponent<DarozurGraphicQualityManager>();
    auto& skin = her.root.addComponent<engine::SkinnedMeshRenderer>();
    // The two materials are told apart by identity and not by their contents, so two default ones
    // are enough.
    const auto clean = std::make_shared<engine::Material>();
    const auto bloody = std::make_shared<engine::Material>();
    // The skin has two slots, and the check looks at index 1, the one that receives the blood.
    skin.sharedMaterials = {clean, clean};
    quality.meshToChangeMat = {&skin};
    quality.bloodMaterials = {bloody};
    w.controller().darozurChar = &her.controller;
    w.controller().PutBloodOnNarei();
    EXPECT_EQ(skin.sharedMaterials[1] == bloody, GetParam().bloodied);
    GameData::instance = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Difficulties, BloodOnHerTest,
                         ::testing::Values(BloodCase{"Normal", DifficultyChosen::Normal, true},
                                           BloodCase{"Easy", DifficultyChosen::Easy, true},
                                           BloodCase{"Hard", DifficultyChosen::Hard, false},
                                           BloodCase{"Nightmare", DifficultyChosen::Nightmare, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first spray is switched on without a timer, while the other two each hide 4 s after their
// own start. Staggering the starts shows that the timers run independently.
TEST(NPCControllerBloodTest, NeckSpraysHideFourSecondsLaterButTheFirstStays) {
    StillRig rig;
    NPCController& npc = rig.w.controller();
    engine::GameObject& spray = rig.w.cw.tw.create("Spray");
    engine::GameObject& spray2 = rig.w.cw.tw.create("Spray2");
    engine::GameObject& spray3 = rig.w.cw.tw.create("Spray3");
    // They begin hidden, so a spray that is active later was switched on by one of the calls.
    for (engine::GameObject* s : {&spray, &spray2, &spray3}) s->setActive(false);
    npc.bloodSprayNeck = &spray;
    npc.bloodSprayNeck2 = &spray2;
    npc.bloodSprayNeck3 = &spray3;
    npc.EnableBloodSprayNeck();
    npc.PlayBloodSpray();
    rig.seconds(1.0f);
    // The third spray starts 1 s after the second, so they are due to end at 4 s and 5 s. The
    // checks at 4.1 s and 5.1 s fall just after each end.
    npc.PlayBloodSprayNeckBack();
    EXPECT_TRUE(spray2.activeSelf());
    EXPECT_TRUE(spray3.activeSelf());
    rig.seconds(3.1f);
    EXPECT_FALSE(spray2.activeSelf());
    EXPECT_TRUE(spray3.activeSelf());
    rig.seconds(1.0f);
    EXPECT_FALSE(spray3.activeSelf());
    EXPECT_TRUE(spray.activeSelf());
}

// A spawning method, the index of the point it should use counted from 0, and whether a pool
// should appear for a living or an undead body.
struct PoolCase {
    const char* name;
    void (NPCController::*spawn)();
    int point;
    bool undead;
    bool pooled;
};

class BloodPoolTest : public ::testing::TestWithParam<PoolCase> {};

TEST_P(BloodPoolTest, UndeadBodiesLeaveNoBodyOrHeadPool) {
    const PoolCase& c = GetParam();
    npc_test::NpcWorld w;
    NPCController& npc = w.controller();
    npc.undead = c.undead;
    engine::GameObject& pool = w.cw.tw.create("Pool");
    pool.setActive(false);
    npc.bloodPoolObj = &pool;
    std::vector<engine::GameObject*> points;
    for (int i = 0; i < 4; ++i) {
        points.push_back(&w.cw.tw.create("PoolPoint" + std::to_string(i)));
        // Point i stands at x = i + 1, so the spawned pool's x tells which point was used, and
        // none of the points lies at the origin, where an object that was never placed would be.
        points.back()->transform().setPosition({static_cast<float>(i + 1), 0.0f, 0.0f});
    }
    npc.bloodPoolSpawnPoint = points[0];
    npc.bloodPoolSpawnPoint2 = points[1];
    npc.bloodPoolSpawnPoint3 = points[2];
    npc.bloodPoolSpawnPoint4 = points[3];
    (npc.*c.spawn)();
    const engine::GameObject* made = npc.spawnedBloodPool.get();
    // The assertion ends the test when pool and expectation disagree. The return below it covers
    // the rows that rightly expect none, before the pointer is used.
    ASSERT_EQ(made != nullptr, c.pooled);
    if (made == nullptr) return;
    // The pool object was hidden above, so spawning has to switch the result on as well as place
    // it.
    EXPECT_TRUE(made->activeSelf());
    EXPECT_FLOAT_EQ(made->transform().position().x, static_cast<float>(c.point + 1));
}

// Being undead suppresses just the body and head pools. The third and fourth spawn for an undead
// body too, at x = 3 and x = 4.
INSTANTIATE_TEST_SUITE_P(
    Pools, BloodPoolTest,
    ::testing::Values(PoolCase{"BodyLiving", &NPCController::SpawnBloodPoolBody, 0, false, true},
                      PoolCase{"BodyUndead", &NPCController::SpawnBloodPoolBody, 0, true, false},
                      PoolCase{"HeadLiving", &NPCController::SpawnBloodPoolHead, 1, false, true},
                      PoolCase{"HeadUndead", &NPCController::SpawnBloodPoolHead, 1, true, false},
                      PoolCase{"ThirdUndead", &NPCController::SpawnBloodPool, 2, true, true},
                      PoolCase{"FourthUndead", &NPCController::SpawnBloodPool4, 3, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// -- bones, body and phone ---------------------------------------------------------------------------

TEST(NPCControllerSoundsTest, BonesAreSilentOnceTheHeartStops) {
    // The sound is a matter of chance for each call, so the test counts over many calls instead of
    // expecting one result.
    npc_test::StepRig rig;
    NPCController& npc = rig.w.controller();
    rig.face->sounds = rig.sounds;
    npc.headPos = &rig.w.npc.head;
    for (int i = 0; i < 5; ++i)
        rig.sounds->boneAndFleshMovementSounds.push_back(std::make_shared<engine::AudioClip>("bone", 0.1f));
    HeartSpeedController& heart = rig.w.npc.root.addComponent<HeartSpeedController>();
    npc.heartSpeedController = &heart;
    // Counts the bone clips in the whole audio record, not just the new ones. The second count is
    // still valid because the first has to be 0.
    auto bones = [&] {
        int n = 0;
        for (const engine::SoundRecord& r : rig.w.cw.tw.world().system<engine::AudioSystem>().records())
            n += r.clip == "bone" ? 1 : 0;
        return n;
    };
    heart.heartSpeed = 0.0f;
    for (int i = 0; i < 60; ++i) npc.PlaySlowBoneMovementSound();
    EXPECT_EQ(bones(), 0);
    heart.heartSpeed = 70.0f;
    for (int i = 0; i < 60; ++i) npc.PlaySlowBoneMovementSound();
    // Out of 60 calls with a beating heart, more than 5 but fewer than 40 must sound. The wide
    // range allows for the random picks but rules out both a mute method and one that plays on
    // each call.
    EXPECT_GT(bones(), 5);
    EXPECT_LT(bones(), 40);
}

// The body and the items it carries are hidden and shown together, and bodyMeshVisible has to
// follow the renderers.
TEST(NPCControllerBodyTest, TheBodyMeshAndThePhoneShowAndHide) {
    npc_test::NpcWorld w;
    NPCController& npc = w.controller();
    auto& skin = w.npc.root.addComponent<engine::SkinnedMeshRenderer>();
    auto& item = w.cw.tw.create("Knife").addComponent<engine::MeshRenderer>();
    npc.bodyMesh = {&skin};
    npc.itemsMesh = {&item};
    npc.HideFullBodyMesh();
    EXPECT_FALSE(skin.enabled());
    EXPECT_FALSE(item.enabled());
    EXPECT_FALSE(npc.bodyMeshVisible);
    npc.ShowFullBodyMesh();
    EXPECT_TRUE(skin.enabled() && item.enabled() && npc.bodyMeshVisible);

    engine::GameObject& phone = w.cw.tw.create("Phone");
    phone.setActive(false);
    // The phone starts hidden and goes through its full cycle: taking it out shows it, Calling
    // marks the call as running, and putting it back ends the call and hides it again.
    npc.mobileLeftHand = &phone;
    npc.TakeOutMobile();
    EXPECT_TRUE(phone.activeSelf());
    npc.Calling();
    EXPECT_TRUE(npc.inCall);
    npc.PutBackMobile();
    EXPECT_FALSE(npc.inCall);
    EXPECT_FALSE(phone.activeSelf());
}

}  // namespace
