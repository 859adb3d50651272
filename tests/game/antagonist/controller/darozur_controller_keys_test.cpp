// Her keys and items: what she notices and takes, the pick-up and its endings, hanging on the hooks,
// hiding a key in a room, the copies in her hand, letting go of a key, and dropping a picked-up weapon.
#include <gtest/gtest.h>

#include <string>

#include "darozur_controller_building_fixture.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/items/melee_weapon.hpp"
#include "game/items/pickable_item.hpp"
#include "game/levels/items_manager.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/key_name_tag.hpp"

namespace {

using controller_test::BuildingWorld;

/// Her world with the level's item registry and a key template in her hand.
struct KeysWorld : BuildingWorld {
    // The default member initialisers run in declaration order once the BuildingWorld base is
    // complete, so they may already use tw and narei. The constructor body then wires the finished
    // objects together.
    ItemsManager& items = tw.create("Items").addComponent<ItemsManager>();
    engine::Transform& hand = point("KeySpawnPoint", narei.root, {-0.25f, 1.0f, 0.35f});
    engine::Transform& dropOut = point("ObjectDropOutPoint", narei.root, {0.0f, 0.1f, 0.6f});
    engine::GameObject& keyTemplate = tw.create("HandKey");

    KeysWorld() {
        // The static instance pointer is moved to this world's registry, so code that looks it up
        // finds the same list as itemsHolder. Two worlds alive in one test would share the later
        // one's registry.
        ItemsManager::instance = &items;
        narei.controller.itemsHolder = &items;
        keyTemplate.addComponent<engine::MeshRenderer>();
        KeyNameTag& tag = keyTemplate.addComponent<KeyNameTag>();
        // Id 11 and RegistryRoom are used by no world key in these tests. A copy that still shows
        // 11 therefore proves that its tag was not overwritten from a stolen key.
        tag.keyId = 11;
        tag.roomName = "RegistryRoom";
        keyTemplate.setActive(false);
        narei.controller.keyPrefab = &keyTemplate;
        narei.controller.keySpawnPoint = &hand;
        narei.controller.objectDropOutPoint = &dropOut;
        tw.step(1);  // her mind's first frame sets her searching; the tests choose her state after it
    }

    DarozurController& her() { return narei.controller; }
    AIState state() const { return narei.mind.currentState; }

    /// A world key at `position`, listed for finding.
    KeyNameTag& key(const engine::Vector3& position, int id = 3, const std::string& room = "B1") {
        // The object's name is built from the id, so two keys with the same id also share a name.
        // Tests tell such keys apart by the returned reference, which dangles once the key is
        // destroyed; a Ref is needed to look at it after that.
        engine::GameObject& g = tw.create("Key" + std::to_string(id));
        g.transform().setPosition(position);
        g.addComponent<engine::BoxCollider>().setSize({0.1f, 0.1f, 0.1f});
        g.addComponent<engine::MeshRenderer>();
        KeyNameTag& tag = g.addComponent<KeyNameTag>();
        tag.keyId = id;
        tag.roomName = room;
        // The tag goes straight into the list with no duplicate check, and pickedUp and aiKnowsPos
        // keep their defaults. A test that needs a stale or remembered key changes it after this
        // call.
        items.keysInVicinity.emplace_back(&tag);
        return tag;
    }

    /// A loose knife at `position`, listed; valid for pick-up when asked.
    PickableItem& knife(const engine::Vector3& position, bool valid) {
        engine::GameObject& g = tw.create("LooseKnife");
        g.transform().setPosition(position);
        g.addComponent<engine::BoxCollider>().setSize({0.1f, 0.1f, 0.1f});
        PickableItem& item = g.addComponent<PickableItem>();
        // The weapon sits on the same object as the pickable item, so switching that object off or
        // moving it affects both.
        item.meleeItem = &g.addComponent<MeleeWeapon>();
        item.validForPickup = valid;
        items.ItemsInVicinity.emplace_back(&item);
        return item;
    }

    /// Her knife props: in the hand, on the body, in the throwing hand.
    void knifeProps() {
        for (int i = 0; i < 3; ++i) {
            // The props start switched off, so an active knifes[0] later shows that she was armed
            // by the code under test. The local position is set after the parenting, which makes
            // it an offset from her root.
            engine::GameObject& prop = tw.create("KnifeProp" + std::to_string(i));
            prop.transform().setParent(&narei.root.transform(), false);
            prop.transform().setLocalPosition({0.25f, 1.0f, 0.3f});
            prop.setActive(false);
            her().knifes.emplace_back(&prop);
        }
    }

