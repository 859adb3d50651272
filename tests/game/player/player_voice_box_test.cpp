/*
 * Drives the voice lines of a PlayerVoiceBox in a small test world and reads the outcome from the
 * audio system's records. VoiceRig wires the box to a player, a voice source and a separate gun
 * source, and fills the clip arrays with numbered names, so a recorded name shows which array and
 * index were drawn. Records build up across calls, so the tests clear them before acting and then
 * count or name what was added.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/testing/test_world.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_voice_box.hpp"

using engine::AudioClip;

namespace {

// Names join the prefix and the index, so clips("uhh", 4) gives uhh0 to uhh3, each 2 seconds long.
std::vector<std::shared_ptr<AudioClip>> clips(const std::string& prefix, int n) {
    std::vector<std::shared_ptr<AudioClip>> out;
    for (int i = 0; i < n; ++i) out.push_back(std::make_shared<AudioClip>(prefix + std::to_string(i), 2.0f));
    return out;
}

struct VoiceRig {
    // Has to stay the first member: members are built in declaration order, and the references
    // below come from this world.
    engine::testing::TestWorld tw;
    engine::GameObject& player = tw.create("Player");
    PlayerController& pc = player.addComponent<PlayerController>();
    PlayerVoiceBox& voice = player.addComponent<PlayerVoiceBox>();
    engine::AudioSource& source = player.addComponent<engine::AudioSource>();
    engine::AudioSource& gun = tw.create("Gun").addComponent<engine::AudioSource>();

    VoiceRig() {
        // Kept disabled so that the controller's own updates do not disturb the fields the tests
        // set by hand, such as inAction.
        pc.setEnabled(false);
        voice.controller = &pc;
        voice.source = &source;
        voice.gunSource = &gun;
        // The sizes matter: the tests below expect draws up to stopIt4 and uhh3, so smaller arrays
        // here would leave those lines without their clips.
        voice.stopIt = clips("stopIt", 5);
        voice.uhh = clips("uhh", 4);
        voice.scream = clips("scream", 3);
        voice.lastBreath = clips("lastBreath", 1);
        voice.gunShotSounds = clips("shot", 4);
        voice.saySorry = std::make_shared<AudioClip>("sorry", 2.0f);
        voice.heavyBreathing = std::make_shared<AudioClip>("breathing", 2.0f);
        voice.gunEmptySound = std::make_shared<AudioClip>("empty", 0.5f);
        tw.step(1);
    }

    const std::vector<engine::SoundRecord>& records() { return tw.world().system<engine::AudioSystem>().records(); }
    /// A long line on the voice source that is still playing.
    void busy() {
        // Thirty seconds outlasts the test, which steps no further frames. The records are cleared
        // afterwards so that this clip is not counted as a line.
        source.playOneShot(std::make_shared<AudioClip>("running", 30.0f));
        tw.world().system<engine::AudioSystem>().clearRecords();
    }
};

struct LineCase {
    const char* name;
    void (PlayerVoiceBox::*line)();
    bool skipsWhilePlaying;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

struct VoiceLineTest : ::testing::TestWithParam<LineCase> {};

TEST_P(VoiceLineTest, SkippingLinesDropWhileTheVoicePlaysOthersAlwaysPlay) {
    const LineCase& c = GetParam();
    VoiceRig rig;
    rig.busy();
    (rig.voice.*c.line)();
    EXPECT_EQ(rig.records().size(), c.skipsWhilePlaying ? 0u : 1u);

    // A second rig, because the first one's voice source is still busy with the long clip.
    VoiceRig quiet;
    quiet.tw.world().system<engine::AudioSystem>().clearRecords();
    (quiet.voice.*c.line)();
    EXPECT_EQ(quiet.records().size(), 1u) << "with the voice source silent every line plays";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, VoiceLineTest,
    ::testing::Values(LineCase{"PlayStopIT", &PlayerVoiceBox::PlayStopIT, true},
                      LineCase{"PlayScreaming", &PlayerVoiceBox::PlayScreaming, true},
                      LineCase{"PlayUhh", &PlayerVoiceBox::PlayUhh, true},
                      LineCase{"PlaySaySorry", &PlayerVoiceBox::PlaySaySorry, true},
                      LineCase{"PlayDontKillMe", &PlayerVoiceBox::PlayDontKillMe, true},
                      LineCase{"PlayStopItOnly", &PlayerVoiceBox::PlayStopItOnly, true},
                      LineCase{"PlayShockUhh", &PlayerVoiceBox::PlayShockUhh, false},
                      LineCase{"PlayHeavyBreathing", &PlayerVoiceBox::PlayHeavyBreathing, false},
                      LineCase{"PlayLastBreath", &PlayerVoiceBox::PlayLastBreath, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerVoiceBoxTest, GroanIsSilentWhileThePlayerIsInAction) {
    VoiceRig rig;
    rig.tw.world().system<engine::AudioSystem>().clearRecords();
    rig.pc.inAction = true;
    rig.voice.PlayUhh();
    EXPECT_TRUE(rig.records().empty());
    EXPECT_FALSE(rig.source.isPlaying());
    rig.pc.inAction = false;
    rig.voice.PlayUhh();
    ASSERT_EQ(rig.records().size(), 1u);
    // rfind with position 0 is a prefix test: uhh2 gives 0, while a clip from another array gives
    // npos.
    EXPECT_EQ(rig.records()[0].clip.rfind("uhh", 0), 0u);
}

TEST(PlayerVoiceBoxTest, LinesDrawOnlyFromTheirOwnClips) {
    VoiceRig rig;
    std::set<std::string> pleas, stops, shock, shots;
    // The draws are random, so the round is repeated until each possible clip has almost surely
    // come up. With an even draw between two clips, 60 rounds miss one of them with a chance of
    // about 2 in 2^60.
    for (int i = 0; i < 60; ++i) {
        auto& audio = rig.tw.world().system<engine::AudioSystem>();
        audio.clearRecords();
        // PlayDontKillMe and PlayStopItOnly are dropped while the voice source plays, so it is
        // silenced before each of them. The shock groan and the gun shot need no such stop, and
        // the four records therefore arrive in call order.
        rig.source.stop();
        rig.voice.PlayDontKillMe();
        rig.source.stop();
        rig.voice.PlayStopItOnly();
        rig.voice.PlayShockUhh();
        rig.voice.GunShootSound();
        ASSERT_EQ(audio.records().size(), 4u);
        pleas.insert(audio.records()[0].clip);
        stops.insert(audio.records()[1].clip);
        shock.insert(audio.records()[2].clip);
        shots.insert(audio.records()[3].clip);
        EXPECT_EQ(audio.records()[3].sourcePath, "Gun");
    }
    EXPECT_EQ(pleas, (std::set<std::string>{"stopIt2", "stopIt3"}));
    EXPECT_EQ(stops, (std::set<std::string>{"stopIt3", "stopIt4"}));
    EXPECT_EQ(shock, (std::set<std::string>{"uhh3"}));
    EXPECT_EQ(shots, (std::set<std::string>{"shot0", "shot1", "shot2", "shot3"}));
}

TEST(PlayerVoiceBoxTest, ShortEditorArraysPlayNothingAndSayItOnce) {
    VoiceRig rig;
    // Two clips end at uhh1, so index 3, the one the shock groan uses, is out of range.
    rig.voice.uhh = clips("uhh", 2);
    rig.voice.stopIt = clips("stopIt", 3);
    rig.voice.scream.clear();
    rig.tw.world().system<engine::AudioSystem>().clearRecords();
    rig.voice.PlayShockUhh();
    rig.voice.PlayShockUhh();
    rig.voice.PlayScreaming();
    rig.voice.PlayStopItOnly();  // only index 3..4 would do, and the array ends at 2
    EXPECT_TRUE(rig.records().empty());
    // The two PlayShockUhh calls share one warning; PlayScreaming and PlayStopItOnly add one each,
    // which makes three.
    EXPECT_EQ(rig.tw.logCount(engine::LogLevel::Warning), 3);
    rig.voice.PlayDontKillMe();  // index 2 is there
    ASSERT_EQ(rig.records().size(), 1u);
    EXPECT_EQ(rig.records()[0].clip, "stopIt2");
}

}  // namespace
