/*
 * Runs the difficulty switcher and the office-door activator inside a small simulated game and
 * reads back the state they leave. SwitchWorld builds the roster, the colour settings and the
 * switcher, then puts the player and body 1 at known positions. ActivatorWorld extends it with two
 * room managers, a hint text and the activator. State travels through shared instances (GameData,
 * the game manager, the language and room managers), which the constructors fill in, so a world
 * has to be built before a method under test is called.
 */
#include "game/levels/nightmare_switcher.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/random.hpp"
#include "engine/ui/text.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/extreme_yangire_activator.hpp"
#include "game/levels/level_color_settings.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"
#include "game/world/dynamic_object.hpp"
#include "tests/game/antagonist/mind/roster_fixture.hpp"

namespace {

// The world inside r is where the other objects are made, so r is declared first and the two plain
// pointers only refer to components living in it.
struct SwitchWorld {
    mind_test::RosterWorld r{1};
    LevelColorSettings* colours = nullptr;
    NightmareSwitcher* switcher = nullptr;

    SwitchWorld() {
        r.difficulty(DifficultyChosen::Normal);
        GameData::instance = r.data;
        r.makeRoster();
        engine::GameObject& g = r.w.tw.create("LevelColorSettings");
        // The object stays inactive while its component is filled, so activation further down
        // finds complete profiles and materials.
        g.setActive(false);
        colours = &g.addComponent<LevelColorSettings>();
        for (int slot = 0; slot < 9; ++slot) {
            LevelColorProfile p;
            // The red channel encodes the profile's index, for example 0.3 for slot 3, and all six
            // colours are equal. Whichever of the six ends up on a material, shownSlot can tell
            // which profile it came from.
            p.colors.assign(6, {static_cast<float>(slot) / 10.0f, 0.0f, 0.0f, 1.0f});
            colours->profiles.push_back(p);
        }
        colours->mats = {std::make_shared<engine::Material>("m0"), std::make_shared<engine::Material>("m1"),
                         std::make_shared<engine::Material>("m2")};
        colours->groundMats = {std::make_shared<engine::Material>("ground")};
        // Two distinct textures let the swap test tell by pointer which ground set was applied.
        colours->groundMatsTex = {std::make_shared<engine::Texture2D>("set0", 1, 1), std::make_shared<engine::Texture2D>("set1", 1, 1)};
        g.setActive(true);
        switcher = &r.w.tw.create("NightmareSwitcher").addComponent<NightmareSwitcher>();
        switcher->levelColorsettings = colours;
        switcher->nareiChooser = r.roster;
        ZEMT_GameManager::instance.get()->nightmareSwitcher = switcher;
        r.w.tw.step();
        r.player.controller.darozurController = &r.body(1);
        // Set after the frame has run, so the tests start from exactly these coordinates. Body 1
        // stands 9 units from the player along +z, hence facing the player means looking along (0,
        // 0, -1).
        r.body(1).transform().setPosition({4.0f, 0.0f, 9.0f});
        r.player.root.transform().setPosition({4.0f, 0.0f, 0.0f});
    }