    /// She holds `key` as her stolen key, with its hidden copy in her hand.
    void holding(KeyNameTag& k) {
        // Goes through the real end of the pick-up instead of filling in stolenKey, stolenKeyId
        // and spawnedGift by hand, so these agree with each other. It needs keyPrefab and
        // keySpawnPoint to be set, and it skips PickUpKey and the walk to the key.
        her().currentKeyPickUpTarget = &k;
        her().PickedUpKeyInAnim();
    }
};

// -- noticing --

enum class Loose { None, NotYetValid, Valid };

// One call of the vicinity check: the fields down to sisterPicking set the scene, and the last
// three say what must hold after it. Noticing and taking are judged apart, since a key can be
// remembered without a pick-up starting.
struct NoticeCase {
    std::string name;
    // Metres along z; the test negates it for a key that lies behind her.
    float distance;
    AIState state;
    bool trap = false;
    bool targetStunned = false;
    /// The key lies behind her, already remembered.
    bool rememberedBehind = false;
    Loose item = Loose::None;
    bool armed = false;
    bool sisterPicking = false;
    // what must hold
    bool started;
    AIState after;
    // Compared with the key's aiKnowsPos after the call. Where rememberedBehind is set the flag
    // was already true, so the case checks that it is not lost.
    bool remembered;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }

class DarozurControllerNoticeTest : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(DarozurControllerNoticeTest, SheTakesWhatSheSeesWhenSheMay) {
    const NoticeCase& c = GetParam();
    KeysWorld w;
    w.you.controller.triggeredTrap = c.trap;
    if (c.targetStunned) w.you.tag.ISSTUNNED(true);
    KeyNameTag& k = w.key({0.0f, 0.05f, c.rememberedBehind ? -c.distance : c.distance});
    // Set before the check, since a key behind her is out of sight and could not become remembered
    // during the call itself.
    k.aiKnowsPos = c.rememberedBehind;
    // The knife lies one metre nearer than the key and half a metre aside: with a distance of 5 it
    // is at z = 4 and x = 0.5, off the straight line from her to the key.
    if (c.item != Loose::None) w.knife({0.5f, 0.05f, c.distance - 1.0f}, c.item == Loose::Valid);
    w.her().hasKnife = c.armed;
    // The base must be named because the her() of KeysWorld, which takes no arguments, hides the
    // inherited overload that builds a character. The sister exists in every case but is linked as
    // otherSister just where the case asks for it.
    mind_test::HerBody sister = w.mind_test::CharacterWorld::her({5.0f, 0.0f, -5.0f}, 0.0f, "Ulmira");
    if (c.sisterPicking) {
        w.her().otherSister = &sister.controller;
        // The sister's mind needs its first frame before her state is set, or that frame would
        // overwrite PickUpKey with searching.
        w.tw.step(1);
        sister.mind.currentState = AIState::PickUpKey;
    }
    // Set last, after the optional frame above, so that the check starts from exactly the state in
    // the case.
    w.narei.mind.currentState = c.state;

