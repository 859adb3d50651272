// Floor traps: glass under bare and shod feet and under hers, the trip rope, the stair zone and its landing.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/random.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/render_types.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/items/gas_bottle_projectile.hpp"
#include "game/player/collide_trigger.hpp"
#include "game/player/health_manager.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/floor_traps.hpp"
#include "game/world/stair_trap.hpp"
#include "tests/game/items/interact_fixture.hpp"
#include "tests/game/player/camera_sequence_fixture.hpp"
#include "tests/game/world/sounds_played.hpp"

namespace {

// The values that gait() writes to the controller's state.
constexpr int kStand = 0, kCrouch = 1, kProne = 2;

/// The player (tagged "Player", his controller switched off so the test sets his gait) and a glass trap.
struct TrapWorld : interact_test::InteractWorld {
    GameData* data = nullptr;
    SoundManager* sounds = nullptr;
    engine::Collider* playerCollider = nullptr;

    explicit TrapWorld(DifficultyChosen difficulty = DifficultyChosen::Normal) {
        data = &tw.create("GameData").addComponent<GameData>();
        data->difficultyChosen = difficulty;
        // Like the sound manager's instance below, this static points to the newest world, so
        // tests that build a world per loop pass each start with fresh data.
        GameData::instance = data;
        sounds = &tw.create("SoundManager").addComponent<SoundManager>();
        sounds->glassSound = {std::make_shared<engine::AudioClip>("GlassCut", 0.2f)};
        SoundManager::instance = sounds;
        player->setTag("Player");
        playerCollider = player->getComponent<engine::Collider>();
        pc->hm = health;
        pc->setEnabled(false);
        // With regeneration off, any change in health between two readings comes from the trap
        // under test.
        health->regeneration = false;
    }

    void gait(int stance, float speed, bool shoes = false) {
        pc->state = stance;
        pc->speed = speed;
        pc->hasShoes = shoes;
    }

    // Positive for health lost. It is measured from the value passed in, so repeated calls with
    // the same start give the running total.
    float hurt(float before) const { return before - health->Health; }