    // Turns the red channel of the second material back into a profile index. Adding 0.5 before
    // the cast rounds to the nearest integer, so a stored 0.3 that comes out slightly below 3
    // after the multiplication still gives 3.
    int shownSlot() const { return static_cast<int>(colours->mats[1]->color().r * 10.0f + 0.5f); }
};

// One switch and the state it must leave: body is an index into the roster, slot an index into the
// colour profiles and textureSet an index into groundMatsTex.
struct SwapCase {
    const char* name;
    // Null selects toNightmare instead, because SwitchToNightmare takes a bool and so does not
    // match this pointer type.
    void (NightmareSwitcher::*method)();
    NightmareSwitch variant;
    DifficultyChosen difficulty;
    int body;
    int slot;
    int textureSet;
};

void toNightmare(NightmareSwitcher& s) { s.SwitchToNightmare(true); }

class VariantSwapTest : public testing::TestWithParam<SwapCase> {};

// Body 1 is the player's current hostile when the switch is called. The chosen body must take over
// its position, the player's controller reference and the chase in the same call, since no frame
// is stepped before the checks.
TEST_P(VariantSwapTest, TheNewBodyStandsWhereTheOldOneStoodChasingThePlayer) {
    const SwapCase& c = GetParam();
    SwitchWorld w;
    if (c.method != nullptr) (w.switcher->*c.method)();
    else toNightmare(*w.switcher);
    EXPECT_EQ(w.switcher->nightmareSwitch, c.variant);
    EXPECT_EQ(w.r.data->difficultyChosen, c.difficulty);
    EXPECT_EQ(w.shownSlot(), c.slot);
    EXPECT_EQ(w.colours->groundMats[0]->mainTexture(), w.colours->groundMatsTex[static_cast<std::size_t>(c.textureSet)]);
    DarozurController& her = w.r.body(c.body);
    EXPECT_EQ(w.r.player.controller.darozurController.get(), &her);
    EXPECT_TRUE(w.r.active(c.body));
    // The Normal case switches to body 1 itself, which then has to stay active.
    if (c.body != 1) {
        EXPECT_FALSE(w.r.active(1)) << "the old body is put away";
    }
    EXPECT_EQ(her.transform().position(), (engine::Vector3{4.0f, 0.0f, 9.0f}));
    EXPECT_EQ(w.r.state(c.body), AIState::FoundYou);
    EXPECT_TRUE(her.isActive);
    EXPECT_FALSE(her.canPlayIntro);
    // For unit vectors a dot product above 0.99 means an angle of less than about 8 degrees.
    EXPECT_GT(engine::Vector3::dot(her.transform().forward(), engine::Vector3{0.0f, 0.0f, -1.0f}), 0.99f) << "she faces the player";
}

// Body and colour slot are separate indices: Nightmare wakes body 4 but shows profile 3. Yangire
// is the one row that expects the second ground texture.
INSTANTIATE_TEST_SUITE_P(
    Variants, VariantSwapTest,
    testing::Values(SwapCase{"Yangire", &NightmareSwitcher::SwitchToYangire, NightmareSwitch::Yangire, DifficultyChosen::Hard, 2, 2, 1},
                    SwapCase{"Sweet", &NightmareSwitcher::SwitchToDarozurMode, NightmareSwitch::Rovedov, DifficultyChosen::Rovedov, 0, 0, 0},
                    SwapCase{"Normal", &NightmareSwitcher::SwitchToNormal, NightmareSwitch::Normal, DifficultyChosen::Normal, 1, 1, 0},
                    SwapCase{"Nightmare", nullptr, NightmareSwitch::Nightmare, DifficultyChosen::Nightmare, 4, 3, 0}),
    [](const testing::TestParamInfo<SwapCase>& info) { return std::string(info.param.name); });

// The variant field already reads Nightmare before any switch. The first call must leave it so,
// and once canSwitch is 0 the first pass of the loop also proves that a switch really took place.
TEST(NightmareSwitcherTest, TheRandomSwitchWaitsForCanSwitchAndNeverPicksTheNightmare) {
    SwitchWorld w;
    w.switcher->SwitchToRandomMode();
    EXPECT_EQ(w.switcher->nightmareSwitch, NightmareSwitch::Nightmare) << "inert at the default of 10";
    EXPECT_EQ(w.r.data->difficultyChosen, DifficultyChosen::Normal);
    w.switcher->canSwitch = 0.0f;
    // A fixed seed makes the twenty draws the same on each run.
    engine::Random::initState(5);
    for (int i = 0; i < 20; ++i) {
        w.switcher->SwitchToRandomMode();
        ASSERT_NE(w.switcher->nightmareSwitch, NightmareSwitch::Nightmare);
        ASSERT_NE(w.r.data->difficultyChosen, DifficultyChosen::Nightmare);
    }
}

/// The school's office with its main door, and the apartment's manager holding the registry's instance.
struct ActivatorWorld : SwitchWorld {
    DynamicObject* schoolDoor = nullptr;
    DynamicObject* apartmentDoor = nullptr;
    ExtremeYangireActivator* activator = nullptr;
    engine::Text* hint = nullptr;