    // The check must run before the next two expectations, as they read the state and the memory
    // flag it leaves behind.
    EXPECT_EQ(w.her().DoKeyAndItemPickupInVicinityCheck(), c.started);
    EXPECT_EQ(w.state(), c.after);
    EXPECT_EQ(k.aiKnowsPos, c.remembered);
}

// The range excludes its end: 14.9 m is noticed and 15.0 m is not. In FoundYou a visible key at 5
// m is remembered but not taken, unless he is stunned, while a triggered trap prevents even the
// remembering. The two cases with a valid item differ just in armed, which turns the result from
// PickUpItem to PickUpKey. GoogleTest needs the names to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DarozurControllerNoticeTest,
    ::testing::Values(
        NoticeCase{.name = "KeyJustInsideRangeIsTakenWhileSearching", .distance = 14.9f, .state = AIState::Searching,
                   .started = true, .after = AIState::PickUpKey, .remembered = true},
        NoticeCase{.name = "KeyAtFifteenMetresIsNeverNoticed", .distance = 15.0f, .state = AIState::Searching,
                   .started = false, .after = AIState::Searching, .remembered = false},
        NoticeCase{.name = "SeenInFoundYouIsRememberedForLater", .distance = 5.0f, .state = AIState::FoundYou,
                   .started = false, .after = AIState::FoundYou, .remembered = true},
        NoticeCase{.name = "SeenInFoundYouIsTakenWhileHeIsStunned", .distance = 5.0f, .state = AIState::FoundYou,
                   .targetStunned = true, .started = true, .after = AIState::PickUpKey, .remembered = true},
        NoticeCase{.name = "SeenWhileHeTriggeredATrapIsNotRemembered", .distance = 5.0f, .state = AIState::FoundYou,
                   .trap = true, .started = false, .after = AIState::FoundYou, .remembered = false},
        NoticeCase{.name = "RememberedKeyOutOfSightIsTakenFromWaiting", .distance = 5.0f, .state = AIState::WaitingIdle,
                   .rememberedBehind = true, .started = true, .after = AIState::PickUpKey, .remembered = true},
        NoticeCase{.name = "RememberedKeyIsNotTakenFromFoundYou", .distance = 5.0f, .state = AIState::FoundYou,
                   .rememberedBehind = true, .started = false, .after = AIState::FoundYou, .remembered = true},
        NoticeCase{.name = "ItemNotYetAtRestBlocksTheKey", .distance = 5.0f, .state = AIState::Searching,
                   .item = Loose::NotYetValid, .started = false, .after = AIState::Searching, .remembered = true},
        NoticeCase{.name = "UnarmedSheTakesTheItemFirst", .distance = 5.0f, .state = AIState::Searching,
                   .item = Loose::Valid, .started = true, .after = AIState::PickUpItem, .remembered = true},
        NoticeCase{.name = "ArmedSheIgnoresItemsAndTakesTheKey", .distance = 5.0f, .state = AIState::Searching,
                   .item = Loose::Valid, .armed = true, .started = true, .after = AIState::PickUpKey, .remembered = true},
        NoticeCase{.name = "SisterPickingUpAKeyBlocksHer", .distance = 5.0f, .state = AIState::Searching,
                   .sisterPicking = true, .started = false, .after = AIState::Searching, .remembered = true}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) { return info.param.name; });

TEST(DarozurControllerRegistryTest, StaleEntriesAreDroppedInOnePass) {
    KeysWorld w;
    // All four keys lie 30 m away, beyond the 15 m range, so no pick-up can start and the change
    // in the list comes from the clean-up alone. The three stale entries stand next to each other,
    // which would expose a loop that skips the element after each one it erases.
    KeyNameTag& kept = w.key({0.0f, 0.05f, 30.0f}, 1);
    KeyNameTag& taken = w.key({1.0f, 0.05f, 30.0f}, 2);
    taken.pickedUp = true;
    KeyNameTag& hidden = w.key({2.0f, 0.05f, 30.0f}, 3);
    // A key whose renderer is off counts as stale even though its object still exists and pickedUp
    // is false.
    hidden.getComponent<engine::MeshRenderer>()->setEnabled(false);
    KeyNameTag& gone = w.key({3.0f, 0.05f, 30.0f}, 4);
    engine::destroy(gone.gameObject());
    // Destruction is completed by the frame, after which the list's reference to the fourth key is
    // empty.
    w.tw.step(1);

    // The return value is ignored on purpose; the test is about what the call does to the list.
    w.her().DoKeyAndItemPickupInVicinityCheck();
    // An ASSERT, because the next line would index an empty vector if every entry had been
    // dropped.
    ASSERT_EQ(w.items.keysInVicinity.size(), 1u);
    EXPECT_EQ(w.items.keysInVicinity[0].get(), &kept);
}

TEST(DarozurControllerRegistryTest, HidingAKeyForgetsItsFirstEntry) {
    KeysWorld w;
    KeyNameTag& first = w.key({0.0f, 0.05f, 30.0f}, 5);
    // A second key with the same id. It must stay listed, so removal by id has to stop at the
    // first match.
    w.key({1.0f, 0.05f, 30.0f}, 5);
    first.aiKnowsPos = true;
    w.her().RemoveKeyFromVicinity(5);
    EXPECT_EQ(w.items.keysInVicinity.size(), 1u);
    EXPECT_FALSE(first.aiKnowsPos);
}