    int played(const std::string& clip) { return world_test::soundsPlayed(tw, clip); }
};

struct Glass {
    GlassTrap* trap = nullptr;
    engine::MeshFilter* filter = nullptr;
    engine::GameObject* blood = nullptr;
};

Glass glass(TrapWorld& w, bool withMeshes = true) {
    Glass g;
    engine::GameObject& o = w.tw.create("GlassShards");
    g.trap = &o.addComponent<GlassTrap>();
    g.filter = &o.addComponent<engine::MeshFilter>();
    g.filter->setMesh(std::make_shared<engine::Mesh>("clean"));
    g.trap->meshFilter = g.filter;
    // Without this the list of bloody variants stays empty and the trap has nothing to swap to.
    if (withMeshes) g.trap->mesh = {std::make_shared<engine::Mesh>("bloody")};
    g.blood = &w.child(o, "Blood");
    g.blood->setActive(false);
    g.trap->bloodObj = g.blood;
    return g;
}

struct GlassCase {
    std::string name;
    DifficultyChosen difficulty;
    int stance;
    float speed;
    bool shoes;
    // Health lost on entering and once more on leaving, so a full crossing costs twice this.
    float perSide;
    bool bleeds;
};

class GlassTrapTableTest : public testing::TestWithParam<GlassCase> {};

TEST_P(GlassTrapTableTest, CrossingCostsOnTheWayInAndOut) {
    const GlassCase& c = GetParam();
    TrapWorld w(c.difficulty);
    Glass g = glass(w);
    w.start();
    w.gait(c.stance, c.speed, c.shoes);
    const float start = w.health->Health;
    g.trap->onTriggerEnter(*w.playerCollider);
    EXPECT_FLOAT_EQ(w.hurt(start), c.perSide) << "entering";
    g.trap->onTriggerExit(*w.playerCollider);
    EXPECT_FLOAT_EQ(w.hurt(start), 2.0f * c.perSide) << "leaving";
    // Bleeding may have been started without the flag being up yet, so a running sequence counts
    // as well.
    EXPECT_EQ(w.pc->isBleeding || w.pc->isSequenceRunning("startBleeding"), c.bleeds);
    // Blood depends on the shoes and not on the damage: a barefoot crouch off Normal costs nothing
    // and still leaves blood.
    EXPECT_EQ(g.blood->activeSelf(), !c.shoes) << "blood from the first barefoot exit";
}

// Running barefoot on Normal costs 5 on each side, 10 for the crossing, and is the one row that
// starts bleeding; the same run on Hard costs 4 a side. Shoes bring the cost to zero in both rows
// that have them.
INSTANTIATE_TEST_SUITE_P(
    Gaits, GlassTrapTableTest,
    testing::Values(GlassCase{"RunningBarefootOnNormal", DifficultyChosen::Normal, kStand, 7.0f, false, 5.0f, true},
                    GlassCase{"RunningBarefootElsewhere", DifficultyChosen::Hard, kStand, 7.0f, false, 4.0f, false},
                    GlassCase{"WalkingBarefootOnNormal", DifficultyChosen::Normal, kStand, 3.0f, false, 3.0f, false},
                    GlassCase{"CrouchingOnNormal", DifficultyChosen::Normal, kCrouch, 2.0f, false, 1.0f, false},
                    GlassCase{"CrouchingElsewhereIsFree", DifficultyChosen::Easy, kCrouch, 2.0f, false, 0.0f, false},
                    GlassCase{"ProneElsewhere", DifficultyChosen::Hard, kProne, 1.0f, false, 2.0f, false},
                    GlassCase{"ShodRunning", DifficultyChosen::Normal, kStand, 7.0f, true, 0.0f, false},
                    GlassCase{"ShodCrouching", DifficultyChosen::Normal, kCrouch, 2.0f, true, 0.0f, false}),
    [](const testing::TestParamInfo<GlassCase>& i) { return i.param.name; });

TEST(GlassTrapTest, BloodAndItsMeshComeOnceAndTheGlassNeverWearsOut) {
    TrapWorld w;
    Glass g = glass(w);
    w.start();
    w.gait(kStand, 3.0f);
    const float start = w.health->Health;
    for (int i = 0; i < 3; ++i) {
        g.trap->onTriggerEnter(*w.playerCollider);
        g.trap->onTriggerExit(*w.playerCollider);
    }
    // Three crossings make six contacts at 3 each, 18 in all; a trap that wore out would stop
    // short of that.
    EXPECT_FLOAT_EQ(w.hurt(start), 6 * 3.0f);
    EXPECT_TRUE(g.trap->bloodSplat);
    EXPECT_EQ(g.filter->mesh()->name(), "bloody");
}

TEST(GlassTrapTest, WithoutVariantsTheGlassKeepsItsMesh) {
    TrapWorld w;
    Glass g = glass(w, false);
    w.start();
    g.trap->onTriggerEnter(*w.playerCollider);
    g.trap->onTriggerExit(*w.playerCollider);
    // An empty list of variants must hold back only the mesh swap; the blood object still appears.
    EXPECT_TRUE(g.blood->activeSelf());
    EXPECT_EQ(g.filter->mesh()->name(), "clean");
}

TEST(GlassTrapTest, HerFeetAreCutOnTheThirdOrFourthContact) {
    std::set<int> cutAt;
    // Twelve seeds give both outcomes a chance to occur, and a new world for each starts her count
    // from zero.
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        TrapWorld w;
        Glass g = glass(w);
        interact_test::Narei her = w.narei(AIState::Searching, 20.0f);
        engine::GameObject& probe = w.child(*her.object, "glassTrigger");
        // Her contacts come through a collider on a child object, not on her own root, so the trap
        // has to find her from the child.
        engine::Collider& foot = probe.addComponent<engine::BoxCollider>();
        w.start();
        // Seeded after the start, so random numbers drawn while the world sets up cannot shift the
        // ones the contacts get.
        engine::Random::initState(seed);
        int first = 0;
        for (int contact = 1; contact <= 4 && first == 0; ++contact) {
            // Odd contacts enter and even ones leave, so a cut on the third happens on the way in
            // and one on the fourth on the way out.
            if (contact % 2 == 1) {
                g.trap->onTriggerEnter(foot);
            } else {
                g.trap->onTriggerExit(foot);
            }
            if (w.played("GlassCut") > 0) {
                first = contact;
                EXPECT_EQ(her.body->feetGlassTriggered, 0) << "the wound starts her count again";
                EXPECT_EQ(her.body->feetGlassStack, 1);
            } else {
                EXPECT_EQ(her.body->feetGlassTriggered, contact);
            }
        }
        EXPECT_TRUE(first == 3 || first == 4) << "seed " << seed << " first cut at " << first;
        cutAt.insert(first);
    }
    // The check inside the loop would also pass if each seed cut on the third contact; this one
    // demands that both cases really occur.
    EXPECT_EQ(cutAt, (std::set<int>{3, 4}));
}

