/*
 * Lifts objects before the camera, then puts them back, reads them or takes them into the
 * inventory. Each test builds its own world, places an examinable object, starts the level and
 * taps the grab key to open the view; further taps of the grab, use or read key lead out of it or
 * switch reading. The checks cover what the view borrows, such as layers, camera masks, collider
 * state and player control, and whether it is returned on each way out.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/items/examine_item.hpp"
#include "game/player/player_controller.hpp"
#include "tests/game/items/drag_examine_fixture.hpp"

using namespace drag_test;

namespace {

bool examining(const DragWorld& w) { return w.examine->isObjectHeld; }

/// A key that can be taken from the examine view into the inventory.
engine::GameObject& usableKey(DragWorld& w) {
    ExamineItem& key = w.examinable("Key", 1.5f);
    key.isUsable = true;
    InventoryItem& pickup = key.gameObject().addComponent<InventoryItem>();
    pickup.ItemType = InventoryItem::Type::InventoryItem;
    // The same item that the refused-take test fills the inventory with.
    pickup.InventoryID = items_test::Key;
    return key.gameObject();
}

TEST(ExamineManagerTest, TheNameShowsAfterASecondAndThenForEverySameNamedItemAtOnce) {
    DragWorld w;
    ExamineItem& vase = w.examinable("Vase", 1.5f);
    // Stands well off the aim and has no body, so it is never lifted here; sharing the name is
    // enough to get it marked.
    engine::GameObject& other = w.ahead("OtherVase", 1.5f, true, "Examine");
    other.transform().setPosition({5.0f, 0.0f, 1.5f});
    ExamineItem& twin = other.addComponent<ExamineItem>();
    twin.examineObjectName = "Vase";
    w.begin();
    w.tap(kGrab);
    ASSERT_TRUE(examining(w)) << w.tw.logText();

    // put back before the second: nothing shown, nothing marked
    w.tw.stepSeconds(0.6f);
    w.tap(kGrab);
    EXPECT_FALSE(examining(w));
    EXPECT_FALSE(vase.isExamined);
    EXPECT_NE(w.hint->text, "Vase");
    // A name timer left running from the first lift would fire in this second.
    w.tw.stepSeconds(1.0f);
    EXPECT_NE(w.hint->text, "Vase");

    // the next examination waits its full second again
    w.tap(kGrab);
    // 0.9 s and then 0.2 s more bracket the full second, counted from this lift and not from the
    // earlier one.
    w.tw.stepSeconds(0.9f);
    EXPECT_FALSE(vase.isExamined);
    w.tw.stepSeconds(0.2f);
    EXPECT_EQ(w.hint->text, "Vase");
    EXPECT_TRUE(vase.isExamined);
    EXPECT_TRUE(twin.isExamined);
    w.tap(kGrab);
    w.tw.stepSeconds(0.6f);

    // now the name comes with the lift
    w.hint->text.clear();
    w.tap(kGrab);
    EXPECT_EQ(w.hint->text, "Vase");
}

TEST(ExamineManagerTest, PuttingBackRestoresThePoseTheLayersTheMasksAndTheRig) {
    DragWorld w;
    ExamineItem& vase = w.examinable("Vase", 1.5f);
    engine::GameObject& object = vase.gameObject();
    // A turn of 30 degrees tells a restored rotation apart from one that was merely reset to zero.
    const engine::Quaternion turned = engine::Quaternion::euler(0.0f, 30.0f, 0.0f);
    object.transform().setRotation(turned);
    engine::GameObject& mesh = object.transform().getChild(0)->gameObject();
    engine::Collider& collider = *object.getComponent<engine::Collider>();
    engine::MeshRenderer& renderer = *mesh.getComponent<engine::MeshRenderer>();
    w.begin();
    // Read after the level has started and its first frames have run, so it is the pose the object
    // has when lifted.
    const engine::Vector3 lay = object.transform().position();
    w.tap(kGrab);
    w.tw.stepSeconds(0.6f);
    // The layer is checked on the mesh child, because the change has to reach the children that
    // are drawn and not just the root.
    EXPECT_EQ(mesh.layer(), kExamineLayer);
    EXPECT_EQ(renderer.shadowCastingMode, engine::ShadowCastingMode::Off);
    EXPECT_TRUE(collider.isTrigger());
    // Both cameras now draw only the examine layer, so the rest of the scene drops out of view
    // until the masks are restored.
    EXPECT_EQ(w.mainCamera->cullingMask, 1 << kExamineLayer);
    EXPECT_EQ(w.armsCamera->cullingMask, 1 << kExamineLayer);
    EXPECT_FALSE(w.pc->controllable);
    EXPECT_TRUE(w.interact->inUse);
    EXPECT_FALSE(w.registry->SetScriptEnabledGlobal);
    EXPECT_FALSE(w.sway->isEnabled);
    EXPECT_TRUE(w.hub.isOverlapping);
    // held half a metre before the eyes
    EXPECT_NEAR(object.transform().position().z, 0.5f, 0.01f);

    w.tap(kGrab);
    // Exact, and after a single frame: the saved position is set back at once, with no glide
    // towards it.
    EXPECT_EQ(object.transform().position(), lay);
    EXPECT_LT(engine::Quaternion::angle(object.transform().rotation(), turned), 0.01f);
    EXPECT_EQ(mesh.layer(), interact_test::kInteractLayer);
    EXPECT_EQ(renderer.shadowCastingMode, engine::ShadowCastingMode::On);
    EXPECT_FALSE(collider.isTrigger());
    EXPECT_FALSE(object.getComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(w.mainCamera->cullingMask, kMainMask);
    EXPECT_EQ(w.armsCamera->cullingMask, kArmsMask);
    EXPECT_TRUE(w.pc->controllable);
    EXPECT_FALSE(w.interact->inUse);
    EXPECT_TRUE(w.functions->enabled());
    EXPECT_TRUE(w.registry->SetScriptEnabledGlobal);
    EXPECT_TRUE(w.sway->isEnabled);
    EXPECT_FALSE(w.hub.isOverlapping);
    EXPECT_TRUE(w.crosshair->enabled());
}

TEST(ExamineManagerTest, TheViewOffersTakeForAUsableObjectAndReadForAPaperAndPlaysTheSoundAtThreeQuarters) {
    DragWorld w;
    engine::GameObject* labels[3] = {};
    engine::GameObject* boxes[3] = {};
    // Builds each button box with the children KeyImage, KeyName/Text and Label. The boxes start
    // inactive, so an active one later shows that the view opened it.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& box = w.tw.create("ExamineButton" + std::to_string(i + 1));
        w.child(box, "KeyImage").addComponent<engine::Image>();
        w.child(w.child(box, "KeyName"), "Text").addComponent<engine::Text>();
        labels[i] = &w.child(box, "Label");
        labels[i]->addComponent<engine::Text>();
        box.setActive(false);
        boxes[i] = &box;
    }
    w.hub.ExamineButton1 = boxes[0];
    w.hub.ExamineButton2 = boxes[1];
    w.hub.ExamineButton3 = boxes[2];
    ExamineItem& bottle = w.examinable("Bottle", 1.5f);
    bottle.isUsable = true;
    bottle.examineSound = std::make_shared<engine::AudioClip>("clink", 0.4f);
    ExamineItem& letter = w.examinable("Letter", 1.5f, "Paper");
    // Moved out of the aim so that the first grab meets the bottle; the two swap roles further
    // down.
    letter.transform().setPosition({3.0f, 0.0f, 0.0f});
    w.begin();
    w.tap(kGrab);
    ASSERT_TRUE(examining(w));
    EXPECT_TRUE(boxes[1]->activeSelf());
    EXPECT_EQ(labels[1]->getComponent<engine::Text>()->text, "Take");
    const engine::SoundRecord* sound = w.tw.world().system<engine::AudioSystem>().lastRecord();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->clip, "clink");
    EXPECT_FLOAT_EQ(sound->volume, 0.75f);

    w.tw.stepSeconds(0.6f);
    w.tap(kGrab);
    bottle.gameObject().setActive(false);
    letter.transform().setPosition({0.0f, 0.0f, 1.5f});
    w.tw.stepSeconds(0.6f);
    w.tap(kGrab);
    ASSERT_TRUE(w.examine->isPaper);
    // The second button serves both kinds of object, so its label has to change from Take to Read.
    EXPECT_EQ(labels[1]->getComponent<engine::Text>()->text, "Read");
}

TEST(ExamineManagerTest, APaperTurnsOnlyWhileItIsNotRead) {
    DragWorld w;
    ExamineItem& paper = w.examinable("Letter", 1.5f, "Paper");
    paper.paperReadText = "Meet me after class.";
    paper.textSize = 18;
    w.begin();
    w.tap(kGrab);
    ASSERT_TRUE(w.examine->isPaper);
    engine::Transform& t = paper.transform();
    // One frame with the key and the axis at 0.5, then one with both released. A paper that may
    // turn moves 5 degrees, as a dragged crate does.
    auto turnedBy = [&] {
        const engine::Quaternion before = t.rotation();
        engine::InputFeed::setAxis("Mouse X", 0.5f);
        engine::InputFeed::keyDown(kRotate);
        w.tw.step(1);
        engine::InputFeed::setAxis("Mouse X", 0.0f);
        engine::InputFeed::keyUp(kRotate);
        w.tw.step(1);
        return engine::Quaternion::angle(before, t.rotation());
    };
    EXPECT_NEAR(turnedBy(), 5.0f, 0.05f);
    w.tap(kRead);
    EXPECT_TRUE(w.examine->isReading);
    EXPECT_TRUE(w.hub.PaperTextUI->activeSelf());
    EXPECT_EQ(w.hub.PaperReadText->text, "Meet me after class.");
    EXPECT_EQ(w.hub.PaperReadText->fontSize, 18);
    // The same input must turn nothing while the text is open; the read key closes it again.
    EXPECT_NEAR(turnedBy(), 0.0f, 0.01f);
    w.tap(kRead);
    EXPECT_FALSE(w.examine->isReading);
    EXPECT_FALSE(w.hub.PaperTextUI->activeSelf());
}

TEST(ExamineManagerTest, ARefusedTakePutsTheObjectBackWhereItLay) {
    DragWorld w;
    engine::GameObject& object = usableKey(w);
    w.begin();
    // Leaves no free slot, so the take below has to fail.
    w.fill(items_test::Key);
    const engine::Vector3 lay = object.transform().position();
    w.tap(kGrab);
    w.tw.stepSeconds(0.6f);
    w.tap(kUse);
    EXPECT_EQ(w.hint->text, "No Inventory Space!");
    EXPECT_FALSE(examining(w));
    EXPECT_EQ(object.transform().position(), lay);
    EXPECT_EQ(object.transform().getChild(0)->gameObject().layer(), interact_test::kInteractLayer);
    EXPECT_FALSE(object.getComponent<engine::Collider>()->isTrigger());
    w.tw.stepSeconds(0.6f);
    // Being aimed at again shows that the object is back in the world and can be examined once
    // more.
    EXPECT_EQ(w.examine->objectRaycast.get(), &object);
}

TEST(ExamineManagerTest, ATakenObjectIsLeftToThePickupAndTheViewEnds) {
    DragWorld w;
    engine::GameObject& object = usableKey(w);
    w.begin();
    w.tap(kGrab);
    w.tw.stepSeconds(0.6f);
    w.tap(kUse);
    EXPECT_EQ(w.contents()[0], "Key x1");
    EXPECT_FALSE(examining(w));
    // The pickup switches the collider off. The view must not restore the object on this way out,
    // unlike after a refused take.
    EXPECT_FALSE(object.getComponent<engine::Collider>()->enabled());
    // the take does not touch the object: it keeps its examine layer
    EXPECT_EQ(object.transform().getChild(0)->gameObject().layer(), kExamineLayer);
    EXPECT_TRUE(w.pc->controllable);
    EXPECT_TRUE(w.registry->SetScriptEnabledGlobal);
}

TEST(ExamineManagerTest, TheGrabKeyWhileDraggingStartsNoExamination) {
    DragWorld w;
    engine::GameObject& crate = w.crate(1.8f);
    ExamineItem& vase = w.examinable("Vase", 1.0f);
    // Lifted a metre above the aim so that the first press meets the crate behind it.
    vase.transform().setPosition({0.0f, 1.0f, 1.0f});
    w.begin();
    w.tap(kGrab);
    ASSERT_TRUE(w.drag->isObjectHeld);
    // the examinable object comes under the aim while the crate is held
    crate.transform().setPosition({0.0f, 0.0f, 2.5f});
    vase.transform().setPosition({0.0f, 0.0f, 1.0f});
    // Stops the pull, so the crate stays at 2.5 m, behind the vase and within the four metres at
    // which a drag ends.
    w.drag->DragSpeed = 0.0f;
    w.tw.step(2);
    // Makes sure the press has a valid target; without it the final check would pass for the wrong
    // reason.
    ASSERT_EQ(w.examine->objectRaycast.get(), &vase.gameObject());
    w.tap(kGrab);
    EXPECT_FALSE(examining(w));
}

TEST(ExamineManagerTest, AnObjectWithoutABodyIsRefusedWithOneLinePerPress) {
    DragWorld w;
    engine::GameObject& bare = w.ahead("Bare", 1.5f, true, "Examine");
    bare.addComponent<ExamineItem>();
    w.begin();
    w.tap(kGrab);
    // Further frames without a press must not repeat the message.
    w.tw.step(5);
    EXPECT_FALSE(examining(w));
    EXPECT_EQ(w.logCount("Bare need Rigidbody Component to pickup"), 1);
}

TEST(ExamineManagerTest, AMissingCompanionIsLoggedOnceAndTheComponentStaysIdle) {
    DragWorld w;
    // Removed before the level starts, so the examine component finds its companion missing from
    // the outset. The pointer in the world is dead from here on.
    w.functions->gameObject().world().destroyImmediate(*w.functions);
    w.examinable("Vase", 1.5f);
    w.begin();
    w.tap(kGrab);
    w.tw.step(5);
    EXPECT_EQ(w.logCount("Missing one or more scripts in Rig"), 1);
    EXPECT_FALSE(examining(w));
    // The vase lies straight ahead, so an empty target shows that the component does not even aim.
    EXPECT_EQ(w.examine->objectRaycast.get(), nullptr);
}

}  // namespace