TEST(ItemsManagerTest, AnItemIsListedOnceAndCountsAsLyingAbout) {
    KeysWorld w;
    engine::GameObject& g = w.tw.create("Bat");
    PickableItem& bat = g.addComponent<PickableItem>();
    // Starts as picked up to show that listing an item clears the flag. The second
    // AddItemsToItemsInVicinity call must then leave the list at one entry.
    bat.pickedUp = true;
    w.items.AddItemsToItemsInVicinity(&bat);
    w.items.AddItemsToItemsInVicinity(&bat);
    EXPECT_EQ(w.items.ItemsInVicinity.size(), 1u);
    EXPECT_FALSE(bat.pickedUp);
}

// -- the pick-up --

TEST(DarozurControllerPickUpTest, TheKeyGoesIntoHerHandAsAHiddenCopy) {
    KeysWorld w;
    KeyNameTag& k = w.key({0.0f, 0.05f, 3.0f}, 7, "C2");
    // Chosen by hand so that the prevState expectation has a known value: PickUpKey must save the
    // state it leaves before it switches.
    w.narei.mind.currentState = AIState::Searching;
    w.her().PickUpKey(&k);
    EXPECT_EQ(w.state(), AIState::PickUpKey);
    EXPECT_EQ(w.narei.mind.prevState, AIState::Searching);

    // Called directly in place of the walk and the clip, so the test covers just the handover: the
    // world key is switched off and a tagged copy of the template takes its place.
    w.her().PickedUpKeyInAnim();
    EXPECT_EQ(w.her().stolenKey.get(), &k.gameObject());
    EXPECT_EQ(w.her().stolenKeyId, 7);
    EXPECT_FALSE(k.gameObject().activeSelf());
    engine::GameObject* copy = w.her().spawnedGift.get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "pocketkey");
    EXPECT_FALSE(copy->activeSelf()) << "the copy waits hidden until she teases with it";
    EXPECT_EQ(copy->transform().parent(), &w.hand);
    EXPECT_EQ(copy->getComponent<KeyNameTag>()->keyId, 7);
    EXPECT_EQ(copy->getComponent<KeyNameTag>()->roomName, "C2");
    EXPECT_EQ(w.her().keyRenderer.get(), copy->getComponent<engine::MeshRenderer>());
}

TEST(DarozurControllerPickUpTest, AnItemPickUpAfterAKeyArmsHerInsteadOfRetakingTheKey) {
    KeysWorld w;
    w.knifeProps();
    w.her().hasKnife = false;
    KeyNameTag& oldKey = w.key({0.0f, 0.05f, 3.0f});
    PickableItem& knife = w.knife({1.0f, 0.05f, 3.0f}, true);
    // Both targets are set in turn, and both kinds of pick-up end in PickedUpKeyInAnim. That
    // method must act on the later item and not on the key target left from before.
    w.her().PickUpKey(&oldKey);
    w.her().PickUpItem(&knife);

    w.her().PickedUpKeyInAnim();
    EXPECT_EQ(w.her().stolenKey.get(), nullptr);
    // The old key stays active in the world because she never took it; the knife is switched off
    // because she did.
    EXPECT_TRUE(oldKey.gameObject().activeSelf());
    EXPECT_TRUE(w.her().hasKnife);
    EXPECT_TRUE(w.her().knifes[0]->activeSelf());
    EXPECT_EQ(w.her().currentHoldingWeapon.get(), &knife.gameObject());
    EXPECT_FALSE(knife.gameObject().activeSelf());
}

TEST(DarozurControllerPickUpTest, AtTheItemSheStopsForTheClipThenGoesBackToHim) {
    KeysWorld w;
    PickableItem& knife = w.knife({2.0f, 0.05f, 2.0f}, true);
    w.her().PickUpItem(&knife);
    w.activate(AIState::PickUpItem);
    w.her().lastTimeDetected = 0.0f;  // she has just seen him: no search starts on its own
    // Puts her at the knife's spot, so the next physics step counts as arrival and no walking time
    // enters the timing below.
    w.standAt({2.0f, 0.0f, 2.0f});
    w.physicsStep();
    EXPECT_TRUE(w.her().isInteracting);
    EXPECT_FLOAT_EQ(w.her().doorOpenCoolDown, 2.6f);
    EXPECT_TRUE(w.her().dontLookForced);

    // At 0.02 s a step, 125 steps make 2.5 s, just short of the 2.6 s clip. Up to 10 more reach
    // 2.7 s, which passes the end and leaves room for rounding; the loop stops as soon as the
    // state changes.
    for (int i = 0; i < 125; ++i) w.physicsStep();
    EXPECT_EQ(w.state(), AIState::PickUpItem) << "2.6 s are 130 steps";
    for (int i = 0; i < 10 && w.state() == AIState::PickUpItem; ++i) w.physicsStep();
    EXPECT_EQ(w.state(), AIState::FoundYou);
    EXPECT_FALSE(w.her().dontLookForced);
    EXPECT_EQ(w.narei.mind.stateBeforeDialogue, AIState::Idle);
}