/// A rope inside a doorway frame (its grandparent, turned so that its right points along +x), with
/// its snapped copy and a probe on each side.
struct Rope {
    StringTrap* trap = nullptr;
    CollideTrigger* sideA = nullptr;
    CollideTrigger* sideB = nullptr;
    engine::GameObject* broken = nullptr;
};

Rope rope(TrapWorld& w, bool inFrame = true) {
    Rope r;
    engine::GameObject* parent = nullptr;
    if (inFrame) {
        engine::GameObject& frame = w.tw.create("Doorway");
        frame.transform().setRotation(engine::Quaternion::euler(0.0f, 90.0f, 0.0f));
        // The extra level makes the frame the rope's grandparent, which is where the trap looks
        // for the direction of the fall.
        parent = &w.child(frame, "RopeTemplate");
    }
    engine::GameObject& o = parent != nullptr ? w.child(*parent, "Rope") : w.tw.create("Rope");
    r.trap = &o.addComponent<StringTrap>();
    r.sideA = &w.child(o, "SideA").addComponent<CollideTrigger>();
    r.sideB = &w.child(o, "SideB").addComponent<CollideTrigger>();
    // The order matters: the first probe stands for side A, the second for side B.
    r.trap->collisions = {r.sideA, r.sideB};
    r.broken = &w.tw.create("RopeBroken");
    r.broken->setActive(false);
    r.trap->stringTrapBroken = r.broken;
    return r;
}

TEST(StringTrapTest, ProneCrossingStoodUpInsideSnapsTowardTheEntrySide) {
    TrapWorld w;
    Rope r = rope(w);
    w.start();
    // The trap's handlers are called directly, so the probe that would have noticed the player
    // first is set by hand.
    r.sideB->isTriggered = true;
    w.gait(kProne, 1.0f);
    r.trap->onTriggerEnter(*w.playerCollider);
    // Cleared before he leaves, so the side still known at the exit must have been stored on
    // entry.
    r.sideB->isTriggered = false;
    r.trap->onTriggerExit(*w.playerCollider);
    EXPECT_TRUE(r.trap->gameObject().activeSelf()) << "a prone player slips under";
    EXPECT_TRUE(r.trap->triggeredB);

    // he stands up inside, steps back in from side A's probe and walks out: still side B
    r.sideA->isTriggered = true;
    r.trap->onTriggerEnter(*w.playerCollider);
    // The stance changes between entry and exit, which shows that the one he has when he leaves
    // decides whether the rope snaps.
    w.gait(kStand, 3.0f);
    r.trap->onTriggerExit(*w.playerCollider);
    EXPECT_FALSE(r.trap->gameObject().activeSelf());
    EXPECT_TRUE(r.broken->activeSelf());
    // Both sides are forgotten with the snap, so nothing of this crossing is left behind on the
    // trap.
    EXPECT_FALSE(r.trap->triggeredA || r.trap->triggeredB);
}

struct FallCase {
    std::string name;
    bool inFrame;
    bool sideA;
    /// The way the player ends up facing, face down.
    engine::Vector3 facing;
};

class StringTrapFallTest : public testing::TestWithParam<FallCase> {};

TEST_P(StringTrapFallTest, FallsAlongTheFrameRightReversedForSideB) {
    const FallCase& c = GetParam();
    player_test::SequenceWorld w;
    // The game manager's static instance has to be this world's hub, which the base set-up here is
    // not relied on to provide.
    ZEMT_GameManager::instance = &w.hub;
    engine::GameObject* parent = nullptr;
    if (c.inFrame) {
        engine::GameObject& frame = w.tw.create("Doorway");
        frame.transform().setRotation(engine::Quaternion::euler(0.0f, 90.0f, 0.0f));
        parent = &w.tw.create("RopeTemplate");
        parent->transform().setParent(&frame.transform(), false);
    }
    engine::GameObject& o = w.tw.create("Rope");
    if (parent != nullptr) o.transform().setParent(&parent->transform(), false);
    StringTrap& trap = o.addComponent<StringTrap>();
    w.tw.step(1);
    // Called directly to leave out stance and probes, so only the side and the frame decide the
    // direction. The step before it lets the new objects start, and the one after it lets the fall
    // take effect.
    trap.SnapRope(c.sideA);
    w.tw.step(1);
    const engine::Vector3 forward = w.pc.transform().forward();
    EXPECT_NEAR(forward.x, c.facing.x, 1e-3f) << forward.x << " " << forward.z;
    EXPECT_NEAR(forward.z, c.facing.z, 1e-3f) << forward.x << " " << forward.z;
    EXPECT_TRUE(w.pc.fellDown);
    EXPECT_FALSE(o.activeSelf());
}

