/*
 * Drives a WeaponController through simulated key presses and stepped frames, then checks its
 * public state, the sounds played, the marks left in the world and the inventory. SetUp puts a
 * wooden board in front of the view, starts the world and gives the firearm known keys. Most tests
 * then call drawn(), because firing, aiming and reloading need a weapon that has finished its draw
 * clip. Time passes through the stepping calls on w.tw, so a delay is tested by stepping to just
 * before it and then past it. The reload cases run on the same fixture through a parameterized
 * subclass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/input/input.hpp"
#include "game/antagonist/mind/custom_tag.hpp"
#include "tests/game/items/hand_items_fixture.hpp"

using namespace items_test;
using Mode = WeaponController::fireMode;

namespace {

/// What a body part hears when it is shot.
struct DamageReceiver : engine::Behaviour {
    // Holds one entry per call, so comparing the whole vector with {20} checks both the amount and
    // that a single hit arrived.
    std::vector<int> damage;
    void ApplyDamage(int amount) { damage.push_back(amount); }
    // Publishes ApplyDamage under its string name in the engine's type information. No test calls
    // the method directly, so each entry in damage comes from a shot.
    static void describe(engine::TypeInfo<DamageReceiver>& t) { t.method("ApplyDamage", &DamageReceiver::ApplyDamage); }
};

constexpr engine::KeyCode kFire = engine::KeyCode::F;
constexpr engine::KeyCode kReload = engine::KeyCode::R;

/// Frames of 0.02 s, one physics step each; a board 5 m ahead of the view, the firearm drawn with a
/// full magazine of 20 and the cursor locked as on a desktop.
struct WeaponControllerTest : ::testing::Test {
    // g and board point at objects living in this world, so they are usable from SetUp on and no
    // longer than w.
    HandItemsWorld w;
    WeaponController* g = nullptr;
    engine::GameObject* board = nullptr;

    // The keys are set after w.start(), on the firearm it leaves in w.firearm, so the tests can
    // rely on F and R whatever the firearm was set up with.
    void SetUp() override {
        w.tw.setFrameTime(0.02f);
        board = &surface("Board", "Wood");
        w.start();
        g = w.firearm;
        g->FireKey = kFire;
        g->ReloadKey = kReload;
        engine::Input::setLockState(engine::CursorLockMode::Locked);
    }
    // The lock state is static in engine::Input and outlives the fixture. Without this reset it
    // would carry over into the next test in the process.
    void TearDown() override { engine::Input::setLockState(engine::CursorLockMode::None); }

    // The box is 0.2 thick and centred on z, so the face toward the view lies at z - 0.1: 4.9 for
    // the default board.
    engine::GameObject& surface(const std::string& name, const std::string& tag, float z = 5.0f) {
        engine::GameObject& s = w.tw.create(name);
        s.setTag(tag);
        s.transform().setPosition({0.0f, 0.0f, z});
        s.addComponent<engine::BoxCollider>().setSize({10.0f, 10.0f, 0.2f});
        return s;
    }
    // Steps through the whole draw clip plus a margin, since selected turns true only once the
    // clip is over. A failed ASSERT leaves just this helper; the calling test goes on with the
    // failure recorded.
    void drawn() {
        w.switcher->selectItem(RevolverHand);
        w.tw.stepSeconds(kDrawClip + 0.1f);
        ASSERT_TRUE(g->selected);
    }
    // Each tap also advances one frame of 0.02 s, which counts toward the delays measured around
    // it.
    void tap(engine::KeyCode key) {
        engine::InputFeed::tapKey(key);
        w.tw.step(1);
    }
    // Counts live copies by the "(Clone)" suffix of instantiated objects. Empty slots and objects
    // already waiting for destruction are passed over, so an expired mark is not counted.
    int marks(const std::string& name) {
        int n = 0;
        for (const auto& object : w.tw.world().objects()) {
            if (object && !object->isDestroyPending() && object->name() == name + "(Clone)") ++n;
        }
        return n;
    }
    engine::GameObject* mark(const std::string& name) { return w.named(name + "(Clone)"); }
    engine::Animation& clips() { return *w.model(RevolverHand).getComponent<engine::Animation>(); }
};

TEST_F(WeaponControllerTest, SemiFiresOnceHoweverLongTheKeyIsHeld) {
    drawn();
    engine::InputFeed::keyDown(kFire);
    w.tw.stepSeconds(1.0f);
    engine::InputFeed::keyUp(kFire);
    EXPECT_EQ(g->bulletsRemaining, 19);
    EXPECT_EQ(marks("MarkWood"), 1);
    EXPECT_EQ(w.played("shot"), 1);
}

TEST_F(WeaponControllerTest, AutoFiresAtMostOncePerFireRate) {
    drawn();
    g->currentMode = Mode::Auto;
    engine::InputFeed::keyDown(kFire);
    w.tw.stepSeconds(1.0f);
    engine::InputFeed::keyUp(kFire);
    // The magazine starts at 20, so the difference is the number of shots. With 8 to 10 fired at
    // least 10 bullets are left, so an empty magazine cannot be what limits the count.
    const int fired = 20 - g->bulletsRemaining;
    EXPECT_LE(fired, 10);
    EXPECT_GE(fired, 8);
}

TEST_F(WeaponControllerTest, ABurstWithTwoBulletsFiresTwoAndStillTakesItsThreeIntervals) {
    drawn();
    g->currentMode = Mode::Burst;
    // One bullet short of a full burst. The tap fires the first, the second follows within 0.1 s,
    // and the third interval passes with nothing to fire: bursting is still true at 0.12 s and
    // false at 0.27 s. That third interval makes no "empty" sound; the next press does.
    g->bulletsRemaining = 2;
    tap(kFire);
    EXPECT_EQ(g->bulletsRemaining, 1);
    EXPECT_TRUE(g->bursting);
    w.tw.stepSeconds(0.1f);
    EXPECT_EQ(g->bulletsRemaining, 0);
    EXPECT_TRUE(g->bursting);
    w.tw.stepSeconds(0.15f);
    EXPECT_FALSE(g->bursting);
    EXPECT_EQ(w.played("shot"), 2);
    EXPECT_EQ(w.played("empty"), 0);
    tap(kFire);
    EXPECT_EQ(w.played("empty"), 1);
}

TEST_F(WeaponControllerTest, AShotgunPressFasterThanTheRateKicksAndSoundsWithoutPellets) {
    drawn();
    g->currentMode = Mode::Shotgun;
    // The second press comes about 0.12 s after the first, well inside this 0.5 s interval. One
    // shell gives ten marks but costs one bullet, so an accepted second shot would show 20 marks
    // and 18 bullets.
    g->fireRate = 0.5f;
    g->kickGO = &w.model(RevolverHand).transform();
    tap(kFire);
    EXPECT_EQ(marks("MarkWood"), 10);
    EXPECT_EQ(g->bulletsRemaining, 19);
    const float kickedOnce = w.model(RevolverHand).transform().localEulerAngles().x;
    w.tw.stepSeconds(0.1f);
    tap(kFire);
    EXPECT_EQ(marks("MarkWood"), 10);
    EXPECT_EQ(g->bulletsRemaining, 19);
    EXPECT_EQ(w.played("shot"), 2);
    EXPECT_NE(w.model(RevolverHand).transform().localEulerAngles().x, kickedOnce);
}

TEST_F(WeaponControllerTest, AnEmptyMagazineClicksAtAThirdOfTheVolume) {
    drawn();
    g->bulletsRemaining = 0;
    tap(kFire);
    const engine::SoundRecord* click = w.lastPlayed("empty");
    // Ends the test if no such sound was recorded, because the next line reads through the
    // pointer.
    ASSERT_NE(click, nullptr);
    EXPECT_FLOAT_EQ(click->volume, 0.3f);
    EXPECT_EQ(marks("MarkWood"), 0);
}

TEST_F(WeaponControllerTest, AShotFlashesTheMuzzleForOnePhysicsStep) {
    drawn();
    tap(kFire);
    // The shot's own frame only raises the flag. The next step turns the flash and the light on,
    // and the one after turns the flash off again.
    EXPECT_TRUE(g->muzzleShow);
    w.tw.step(1);
    EXPECT_TRUE(g->muzzleFlash->enabled());
    EXPECT_TRUE(g->muzzleLight->enabled());
    w.tw.step(1);
    EXPECT_FALSE(g->muzzleFlash->enabled());
}

TEST_F(WeaponControllerTest, TheModeKeySwitchesModesAfterSixTenthsOfASecond) {
    g->secondMode = Mode::Burst;
    g->fireRateSecondMode = 0.3f;
    drawn();
    tap(engine::KeyCode::M);
    EXPECT_FALSE(g->selected);
    EXPECT_FALSE(g->canSwicthMode);
    EXPECT_FALSE(clips().isPlaying("SwitchAnim"));  // the switch to the second mode plays no clip
    // The tap's frame and this wait make 0.52 s, still short of the 0.6 s switch. The 0.15 s that
    // follows brings it to 0.67 s, when the mode, its fire rate and selected change together.
    w.tw.stepSeconds(0.5f);
    EXPECT_EQ(g->currentMode, Mode::Semi);
    w.tw.stepSeconds(0.15f);
    EXPECT_TRUE(g->selected);
    EXPECT_EQ(g->currentMode, Mode::Burst);
    EXPECT_EQ(g->fireRate, 0.3f);

    tap(engine::KeyCode::M);
    EXPECT_TRUE(clips().isPlaying("SwitchAnim"));
    w.tw.stepSeconds(0.7f);
    EXPECT_EQ(g->currentMode, Mode::Semi);
    EXPECT_EQ(g->fireRate, g->fireRateFirstMode);
}

// -- marks --------------------------------------------------------------------------------------

TEST_F(WeaponControllerTest, ASurfaceNoEntryListsGetsOneDefaultMarkOnIt) {
    board->setTag("Glass");
    drawn();
    tap(kFire);
    EXPECT_EQ(marks("MarkDefault"), 1);
    EXPECT_EQ(marks("MarkWood") + marks("MarkFlesh"), 0);
    engine::GameObject* m = mark("MarkDefault");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->transform().parent(), &board->transform());
    EXPECT_NEAR(m->transform().position().z, 4.9f - 0.02f, 1e-3f);  // off the board's face toward the shot
    const float s = m->transform().localScale().x;
    EXPECT_GE(s, 0.5f);
    EXPECT_LE(s, 1.0f);
}

TEST_F(WeaponControllerTest, ACustomTagNamesTheSurfaceBeforeTheColliderTag) {
    board->setTag("Untagged");
    // The collider tag and the custom tag disagree here, so the kind of mark tells which one was
    // used.
    board->addComponent<CustomTag>().Tag = "Wood";
    drawn();
    tap(kFire);
    EXPECT_EQ(marks("MarkWood"), 1);
    EXPECT_EQ(marks("MarkDefault"), 0);
}

TEST_F(WeaponControllerTest, FleshGetsItsEffectLooseAndOneApplyDamageUpwards) {
    engine::GameObject& body = w.tw.create("Body");
    DamageReceiver& receiver = body.addComponent<DamageReceiver>();
    // The chest stands between the view and the board, so the shot ends there and leaves no wood
    // mark. Its collider is on the child while the receiver sits on the parent, so the damage has
    // to travel up the hierarchy.
    engine::GameObject& chest = surface("Chest", "Flesh", 3.0f);
    chest.transform().setParent(&body.transform(), true);
    drawn();
    tap(kFire);
    EXPECT_EQ(receiver.damage, std::vector<int>{20});
    EXPECT_EQ(marks("MarkFlesh"), 1);
    EXPECT_EQ(marks("MarkWood"), 0);
    EXPECT_EQ(mark("MarkFlesh")->transform().parent(), nullptr);
}

// -- aim ----------------------------------------------------------------------------------------

TEST_F(WeaponControllerTest, TheSniperScopeHidesTheModelAfterTheAimTimeAndLeavingShowsAllButTheFlash) {
    g->aimMode = WeaponController::Aim::Sniper;
    drawn();
    engine::MeshRenderer* body = w.model(RevolverHand).getComponent<engine::MeshRenderer>();
    // Switched on by hand so that both later checks mean something: entering the scope must turn
    // the flash off, and leaving it must bring back the body without the flash.
    g->muzzleFlash->setEnabled(true);
    engine::InputFeed::keyDown(engine::KeyCode::Mouse1);
    // The aim time ends between 0.2 s and 0.3 s: at the first check the weapon is aiming but not
    // yet in scope, at the second the model is hidden.
    w.tw.stepSeconds(0.2f);
    EXPECT_TRUE(g->aiming);
    EXPECT_FALSE(g->inScope);
    EXPECT_TRUE(body->enabled());
    w.tw.stepSeconds(0.1f);
    EXPECT_TRUE(g->inScope);
    EXPECT_FALSE(body->enabled());
    EXPECT_FALSE(g->muzzleFlash->enabled());
    EXPECT_EQ(w.model(RevolverHand).transform().localPosition(), g->aimPosition);
    EXPECT_FALSE(w.hub.Crosshair->enabled());
    EXPECT_LT(w.camera->fieldOfView, 60.0f);

    engine::InputFeed::keyUp(engine::KeyCode::Mouse1);
    w.tw.step(1);
    EXPECT_FALSE(g->inScope);
    EXPECT_TRUE(body->enabled());
    EXPECT_FALSE(g->muzzleFlash->enabled());
    EXPECT_TRUE(w.hub.Crosshair->enabled());
}

// -- drawing and putting away -------------------------------------------------------------------

TEST_F(WeaponControllerTest, ThePlayersOwnZoomIsOffWhileTheFirearmIsOut) {
    // zoomEnabled changes within the select and deselect calls, before any frame runs, whereas the
    // model stays out until the hide clip has played.
    PlayerFunctions* zoom = w.registry->GetScript<PlayerFunctions>();
    zoom->zoomEnabled = true;
    w.switcher->selectItem(RevolverHand);
    EXPECT_FALSE(zoom->zoomEnabled);
    g->Deselect();  // still drawing: ignored
    w.tw.stepSeconds(kDrawClip + 0.1f);
    EXPECT_TRUE(w.out(RevolverHand));
    EXPECT_TRUE(g->selected);

    w.switcher->DeselectItems();
    EXPECT_TRUE(zoom->zoomEnabled);
    EXPECT_FALSE(g->selected);
    w.tw.stepSeconds(kHideClip + 0.1f);
    EXPECT_FALSE(w.out(RevolverHand));
}

TEST_F(WeaponControllerTest, DisableHidesItTheNextFrameAndADrawStillRunningNeverMarksItReady) {
    PlayerFunctions* zoom = w.registry->GetScript<PlayerFunctions>();
    w.switcher->selectItem(RevolverHand);
    // Two frames leave the draw unfinished when the items are disabled. The later wait of 1 s
    // gives that draw time to end, and selected must still be false.
    w.tw.step(2);
    w.switcher->DisableItems();
    EXPECT_TRUE(zoom->zoomEnabled);
    EXPECT_TRUE(w.out(RevolverHand));
    w.tw.step(1);
    EXPECT_FALSE(w.out(RevolverHand));
    w.tw.stepSeconds(1.0f);
    EXPECT_FALSE(g->selected);
}

TEST_F(WeaponControllerTest, PutAwayOnALadderItFiresWhenDrawnAgainOffIt) {
    drawn();
    w.switcher->Ladder(true);
    w.tw.step(1);
    ASSERT_TRUE(g->wallHit);
    w.switcher->DeselectItems();
    w.tw.stepSeconds(kHideClip + 0.1f);
    ASSERT_FALSE(w.out(RevolverHand));
    w.switcher->Ladder(false);  // off the ladder with nothing in hand
    w.tw.step(1);

    drawn();
    tap(kFire);
    // A wallHit left over from the ladder would fail here. The other two checks show that a shot
    // really left: 20 - 1 = 19 bullets and one mark.
    EXPECT_FALSE(g->wallHit);
    EXPECT_EQ(g->bulletsRemaining, 19);
    EXPECT_EQ(marks("MarkWood"), 1);
}

TEST_F(WeaponControllerTest, TheAmmunitionPanelShowsWhileOutAndIsHiddenOnceWhenPutAway) {
    w.inventory.AddItem(Revolver, 1);
    w.inventory.AddItem(Bullets, 7);
    drawn();
    g->bulletsRemaining = 6;
    w.tw.step(1);
    EXPECT_TRUE(w.ammo->activeSelf());
    EXPECT_EQ(w.bulletsText->text, "6");
    EXPECT_EQ(w.magazinesText->text, "7");
    EXPECT_EQ(w.inventory.GetItemAmount(Revolver), 6);  // the record carries the magazine

    w.switcher->DeselectItems();
    w.tw.step(1);
    EXPECT_FALSE(w.ammo->activeSelf());
    w.ammo->setActive(true);  // the player's own revolver shows the same panel
    // Were the panel hidden on each frame while the firearm is away, these three steps would
    // switch it off again.
    w.tw.step(3);
    EXPECT_TRUE(w.ammo->activeSelf());
}

TEST_F(WeaponControllerTest, TheSaveKeepsTheMagazineAndARecordWithoutItKeepsTheSceneValue) {
    SaveHelper* helper = w.entry(RevolverHand).getComponent<SaveHelper>();
    g->bulletsRemaining = 13;
    helper->CallScriptGetValues();
    // Compares the whole record, so a further saved key would fail the test as well as a wrong
    // count.
    EXPECT_EQ(helper->m_dictionaryArray, (engine::Json{{"bulletsRemaining", 13}}));

    g->bulletsRemaining = 20;
    helper->LoadSavedValues({{"bulletsRemaining", 4}});
    EXPECT_EQ(g->bulletsRemaining, 4);
    // An empty record has no count to load, so the 4 from the load before stays.
    helper->LoadSavedValues(engine::Json::object());
    EXPECT_EQ(g->bulletsRemaining, 4);
    helper->LoadSavedValues({{"bulletsRemaining", 5000}});
    EXPECT_EQ(g->bulletsRemaining, g->bulletsPerMag);  // an edited save cannot overfill the magazine
}

// -- reload -------------------------------------------------------------------------------------

struct ReloadCase {
    const char* name;
    int magazine;
    int reserve;
    // Whether the "Reload" clip is expected to be playing right after the key press.
    bool clip;
    // The smaller of 20 and magazine plus reserve. With 5 loaded and 20 in reserve there is room
    // for 15, which gives 20 and leaves 5.
    int magazineAfter;
    int reserveAfter;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ReloadCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const ReloadCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class WeaponReloadTest : public WeaponControllerTest, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(WeaponReloadTest, TheMagazineTakesWhatTheReserveHas) {
    const ReloadCase& c = GetParam();
    drawn();
    g->bulletsRemaining = c.magazine;
    if (c.reserve > 0) w.inventory.AddItem(Bullets, c.reserve);
    w.tw.step(1);
    tap(kReload);
    EXPECT_EQ(clips().isPlaying("Reload"), c.clip);
    w.tw.stepSeconds(1.6f);
    EXPECT_FALSE(g->reloading);
    EXPECT_TRUE(g->canSwicthMode);
    EXPECT_EQ(g->bulletsRemaining, c.magazineAfter);
    // The controller's own reserve count and the inventory must agree after the reload, also when
    // nothing was loaded.
    EXPECT_EQ(g->bullets, c.reserveAfter);
    EXPECT_EQ(w.held(Bullets), c.reserveAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, WeaponReloadTest,
                         ::testing::Values(ReloadCase{"FiveAndSevenMakeTwelve", 5, 7, true, 12, 0},
                                           ReloadCase{"FifteenAreTakenFromTwenty", 5, 20, true, 20, 5},
                                           ReloadCase{"AFullMagazineTakesNone", 20, 7, false, 20, 7},
                                           ReloadCase{"NoReserveNoClip", 5, 0, false, 5, 0}),
                         [](const ::testing::TestParamInfo<ReloadCase>& info) { return std::string(info.param.name); });

}  // namespace