struct PaceCase {
    std::string name;
    /// Metres from her to the key, and from the key to him.
    float keyDistance;
    float hisDistance;
    bool walks;
};

void PrintTo(const PaceCase& c, std::ostream* os) { *os << c.name; }

class DarozurControllerPickUpPaceTest : public ::testing::TestWithParam<PaceCase> {};

// Her own distance to the key sets the pace, and the speed is compared with her patrolSpeed and
// runSpeed so that tuning those values does not break the test.
TEST_P(DarozurControllerPickUpPaceTest, SheWalksTheLastTwoMetresToTheKeyAndRunsBeforeThem) {
    const PaceCase& c = GetParam();
    KeysWorld w;
    KeyNameTag& k = w.key({0.0f, 0.05f, c.keyDistance});
    // He stands on the same line beyond the key: 1.5 + 10 puts him at z = 11.5, and 8 + 1.5 at z =
    // 9.5.
    w.you.root.transform().setPosition({0.0f, 0.0f, c.keyDistance + c.hisDistance});
    w.activate(AIState::Searching);
    w.her().hasTask = true;  // on an errand she does not stop for him
    w.her().PickUpKey(&k);
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::PickUpKey);
    EXPECT_FLOAT_EQ(w.agent->speed(), c.walks ? w.her().patrolSpeed : w.her().runSpeed);
}

// Walking begins strictly below two metres: 1.5 walks and 2.0 still runs. In the last case the key
// is 1.5 m from him but 8 m from her, and she runs, so measuring from him would fail it.
INSTANTIATE_TEST_SUITE_P(Cases, DarozurControllerPickUpPaceTest,
                         ::testing::Values(PaceCase{"KeyBesideHerFarFromHim", 1.5f, 10.0f, true},
                                           PaceCase{"KeyTwoMetresFromHer", 2.0f, 10.0f, false},
                                           PaceCase{"KeyFarFromHerAtHisFeet", 8.0f, 1.5f, false}),
                         [](const ::testing::TestParamInfo<PaceCase>& info) { return info.param.name; });

TEST(DarozurControllerPickUpTest, AKeyTakenFromUnderHerIsNotWalkedToForever) {
    KeysWorld w;
    KeyNameTag& k = w.key({0.0f, 0.05f, 3.0f});
    w.activate(AIState::Searching);
    w.her().PickUpKey(&k);
    engine::destroy(k.gameObject());
    // The frame completes the destruction, so by the physics step her target reference is empty
    // and she has to leave PickUpKey without ever arriving.
    w.tw.step(1);
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::Searching);
}

// -- hooks and hanging --

struct HookedWorld : KeysWorld {
    AIRoom& infirmary = room("Infirmary");
    // These initialisers call hook(), which uses tw from the base, already built at this point.
    // The hooks differ in z alone.
    AIInteractibleObject& hook0 = hook("Hook0", {-2.0f, 1.4f, 1.0f});
    AIInteractibleObject& hook1 = hook("Hook1", {-2.0f, 1.4f, 2.0f});

    HookedWorld() {
        rooms.infirmaryRoom = &infirmary;
        // The order matters: hook0 comes first, so it is the one chosen while both are free.
        infirmary.keyHandles = {&hook0, &hook1};
    }

    AIInteractibleObject& hook(const std::string& name, const engine::Vector3& position) {
        engine::GameObject& g = tw.create(name);
        g.transform().setPosition(position);
        AIInteractibleObject& spot = g.addComponent<AIInteractibleObject>();
        spot.placeToHangKey = &point(name + "Place", g, {0.05f, 0.0f, 0.0f});
        engine::GameObject& stand = tw.create(name + "Stand");
        // Her standing point is 0.6 m from the hook along x, on the floor. For hook0 at x = -2.0
        // that gives (-1.4, 0, 1.0), the spot the hanging tests pass to standAt; moving the hook
        // means changing those too.
        stand.transform().setPosition({position.x + 0.6f, 0.0f, position.z});
        spot.pointsOfInteraction.emplace_back(&stand);
        return spot;
    }
};