    // The base constructor has already run, so the roster and the game manager's instance are
    // ready. The locked argument decides which of the two office doors gets the lock.
    explicit ActivatorWorld(bool locked) {
        makeRooms("SchoolRooms", LevelFlag::School);
        AIRoomManager& apartment = makeRooms("ApartmentRooms", LevelFlag::Apartment);
        LanguageManagerGame& language = r.w.tw.create("Language").addComponent<LanguageManagerGame>();
        // Each message contains its own index, so the hint text reveals which entry was shown.
        // Forty entries cover indices 36 and 37, which the tests expect.
        for (int i = 0; i < 40; ++i) language.messages.push_back("message " + std::to_string(i));
        LanguageManagerGame::instance = &language;
        hint = &r.w.tw.create("HintText").addComponent<engine::Text>();
        ZEMT_GameManager::instance.get()->HintText = hint;
        engine::GameObject& g = r.w.tw.create("Activator");
        activator = &g.addComponent<ExtremeYangireActivator>();
        activator->collider = &g.addComponent<engine::BoxCollider>();
        r.w.tw.step();
        // Assigned after the frame, so it replaces whatever that frame left there. An activator
        // that looked only at this instance would find the apartment's office instead of the
        // school's.
        AIRoomManager::instance = &apartment;
        // Exactly one of the two offices is key-locked: the apartment's must not count.
        (locked ? schoolDoor : apartmentDoor)->useType = Type_Use::Locked;
    }

    // Builds the chain from manager to officeRoom, to its door spot, to the DynamicObject that
    // carries the lock. The door is also stored in schoolDoor or apartmentDoor according to the
    // flag, so a second call with the same flag would overwrite the first pointer.
    AIRoomManager& makeRooms(const std::string& name, LevelFlag flag) {
        AIRoomManager& rooms = r.w.tw.create(name).addComponent<AIRoomManager>();
        rooms.levelFlag = flag;
        engine::GameObject& office = r.w.tw.create(name + "Office");
        AIRoom& room = office.addComponent<AIRoom>();
        engine::GameObject& doorObject = r.w.tw.create(name + "OfficeDoor");
        AIInteractibleObject& spot = doorObject.addComponent<AIInteractibleObject>();
        DynamicObject& door = doorObject.addComponent<DynamicObject>();
        spot.dynamicObj = &door;
        room.door = {&spot};
        rooms.officeRoom = &room;
        (flag == LevelFlag::School ? schoolDoor : apartmentDoor) = &door;
        return rooms;
    }
};

// With the school's office locked the uses are counted: the first two show message 36 and the
// third shows 37. After it the count is 3, the collider is off and body 3 is awake.
TEST(ExtremeYangireActivatorTest, ThreeUsesWithTheSchoolOfficeLockedWakeTheSecondHostile) {
    ActivatorWorld w(true);
    const char* hints[] = {"message 36", "message 36", "message 37"};
    for (const char* expected : hints) {
        w.activator->UseObject();
        EXPECT_EQ(w.hint->text, expected);
    }
    EXPECT_EQ(w.activator->numOfTimeClicked, 3);
    EXPECT_FALSE(w.activator->collider->enabled());
    EXPECT_TRUE(w.r.active(3)) << "the second hostile body is woken";
}

TEST(ExtremeYangireActivatorTest, AnOpenSchoolOfficeShowsHint36AndCountsNothing) {
    ActivatorWorld w(false);
    // Four uses are one more than the locked case needs to wake body 3, so a use that was wrongly
    // counted would show up here.
    for (int i = 0; i < 4; ++i) {
        w.activator->UseObject();
        ASSERT_EQ(w.hint->text, "message 36");
    }
    EXPECT_EQ(w.activator->numOfTimeClicked, 0) << "the apartment's locked office does not count";
    EXPECT_TRUE(w.activator->collider->enabled());
    EXPECT_FALSE(w.r.active(3));
}

}  // namespace
