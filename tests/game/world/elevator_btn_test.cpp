/*
 * Presses elevator buttons through `UseObject` and follows what each press sets off in the panel,
 * the landings and the car. A press can be refused, can start a named door or level sequence, or
 * can put a floor in the car's lists, and the tests tell these apart by the button state, the
 * visible light and the running sequences. The car keeps both the queued floors and the order of
 * presses, and the code on the floor buttons is read from that order. Since lights, doors and
 * trips take time, the tests step the world frame by frame between a press and its result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/box_collider.hpp"
#include "game/framework/game_data.hpp"
#include "game/levels/level_changer.hpp"
#include "game/world/ai_room_manager.hpp"
#include "elevator_fixture.hpp"

using world_test::ElevatorWorld;

namespace {

// The button's own state, which decides whether it takes another press. The visible light, read by
// `lightShown`, can differ: an idle open button is not lit in this sense while its light glows.
bool lit(const ElevatorBtn& b) { return b.lightActive >= ElevatorBtn::kLit; }

/// When the button's light shows and goes out again, in seconds after the press (-1: never).
struct Glow {
    float on = -1.0f;
    float off = -1.0f;
};

// Steps the world itself and counts from its own first frame, so call it directly after the press.
// Only the first glow is kept, and times are whole frames, which is why callers allow 0.03 s of
// tolerance.
Glow watchGlow(ElevatorWorld& w, const ElevatorBtn& b, float seconds = 2.5f) {
    Glow g;
    const int frames = static_cast<int>(seconds / ElevatorWorld::kFrame);
    for (int i = 1; i <= frames; ++i) {
        w.tw.step();
        const float t = static_cast<float>(i) * ElevatorWorld::kFrame;
        if (w.lightShown(b) && g.on < 0.0f) g.on = t;
        // Counts as going out only after the light has been seen on; a button that is dark from
        // the start keeps -1 in both fields.
        if (!w.lightShown(b) && g.on >= 0.0f && g.off < 0.0f) g.off = t;
    }
    return g;
}

TEST(ElevatorBtnTest, ALitButtonAndAButtonOfABlinkingPanelRefuseThePress) {
    ElevatorWorld w;
    ElevatorBtn& dead = *w.carButtons.at(ElevatorFunction::NotWorking);
    dead.UseObject();
    EXPECT_TRUE(lit(dead));
    EXPECT_TRUE(dead.isCalling("CloseLightButton"));
    // With the pending call removed the button stays lit, and a new `CloseLightButton` could only
    // come from the second press. Its absence proves the refusal.
    dead.cancelCall("CloseLightButton");
    dead.UseObject();
    EXPECT_FALSE(dead.isCalling("CloseLightButton")) << "refused while lit";

    ElevatorBtn& floor1 = *w.carButtons.at(ElevatorFunction::Floor1);
    // This refusal comes from the panel, not from the button, which is unlit; so the press must
    // leave both its state and the queue untouched.
    w.panel->btnsInActive = true;
    floor1.UseObject();
    EXPECT_FALSE(lit(floor1));
    EXPECT_TRUE(w.car->floorsBtnPressed.empty());
}

TEST(ElevatorBtnTest, FloorButtonStaysLitUntilItsFloorIsServed) {
    ElevatorWorld w;
    ElevatorBtn& floor1 = *w.carButtons.at(ElevatorFunction::Floor1);
    floor1.UseObject();
    EXPECT_TRUE(lit(floor1));
    EXPECT_EQ(w.queuedFloors(), (std::vector<int>{1}));
    EXPECT_TRUE(w.lightShown(floor1)) << "the car's panel lights a queued floor at once";
    w.stepSeconds(1.0f);
    // Goes through the buttons again but puts out only those whose floor has left the queue. The
    // first call therefore changes nothing for floor 1, and the second, after the removal, darkens
    // it.
    w.panel->MakeButtonsActiveAgain();
    EXPECT_TRUE(lit(floor1)) << "its floor is still queued";
    w.car->RemoveFromQue(w.landings.at(1));
    w.panel->MakeButtonsActiveAgain();
    EXPECT_FALSE(lit(floor1));
    EXPECT_FALSE(w.lightShown(floor1));
}

TEST(ElevatorBtnTest, OpenWithOpenDoorsOnlyFlashesAndCloseWithShutDoorsToo) {
    ElevatorWorld w;
    ElevatorBtn& close = *w.carButtons.at(ElevatorFunction::CloseDoor);
    close.UseObject();
    Glow g = watchGlow(w, close, 0.6f);
    EXPECT_NEAR(g.on, 0.2f, 0.03f);
    EXPECT_NEAR(g.off, 0.3f, 0.03f);
    EXPECT_FALSE(w.car->elevatorInAction) << "shut doors stay as they are";

    w.panel->OpenElevatorDoors();
    // Waits until the doors are open and also at rest, since a press while they move would be a
    // different case. The assertion stops the test if that moment is not reached.
    ASSERT_GT(w.secondsUntil([&] { return w.car->isElevatorDoorOpen && !w.car->elevatorInAction; }), 0.0f);
    ElevatorBtn& open = *w.carButtons.at(ElevatorFunction::OpenDoor);
    open.UseObject();
    g = watchGlow(w, open, 0.6f);
    EXPECT_NEAR(g.off, 0.3f, 0.03f);
    EXPECT_TRUE(w.car->isElevatorDoorOpen);
    EXPECT_FALSE(w.car->elevatorInAction);
}

TEST(ElevatorBtnTest, OpenAndCloseMoveTheDoorsWhenIdleAndDoNothingDuringATrip) {
    ElevatorWorld w;
    ElevatorBtn& open = *w.carButtons.at(ElevatorFunction::OpenDoor);
    open.UseObject();
    // An opening that really starts leaves the button ready at once, while its light glows from
    // 0.2 s to 1.6 s instead of the short flash that ends at 0.3 s.
    EXPECT_FALSE(lit(open)) << "idle at once";
    EXPECT_TRUE(w.panel->isSequenceRunning("openElevatorDoors"));
    const Glow g = watchGlow(w, open, 2.0f);
    EXPECT_NEAR(g.on, 0.2f, 0.03f);
    EXPECT_NEAR(g.off, 1.6f, 0.03f);

    w.queue({2});
    w.panel->GoToFloor(w.landings.at(2));
    w.stepSeconds(5.0f);
    // Makes sure the trip is still running after 5 s; otherwise the press on close would test an
    // idle car.
    ASSERT_TRUE(w.car->isInElevatorProcess);
    ElevatorBtn& close = *w.carButtons.at(ElevatorFunction::CloseDoor);
    close.UseObject();
    EXPECT_FALSE(w.panel->isSequenceRunning("closeElevatorDoors"));
    EXPECT_FALSE(close.isCalling("CloseLightButton"));
    EXPECT_EQ(watchGlow(w, close, 0.5f).on, -1.0f) << "a press that does nothing stays dark";
}

TEST(ElevatorBtnTest, CallAtTheIdleCarWithShutDoorsOpensThemAndMayBePressedAgainAtOnce) {
    ElevatorWorld w;
    ElevatorBtn& call = *w.callButtons.at(-1);
    call.UseObject();
    EXPECT_TRUE(w.landings.at(-1)->isSequenceRunning("openElevatorDoors"));
    EXPECT_FALSE(lit(call));
    // The second press comes while the doors are already opening. It must not put the floor in the
    // queue, or the car would be left with a stop at the landing where it stands.
    call.UseObject();
    EXPECT_TRUE(w.car->floorsBtnPressed.empty());
    w.stepSeconds(2.0f);
    EXPECT_TRUE(w.landings.at(-1)->isDoorOpen);
    EXPECT_TRUE(w.car->isElevatorDoorOpen);
}

TEST(ElevatorBtnTest, CallElsewhereOrDuringATripQueuesTheLanding) {
    ElevatorWorld w;
    ElevatorBtn& call2 = *w.callButtons.at(2);
    call2.UseObject();
    EXPECT_TRUE(lit(call2));
    // Read together with the check after the second call: 2 is pressed before 1, yet the queue
    // reads {1, 2}, so it does not follow the order of the presses. `floorsBtnPressedInOrder` is
    // the list that does.
    EXPECT_EQ(w.queuedFloors(), (std::vector<int>{2}));
    EXPECT_EQ(w.car->floorsBtnPressedInOrder, (std::vector<int>{2}));

    w.panel->GoToFloor(w.landings.at(2));
    w.stepSeconds(1.0f);
    ElevatorBtn& call1 = *w.callButtons.at(1);
    call1.UseObject();
    EXPECT_TRUE(lit(call1));
    EXPECT_EQ(w.queuedFloors(), (std::vector<int>{1, 2}));
    // The car leaves landing -1 for 2 and passes 1, which was called on the way, so this trip ends
    // at 1 and not at its first goal.
    ASSERT_GT(w.secondsUntil([&] { return !w.car->isInElevatorProcess; }), 0.0f);
    EXPECT_EQ(w.car->elevatorCurrentFloor, 1) << "the trip without the player stops at the called landing it passes";
}

TEST(ElevatorBtnTest, AFloorWithoutALandingRecordsItsDigitAndStaysDark) {
    ElevatorWorld w;
    ElevatorBtn& floor4 = *w.carButtons.at(ElevatorFunction::Floor4);
    floor4.UseObject();
    EXPECT_FALSE(lit(floor4));
    // The digit is recorded although nothing is queued. That lets floors without a landing take
    // part in the code on the floor buttons.
    EXPECT_EQ(w.car->floorsBtnPressedInOrder, (std::vector<int>{4}));
    EXPECT_EQ(watchGlow(w, floor4, 0.5f).on, -1.0f);
    ElevatorBtn& b = *w.carButtons.at(ElevatorFunction::BFloor);
    b.UseObject();
    EXPECT_EQ(w.car->floorsBtnPressedInOrder, (std::vector<int>{4, 0})) << "G, B and S record 0 without their landing";
}

TEST(ElevatorBtnTest, TheCodeOnFloorButtonsSparksAtTheLastButtonEmptiesTheListsAndQueuesSAlone) {
    ElevatorWorld w;
    engine::GameObject& spark = w.tw.create("Spark");
    spark.setTag("Spark");
    // The template carries the tag itself and is counted by the tag search below: one result means
    // no spark was made, two mean one copy.
    w.registry->sparkPrefab = &spark;
    w.queue({2});
    // Queues floor 2 and serves it, so its digit must be gone again; the later record {1, 4, 6}
    // shows that no 2 was left in front.
    w.car->RemoveFromQue(w.landings.at(2));  // a served floor leaves the record
    ElevatorBtn& five = *w.carButtons.at(ElevatorFunction::Floor5);
    // A position that no other button is given here, so the copy's place tells which button made
    // the spark.
    five.transform().setPosition(engine::Vector3(3, 2, 1));
    w.queue({1});
    w.carButtons.at(ElevatorFunction::Floor4)->UseObject();
    w.carButtons.at(ElevatorFunction::Floor6)->UseObject();
    EXPECT_EQ(w.car->floorsBtnPressedInOrder, (std::vector<int>{1, 4, 6}));
    five.UseObject();
    EXPECT_EQ(engine::GameObject::findGameObjectsWithTag("Spark").size(), 1u) << "no code: 1 queued first breaks it";

    w.car->RemoveFromQue(w.landings.at(1));
    // The digits 4 and 6 have no landing that could be served, so the record is emptied by hand.
    // The next three presses then stand alone as 4, 6, 5.
    w.car->floorsBtnPressedInOrder.clear();
    // A lit button refuses presses, so this one is put out before it is used as the last digit
    // again.
    five.DeactivateBtn();
    for (ElevatorFunction f : {ElevatorFunction::Floor4, ElevatorFunction::Floor6, ElevatorFunction::Floor5})
        w.carButtons.at(f)->UseObject();
    // The code replaces what was recorded: both lists hold only -3, the floor of S, and the digits
    // 4, 6 and 5 are gone.
    EXPECT_EQ(w.queuedFloors(), (std::vector<int>{-3}));
    EXPECT_EQ(w.car->floorsBtnPressedInOrder, (std::vector<int>{-3}));
    EXPECT_TRUE(lit(five)) << "the last button stays lit with S queued";
    EXPECT_EQ(engine::GameObject::findGameObjectsWithTag("Spark").size(), 2u);
    const engine::GameObject* made = engine::GameObject::find("Spark(Clone)");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().position(), engine::Vector3(3, 2, 1));
}

TEST(ElevatorBtnTest, ACallWithNoLevelToBringInEndsWithALogLineAndADarkButton) {
    ElevatorWorld w;
    // With no registered car the call has to look for a level to bring in. None is set up here, so
    // it must end by itself and leave the button ready for another press.
    w.registry->schoolElevator = nullptr;
    ElevatorBtn& call = *w.callButtons.at(1);
    call.UseObject();
    EXPECT_FALSE(w.landings.at(1)->isInProcessOfLoadingLevel);
    w.stepSeconds(0.5f);
    EXPECT_FALSE(w.lightShown(call));
    EXPECT_FALSE(lit(call));
    EXPECT_TRUE(w.tw.logContains("no level with an elevator can be brought in for School"));
}

TEST(ElevatorBtnTest, ACallWithoutACarBringsInTheSchoolAndOpensItsCarHereTwoSecondsLater) {
    ElevatorWorld w;
    w.registry->schoolElevator = nullptr;  // the school is not in the running scene yet
    GameData& data = w.tw.create("GameData").addComponent<GameData>();
    data.difficultyChosen = DifficultyChosen::Nightmare;
    GameData::instance = &data;
    engine::GameObject& school = w.tw.create("SchoolLevel");
    // The level is loaded but inactive, and its room manager is a child of it, so the car is
    // registered only once the call has activated the level.
    school.setActive(false);
    engine::GameObject& roomsObject = w.tw.create("RoomManager");
    roomsObject.transform().setParent(&school.transform(), false);
    AIRoomManager& rooms = roomsObject.addComponent<AIRoomManager>();
    rooms.elevator = w.car;
    LevelChanger& changer = w.tw.create("LevelChanger").addComponent<LevelChanger>();
    changer.loadedSchoolLevel = &school;
    LevelChanger::instance = &changer;

    ElevatorBtn& call = *w.callButtons.at(2);
    call.UseObject();
    ElevatorControl& here = *w.landings.at(2);
    EXPECT_TRUE(here.isInProcessOfLoadingLevel);
    EXPECT_TRUE(school.activeSelf());
    w.tw.step(2);
    // The car stood at landing -1 before; it is moved to the calling landing first, and the doors
    // follow about two seconds later, when the moving sound has stopped.
    EXPECT_EQ(w.car->currentFloorControl.get(), &here) << "its car is placed here at once";
    EXPECT_TRUE(w.car->movingSound->isPlaying());
    EXPECT_EQ(w.registry->GetElevatorForLocation(ElevatorLocation::School).get(), w.car) << "its registry registered it";
    const float opening = w.secondsUntil([&] { return here.isSequenceRunning("openElevatorDoors"); });
    EXPECT_NEAR(opening, 2.0f, 0.1f);
    EXPECT_FALSE(here.isInProcessOfLoadingLevel);
    EXPECT_FALSE(w.car->movingSound->isPlaying());
}

TEST(ElevatorBtnTest, RetryPlacesTheLevelsCarAfterTwoEndsOfFrameAndCallsAgain) {
    ElevatorWorld w;
    AIRoomManager& rooms = w.tw.create("LevelRooms").addComponent<AIRoomManager>();
    rooms.levelFlag = LevelFlag::Apartment;
    rooms.elevator = w.car;
    ElevatorBtn& call = *w.callButtons.at(2);
    call.RetryBtn(&rooms.gameObject());
    // Checked without a step in between: the retry must wait, so the car is still at its old
    // landing.
    EXPECT_EQ(w.car->currentFloorControl.get(), w.landings.at(-1)) << "not before the ends of two frames";
    w.tw.step(2);
    EXPECT_EQ(w.car->currentFloorControl.get(), w.landings.at(2));
    EXPECT_TRUE(w.landings.at(2)->isSequenceRunning("openElevatorDoors")) << "the car stands here now: the call opens it";

    // The second half takes the registration away. The retry places the car but the call still
    // finds none, and it has to end with a log line instead of loading the level over and over.
    w.registry->schoolElevator = nullptr;  // a level whose car was never registered
    call.DeactivateBtn();
    call.RetryBtn(&rooms.gameObject());
    w.stepSeconds(3.0f);
    EXPECT_FALSE(w.landings.at(2)->isSequenceRunning("loadLevelAndSpawnElevator")) << "it does not bring itself in again";
    EXPECT_TRUE(w.tw.logContains("its elevator is not registered"));
}

TEST(ElevatorBtnTest, FloorButtonsAreTheStoreysAndGBS) {
    ElevatorWorld w;
    std::vector<ElevatorFunction> floors;
    for (const auto& [function, b] : w.carButtons)
        if (b->IsFloorBtn()) floors.push_back(function);
    // Nine are G, B and S plus six numbered storeys. A new floor button changes this number.
    EXPECT_EQ(floors.size(), 9u);
    EXPECT_FALSE(w.carButtons.at(ElevatorFunction::OpenDoor)->IsFloorBtn());
    EXPECT_FALSE(w.carButtons.at(ElevatorFunction::NotWorking)->IsFloorBtn());
    EXPECT_TRUE(w.carButtons.at(ElevatorFunction::SFloor)->IsFloorBtn());
}

TEST(ElevatorBtnTest, CloseTriggerClosesItsHiddenLandingForThePlayerOnly) {
    ElevatorWorld w;
    AIRoomManager& rooms = w.tw.create("RoomManager").addComponent<AIRoomManager>();
    engine::GameObject& wall = w.tw.create("ToiletWall");
    wall.setActive(false);
    engine::GameObject& trigger = w.tw.create("CloseTrigger");
    // The three lists belong together by position: landing, wall and trigger each stand at place 0
    // of their list.
    rooms.hiddenElevatorPoints = {engine::Ref<ElevatorControl>(w.landings.at(-1))};
    rooms.toiletElevatorWalls = {engine::Ref<engine::GameObject>(&wall)};
    rooms.hiddenCloseTriggers = {engine::Ref<engine::GameObject>(&trigger)};
    ElevatorCloseTrigger& closer = trigger.addComponent<ElevatorCloseTrigger>();
    engine::GameObject& npc = w.tw.create("Someone");
    engine::BoxCollider& npcBody = npc.addComponent<engine::BoxCollider>();
    // Calls the handler directly, so no physics step is needed. This object lacks the "Player"
    // tag, and the wall must stay hidden.
    closer.onTriggerEnter(npcBody);
    EXPECT_FALSE(wall.activeSelf());
    engine::GameObject& player = w.tw.create("FPSPLAYER");
    player.setTag("Player");
    closer.onTriggerEnter(player.addComponent<engine::BoxCollider>());
    // The player's entry swaps the landing for the wall and switches the trigger off.
    EXPECT_TRUE(wall.activeSelf());
    EXPECT_FALSE(w.landings.at(-1)->gameObject().activeSelf());
    EXPECT_FALSE(trigger.activeSelf());
}

}  // namespace