TEST(DarozurControllerHangTest, AHookIsFreeOnlyForAHeldKeyAndAnEmptyHook) {
    HookedWorld w;
    EXPECT_FALSE(w.her().HasAvailableHangerForKey(&w.infirmary)) << "no key in her hand";
    w.holding(w.key({0.0f, 0.05f, 3.0f}));
    EXPECT_TRUE(w.her().HasAvailableHangerForKey(&w.infirmary));
    // Marked as taken by hand, without a key in the ring, so hasKey alone decides whether a hook
    // is free.
    w.hook0.hasKey = true;
    w.her().HangKeyOnTheAvailableHanger(&w.infirmary);
    EXPECT_EQ(w.her().currentHanger.get(), &w.hook1) << "the first free hook";
    EXPECT_EQ(w.state(), AIState::HangTheKey);
    w.hook1.hasKey = true;
    EXPECT_FALSE(w.her().HasAvailableHangerForKey(&w.infirmary)) << "every hook taken";
}

struct HangCase {
    std::string name;
    bool hasTask;
    AIState after;
};

void PrintTo(const HangCase& c, std::ostream* os) { *os << c.name; }

class DarozurControllerHangEndTest : public ::testing::TestWithParam<HangCase> {};

// Times are counted from the first physics step, which starts a 0.5 s clip. Three more steps reach
// 0.06 s and nothing hangs yet; ten more reach 0.26 s, past the quarter second. The last loop
// allows 15 more, up to 0.56 s, which passes the end of the clip.
TEST_P(DarozurControllerHangEndTest, TheCopyHangsAtTheQuarterSecondAndTheWorldKeyIsGone) {
    const HangCase& c = GetParam();
    HookedWorld w;
    KeyNameTag& k = w.key({0.0f, 0.05f, 3.0f}, 9);
    // The plain reference k dangles once the world key is destroyed; the Ref turns null instead
    // and can be checked at the end.
    const engine::Ref<KeyNameTag> worldKey = &k;
    w.holding(k);
    // Fetched before the hanging, because spawnedGift is cleared when the copy moves to the hook
    // while the copy itself lives on there.
    engine::GameObject* copy = w.her().spawnedGift.get();
    w.her().hasTask = c.hasTask;
    w.her().lastPosition = {5.0f, 0.0f, 5.0f};
    w.activate(AIState::Searching);
    w.her().lastTimeDetected = 0.0f;  // she has just seen him: no search starts on its own
    w.her().HangKeyOnTheAvailableHanger(&w.infirmary);
    w.standAt({-1.4f, 0.0f, 1.0f});

    w.physicsStep();
    EXPECT_TRUE(w.her().isInteracting);
    EXPECT_FLOAT_EQ(w.her().doorOpenCoolDown, 0.5f);
    w.physicsStep();
    w.physicsStep();
    w.physicsStep();
    EXPECT_FALSE(w.hook0.hasKey) << "not before the quarter-second mark";
    for (int i = 0; i < 10; ++i) w.physicsStep();
    EXPECT_TRUE(w.hook0.hasKey);
    EXPECT_EQ(w.hook0.keyInRing.get(), copy->getComponent<KeyNameTag>());
    EXPECT_EQ(w.her().stolenKey.get(), nullptr);
    EXPECT_EQ(w.her().spawnedGift.get(), nullptr);
    // Hanging the key does not end the state; she stays in it until the clip has run out.
    EXPECT_EQ(w.state(), AIState::HangTheKey);
    for (int i = 0; i < 15 && w.state() == AIState::HangTheKey; ++i) w.physicsStep();
    EXPECT_EQ(w.state(), c.after);
    EXPECT_FALSE(w.her().isInteracting);
    if (c.hasTask) {
        EXPECT_EQ(w.her().slowDownType, SlowDownType::GoBackToOrignalWaitingSpot);
    }
    w.tw.step(1);
    EXPECT_EQ(worldKey.get(), nullptr) << "the world key is destroyed once its copy hangs";
}

