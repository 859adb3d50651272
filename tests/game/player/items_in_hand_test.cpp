/*
 * Checks what the player can carry and wear: keys, body parts, journal pages, a brick, a mask and
 * a ward page. Taking an item usually switches on a hand model and sets a matching flag or id,
 * while the picked-up object is hidden, released or destroyed. Keys, eyes and meat displace one
 * another, so several tests take two things in a row and look at what became of the first.
 * HandWorld supplies the hand models and the managers; objects needed by a single test are created
 * there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/texture.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/page_spawn_manager.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "player_fixture.hpp"

using engine::Vector3;
using player_test::PlayerWorld;

namespace {

/// The player rig with its hand models, the hub and the key manager.
struct HandWorld {
    PlayerWorld w;
    ZEMT_GameManager& hub = w.tw.create("Hub").addComponent<ZEMT_GameManager>();
    DoorAndKeyManager& keys = w.tw.create("Keys").addComponent<DoorAndKeyManager>();
    engine::GameObject& plainKey = w.tw.create("FpsKey");
    engine::GameObject& taggedKey = w.tw.create("FpsKeyWithTag");
    engine::MeshFilter& tagMesh = taggedKey.addComponent<engine::MeshFilter>();
    engine::TextLabel& keyLabel = taggedKey.addComponent<engine::TextLabel>();
    engine::GameObject& eyeModel = w.tw.create("EyeInHand");
    engine::GameObject& meatModel = w.tw.create("MeatInHand");
    engine::GameObject& footMeatModel = w.tw.create("FootMeatInHand");

    HandWorld() {
        // Linked before wire() and settle(), so the hub has its player from the first frame on.
        hub.Player = &w.player;
        w.wire();
        w.settle();
        // Out of the start chair, which otherwise holds the player still.
        w.pc.boundedInChair = false;
        w.tw.step(1);
        PlayerController& pc = w.pc;
        pc.fpsKeyObj = &plainKey;
        pc.secondFpsKeyObj = &taggedKey;
        pc.secondKeyMeshFilter = &tagMesh;
        pc.keyCode = &keyLabel;
        // Gives indices 0 to 40, enough for the highest tagged key used here: key 62 expects mesh
        // 40.
        for (int i = 0; i < 41; ++i) pc.keyTagMeshes.push_back(std::make_shared<engine::Mesh>());
        pc.eyeObj = &eyeModel;
        pc.meatObj = &meatModel;
        pc.meatObj2 = &footMeatModel;
        // All models start hidden, so one that is active later was switched on by the code under
        // test.
        for (engine::GameObject* g : {&plainKey, &taggedKey, &eyeModel, &meatModel, &footMeatModel}) g->setActive(false);
    }

    // Creates an object in the state of something already picked up: inactive and kinematic. A
    // release therefore has to undo both, which the tests can see.
    engine::GameObject& pickup(const std::string& name, const Vector3& at) {
        engine::GameObject& g = w.tw.create(name);
        g.transform().setPosition(at);
        g.addComponent<engine::Rigidbody>().setIsKinematic(true);
        g.setActive(false);
        return g;
    }
};

// -- keys --

struct KeyCase {
    std::string name;
    int id;
    bool tagged;
    // The rows agree on id - 22: key 30 shows mesh 8, and key 62 shows mesh 40, the last one.
    int tagMesh;  // index into keyTagMeshes, -1 for the plain model
    bool exitGate;
};

struct HoldKeyTest : ::testing::TestWithParam<KeyCase> {};

// Exactly one of the two key models may be visible, so the plain one is checked as the opposite of
// the tagged one. Activating the exit gate is separate from the tag: key 10 does it with the plain
// model and key 62 with the tagged one.
TEST_P(HoldKeyTest, ShowsTheModelAndTagMeshOfTheKey) {
    const KeyCase& c = GetParam();
    HandWorld h;
    h.w.pc.HoldKey(c.id, "Storage");
    EXPECT_TRUE(h.w.pc.hasKeyInHand);
    EXPECT_EQ(h.w.pc.currentKeyIdInHand, c.id);
    EXPECT_EQ(h.taggedKey.activeSelf(), c.tagged);
    EXPECT_EQ(h.plainKey.activeSelf(), !c.tagged);
    // Plain keys carry -1, which must not be used as an index.
    if (c.tagMesh >= 0) {
        EXPECT_EQ(h.tagMesh.mesh(), h.w.pc.keyTagMeshes[static_cast<size_t>(c.tagMesh)]);
    }
    EXPECT_EQ(h.keys.exitGateActivated, c.exitGate);
    // The key manager knows no room sign here, so the tag shows the key's own name.
    EXPECT_EQ(h.keyLabel.text, "Storage");
}

INSTANTIATE_TEST_SUITE_P(Keys, HoldKeyTest,
                         ::testing::Values(KeyCase{"TaggedKey30", 30, true, 8, false},
                                           KeyCase{"ExitKey10IsPlain", 10, false, -1, true},
                                           KeyCase{"LastTaggedKey62OpensTheExit", 62, true, 40, true},
                                           KeyCase{"PlainKey5", 5, false, -1, false}),
                         [](const auto& info) { return info.param.name; });

// The hand holds one key at a time, so taking 31 while holding 30 has to drop 30 first. The log
// tells the path: key 30 is reported once, from its own pickup, and key 31 twice during the swap.
TEST(KeySwapTest, ASecondKeyTakesThePlaceOfTheFirst) {
    HandWorld h;
    AIRoom& room = h.w.tw.create("Room").addComponent<AIRoom>();
    h.w.pc.currentRoom = &room;
    h.w.pc.HoldKey(30, "A");
    h.w.pc.HoldKey(31, "B");
    EXPECT_EQ(h.w.pc.currentKeyIdInHand, 31);
    EXPECT_TRUE(h.w.pc.hasKeyInHand);
    EXPECT_EQ(h.keyLabel.text, "B");
    EXPECT_EQ(h.w.count("Key holded : 30"), 1);
    EXPECT_EQ(h.w.count("Key holded : 31"), 2) << "the first is dropped, then the second taken";
}

// The key manager here has no record of key 30, so there is no object to put back into the world.
// The hand must still be emptied: id -1, no flag, no model and no last dropped key.
TEST(KeySwapTest, DroppingAKeyThatIsNotInTheInventoryLeavesNothingBehind) {
    HandWorld h;
    h.w.pc.HoldKey(30, "A");
    h.w.pc.DropKey(30);
    EXPECT_FALSE(h.w.pc.hasKeyInHand);
    EXPECT_EQ(h.w.pc.currentKeyIdInHand, -1);
    EXPECT_EQ(h.w.pc.lastDroppedKey.get(), nullptr);
    EXPECT_FALSE(h.taggedKey.activeSelf());
}

TEST(KeySwapTest, AMissingTagMeshIsReportedNotRead) {
    HandWorld h;
    // Leaves indices 0 to 2, while key 40 would need 40 - 22 = 18. The key is still taken; the gap
    // shows up as a log line.
    h.w.pc.keyTagMeshes.resize(3);
    h.w.pc.HoldKey(40, "A");
    EXPECT_TRUE(h.w.pc.hasKeyInHand);
    EXPECT_EQ(h.w.count("no key tag mesh for key 40"), 1);
}

// -- body parts --

TEST(BodyPartTest, TakingAnEyeReleasesTheMeatAtTheHandWithPhysicsOn) {
    HandWorld h;
    // The hand model and the pickup stand at different places, so the later position check shows
    // that the meat is released at the hand and not where it was found at (5, 0, 5).
    h.meatModel.transform().setPosition({1.0f, 1.5f, 0.5f});
    engine::GameObject& meat = h.pickup("Meat", {5.0f, 0.0f, 5.0f});
    engine::GameObject& eye = h.pickup("Eye", {6.0f, 0.0f, 6.0f});
    h.w.pc.TakeMeat(&meat, MeatPartType::Hand);
    EXPECT_TRUE(h.meatModel.activeSelf());
    EXPECT_FALSE(h.footMeatModel.activeSelf());

    h.w.pc.TakeEye(&eye, nullptr);
    EXPECT_FALSE(h.w.pc.hasMeatInHand);
    EXPECT_EQ(h.w.pc.holdingMeat.get(), nullptr);
    // Release reverses the pickup state: visible again, and no longer kinematic so that it can
    // fall.
    EXPECT_TRUE(meat.activeSelf());
    EXPECT_EQ(meat.transform().position(), Vector3(1.0f, 1.5f, 0.5f));
    EXPECT_FALSE(meat.getComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(h.meatModel.activeSelf());
    EXPECT_TRUE(h.w.pc.hasEyeInHand);
    EXPECT_TRUE(h.eyeModel.activeSelf());
}

TEST(BodyPartTest, FootShapedMeatShowsItsOwnModelAndReleasingHidesBoth) {
    HandWorld h;
    engine::GameObject& meat = h.pickup("Meat", {});
    h.w.pc.TakeMeat(&meat, MeatPartType::Foot);
    EXPECT_TRUE(h.footMeatModel.activeSelf());
    EXPECT_FALSE(h.meatModel.activeSelf());
    // Switched on by hand although foot meat never shows it, so the drop must hide both models and
    // not just the one in use.
    h.meatModel.setActive(true);
    h.w.pc.DropExcistingItems();
    EXPECT_FALSE(h.footMeatModel.activeSelf());
    EXPECT_FALSE(h.meatModel.activeSelf());
    EXPECT_TRUE(meat.activeSelf());
}

// Keys and body parts share the hand across kinds: a key pushes out an eye, just as an eye pushes
// out meat above.
TEST(BodyPartTest, HoldingAKeyPutsTheBodyPartBack) {
    HandWorld h;
    engine::GameObject& eye = h.pickup("Eye", {});
    h.w.pc.TakeEye(&eye, nullptr);
    h.w.pc.HoldKey(5, "A");
    EXPECT_FALSE(h.w.pc.hasEyeInHand);
    EXPECT_TRUE(eye.activeSelf());
}

// -- the journal --

TEST(PageTest, TheNewPageGoesLeftAndThePreviousOneRight) {
    HandWorld h;
    PageSpawnManager& pages = h.w.tw.create("Pages").addComponent<PageSpawnManager>();
    for (int i = 0; i < 3; ++i) pages.pagesTex.push_back(std::make_shared<engine::Texture>());
    auto left = std::make_shared<engine::Material>();
    auto right = std::make_shared<engine::Material>();
    auto blank = std::make_shared<engine::Texture>();
    // A known texture on the right page makes it visible whether a call wrote there or left it
    // alone.
    right->setMainTexture(blank);
    h.w.pc.bookPageMats = {left, right};

    // -1 means no page. It is still the last page when page 2 arrives, so the right side keeps its
    // blank texture. Page 0 then moves 2 to the right, which also shows that 0 counts as a real
    // page.
    h.w.pc.AddPageTexture(-1);
    EXPECT_EQ(h.w.pc.lastPageTexNum, -1);
    h.w.pc.AddPageTexture(2);
    EXPECT_EQ(left->mainTexture(), pages.pagesTex[2]);
    EXPECT_EQ(right->mainTexture(), blank);
    h.w.pc.AddPageTexture(0);
    EXPECT_EQ(left->mainTexture(), pages.pagesTex[0]);
    EXPECT_EQ(right->mainTexture(), pages.pagesTex[2]);
}

TEST(PageTest, TakingAPageCollectsItForTwoAndAQuarterSeconds) {
    HandWorld h;
    h.w.pc.TakePage();
    EXPECT_TRUE(h.w.pc.collectingPage);
    // Checks just before and just after the 2.25 seconds: still collecting at 2.15, finished by
    // 2.35. The margin of 0.1 on either side absorbs the length of a frame.
    h.w.tw.stepSeconds(2.15f);
    EXPECT_TRUE(h.w.pc.collectingPage);
    h.w.tw.stepSeconds(0.2f);
    EXPECT_FALSE(h.w.pc.collectingPage);
}

// -- the brick and the protective items --

struct BrickCase {
    std::string name;
    bool holding;
    float wardTime;
    bool taken;
};

struct HoldBrickTest : ::testing::TestWithParam<BrickCase> {};

// A taken brick disappears from the world and its hand model appears; a refused one stays, and no
// protective item is marked as used. A single expected value covers all three checks, since they
// must change together.
TEST_P(HoldBrickTest, TheBrickIsTakenOnlyWithFreeHandsAndNoWardRunning) {
    const BrickCase& c = GetParam();
    HandWorld h;
    engine::GameObject& held = h.w.tw.create("BrickInHand");
    held.setActive(false);
    h.w.pc.holdedBrick = &held;
    h.w.pc.hasBrickInHand = c.holding;
    h.w.pc.protectedByWardTime = c.wardTime;
    engine::GameObject& brick = h.w.tw.create("Brick");
    const engine::Ref<engine::GameObject> pickup = &brick;  // taken before the brick can go
    h.w.pc.HoldBrick(&brick);
    h.w.tw.step(1);
    // The Ref reads as null once its object is destroyed, so this tells a taken brick from one
    // still lying there without touching a dangling pointer.
    EXPECT_EQ(pickup.get() == nullptr, c.taken);
    EXPECT_EQ(held.activeSelf(), c.taken);
    EXPECT_EQ(h.w.pc.usedProtectiveItem, c.taken);
    if (c.taken) {
        EXPECT_TRUE(h.w.pc.hasBrickInLeftHand);
    }
}

INSTANTIATE_TEST_SUITE_P(Bricks, HoldBrickTest,
                         ::testing::Values(BrickCase{"FreeHands", false, 0.0f, true},
                                           BrickCase{"AlreadyHolding", true, 0.0f, false},
                                           BrickCase{"WardRunning", false, 2.0f, false}),
                         [](const auto& info) { return info.param.name; });

TEST(MaskTest, TheMaskDarkensTheOverlayAndTakingItOffClearsIt) {
    HandWorld h;
    engine::GameObject& mask = h.w.tw.create("Mask");
    mask.setActive(false);
    engine::GameObject& hubMask = h.w.tw.create("MaskUI");
    hubMask.setActive(false);
    h.hub.maskUI = &hubMask;
    engine::Image& a = h.w.tw.create("OverlayA").addComponent<engine::Image>();
    engine::Image& b = h.w.tw.create("OverlayB").addComponent<engine::Image>();
    h.w.pc.mirtMask = &mask;
    // The two overlay images are checked for different things when the mask goes on: the first for
    // its sprite, the second for turning opaque black. Taking the mask off must leave both fully
    // transparent.
    h.w.pc.mirtUIMask = {&a, &b};
    h.w.pc.screenUI = {std::make_shared<engine::Sprite>()};

    h.w.pc.PutMirtMask();
    EXPECT_TRUE(h.w.pc.hasMirtMask);
    EXPECT_FLOAT_EQ(h.w.pc.protectedByMirtTime, 15.0f);
    EXPECT_TRUE(h.w.pc.usedProtectiveItem);
    EXPECT_TRUE(mask.activeSelf());
    EXPECT_TRUE(hubMask.activeSelf());
    EXPECT_EQ(a.sprite, h.w.pc.screenUI[0]);
    EXPECT_EQ(b.color, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));

    h.w.pc.RemoveMirtMask();
    EXPECT_FALSE(h.w.pc.hasMirtMask);
    EXPECT_FALSE(hubMask.activeSelf());
    EXPECT_EQ(a.color, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(b.color, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
}

TEST(WardTest, TheWardPageProtectsForFiveSecondsAndFadesWithTheTimeLeft) {
    HandWorld h;
    engine::GameObject& page = h.w.tw.create("WardPage");
    page.setActive(false);
    engine::GameObject& fire = h.w.tw.create("Fire");
    fire.setActive(false);
    auto pageMat = std::make_shared<engine::Material>();
    auto textMat = std::make_shared<engine::Material>();
    h.w.pc.protectWardPageObj = &page;
    h.w.pc.protectWardPageMat = pageMat;
    h.w.pc.protectWardTextMat = textMat;
    h.w.pc.fireEffect = &fire;

    h.w.pc.GiveWardTimer();
    EXPECT_FLOAT_EQ(h.w.pc.protectedByWardTime, 5.0f);
    EXPECT_TRUE(page.activeSelf());
    EXPECT_FLOAT_EQ(pageMat->getFloat("_Opacity"), 1.0f);
    EXPECT_FLOAT_EQ(textMat->getFloat("_Opacity"), 0.0f);

    // Set directly, with no frames stepped, so the time left is exact. Opacity is the share of the
    // five seconds remaining: 2.5 / 5 = 0.5.
    h.w.pc.protectedByWardTime = 2.5f;
    h.w.pc.LerpPaperMaterial();
    EXPECT_FLOAT_EQ(pageMat->getFloat("_Opacity"), 0.5f);
    EXPECT_TRUE(fire.activeSelf());
    EXPECT_FLOAT_EQ(pageMat->getFloat("_RimLightColorPower"), 1.5f);
    // Puts out the fire and the rim glow together; leaving the glow at 1.5 would keep the paper
    // lit with no flame.
    h.w.pc.DisablePaperFire();
    EXPECT_FALSE(fire.activeSelf());
    EXPECT_FLOAT_EQ(pageMat->getFloat("_RimLightColorPower"), 0.0f);
}

}  // namespace
