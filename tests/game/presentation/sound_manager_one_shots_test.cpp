/*
 * Checks the director's one-shot sounds: which clip a call plays, on which channel or at which
 * point, and how loudly. A table pairs method names with the clips they may pick, and one
 * parameterised test calls each method by name and reads the audio records. Separate tests cover
 * what the table cannot express, namely calls with an index, overloads, stopping, and a timed
 * sequence. All of them build a fresh DirectorRig, whose clip names make the records readable.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/field_codecs.hpp"
#include "engine/core/time.hpp"
#include "engine/core/value.hpp"
#include "tests/game/presentation/sound_manager_fixture.hpp"

using namespace engine;
using sound_test::DirectorRig;

namespace {

// What the method takes: nothing, a transform whose position is used, or the position itself.
enum class Arg { None, Transform, Point };

// One catalogue row. The size of clips also decides how often the method is called, and
// pointVolume selects which set of checks applies.
struct OneShot {
    const char* method;
    Arg arg;
    /// The clips the call may pick; a random pick must reach every one and nothing else.
    std::vector<std::string> clips;
    /// 0: on misc at the channel's volume; otherwise a free 3-D sound at the point with this volume.
    float pointVolume = 0.0f;
};

// Makes a failing case print its method name, since GoogleTest would otherwise dump the raw bytes
// of the struct.
void PrintTo(const OneShot& c, std::ostream* os) { *os << c.method; }

// Away from the origin on all three axes, so a sound left at a default position cannot pass.
const Vector3 kPoint(3.0f, 1.0f, -2.0f);

// Both ends are included: range("tableSlide", 0, 1) gives "tableSlide[0]" and "tableSlide[1]".
std::vector<std::string> range(const std::string& array, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(array + "[" + std::to_string(i) + "]");
    return out;
}

struct SoundManagerOneShotTest : ::testing::TestWithParam<OneShot> {};

TEST_P(SoundManagerOneShotTest, PlaysItsClipWhereTheCatalogueSays) {
    const OneShot& c = GetParam();
    DirectorRig rig;
    // A volume other than 1 shows that a misc one-shot is scaled by its channel: 1 times 0.6 is
    // recorded as 0.6.
    rig.misc->setVolume(0.6f);
    GameObject& point = rig.tw.create("Point");
    point.transform().setPosition(kPoint);
    // Stays an empty Value for methods without an argument.
    Value arg;
    if (c.arg == Arg::Transform) arg = Value(static_cast<Object*>(&point.transform()));
    if (c.arg == Arg::Point) arg = Value(kPoint);

    // A random pick is repeated so that each clip turns up. If three clips are equally likely, the
    // chance of missing one in 60 calls is about 3 * (2/3)^60, below one in a billion. A single
    // clip needs one call.
    const int calls = c.clips.size() > 1 ? 60 : 1;
    std::set<std::string> heard;
    for (int i = 0; i < calls; ++i) {
        // Cleared per call, so the size check proves that one call makes exactly one sound.
        rig.records().clearRecords();
        ASSERT_TRUE(rig.tw.world().invoke(*rig.director, c.method, arg, true)) << rig.tw.logText();
        ASSERT_EQ(rig.records().records().size(), 1u) << c.method;
        const SoundRecord& r = rig.records().records().front();
        heard.insert(r.clip);
        if (c.pointVolume == 0.0f) {
            EXPECT_EQ(r.source.get(), rig.misc);
            EXPECT_TRUE(r.oneShot);
            EXPECT_FLOAT_EQ(r.volume, 0.6f) << "volume scale 1 on the channel's own volume";
        } else {
            // A free sound must come from a temporary source, so it neither depends on misc's
            // volume nor stops with it.
            EXPECT_NE(r.source.get(), rig.misc);
            EXPECT_EQ(r.sourcePath, "One shot audio");
            EXPECT_EQ(r.position, kPoint);
            EXPECT_FLOAT_EQ(r.volume, c.pointVolume);
        }
    }
    // Equality works both ways: a clip that was never picked fails, and so does one outside the
    // row, such as the spare last element of an array.
    EXPECT_EQ(heard, std::set<std::string>(c.clips.begin(), c.clips.end()));
}

// Builds the table through two helpers: misc leaves pointVolume at 0, and at sets it, to 1 unless
// told otherwise. Method names double as test names, so a name may appear only once; point
// overloads of listed methods are therefore tested apart.
std::vector<OneShot> catalogue() {
    std::vector<OneShot> v;
    auto misc = [&](const char* method, std::vector<std::string> clips) { v.push_back({method, Arg::None, std::move(clips)}); };
    auto at = [&](const char* method, Arg arg, std::vector<std::string> clips, float volume = 1.0f) {
        v.push_back({method, arg, std::move(clips), volume});
    };
    misc("PlayExtremeYangireActivated", {"extremeYangireActivated"});
    misc("PutShoesOnSound", {"shoesOn"});
    misc("PlayHeadChopSound", {"headChopSound"});
    misc("PlayKeyPickSound", {"keyPickSound"});
    misc("YouWaitHere", {"youwaitHere"});
    misc("PlayBookPickup", {"bookPickup"});
    misc("PlayMaskOn", {"maskOnAndOff[1]"});
    misc("PlayMaskOff", {"maskOnAndOff[0]"});
    misc("PlayBookClose", {"bookclose"});
    misc("PlayPageTear", {"pagetear"});
    // The array has four clips and the pick must stay within the first three.
    misc("PlayPageFLip", range("pageflipOrTake", 0, 2));
    misc("PlayMetalClamp", {"metalClamp"});
    misc("PlayAnimScream", {"screaming"});
    misc("PlayChokeSound", range("chokingSounds", 0, 1));
    // The third choking clip is kept for this call; the random choke above uses the first two.
    misc("PlayChokeDeathScreen", {"chokingSounds[2]"});
    misc("PlayRandomCoughSound", range("coughSound", 0, 1));
    misc("PlayRandomGlassStepSound", range("glassSound", 0, 2));
    misc("PlayFear", {"fear"});
    misc("PlayWoodImpact", {"woodImpact"});
    misc("PlayLockerDropSound", {"lockerDropHeavySound"});
    misc("PlayTableSlide", range("tableSlide", 0, 1));
    misc("PlayGotNeckStabbed", {"gotNeckStabbed"});
    misc("PlayRandomStab", range("stabbingSound", 0, 2));
    // A narrower pick than PlayRandomStab: clip 2, which PlayFinalStab plays on its own, must not
    // be heard here.
    misc("PlayRandomStabLow", range("stabbingSound", 0, 1));
    misc("PlayFinalStab", {"stabbingSound[2]"});
    misc("PlayPullOutStab", {"pullOutStab"});
    misc("PlayNareiLaugh", {"nareiLaugh"});
    misc("PlayKnifeThrowSound", range("knifeThrowSounds", 0, 1));
    misc("PlayHealthPack", {"healthPack"});
    misc("DoorBanging", {"doorBanging"});
    misc("PlayPowerSwitch", {"powerSwitch"});
    misc("PlayJumpScare", {"jumpscare"});
    misc("PlayDoorSlam", {"doorSlamDoor"});
    misc("PlayDoorClose", {"doorClose"});
    misc("PlayDoorLocked", {"doorLocked"});
    misc("PlayDoorBreak", {"doorBreak"});
    misc("PlayDoorFall", {"doorfall"});
    misc("PlayScreamEcho", {"screamEcho"});
    misc("PlayClothSound", {"clothsound"});
    at("PlayKnifeSweep", Arg::Transform, {"knifeSweep"});
    at("PlayBatSweep", Arg::Transform, {"BatSwingAir"});
    at("PlaySlice", Arg::Transform, {"slice"});
    at("PlayAxeHit", Arg::Transform, range("AxeHitFlesh", 0, 1));
    at("PlayBatHit", Arg::Transform, range("BatHitFlesh", 0, 1));
    at("PlayBatHitFloor", Arg::Transform, {"BatHitFloor"});
    at("PlayGasHissSound", Arg::Transform, {"gasHissSound"});
    at("PlayRandomGlassBottleBreakSound", Arg::Transform, range("glassBottleBreakSound", 0, 1));
    at("PlayAIWarpSound", Arg::Transform, {"aiWarpSound"});
    at("DoorBang", Arg::Transform, range("doorBang", 0, 2));
    at("PlayNeckStab", Arg::Point, {"neckStab"});
    at("PlayDoorSlamOnPoint", Arg::Point, {"doorSlamDoor"});
    // The eye and bone sounds are the two rows played at half volume.
    at("PlayPullEyeSound", Arg::Point, {"pullEyeSound"}, 0.5f);
    at("PlayPullBoneSound", Arg::Point, {"pullBoneSound"}, 0.5f);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SoundManagerOneShotTest, ::testing::ValuesIn(catalogue()),
                         [](const auto& info) { return std::string(info.param.method); });

}  // namespace

// decapitationSounds has three clips, so index 3 is just past the end, and -1 lies before the
// start. Both must produce a warning and no record.
TEST(SoundManagerOneShotsTest, IndexedPicksPlayTheirClipAndABadIndexIsSkippedWithAWarning) {
    DirectorRig rig;
    rig.director->PlayDecapitationSound(1);
    rig.director->PlayDropGoreHead(0);
    ASSERT_EQ(rig.records().records().size(), 2u);
    EXPECT_EQ(rig.records().records()[0].clip, "decapitationSounds[1]");
    EXPECT_EQ(rig.records().records()[1].clip, "dropGoreHeadSounds[0]");
    rig.records().clearRecords();
    rig.director->PlayDecapitationSound(3);
    rig.director->PlayDropGoreHead(-1);
    EXPECT_TRUE(rig.records().records().empty());
    EXPECT_TRUE(rig.tw.logContains("decapitationSounds has no clip at index 3"));
    EXPECT_TRUE(rig.tw.logContains("dropGoreHeadSounds has no clip at index -1"));

    // Cuts the array to one clip, while PlayFinalStab needs index 2.
    rig.setField("stabbingSound", Json::array({"stabbingSound[0]"}));
    rig.director->PlayFinalStab();
    EXPECT_TRUE(rig.records().records().empty()) << "a catalogue array shorter than its fixed index plays nothing";
}

// Covers the point overloads and the calls that take a clip from the caller, then checks the five
// records in the order of the calls.
TEST(SoundManagerOneShotsTest, OverloadsAtAPointAndTheGivenClips) {
    DirectorRig rig;
    const Vector3 p(1.0f, 2.0f, 3.0f);
    rig.director->PlayGotNeckStabbed(p);
    rig.director->PlayRandomStab(p);
    GameObject& lamp = rig.tw.create("LightSwitch");
    lamp.transform().setPosition(p);
    rig.director->PlayAudioAtPoint(lamp.transform(), rig.director->switchOpenSound);
    rig.director->PlayAudio(rig.director->fear);
    rig.director->PlaySneakAttackSound();
    const auto& r = rig.records().records();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].clip, "gotNeckStabbed");
    EXPECT_EQ(r[0].position, p);
    // A prefix test: rfind with start 0 returns 0 only when the name begins with the text. The
    // pick is random, so the exact index is not known, but the next line rules out the spare
    // fourth clip.
    EXPECT_EQ(r[1].clip.rfind("stabbingSound[", 0), 0u);
    EXPECT_NE(r[1].clip, "stabbingSound[3]");
    EXPECT_EQ(r[2].clip, "switchOpenSound");
    EXPECT_EQ(r[2].position, p);
    EXPECT_EQ(r[3].clip, "fear");
    EXPECT_EQ(r[3].source.get(), rig.misc);
    EXPECT_EQ(r[4].clip, "sneakAttackSound");
    EXPECT_EQ(r[4].source.get(), rig.source) << "the sneak attack plays on the not-found loop's channel";
}

// One-shots on misc belong to that channel, so stopping it ends them.
TEST(SoundManagerOneShotsTest, StopPlayingMiscEndsItsOneShots) {
    DirectorRig rig;
    rig.director->PlayFear();
    EXPECT_TRUE(rig.misc->isPlaying());
    rig.director->StopPlayingMisc();
    EXPECT_FALSE(rig.misc->isPlaying());
}

// Follows a sequence that runs over many frames: the laugh and the first cut come together, three
// more cuts follow 0.35 s apart, and the last comes after 0.5 s.
TEST(SoundManagerOneShotsTest, CuttingHeadPlaysLaughAndCutsOnItsBeat) {
    DirectorRig rig;
    const float start = Time::time();
    rig.director->PlayCuttingHeadSoundInTheBackGround();
    // Runs 2.4 s, while the waits add up to 1.55 s plus under a frame each. The surplus also shows
    // that no seventh sound follows.
    rig.steps(120);
    const auto& r = rig.records().records();
    ASSERT_EQ(r.size(), 6u);
    const std::vector<std::string> order = {"nareiLaugh", "decapitationSounds[0]", "decapitationSounds[0]",
                                            "decapitationSounds[0]", "decapitationSounds[1]", "decapitationSounds[2]"};
    // each wait ends in the first frame at or after its time, so a gap is its wait plus under a frame
    const std::vector<float> gap = {0.0f, 0.0f, 0.35f, 0.35f, 0.35f, 0.5f};
    float previous = start;
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].clip, order[i]) << i;
        EXPECT_EQ(r[i].source.get(), rig.misc);
        // At 0.02 s a frame, a 0.35 s wait ends after 18 frames, at 0.36 s, inside the window from
        // 0.35 to 0.37. The small tolerance absorbs float error in the clock.
        EXPECT_GE(r[i].time - previous, gap[i] - 1e-4f) << i;
        EXPECT_LT(r[i].time - previous, gap[i] + 0.02f) << i;
        previous = r[i].time;
    }
}

TEST(SoundManagerOneShotsTest, EveryClipFieldIsInTheTypeTable) {
    DirectorRig rig;
    EXPECT_EQ(rig.field("switchOpenSound"), "switchOpenSound") << "the light switch's clip is part of the catalogue";
    // The rig gives this field no clip, so it reads as null; a missing table entry would fail
    // inside field() instead.
    EXPECT_EQ(rig.field("ropeSnap"), nullptr);
    EXPECT_EQ(rig.field("currentSoundType"), "Normal");
    // These have no expected value here; being present in the table is the whole check.
    for (const char* name : {"GameEnded", "KnowsForced", "timeInNotKnows", "isNightmareAnger", "canControlPitch",
                             "aicontroller", "playerController", "mainNPCAIs", "apartmentExtraSources"}) {
        EXPECT_NE(rig.director->type().field(name), nullptr) << name;
    }
}