INSTANTIATE_TEST_SUITE_P(Cases, DarozurControllerHangEndTest,
                         ::testing::Values(HangCase{"WithoutAnErrandSheInvestigates", false, AIState::Investigating},
                                           HangCase{"OnAnErrandSheGoesBackToHerWaitingSpot", true, AIState::MoveToLocation}),
                         [](const ::testing::TestParamInfo<HangCase>& info) { return info.param.name; });

TEST(DarozurControllerHangTest, WithoutACopySheHidesTheKeyInstead) {
    HookedWorld w;
    w.activate(AIState::Searching);
    w.holding(w.key({0.0f, 0.05f, 3.0f}));
    w.her().HangKeyOnTheAvailableHanger(&w.infirmary);
    engine::destroy(*w.her().spawnedGift.get());
    // The copy has to be really gone before she reaches the hook, so that arrival finds an empty
    // spawnedGift and turns to HideTheKey.
    w.tw.step(1);
    w.standAt({-1.4f, 0.0f, 1.0f});
    w.physicsStep();
    EXPECT_EQ(w.state(), AIState::HideTheKey);
}

// -- hiding a key in a room --

struct HideWorld : KeysWorld {
    DoorAndKeyManager& keys = tw.create("Keys").addComponent<DoorAndKeyManager>();
    // Built with key(), so it is also listed in the registry; the constructor then puts it in her
    // hand, and each hiding test starts with key 4 stolen.
    KeyNameTag& stolen = key({0.0f, 0.05f, 3.0f}, 4, "A2");

    HideWorld() {
        keys.roomManager = &rooms;
        // Repointed for each world, like the item registry, so that lookups through the static
        // pointer reach this world's rooms.
        DoorAndKeyManager::instance = &keys;
        holding(stolen);
    }
};

TEST(DarozurControllerHideTest, SheWalksToAClassroomToHideTheKey) {
    HideWorld w;
    w.classroom.roomType = RoomType::ClassRoom;
    w.activate(AIState::Searching);
    w.her().HideTheKeyInOtherRoom();
    EXPECT_EQ(w.her().spawnedGift.get(), nullptr) << "the copy is put away first";
    // The call before this puts the copy away at once, while the room is chosen in this step. The
    // step also sends her off with slowDownType StealKey, which marks the walk as a key errand.
    w.physicsStep();
    EXPECT_EQ(w.her().hideRoom.get(), &w.classroom);
    EXPECT_EQ(w.her().slowDownType, SlowDownType::StealKey);
    EXPECT_EQ(w.state(), AIState::MoveToLocation);
}

TEST(DarozurControllerHideTest, WithNoRoomToHideInSheLetsTheKeyGoAtHerHandAndSearches) {
    HideWorld w;
    w.classroom.roomType = RoomType::ClassRoom;
    // The lock is the one difference in set-up from the test above, and it leaves her without a
    // room to choose.
    w.classroom.isLockedRoom = true;
    w.activate(AIState::Searching);
    w.her().HideTheKeyInOtherRoom();
    w.physicsStep();
    EXPECT_EQ(w.her().hideRoom.get(), nullptr);
    EXPECT_EQ(w.state(), AIState::Searching);
    EXPECT_EQ(w.her().slowDownType, SlowDownType::Normal);
    EXPECT_EQ(w.her().stolenKey.get(), nullptr);
    // The world key itself comes back, switched on again at her hand, since the copy was already
    // put away. No stolen key may remain, or she would search while still holding one.
    EXPECT_TRUE(w.stolen.gameObject().activeSelf());
    EXPECT_LT(engine::Vector3::distance(w.stolen.transform().position(), w.hand.position()), 1e-4f);
}

// -- letting go of a key --

TEST(DarozurControllerDropTest, DroppingWithACopyLetsTheCopyFallAndEndsInDialogue) {
    KeysWorld w;
    KeyNameTag& k = w.key({0.0f, 0.05f, 3.0f});
    const engine::Ref<KeyNameTag> worldKey = &k;
    w.holding(k);
    engine::GameObject* copy = w.her().spawnedGift.get();
    w.narei.mind.currentState = AIState::TeasePlayerWithKey;
    w.her().DropKey();
    EXPECT_EQ(w.state(), AIState::Dialogue);
    EXPECT_EQ(w.narei.mind.stateBeforeDialogue, AIState::FoundYou);
    EXPECT_EQ(w.narei.mind.helpingType, HelpType::None);
    EXPECT_EQ(w.her().stolenKey.get(), nullptr);
    EXPECT_EQ(w.her().spawnedGift.get(), nullptr);
    EXPECT_EQ(copy->name(), "SpawnedKey");
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->transform().parent(), nullptr);
    EXPECT_NE(copy->getComponent<engine::Rigidbody>(), nullptr);
    w.tw.step(1);
    EXPECT_EQ(worldKey.get(), nullptr) << "the stolen world key gives way to its copy";
}

