/*
 * Checks what the player is shown for the thing under the view centre: two prompt rows, the touch
 * button's icon and the crosshair. Most targets go through one parameterised test, where a builder
 * sets the scene, the world runs two frames and the rows are compared with the expected text. The
 * other tests change the scene between frames to see how the ray picks, swaps and loses a target.
 * Rows are chosen when a target is first hit, while a door's crosshair follows its state from
 * frame to frame, so some tests must force a new target and others need not.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "game/characters/body_hit_collider.hpp"
#include "game/items/crosshair_reticle.hpp"
#include "game/items/examine_item.hpp"
#include "game/world/dynamic_object_plank.hpp"
#include "tests/game/items/interact_fixture.hpp"

using namespace interact_test;

namespace {

/// What the ray shows for one target.
struct PromptCase {
    const char* label;
    // Runs before the world starts, so the target and the player's state are complete on the first
    // frame.
    std::function<void(InteractWorld&)> build;
    // "L" and a number name an entry of intereactText by index, so "L0" is its first label. A "-"
    // stands for a hidden row.
    std::string row1;
    std::string row2;
    /// The touch button's icon, or -2 when the case does not look at it.
    int icon = -2;
};

void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.label; }

class InteractPromptTest : public ::testing::TestWithParam<PromptCase> {};

TEST_P(InteractPromptTest, ShowsTheRowsOfTheTarget) {
    const PromptCase& c = GetParam();
    InteractWorld w;
    c.build(w);
    w.start();
    w.tw.step(2);
    EXPECT_EQ(w.row(1), c.row1) << w.tw.logText();
    EXPECT_EQ(w.row(2), c.row2);
    // Cases that leave the icon out keep the default -2 and skip this check. A 0 cannot serve for
    // that, as it is an expected icon in the OnlyGrab case.
    if (c.icon != -2) {
        EXPECT_EQ(w.icon(), c.icon);
    }
}

// Being in a room is what adds the jam to a closed door's prompt: the same door gives "L0" and "-"
// outside, "L0" and "L1" inside.
void inRoom(InteractWorld& w) { w.pc->currentRoom = w.room; }

INSTANTIATE_TEST_SUITE_P(
    Targets, InteractPromptTest,
    ::testing::Values(
        PromptCase{"ClosedDoorOutsideARoomOffersUseOnly", [](InteractWorld& w) { w.door(); }, "L0", "-"},
        PromptCase{"ClosedDoorInsideARoomAlsoOffersTheJam",
                   [](InteractWorld& w) {
                       w.door();
                       inRoom(w);
                   },
                   "L0", "L1", 1},
        PromptCase{"OpenDoorInsideARoomOffersNoJam",
                   [](InteractWorld& w) {
                       DynamicObject& d = w.door();
                       d.isOpened = true;
                       // an open leaf rests beside its hinge: the door stands so that the leaf is where he looks
                       d.transform().setPosition({0.25f, 0.0f, 1.5f});
                       inRoom(w);
                   },
                   "L0", "-"},
        PromptCase{"BrokenDoorOffersNothing",
                   [](InteractWorld& w) {
                       // The room is set as well, so that the missing jam row is due to the broken
                       // door and not to standing outside.
                       w.door().isBroken = true;
                       inRoom(w);
                   },
                   "-", "-"},
        PromptCase{"JammedDoorHeldByHerOffersTheKick",
                   [](InteractWorld& w) {
                       w.door().useType = Type_Use::Jammed;
                       // Her state decides here, not her distance: the next case also has her 10
                       // away from a jammed door, but searching, and gets the unjam "L2" instead
                       // of the kick "L3".
                       w.narei(AIState::HoldTheDoor, 10.0f);
                   },
                   "-", "L3", 3},
        PromptCase{"JammedDoorOtherwiseOffersTheUnjam",
                   [](InteractWorld& w) {
                       w.door().useType = Type_Use::Jammed;
                       w.narei(AIState::Searching, 10.0f);
                   },
                   "-", "L2", 2},
        PromptCase{"LockedDoorWithItsKeyOffersTheUnlock",
                   [](InteractWorld& w) {
                       // The flag is set directly, so this case does not depend on how the door
                       // looks for its key.
                       w.lockedDoor().hasKey = true;
                   },
                   "L2", "-", 2},
        PromptCase{"LockedDoorWithoutTheKeyOffersUse",
                   [](InteractWorld& w) {
                       DynamicObject& d = w.lockedDoor();
                       d.keyType = Type_Key::Inventory;
                       d.keyID = items_test::Key;
                       // The inventory is connected but the key was not put in it, so the prompt
                       // stays at plain use.
                       d.inventory = &w.inventory;
                   },
                   "L0", "-"},
        PromptCase{"OnlyGrabOffersGrabWithThePickupKey",
                   [](InteractWorld& w) { w.ahead("Crate", 1.5f, true, "OnlyGrab"); }, "Grab", "-", 0},
        PromptCase{"GrabOffersUseAndGrab", [](InteractWorld& w) { w.ahead("Chair", 1.5f, true, "Grab"); }, "L0",
                   "Grab"},
        PromptCase{"PaperOffersExamine", [](InteractWorld& w) { w.ahead("Letter", 1.5f, true, "Paper"); }, "Examine",
                   "-"},
        PromptCase{"UsableExamineItemOffersUseAndExamine",
                   [](InteractWorld& w) { w.ahead("Bottle", 1.5f).addComponent<ExamineItem>().isUsable = true; },
                   "L0", "Examine"},
        PromptCase{"OtherExamineItemOffersExamineOnly",
                   [](InteractWorld& w) { w.ahead("Vase", 1.5f).addComponent<ExamineItem>(); }, "Examine", "-"},
        PromptCase{"PlankOffersRemove",
                   [](InteractWorld& w) { w.ahead("Plank", 1.5f).addComponent<DynamicObjectPlank>(); }, "Remove",
                   "-"},
        PromptCase{"NareiReadyToPlayWithinReachOffersThePlay",
                   [](InteractWorld& w) { w.narei(AIState::LetsPlayRPS, 1.7f); }, "-", "L6", 6},
        PromptCase{"HerNightmareBodyOffersNothing",
                   [](InteractWorld& w) { w.narei(AIState::LetsPlayRPS, 1.7f).body->nightmare = true; }, "-", "-"},
        PromptCase{"NareiBeyondReachOffersNothing", [](InteractWorld& w) { w.narei(AIState::LetsPlayRPS, 1.9f); }, "-",
                   "-"},
        PromptCase{"NareiSwitchingWhileTheBookIsHeldOffersTheBook",
                   [](InteractWorld& w) {
                       w.narei(AIState::SwitchNareiState);
                       // The book shares the label "L8" with the meat further down, so the icon is
                       // what tells them apart: 16 here, 8 there.
                       w.pc->hasBookInHand = true;
                   },
                   "-", "L8", 16},
        PromptCase{"TiredNareiOffersTheCalm", [](InteractWorld& w) { w.narei(AIState::TiredNarei); }, "-", "L5"},
        PromptCase{"NareiHuntingOffersNothingWithoutTheBook", [](InteractWorld& w) { w.narei(AIState::Attacking); },
                   "-", "-"},
        PromptCase{"UndeadGirlWithoutHerHeartTakesTheHeartInHand",
                   [](InteractWorld& w) {
                       // Both halves are needed for this prompt: she lacks her heart and the
                       // player has one in hand.
                       w.character(NPCCharacter::ZombieNarei, NPCAIState::FollowPlayer).npc->hasNoHeart = true;
                       w.pc->hasHeartInHand = true;
                   },
                   "-", "L9", 9},
        PromptCase{"UndeadGirlAskingForAPat",
                   [](InteractWorld& w) {
                       Character c = w.character(NPCCharacter::ZombieNarei, NPCAIState::StandStillAction);
                       c.npc->currentStandStillAction = StandStillActionType::WantHeadPat;
                       // Held in her pose: her own step would end a request nobody is near enough to answer.
                       c.npc->isActive = false;
                   },
                   "-", "L14"},
        PromptCase{"HungryCharacterSeeingThePlayerTakesMeat",
                   [](InteractWorld& w) {
                       Character c = w.character(NPCCharacter::ZombieNarei, NPCAIState::BlindNPC);
                       // Hunger, a good character type and meat in the player's hand are set
                       // together; the case expects the feeding label and icon 8.
                       c.npc->currentHungerLevel = NPCController::HungerLevel::SevereHunger;
                       c.npc->charType = NPCController::CharacterType::Good;
                       w.pc->hasMeatInHand = true;
                   },
                   "-", "L8", 8},
        PromptCase{"EvilCharacterFacingAwayCanBeShoved",
                   [](InteractWorld& w) {
                       Character c = w.character(NPCCharacter::EvilZuzid, NPCAIState::Searching);
                       // As built, a character faces the player. Identity turns her to look the
                       // same way as he does, so her back is towards him.
                       c.object->transform().setRotation(engine::Quaternion::identity());
                   },
                   "-", "L15", 15}),
    [](const auto& info) { return std::string(info.param.label); });

// Follows one locked door from "L0" without its key to "L2" once the key is in the inventory. The
// door is never touched in between, so the new label comes from looking the item up again.
TEST(InteractManagerRayTest, TheKeyInTheInventoryUnlocksTheDoorsPrompt) {
    InteractWorld w;
    DynamicObject& d = w.lockedDoor();
    d.keyType = Type_Key::Inventory;
    d.keyID = items_test::Key;
    d.inventory = &w.inventory;
    w.start();
    w.tw.step(1);
    EXPECT_EQ(w.row(1), "L0");
    w.inventory.AddItem(items_test::Key, 1);
    w.interact->RaycastObject = nullptr;  // a new target hides the rows and chooses them again
    w.tw.step(1);
    EXPECT_EQ(w.row(1), "L2");
}

TEST(InteractManagerRayTest, ReachesThreeMetresAlongTheViewCentre) {
    InteractWorld w;
    engine::GameObject& near = w.ahead("Near", 2.5f);
    engine::GameObject& far = w.ahead("Far", 4.0f);
    engine::GameObject& aside = w.ahead("Aside", 1.0f);
    // At one metre to the side and one ahead it is about 1.41 m away, closer than the object at
    // 2.5 m. A search for the nearest object would pick it; the ray must not.
    aside.transform().setPosition({1.0f, 0.0f, 1.0f});
    w.start();
    w.tw.step(1);
    EXPECT_EQ(w.interact->RaycastObject.get(), &near);
    // Clears the way to the object at 4 m, so the empty result below is due to the three metre
    // reach and not to something blocking the view.
    w.tw.world().destroy(near);
    w.tw.step(2);
    EXPECT_EQ(w.interact->RaycastObject.get(), nullptr) << "beyond the ray: " << far.name();
}

TEST(InteractManagerRayTest, AimingAtNothingResetsTheCrosshairAndHidesTheRows) {
    InteractWorld w;
    engine::GameObject& box = w.ahead("Box", 1.5f);
    w.start();
    w.tw.step(1);
    EXPECT_EQ(w.crosshair->sprite, w.interactCrosshair);
    EXPECT_EQ(w.crosshair->rectTransform()->sizeDelta, engine::Vector2(10.0f, 10.0f));
    EXPECT_EQ(w.row(1), "L0");

    // Five metres up puts the box out of the ray without destroying it, so the reset is seen with
    // the old target still alive.
    box.transform().setPosition({0.0f, 5.0f, 1.5f});
    w.tw.step(1);
    EXPECT_EQ(w.interact->RaycastObject.get(), nullptr);
    EXPECT_EQ(w.crosshair->sprite, w.defaultCrosshair);
    EXPECT_EQ(w.crosshair->rectTransform()->sizeDelta, engine::Vector2(5.0f, 5.0f));
    EXPECT_EQ(w.row(1), "-");
    EXPECT_EQ(w.row(2), "-");
}

TEST(InteractManagerRayTest, ANewTargetShowsTheDefaultInteractCrosshairForOneFrame) {
    InteractWorld w;
    auto sprite = [](const char* name) { return std::make_shared<engine::Sprite>(name); };
    engine::GameObject& first = w.ahead("First", 1.5f);
    CrosshairReticle& one = first.addComponent<CrosshairReticle>();
    one.interactSprite = sprite("hand");
    one.size = 20;
    engine::GameObject& second = w.ahead("Second", 1.5f);
    second.transform().setPosition({0.0f, 5.0f, 1.5f});
    CrosshairReticle& two = second.addComponent<CrosshairReticle>();
    two.interactSprite = sprite("eye");
    two.size = 30;
    w.start();
    w.tw.step(1);
    // The first target already shows its own sprite at this point, so the one default frame is
    // observed on the change to the second target instead.
    EXPECT_EQ(w.crosshair->sprite, one.interactSprite);
    EXPECT_EQ(w.crosshair->rectTransform()->sizeDelta, engine::Vector2(20.0f, 20.0f));

    first.transform().setPosition({0.0f, 5.0f, 1.5f});
    // Both moves happen between the same two frames, so the ray goes straight from one target to
    // the other with no empty frame that could reset the crosshair by itself.
    second.transform().setPosition({0.0f, 0.0f, 1.5f});
    w.tw.step(1);
    EXPECT_EQ(w.interact->RaycastObject.get(), &second);
    EXPECT_EQ(w.crosshair->sprite, w.interactCrosshair) << "the first frame on a new target";
    EXPECT_EQ(w.crosshair->rectTransform()->sizeDelta, engine::Vector2(10.0f, 10.0f));
    w.tw.step(1);
    EXPECT_EQ(w.crosshair->sprite, two.interactSprite);
    EXPECT_EQ(w.crosshair->rectTransform()->sizeDelta, engine::Vector2(30.0f, 30.0f));
}

// Walks one door through three states without changing the target. Untried it shows the open
// sprite, once found locked the locked one, and with the key the unlock sprite. FoundLocked is
// still true at the end, so having the key has to win over it.
TEST(InteractManagerRayTest, ADoorReticleFollowsTheLockAndTheKey) {
    InteractWorld w;
    DynamicObject& d = w.lockedDoor();
    d.keyType = Type_Key::Script;
    CrosshairReticle& reticle = d.gameObject().addComponent<CrosshairReticle>();
    reticle.interactSprite = std::make_shared<engine::Sprite>("locked");
    reticle.interactUnlockSprite = std::make_shared<engine::Sprite>("unlock");
    reticle.interactOpenSprite = std::make_shared<engine::Sprite>("open");
    reticle.size = 12;
    w.start();
    w.tw.step(1);
    EXPECT_EQ(w.crosshair->sprite, reticle.interactOpenSprite) << "never tried yet";
    d.FoundLocked = true;
    w.tw.step(1);
    EXPECT_EQ(w.crosshair->sprite, reticle.interactSprite);
    d.hasKey = true;
    w.tw.step(1);
    EXPECT_EQ(w.crosshair->sprite, reticle.interactUnlockSprite);
}

TEST(InteractManagerRayTest, ALabelMissingFromTheLanguageIsNotShown) {
    InteractWorld w;
    w.door();
    w.pc->currentRoom = w.room;
    // Keeps only index 0. The closed door in a room wants "L0" and "L1", so the first row still
    // has its text and the second asks for an entry past the end.
    w.interact->intereactText.resize(1);
    w.start();
    w.tw.step(2);
    EXPECT_EQ(w.row(1), "L0");
    EXPECT_EQ(w.row(2), "-");
    // Two frames have run but one message is expected, so the missing label must not be reported
    // again on each frame.
    EXPECT_EQ(w.logCount("missing from intereactText"), 1) << w.tw.logText();
}

TEST(InteractManagerRayTest, ACharacterInFrontOfTheObjectAimedAtTakesItsPlace) {
    InteractWorld w;
    engine::GameObject& lamp = w.ahead("Lamp", 2.5f);
    Character girl = w.character(NPCCharacter::ZombieNarei, NPCAIState::StandStillAction);
    girl.npc->currentStandStillAction = StandStillActionType::WantHeadPat;
    // Held in her pose: her own step would end a request nobody is near enough to answer.
    girl.npc->isActive = false;
    // She begins out of the ray so that the lamp at 2.5 m becomes the target first. Lowered to 1.5
    // m she stands in front of it, and the old target has to be dropped along with its row.
    girl.object->transform().setPosition({0.0f, 5.0f, 1.5f});
    w.start();
    w.tw.step(1);
    ASSERT_EQ(w.interact->RaycastObject.get(), &lamp);
    girl.object->transform().setPosition({0.0f, 0.0f, 1.5f});
    w.tw.step(1);
    EXPECT_EQ(w.interact->RaycastObject.get(), nullptr) << "the buttons must act on her, not on the lamp";
    EXPECT_EQ(w.interact->RaycastNPC.get(), girl.npc);
    EXPECT_EQ(w.row(1), "-") << "the lamp's row is gone";
    EXPECT_EQ(w.row(2), "L14");
}

TEST(InteractManagerRayTest, ABodyPartLeadsToItsCharacter) {
    InteractWorld w;
    Character girl = w.character(NPCCharacter::ZombieNarei, NPCAIState::StandStillAction);
    girl.npc->currentStandStillAction = StandStillActionType::WantHeadPat;
    // Held in her pose: her own step would end a request nobody is near enough to answer.
    girl.npc->isActive = false;
    // Held in her pose: her own step would end a request nobody is near enough to answer.
    girl.npc->isActive = false;
    // Her own body is out of the ray, which leaves the arm at 1.4 m as the only way to reach her.
    girl.object->transform().setPosition({0.0f, 5.0f, 1.5f});
    engine::GameObject& arm = w.ahead("Arm", 1.4f, false, "Flesh");
    // This link is what leads from the part that was hit to the character, so the prompt is hers
    // and not the arm's.
    arm.addComponent<BodyHitCollider>().parentObject = girl.object;
    w.start();
    w.tw.step(1);
    EXPECT_EQ(w.interact->RaycastNPC.get(), girl.npc);
    EXPECT_EQ(w.row(2), "L14");
}

TEST(InteractManagerRayTest, NothingIsOfferedWhileInUse) {
    InteractWorld w;
    engine::GameObject& door = w.door().gameObject();
    // The door is kept out of the ray until inUse is set, so its rows cannot have been shown
    // beforehand and left standing.
    door.transform().setPosition({0.0f, 5.0f, 1.5f});
    w.start();
    w.interact->inUse = true;  // the hub's lock, as examining sets it
    door.transform().setPosition({0.0f, 0.0f, 1.5f});
    w.tw.step(2);
    // The ray keeps recording its target while in use and only the prompt is held back. Without a
    // target this line would have nothing to read a name from.
    EXPECT_EQ(w.interact->RaycastObject->name(), "door");
    EXPECT_EQ(w.row(1), "-");
}

}  // namespace
