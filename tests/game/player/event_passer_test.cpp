#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

std::shared_ptr<AudioClip> clip(const std::string& name) { return std::make_shared<AudioClip>(name, 1.0f); }

/// The hub's player with its voice and rig, the sound director, and a model carrying the relay.
struct RelayRig {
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
        hub.setEnabled(false);
        pc.setEnabled(false);
        rig.setEnabled(false);
        director.setEnabled(false);
        ZEMT_GameManager::instance = &hub;
        hub.playerController = &pc;
        SoundManager::instance = &director;
        director.misc = &misc;
        director.clothsound = clip("cloth");
        director.gotNeckStabbed = clip("neckStabbed");
        director.bookclose = clip("bookClose");
        director.pageflipOrTake = {clip("flip0"), clip("flip1"), clip("flip2")};
        pc.voiceBox = &voice;
        pc.cameraMotionController = &rig;
        rig.playerController = &pc;
        voice.source = &voiceSource;
        voice.controller = &pc;
        voice.uhh = {clip("uhh0"), clip("uhh1"), clip("uhh2"), clip("uhh3")};
        voice.stopIt = {clip("stopIt0"), clip("stopIt1"), clip("stopIt2"), clip("stopIt3"), clip("stopIt4")};
        voice.scream = {clip("scream0"), clip("scream1"), clip("scream2")};
        voice.saySorry = clip("sorry");
        tw.step(1);
        tw.world().system<engine::AudioSystem>().clearRecords();
        tw.clearLog();
    }
    ~RelayRig() {
        ZEMT_GameManager::instance = nullptr;
        SoundManager::instance = nullptr;
    }

    /// The relay fired as an animation event would fire it: by name on the model.
    void fire(const std::string& event) {
        ASSERT_TRUE(tw.world().invoke(relay, event, {}, true)) << event << " is not a relay";
    }
    std::vector<std::string> heard() {
        std::vector<std::string> out;
        for (const auto& r : tw.world().system<engine::AudioSystem>().records()) out.push_back(r.sourcePath + ":" + r.clip);
        return out;
    }
};

struct SoundRelay {
    const char* event;
    const char* heard;  // "object:clip prefix"
};

void PrintTo(const SoundRelay& c, std::ostream* os) { *os << c.event; }

struct EventPasserSoundTest : ::testing::TestWithParam<SoundRelay> {};

TEST_P(EventPasserSoundTest, RelayPlaysItsLineOnItsChannel) {
    RelayRig rig;
    rig.fire(GetParam().event);
    const std::vector<std::string> heard = rig.heard();
    ASSERT_EQ(heard.size(), 1u) << GetParam().event;
    EXPECT_EQ(heard[0].rfind(GetParam().heard, 0), 0u) << heard[0];
}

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

struct PlayerRelay {
    const char* event;
    const char* method;
};

void PrintTo(const PlayerRelay& c, std::ostream* os) { *os << c.event; }

struct EventPasserPlayerTest : ::testing::TestWithParam<PlayerRelay> {};

// The relay calls the player's operation by its registered name; until the area that owns the
// operation registers it, the world names exactly what was asked for.
TEST_P(EventPasserPlayerTest, RelayReachesThePlayerOperationByName) {
    RelayRig rig;
    rig.fire(GetParam().event);
    const std::string missing = std::string("PlayerController.") + GetParam().method + " couldn't be called";
    if (rig.pc.type().method(GetParam().method) != nullptr) {
        EXPECT_EQ(rig.tw.logCount(engine::LogLevel::Error), 0) << rig.tw.logText();
    } else {
        EXPECT_TRUE(rig.tw.logContains(missing)) << rig.tw.logText();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Relays, EventPasserPlayerTest,
    ::testing::Values(PlayerRelay{"OpenBook", "OpenThisBook"}, PlayerRelay{"CloseBook", "CloseThisBook"},
                      PlayerRelay{"ThrowBook", "ThrowBookByForce"}, PlayerRelay{"PutHeartInsideNPC", "PutHeartInNPC"},
                      PlayerRelay{"ThrowBrick", "ThrowBrick"}, PlayerRelay{"ArmBrokeOff", "ArmBrokeOff"},
                      PlayerRelay{"DropArm", "DropArm"}, PlayerRelay{"PlayBloodSpray", "PlayBloodSpray"},
                      PlayerRelay{"PlayBloodSprayNeckBack", "PlayNeckBackStabSpray"},
                      PlayerRelay{"SpawnBloodPool", "SpawnBloodPool"},
                      PlayerRelay{"NeckStabEyeBlink", "NeckStabEyeBlink"},
                      PlayerRelay{"PutHeadOnNpc", "PutHeadOnNPC"}, PlayerRelay{"PutFootOnNpc", "PutFootOnNPC"}),
    [](const auto& info) { return std::string(info.param.event); });

TEST(EventPasserTest, MusicAndRigRelaysSetThePlayersFlags) {
    RelayRig rig;
    rig.fire("StartAttackingMusic");
    EXPECT_TRUE(rig.pc.attacked);
    rig.fire("StopAttackingMusic");
    EXPECT_FALSE(rig.pc.attacked);

    rig.pc.controllable = false;
    rig.fire("UnFreezeMovement");
    EXPECT_TRUE(rig.pc.controllable);
    rig.rig.isFollowingPlayerHead = true;
    rig.fire("UnFollowHeadMovement");
    EXPECT_FALSE(rig.rig.isFollowingPlayerHead);
    rig.fire("CloseEyes");
    EXPECT_EQ(rig.tw.logCount(engine::LogLevel::Error), 0) << rig.tw.logText();
}

struct BloodCase {
    const char* name;
    DifficultyChosen difficulty;
    bool bloodied;
};

void PrintTo(const BloodCase& c, std::ostream* os) { *os << c.name; }

struct EventPasserBloodTest : ::testing::TestWithParam<BloodCase> {};

TEST_P(EventPasserBloodTest, BloodOnHerOnlyInNormalAndEasy) {
    RelayRig rig;
    GameData& data = rig.tw.create("GameData").addComponent<GameData>();
    GameData::instance = &data;
    data.difficultyChosen = GetParam().difficulty;
    engine::GameObject& her = rig.tw.create("Narei");
    rig.pc.darozurController = &her.addComponent<DarozurController>();
    auto& quality = her.addComponent<DarozurGraphicQualityManager>();
    auto& skin = her.addComponent<engine::SkinnedMeshRenderer>();
    const auto clean = std::make_shared<engine::Material>();
    const auto bloody = std::make_shared<engine::Material>();
    skin.sharedMaterials = {clean, clean};
    quality.meshToChangeMat = {&skin};
    quality.bloodMaterials = {bloody};
    rig.fire("PutBloodOnNarei");
    EXPECT_EQ(skin.sharedMaterials[1] == bloody, GetParam().bloodied);
    GameData::instance = nullptr;
}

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