TEST(DarozurControllerDropTest, KnockedOverSheLosesTheWorldKeyAtTheDropPoint) {
    KeysWorld w;
    KeyNameTag& k = w.key({0.0f, 0.05f, 3.0f});
    w.holding(k);
    // The reverse of DropKey: here the original returns to the world at objectDropOutPoint and the
    // copy is the one that disappears.
    w.her().DropStolenKey();
    EXPECT_EQ(w.her().stolenKey.get(), nullptr);
    EXPECT_TRUE(k.gameObject().activeSelf());
    EXPECT_LT(engine::Vector3::distance(k.transform().position(), w.dropOut.position()), 1e-4f);
    w.tw.step(1);
    EXPECT_EQ(w.her().spawnedGift.get(), nullptr);
}

TEST(DarozurControllerDropTest, WithoutAHeldKeyNothingHappens) {
    KeysWorld w;
    w.narei.mind.currentState = AIState::FoundYou;
    // Neither call may touch the state when stolenKey is empty; DropKey with a held key would have
    // ended in Dialogue.
    w.her().DropKey();
    w.her().DropStolenKeyKey();
    EXPECT_EQ(w.state(), AIState::FoundYou);
}

TEST(DarozurControllerCopyTest, AGiftCopyWithoutAStolenKeyKeepsTheTemplatesKey) {
    KeysWorld w;
    w.her().SpawnKeyInNareiHand();
    // Watches the first copy on its own, because the second SpawnKeyInNareiHand call points
    // spawnedGift at the new one.
    const engine::Ref<engine::GameObject> copy = w.her().spawnedGift;
    ASSERT_NE(copy.get(), nullptr);
    EXPECT_EQ(copy->getComponent<KeyNameTag>()->keyId, 11);
    w.her().SpawnKeyInNareiHand();
    w.tw.step(1);
    EXPECT_EQ(copy.get(), nullptr) << "a second copy replaces the first rather than joining it";
    EXPECT_NE(w.her().spawnedGift.get(), nullptr);
}

// -- weapons --

TEST(DarozurControllerWeaponTest, DisarmedSheDropsThePickedUpWeaponBackIntoTheWorld) {
    KeysWorld w;
    w.knifeProps();
    PickableItem& knife = w.knife({1.0f, 0.05f, 3.0f}, true);
    // knife() has already listed the item, so the list is emptied to make sure that the entry
    // found at the end was added by the drop.
    w.items.ItemsInVicinity.clear();
    w.her().hasKnife = false;
    w.her().PickUpItem(&knife);
    w.her().PickedUpKeyInAnim();
    // The rest has no meaning unless the pick-up armed her, so the test stops here if it did not.
    ASSERT_TRUE(w.her().hasKnife);

    w.her().DropCurrentHoldingWeapon();
    EXPECT_FALSE(w.her().hasKnife);
    EXPECT_EQ(w.her().currentHoldingWeapon.get(), nullptr);
    EXPECT_TRUE(knife.gameObject().activeSelf());
    EXPECT_FALSE(w.her().knifes[0]->activeSelf());
    // The knife reappears where the hand prop is, so it seems to leave her hand instead of
    // returning to where it once lay.
    EXPECT_LT(engine::Vector3::distance(knife.transform().position(), w.her().knifes[0]->transform().position()), 1e-4f);
    ASSERT_EQ(w.items.ItemsInVicinity.size(), 1u);
    EXPECT_EQ(w.items.ItemsInVicinity[0].get(), &knife);
}

TEST(DarozurControllerWeaponTest, HerOwnKnifeIsNeverDropped) {
    KeysWorld w;
    w.knifeProps();
    // Armed by the flag alone, with no PickUpItem, so currentHoldingWeapon is empty. The drop has
    // no world object to give back and must leave hasKnife as it is.
    w.her().hasKnife = true;
    w.her().DropCurrentHoldingWeapon();
    EXPECT_TRUE(w.her().hasKnife);
}

}  // namespace