// the frame turned by 90 degrees has its right along -z
INSTANTIATE_TEST_SUITE_P(Sides, StringTrapFallTest,
                         testing::Values(FallCase{"SideAAlongTheFrameRight", true, true, {0, 0, -1}},
                                         FallCase{"SideBAgainstTheFrameRight", true, false, {0, 0, 1}},
                                         FallCase{"WithoutAFrameAlongItsOwnRight", false, true, {1, 0, 0}}),
                         [](const testing::TestParamInfo<FallCase>& i) { return i.param.name; });

TEST(StringTrapTest, SnapMarksTheGuardedRoom) {
    TrapWorld w;
    Rope r = rope(w);
    r.trap->roomTrapped = w.room;
    w.start();
    r.sideA->isTriggered = true;
    r.trap->onTriggerEnter(*w.playerCollider);
    // No gait is set in this test, so the snap relies on the player's initial stance not being
    // prone.
    r.trap->onTriggerExit(*w.playerCollider);
    EXPECT_TRUE(w.room->hasTrapTriggered);
}

TEST(StringTrapTest, SnapBurstsOnlyAnArmedGasBottle) {
    for (bool armed : {true, false}) {
        TrapWorld w;
        Rope r = rope(w);
        // The bottle hangs beside the rope under the same parent, so switching the rope off does
        // not switch the bottle off too. This needs a rope built inside a frame, since one without
        // has no parent.
        engine::GameObject& bottle = w.child(r.trap->gameObject().transform().parent()->gameObject(), "GasBottle");
        r.trap->sleepGasBottle = &bottle.addComponent<GasBottleProjectile>();
        bottle.setActive(armed);
        w.start();
        r.trap->SnapRope(true);
        // No step follows the snap, so the destruction is still pending and can be read from the
        // object.
        EXPECT_EQ(bottle.isDestroyPending(), armed) << "armed " << armed;
    }
}

TEST(StairTrapTest, ZoneMarksThePlayerWhileInside) {
    TrapWorld w;
    StairTrap& zone = w.tw.create("Stairs").addComponent<StairTrap>();
    w.start();
    zone.onTriggerEnter(*w.playerCollider);
    EXPECT_TRUE(w.pc->canDropFromStairs);
    EXPECT_EQ(w.pc->currentStairTrap.get(), &zone);
    zone.onTriggerExit(*w.playerCollider);
    EXPECT_FALSE(w.pc->canDropFromStairs);
    // The reference has to go together with the flag, or the player would keep pointing at stairs
    // he has already left.
    EXPECT_FALSE(w.pc->currentStairTrap);
}

TEST(StairDropTest, OnlyAPushedPlayerLandsHurtAndSlowed) {
    TrapWorld w;
    LanguageManagerGame& language = w.tw.create("Language").addComponent<LanguageManagerGame>();
    // Eight entries make index 7 valid, the one the landing's hint is read from.
    language.messages.resize(8);
    language.messages[7] = "Your leg hurts";
    LanguageManagerGame::instance = &language;
    engine::Text& hint = w.tw.create("Hint").addComponent<engine::Text>();
    w.hub.HintText = &hint;
    StairDrop& landing = w.tw.create("Landing").addComponent<StairDrop>();
    w.start();
    // First an ordinary arrival, not pushed: no slowdown and no hint, which shows that the later
    // changes come from the push alone.
    landing.onTriggerEnter(*w.playerCollider);
    EXPECT_FLOAT_EQ(w.pc->timeUntilSlowDown, 0.0f);
    EXPECT_EQ(hint.text, "");
    w.pc->pushedDownFromStairs = true;
    landing.onTriggerEnter(*w.playerCollider);
    EXPECT_FLOAT_EQ(w.pc->timeUntilSlowDown, 12.0f);
    // The landing uses the mark up, so his next ordinary step onto it does not count as a fall
    // again.
    EXPECT_FALSE(w.pc->pushedDownFromStairs);
    EXPECT_EQ(hint.text, "Your leg hurts");
}

}  // namespace
