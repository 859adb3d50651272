/*
 * Fires animation events by name at an EventPasser on a model object and checks what reaches the
 * player, the sound director and the camera rig. RelayRig builds a new world for each test and
 * publishes the hub and the director through static pointers, which its destructor clears again.
 * The relay is handed no references by the tests. Sound relays are judged by the audio record they
 * leave, and player relays by a pair of functions: one arranges the scene before the event, the
 * other inspects it afterwards. The last group repeats one relay under different difficulties held
 * by GameData.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_types.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/json.hpp"
#include "engine/render/particle_system.hpp"
#include "game/characters/npc_controller.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/render/material.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/testing/test_world.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/event_passer.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_voice_box.hpp"
#include "game/presentation/darozur_graphic_quality_manager.hpp"
#include "game/presentation/sound_manager.hpp"

using engine::AudioClip;

namespace {

// The name is what the audio records report later, so clips that a test must tell apart need
// different names.
std::shared_ptr<AudioClip> clip(const std::string& name) { return std::make_shared<AudioClip>(name, 1.0f); }

/// The hub's player with its voice and rig, the sound director, and a model carrying the relay.
struct RelayRig {
    // Must stay the first member: the references below are initialised from it in declaration
    // order, and it is destroyed after them.
    engine::testing::TestWorld tw;
    engine::GameObject& hubObject = tw.create("GAMEMANAGER");
    ZEMT_GameManager& hub = hubObject.addComponent<ZEMT_GameManager>();
    engine::GameObject& player = tw.create("Player");
    PlayerController& pc = player.addComponent<PlayerController>();
    PlayerVoiceBox& voice = player.addComponent<PlayerVoiceBox>();
    engine::AudioSource& voiceSource = player.addComponent<engine::AudioSource>();
    CameraMotionController& rig = tw.create("Rig").addComponent<CameraMotionController>();
    engine::GameObject& directorObject = tw.create("SoundManager");
    SoundManager& director = directorObject.addComponent<SoundManager>();
    engine::AudioSource& misc = directorObject.addComponent<engine::AudioSource>();
    EventPasser& relay = tw.create("Model").addComponent<EventPasser>();

    RelayRig() {
        // These four stay disabled for the whole test, so the relays have to work on a player,
        // rig, hub and director that are switched off.
        hub.setEnabled(false);
        pc.setEnabled(false);
        rig.setEnabled(false);
        director.setEnabled(false);
        // The links set from here on lead from the hub to the player, and from him to his voice
        // box and camera rig. They must be in place before an event is fired.
        ZEMT_GameManager::instance = &hub;
        hub.playerController = &pc;
        SoundManager::instance = &director;
        director.misc = &misc;
        director.clothsound = clip("cloth");
        director.gotNeckStabbed = clip("neckStabbed");
        director.bookclose = clip("bookClose");
        // Three clips share the stem "flip", so the page-flip case can accept whichever one is
        // picked.
        director.pageflipOrTake = {clip("flip0"), clip("flip1"), clip("flip2")};
        pc.voiceBox = &voice;
        pc.cameraMotionController = &rig;
        rig.playerController = &pc;
        voice.source = &voiceSource;
        voice.controller = &pc;
        // Four clips are needed because the shocked relay is expected to play the last one, uhh3,
        // at index 3.
        voice.uhh = {clip("uhh0"), clip("uhh1"), clip("uhh2"), clip("uhh3")};
        voice.stopIt = {clip("stopIt0"), clip("stopIt1"), clip("stopIt2"), clip("stopIt3"), clip("stopIt4")};
        voice.scream = {clip("scream0"), clip("scream1"), clip("scream2")};
        voice.saySorry = clip("sorry");
        // One frame runs first, then the audio records and the log are emptied, so that a test
        // sees just what its own event caused.
        tw.step(1);
        tw.world().system<engine::AudioSystem>().clearRecords();
        tw.clearLog();
    }
    ~RelayRig() {
        // The statics outlive this object. Clearing them here, before the members are destroyed,
        // keeps the next test from finding pointers into a world that is gone.
        ZEMT_GameManager::instance = nullptr;
        SoundManager::instance = nullptr;
    }

    /// The relay fired as an animation event would fire it: by name on the model.
    void fire(const std::string& event) {
        // A fatal assertion leaves just this helper, not the calling test, which goes on to its
        // own checks. It also requires the helper to return void.
        ASSERT_TRUE(tw.world().invoke(relay, event, {}, true)) << event << " is not a relay";
    }
    // Lists the recorded sounds in order as "object:clip"; the shocked relay, for example, gives
    // "Player:uhh3".
    std::vector<std::string> heard() {
        std::vector<std::string> out;
        for (const auto& r : tw.world().system<engine::AudioSystem>().records()) out.push_back(r.sourcePath + ":" + r.clip);
        return out;
    }
};

struct SoundRelay {
    // Serves both as the name to invoke and as the test's name suffix, so it has to be unique in
    // the list and a valid identifier.
    const char* event;
    const char* heard;  // "object:clip prefix"
};

// GoogleTest finds this overload through the argument's namespace and prints the event name in
// place of the struct's raw bytes.
void PrintTo(const SoundRelay& c, std::ostream* os) { *os << c.event; }

struct EventPasserSoundTest : ::testing::TestWithParam<SoundRelay> {};

TEST_P(EventPasserSoundTest, RelayPlaysItsLineOnItsChannel) {
    RelayRig rig;
    rig.fire(GetParam().event);
    const std::vector<std::string> heard = rig.heard();
    // Exactly one record is allowed, so a silent relay fails and so does one that plays twice. The
    // assertion is fatal because the next line reads heard[0].
    ASSERT_EQ(heard.size(), 1u) << GetParam().event;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test: "Player:stopIt2" matches "Player:stopIt" at 0, while another channel or clip gives
    // npos.
    EXPECT_EQ(heard[0].rfind(GetParam().heard, 0), 0u) << heard[0];
}

// Where a relay may choose among several clips, the expected text stops before the index, as in
// "Player:scream". Some relays share a clip: both PlayFallDownSound and DropDownOnBlood must give
// neckStabbed.
INSTANTIATE_TEST_SUITE_P(
    Relays, EventPasserSoundTest,
    ::testing::Values(SoundRelay{"PlayStruggle", "SoundManager:cloth"},
                      SoundRelay{"PlayFallDownSound", "SoundManager:neckStabbed"},
                      SoundRelay{"DropDownOnBlood", "SoundManager:neckStabbed"},
                      SoundRelay{"bookCloseSound", "SoundManager:bookClose"},
                      SoundRelay{"BookPageFlipSound", "SoundManager:flip"},
                      SoundRelay{"PlayShockedUhh", "Player:uhh3"},
                      SoundRelay{"SaySorry", "Player:sorry"},
                      SoundRelay{"Screaming", "Player:scream"},
                      SoundRelay{"PleaseDontKillMe", "Player:stopIt"},
                      SoundRelay{"PleaseStopIt", "Player:stopIt"}),
    [](const auto& info) { return std::string(info.param.event); });

/// A relay to a player operation: what the scene gives the player, and what the operation leaves.
struct PlayerRelay {
    const char* event;
    // Runs before the event and puts in place the objects and flags that the operation needs,
    // often with a flag set to the opposite of the expected result.
    std::function<void(RelayRig&)> arrange;
    // Runs straight after the event with no frame in between, so the effect has to be there as
    // soon as the relay returns.
    std::function<void(RelayRig&)> check;
};

void PrintTo(const PlayerRelay& c, std::ostream* os) { *os << c.event; }

// One idle state and no transitions: nothing can consume a trigger, so one set by a relay is still
// readable through getBool when the check runs.
constexpr const char* kRelayAnimator = R"({"name": "Relay", "parameters": [
    {"name": "BookOpenAndFlip", "type": "Trigger"}, {"name": "BookClose", "type": "Trigger"},
    {"name": "NeckStabbed", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1.0, "loop": true}]}]})";

// Builds an animator on a new object of the given name. The world owns the object, so the returned
// reference stays valid for the rest of the test.
engine::Animator& relayAnimator(RelayRig& rig, const std::string& name) {
    engine::registerAnimationTypes();
    std::string error;
    auto controller = engine::AnimatorController::fromJson(engine::Json::parse(kRelayAnimator), error);
    // A non-fatal check, because GoogleTest's fatal assertions cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(controller) << error;
    engine::Animator& a = rig.tw.create(name).addComponent<engine::Animator>();
    a.setController(controller);
    return a;
}

// Makes a disabled NPC the one the player is interacting with, for the relays that change an NPC
// or attach something to it. The reference lets a case adjust the NPC further.
NPCController& partner(RelayRig& rig) {
    engine::GameObject& npc = rig.tw.create("NPC");
    NPCController& c = npc.addComponent<NPCController>();
    c.setEnabled(false);
    rig.pc.currentlyInteractedNPC = &c;
    return c;
}

engine::ParticleSystem& spray(RelayRig& rig, const std::string& name) {
    engine::GameObject& g = rig.tw.create(name);
    // The object is inactive before the particle system is added, so a later isPlaying() has to
    // come from the relay and cannot be left over from creation.
    g.setActive(false);
    return g.addComponent<engine::ParticleSystem>();
}

// A plain object left active, so that finding it inactive afterwards shows the relay put it away.
engine::GameObject* held(RelayRig& rig, const std::string& name) {
    engine::GameObject& g = rig.tw.create(name);
    return &g;
}

struct EventPasserPlayerTest : ::testing::TestWithParam<PlayerRelay> {};

// Each relay must reach its own operation of the player: the check fails for a wrong or missing one.
TEST_P(EventPasserPlayerTest, RelayReachesItsPlayerOperation) {
    RelayRig rig;
    GetParam().arrange(rig);
    rig.fire(GetParam().event);
    GetParam().check(rig);
    // Reaching the right state is not enough: an error logged on the way there also fails the
    // case.
    EXPECT_EQ(rig.tw.logCount(engine::LogLevel::Error), 0) << rig.tw.logText();
}

// Events checked through the state they leave. Each case sets up just what its own operation
// needs, and the event name becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    Relays, EventPasserPlayerTest,
    ::testing::Values(
        PlayerRelay{"OpenBook", [](RelayRig& r) { r.pc.bookAnim = &relayAnimator(r, "Book"); },
                    [](RelayRig& r) {
                        EXPECT_TRUE(r.pc.bookAnim->getBool("BookOpenAndFlip"));
                        // The opposite trigger is checked as well, here and in the CloseBook case,
                        // so that a relay wired to the wrong one of the two is caught.
                        EXPECT_FALSE(r.pc.bookAnim->getBool("BookClose"));
                    }},
        PlayerRelay{"CloseBook", [](RelayRig& r) { r.pc.bookAnim = &relayAnimator(r, "Book"); },
                    [](RelayRig& r) {
                        EXPECT_TRUE(r.pc.bookAnim->getBool("BookClose"));
                        EXPECT_FALSE(r.pc.bookAnim->getBool("BookOpenAndFlip"));
                    }},
        PlayerRelay{"ThrowBook", [](RelayRig& r) { r.pc.bookObj = held(r, "BookInHand"); },
                    [](RelayRig& r) { EXPECT_FALSE(r.pc.bookObj->activeSelf()); }},
        PlayerRelay{"PutHeartInsideNPC",
                    [](RelayRig& r) {
                        r.pc.heartObj = held(r, "HeartInHand");
                        // The flag and the visible object are separate state. The relay has to
                        // clear the one and hide the other, and both are checked.
                        r.pc.hasHeartInHand = true;
                    },
                    [](RelayRig& r) {
                        EXPECT_FALSE(r.pc.hasHeartInHand);
                        EXPECT_FALSE(r.pc.heartObj->activeSelf());
                    }},
        PlayerRelay{"ThrowBrick",
                    [](RelayRig& r) {
                        // The check looks for "Brick(Clone)", the name of a spawned copy, so the
                        // prefab itself, named "Brick", cannot satisfy it.
                        r.pc.brickPrefab = held(r, "Brick");
                        r.pc.brickThrowPosition = {&held(r, "ThrowFrom")->transform(), &held(r, "ThrowTo")->transform()};
                        // Moves the second throw point 5 units along z so that the two points do
                        // not coincide and there is a direction to throw in.
                        r.pc.brickThrowPosition[1]->setPosition({0.0f, 0.0f, 5.0f});
                    },
                    [](RelayRig& r) { EXPECT_NE(engine::GameObject::find("Brick(Clone)"), nullptr) << r.tw.logText(); }},
        PlayerRelay{"ArmBrokeOff", [](RelayRig& r) { partner(r); },
                    [](RelayRig& r) {
                        // Two separate flags on the NPC record the loss, and the relay must set
                        // both.
                        EXPECT_TRUE(r.pc.currentlyInteractedNPC->armBrokeOff);
                        EXPECT_TRUE(r.pc.currentlyInteractedNPC->hasNoArm);
                    }},
        PlayerRelay{"DropArm",
                    [](RelayRig& r) {
                        r.pc.armInHand = held(r, "Arm");
                        // The arm is parented to the player first; without this, a null parent
                        // afterwards would prove nothing.
                        r.pc.armInHand->transform().setParent(&r.player.transform());
                    },
                    [](RelayRig& r) { EXPECT_EQ(r.pc.armInHand->transform().parent(), nullptr); }},
        PlayerRelay{"PlayBloodSpray", [](RelayRig& r) { r.pc.bloodSpray = &spray(r, "Spray"); },
                    [](RelayRig& r) { EXPECT_TRUE(r.pc.bloodSpray->isPlaying()); }},
        PlayerRelay{"PlayBloodSprayNeckBack", [](RelayRig& r) { r.pc.bloodSpray4 = &spray(r, "NeckSpray"); },
                    [](RelayRig& r) { EXPECT_TRUE(r.pc.bloodSpray4->isPlaying()); }},
        PlayerRelay{"SpawnBloodPool",
                    [](RelayRig& r) {
                        // The pool to copy and the spot in front of the player are both supplied;
                        // the check then looks for a spawned pool, not for the supplied one.
                        r.pc.bloodPool = held(r, "Pool");
                        r.pc.frontSpot = held(r, "FrontSpot");
                    },
                    [](RelayRig& r) { EXPECT_NE(r.pc.spawnedBloodPool.get(), nullptr); }},
        PlayerRelay{"NeckStabEyeBlink", [](RelayRig& r) { r.rig.eyeBlinkAnim = &relayAnimator(r, "Eyes"); },
                    [](RelayRig& r) { EXPECT_TRUE(r.rig.eyeBlinkAnim->getBool("NeckStabbed")); }},
        PlayerRelay{"PutHeadOnNpc",
                    [](RelayRig& r) {
                        // The head needs an NPC to go to. Afterwards the flag and the held
                        // reference must both be empty, so the player no longer counts as carrying
                        // it.
                        partner(r);
                        r.pc.holdingHead = held(r, "Head");
                        r.pc.hasHeadInHand = true;
                    },
                    [](RelayRig& r) {
                        EXPECT_FALSE(r.pc.hasHeadInHand);
                        EXPECT_EQ(r.pc.holdingHead.get(), nullptr);
                    }},
        PlayerRelay{"PutFootOnNpc",
                    [](RelayRig& r) {
                        // Starts the NPC without a foot, so that a false flag at the end shows the
                        // relay gave it back.
                        partner(r).hasNoFoot = true;
                        r.pc.holdingFoot = held(r, "Foot");
                        r.pc.hasFootInHand = true;
                    },
                    [](RelayRig& r) {
                        EXPECT_FALSE(r.pc.hasFootInHand);
                        EXPECT_FALSE(r.pc.currentlyInteractedNPC->hasNoFoot);
                    }}),
    [](const auto& info) { return std::string(info.param.event); });

// Covers relays that flip a plain flag. Each flag is first brought to the opposite value, by an
// earlier relay or by hand, so that a relay doing nothing would be noticed.
TEST(EventPasserTest, MusicAndRigRelaysSetThePlayersFlags) {
    RelayRig rig;
    rig.fire("StartAttackingMusic");
    EXPECT_TRUE(rig.pc.attacked);
    // Depends on the start relay having run just before: the flag is known to be true here, so
    // false means the stop relay cleared it.
    rig.fire("StopAttackingMusic");
    EXPECT_FALSE(rig.pc.attacked);

    rig.pc.controllable = false;
    rig.fire("UnFreezeMovement");
    EXPECT_TRUE(rig.pc.controllable);
    // The outer name is the test world, the inner one the camera controller, which holds the
    // head-following flag; the player holds the movement flag above.
    rig.rig.isFollowingPlayerHead = true;
    rig.fire("UnFollowHeadMovement");
    EXPECT_FALSE(rig.rig.isFollowingPlayerHead);
    // No flag is read for this one. It passes if the relay exists and logs no error, here with no
    // eye animator given to the rig.
    rig.fire("CloseEyes");
    EXPECT_EQ(rig.tw.logCount(engine::LogLevel::Error), 0) << rig.tw.logText();
}

struct BloodCase {
    const char* name;
    DifficultyChosen difficulty;
    // Whether the second material slot is expected to hold the blood material after the event.
    bool bloodied;
};

void PrintTo(const BloodCase& c, std::ostream* os) { *os << c.name; }

struct EventPasserBloodTest : ::testing::TestWithParam<BloodCase> {};

TEST_P(EventPasserBloodTest, BloodOnHerOnlyInNormalAndEasy) {
    RelayRig rig;
    GameData& data = rig.tw.create("GameData").addComponent<GameData>();
    // Published by hand because RelayRig knows nothing of GameData; the difficulty must be set
    // before the event is fired.
    GameData::instance = &data;
    data.difficultyChosen = GetParam().difficulty;
    engine::GameObject& her = rig.tw.create("Narei");
    // The player is linked just to the controller. The quality manager and the renderer sit on the
    // same object, and the manager is told which mesh to change.
    rig.pc.darozurController = &her.addComponent<DarozurController>();
    auto& quality = her.addComponent<DarozurGraphicQualityManager>();
    auto& skin = her.addComponent<engine::SkinnedMeshRenderer>();
    // Two separate materials without any settings; they are told apart by identity alone.
    const auto clean = std::make_shared<engine::Material>();
    const auto bloody = std::make_shared<engine::Material>();
    // Both slots start clean, so the blood material can appear in the second one only if the relay
    // puts it there.
    skin.sharedMaterials = {clean, clean};
    quality.meshToChangeMat = {&skin};
    quality.bloodMaterials = {bloody};
    rig.fire("PutBloodOnNarei");
    // Comparing shared pointers compares addresses, so this holds only for the very material given
    // to the quality manager. Equality with the expected flag covers both outcomes: present in
    // Normal and Easy, absent otherwise.
    EXPECT_EQ(skin.sharedMaterials[1] == bloody, GetParam().bloodied);
    // RelayRig's destructor does not clear this pointer. The checks above are non-fatal for this
    // function, so the line is reached even when one of them fails.
    GameData::instance = nullptr;
}

// Normal and Easy expect blood; the other five difficulties expect the slot to stay clean.
INSTANTIATE_TEST_SUITE_P(Difficulties, EventPasserBloodTest,
                         ::testing::Values(BloodCase{"Normal", DifficultyChosen::Normal, true},
                                           BloodCase{"Easy", DifficultyChosen::Easy, true},
                                           BloodCase{"Hard", DifficultyChosen::Hard, false},
                                           BloodCase{"Rovedov", DifficultyChosen::Rovedov, false},
                                           BloodCase{"Nightmare", DifficultyChosen::Nightmare, false},
                                           BloodCase{"Halloween", DifficultyChosen::Halloween, false},
                                           BloodCase{"DebugMode", DifficultyChosen::DebugMode, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
