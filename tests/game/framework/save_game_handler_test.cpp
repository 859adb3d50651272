/*
 * Runs a level's save handler through loading and saving: a test puts preference entries and files
 * in a sandbox, builds a Level, steps its world and then checks the components, the files and the
 * log. "LoadGame" 1 together with "LoadSaveName" asks for a stored save, 0 for the hand-over file
 * left by the previous level. The entries and files have to be in place before the first step,
 * since the restore begins there. Tests that save and load again build one Level after another, so
 * only what lives outside a level carries over.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <ostream>
#include <string>
#include <thread>


#include "engine/animation/animation.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/core/transform.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/background_task.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/json.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/camera.hpp"
#include "engine/testing/test_world.hpp"
#include "engine/ui/image.hpp"
#include "game/framework/json_manager.hpp"
#include "game/framework/save_game_handler.hpp"
#include "tests/game/framework/save_test_support.hpp"
#include "game/framework/save_load_scriptable.hpp"
#include "game/framework/save_object.hpp"
#include "game/framework/script_manager.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/inventory.hpp"
#include "game/items/inventory_item_data.hpp"
#include "game/items/inventory_scriptable.hpp"
#include "game/items/inventory_slot.hpp"
#include "game/items/item_switcher.hpp"
#include "game/player/health_manager.hpp"
#include "game/player/mouse_look.hpp"
#include "game/presentation/fade_panel_control.hpp"

using namespace engine;
using Orvanthe::JsonManager::FilePath;
using Orvanthe::JsonManager::JsonManager;
namespace fs = std::filesystem;

namespace {

// Serves both as the name of the active scene and as the "scene" of saves that belong to it; a
// save naming another scene is not applied.
constexpr const char* kScene = "Level1";

std::string readFile(const fs::path& path) {
    // Binary mode returns the bytes unchanged, which matters for encrypted saves. A file that
    // cannot be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

using save_test::Sandbox;
using save_test::writeFile;

/// One level: the hub object with the handler, the inventory and the cover panel, and the player rig
/// Player (health) / Body (mouse look, registry) / Mount / Camera, with the hand items under Body.
struct Level {
    // The raw pointers below refer to objects created in this world, so they are of use only while
    // the level exists.
    engine::testing::TestWorld tw;
    SaveGameHandler* handler = nullptr;
    Inventory* inventory = nullptr;
    HealthManager* health = nullptr;
    ItemSwitcher* switcher = nullptr;
    Animation* cover = nullptr;
    GameObject* player = nullptr;
    MouseLook* look = nullptr;
    GameObject* notice = nullptr;  // the hub's "saved" notice, hidden until a save lands

    // The defaults let a test name just what differs: Level({.slots = 0}) keeps the hand-over on
    // and encryption off.
    struct Options {
        bool dataBetweenScenes = true;
        int slots = 2;
        bool encrypt = false;
    };

    explicit Level(Options options) : Level(options, [](Level&) {}) {}

    // Wires the hub, the cover and the player rig while the lifecycle is held, lets extra alter
    // the result and then releases the lifecycle, so components start on a complete level. It
    // steps no frame; tests do that themselves.
    template <class Extra>
    Level(Options options, Extra extra) {
        World& world = tw.world();
        world.setActiveScene(world.createScene(kScene, 2));
        world.holdLifecycle();

        GameObject& hub = tw.create("GAMEMANAGER");
        ZEMT_GameManager& hubManager = hub.addComponent<ZEMT_GameManager>();
        notice = &tw.create("SaveNotice");
        notice->addComponent<Image>();
        notice->setActive(false);
        hubManager.saveNotification = notice;
        inventory = &hub.addComponent<Inventory>();
        giveInventoryContent();
        // These slots exist before the inventory starts. With slots set to 0 there are none,
        // unless the inventory makes its own at start or a test calls addSlot later.
        for (int i = 0; i < options.slots; ++i) addSlot();
        handler = &hub.addComponent<SaveGameHandler>();
        auto settings = std::make_shared<SaveLoadScriptable>("SaveSettings");
        settings->filePath = FilePath::GameSavesPath;
        settings->enableEncryption = options.encrypt;
        // The key is set in either case; enableEncryption alone decides whether the files are
        // plain JSON.
        settings->cipherKey = "0123456789abcdef";
        handler->SaveLoadSettings = settings;
        handler->dataBetweenScenes = options.dataBetweenScenes;

        GameObject& panel = tw.create("BlackPanel");
        Image& image = panel.addComponent<Image>();
        cover = &panel.addComponent<Animation>();
        // Without automatic play, a running "FadeOut" can only come from a request made while the
        // level runs, which is what coverFadedOut relies on.
        cover->playAutomatically = false;
        // The clips must outlast the frames a test steps, because coverFadedOut asks whether the
        // clip is still playing.
        cover->addClip(std::make_shared<AnimationClip>("FadeIn", 1.0f), "FadeIn");
        cover->addClip(std::make_shared<AnimationClip>("FadeOut", 1.0f), "FadeOut");
        FadePanelControl& fade = tw.create("Fade").addComponent<FadePanelControl>();
        fade.fadePanel = &image;
        fade.FadeIn = "FadeIn";
        fade.FadeOut = "FadeOut";
        handler->fadeControl = &fade;

        player = &tw.create("Player");
        health = &player->addComponent<HealthManager>();
        GameObject& body = tw.create("Body");
        body.transform().setParent(&player->transform());
        look = &body.addComponent<MouseLook>();
        GameObject& hands = tw.create("Hands");
        hands.transform().setParent(&body.transform());
        switcher = &hands.addComponent<ItemSwitcher>();
        // Two entries make 0 and 1 the valid item indices, with -1 for none. The out-of-range
        // cases depend on this count.
        for (const char* name : {"Flashlight", "Lantern"}) {
            GameObject& item = tw.create(name);
            item.transform().setParent(&hands.transform());
            switcher->ItemList.emplace_back(&item);
        }
        body.addComponent<ScriptManager>();
        GameObject& mount = tw.create("Mount");
        mount.transform().setParent(&body.transform());
        GameObject& camera = tw.create("Camera");
        // The handler finds the player rig by way of the main camera: once this tag is taken off,
        // a save is refused with "no player rig".
        camera.setTag("MainCamera");
        camera.addComponent<Camera>();
        camera.transform().setParent(&mount.transform());

        // Values that components read at start, such as slotAmout and maxSlots, have to be changed
        // here; after the release the inventory may already have used them.
        extra(*this);
        world.releaseLifecycle();
        // an item object starts empty when it is created; the fixture's amounts are given afterwards
        for (auto& [data, amount] : amounts_) data->m_amount = amount;
    }

    /// Six plain items and the slot and item templates, kept under a hidden holder.
    void giveInventoryContent() {
        auto database = std::make_shared<InventoryScriptable>("Items");
        for (int i = 0; i < 6; ++i) {
            auto record = std::make_shared<ItemMapper>();
            record->Title = "Item" + std::to_string(i);
            database->Add(record);
        }
        inventory->inventoryDatabase = database;
        GameObject& templates = tw.create("Templates");
        templates.setActive(false);
        GameObject& slot = tw.create("SlotTemplate");
        slot.addComponent<InventorySlot>();
        slot.transform().setParent(&templates.transform());
        // The frame is the slot's first child, as in addSlot, which leaves the second place to the
        // item's object.
        tw.create("Frame").transform().setParent(&slot.transform());
        GameObject& icon = tw.create("ItemTemplate");
        icon.addComponent<InventoryItemData>();
        icon.transform().setParent(&templates.transform());
        inventory->inventorySlot = &slot;
        inventory->inventoryItem = &icon;
    }

    /// A slot object; with an item, its second child carries the item's data.
    GameObject& addSlot(int itemID = -1, int amount = 0) {
        GameObject& slot = tw.create("Slot");
        tw.create("Frame").transform().setParent(&slot.transform());
        // The default ID of -1 gives an empty slot whose only child is the frame.
        if (itemID >= 0) {
            GameObject& icon = tw.create("Icon");
            icon.transform().setParent(&slot.transform());
            InventoryItemData& data = icon.addComponent<InventoryItemData>();
            data.item = std::make_shared<Item>();
            data.item->ID = itemID;
            data.m_amount = amount;
            amounts_.emplace_back(&data, amount);
            // The index this slot is about to get, so it must be read before the slot is appended:
            // with two slots present the new one is 2.
            data.slotID = static_cast<int>(inventory->slots.size());
        }
        inventory->slots.emplace_back(&slot);
        return slot;
    }

    bool coverFadedOut() const { return cover->isPlaying("FadeOut"); }
    bool noticeShown() const { return notice->activeSelf(); }
    // Gives the first line that contains the text, or -1. The index lets a test read the remainder
    // of that line.
    int logIndex(std::string_view text) const {
        const auto& lines = tw.log();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    }
    // The constructor goes through this list once, after the lifecycle is released. An item that
    // needs its amount kept therefore has to be added in extra, not after construction.
    std::vector<std::pair<InventoryItemData*, int>> amounts_;

    // Counts matching lines, not occurrences, so a test can prove that a message was logged
    // exactly once.
    int logLines(std::string_view text) const {
        int n = 0;
        for (const auto& line : tw.log()) n += line.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

/// A document of the save layout, written as plain JSON text.
std::string saveText(const std::string& scene, float health, bool full = true) {
    Json doc = Json::object();
    // Without full the text takes the hand-over form: scene, date, position and rotation are left
    // out, while health, hand items and inventory remain.
    if (full) {
        doc["scene"] = scene;
        doc["dateTime"] = "2024-05-06 07:08:09";
    }
    Json playerData = Json::object();
    if (full) {
        playerData["playerPosition"] = {{"x", 1.0}, {"y", 2.0}, {"z", 3.0}};
        playerData["cameraRotation"] = {{"x", 10.0}, {"y", -5.0}};
    }
    playerData["playerHealth"] = health;
    doc["playerData"] = playerData;
    doc["itemSwitcherData"] = {{"switcherActiveItem", -1}, {"switcherLightObject", 0}, {"switcherWeaponItem", -1}};
    // An empty slot is stored as the string "null", not as a JSON null.
    doc["inventoryData"] = {{"inv_slots_count", 2}, {"slotsData", {{"inv_slot_0", "null"}, {"inv_slot_1", "null"}}}};
    return dumpJson(doc, 2);
}

/// A hand-over of four saved slots: 2 of item 3 in slot 0 and 1 of item 5 in slot 2.
std::string fourSlotHandOver() {
    // Takes the short form with health 42 and replaces its two-slot inventory. The tests that use
    // it start with fewer than four slots, so the inventory has to grow or drop records.
    Json doc = Json::parse(saveText(kScene, 42.0f, false));
    doc["inventoryData"] = {{"inv_slots_count", 4},
                            {"slotsData",
                             {{"inv_slot_0", {{"slotID", 0}, {"itemID", 3}, {"itemAmount", 2}}},
                              {"inv_slot_1", "null"},
                              {"inv_slot_2", {{"slotID", 2}, {"itemID", 5}, {"itemAmount", 1}}},
                              {"inv_slot_3", "null"}}}};
    return dumpJson(doc, 2);
}

struct SaveGameHandlerTest : ::testing::Test {
    // As a fixture member it outlives the levels that a test creates in its body.
    Sandbox sandbox;
};

// -- restore at the first frame -------------------------------------------------------------------

struct RestoreCase {
    const char* label;
    std::optional<int> loadGame;             // none: no "LoadGame" entry
    std::optional<std::string> loadSaveName;  // none: no "LoadSaveName" entry
    const char* saveScene;                    // scene of Save0.sav; null: no such file; "": no "scene"
    bool handOverFile;
    bool dataBetweenScenes;
    // The possible sources differ in health, so this one number tells which was applied: 42 comes
    // from Save0.sav, 55 from the hand-over, and 100 means that neither was.
    float health;  // after the restore; 100 is the level's own value
    bool handOverLeft;
    // Stays true when the named save exists but is not applied, as with a save of another scene.
    // It turns false when the named file is missing and the restore falls back to the hand-over.
    bool loadGameAfter;
    const char* lastSave;
    const char* logLine;  // null: none expected
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case;
// without it the parameter would appear as raw bytes. It must stay in the namespace of its type.
void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.label; }

class RestoreMatrixTest : public SaveGameHandlerTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreMatrixTest, RestoresAsTheEntriesDecideAndAlwaysFadesOut) {
    const RestoreCase& c = GetParam();
    if (c.loadGame) Preferences::setInt("LoadGame", *c.loadGame);
    if (c.loadSaveName) Preferences::setString("LoadSaveName", *c.loadSaveName);
    // A case with no scene text asks for the short form, so the file lacks the "scene" member
    // altogether instead of holding an empty one.
    if (c.saveScene) writeFile(sandbox.saves() / "Save0.sav", saveText(c.saveScene, 42.0f, *c.saveScene != '\0'));
    if (c.handOverFile) writeFile(sandbox.handOver(), saveText("", 55.0f, false));

    Level level({.dataBetweenScenes = c.dataBetweenScenes});
    level.tw.step(2);

    EXPECT_FLOAT_EQ(level.health->Health, c.health) << level.tw.logText();
    // A case that wrote no hand-over cannot have one left, so handOverLeft counts only together
    // with handOverFile.
    EXPECT_EQ(fs::exists(sandbox.handOver()), c.handOverLeft && c.handOverFile);
    EXPECT_EQ(level.handler->loadGame, c.loadGameAfter);
    EXPECT_EQ(level.handler->lastSave, c.lastSave);
    EXPECT_TRUE(level.coverFadedOut());
    if (c.logLine) {
        EXPECT_TRUE(level.tw.logContains(c.logLine)) << level.tw.logText();
    }
    EXPECT_EQ(level.tw.logCount(LogLevel::Error), 0) << level.tw.logText();
}

// Three rows show when the hand-over is used. MissingSaveTakesHandOver asks for Save7.sav while
// only Save0.sav exists, so health becomes 55 and the hand-over file is removed.
// SaveOfAnotherScene finds its file but applies nothing, and the hand-over stays unused.
// LevelWithoutHandOver has dataBetweenScenes off, so the file is neither read into the level nor
// removed.
INSTANTIATE_TEST_SUITE_P(
    Entries, RestoreMatrixTest,
    ::testing::Values(
        RestoreCase{"NoLoadGameEntry", std::nullopt, "Save0.sav", kScene, true, true, 100.0f, true, false, "", nullptr},
        RestoreCase{"SaveOfThisScene", 1, "Save0.sav", kScene, true, true, 42.0f, true, true, "Save0.sav", nullptr},
        RestoreCase{"SaveOfAnotherScene", 1, "Save0.sav", "Level2", true, true, 100.0f, true, true, "Save0.sav",
                    "Save0.sav is a save of Level2, not of Level1; it is left unapplied"},
        RestoreCase{"SaveWithoutScene", 1, "Save0.sav", "", true, true, 100.0f, true, true, "Save0.sav",
                    "Save0.sav names no \"scene\"; it is left unapplied"},
        RestoreCase{"MissingSaveTakesHandOver", 1, "Save7.sav", kScene, true, true, 55.0f, false, false, "",
                    "No load found: Save7.sav"},
        RestoreCase{"NoSaveNameEntry", 1, std::nullopt, kScene, true, true, 100.0f, true, true, "", nullptr},
        RestoreCase{"NewGameTakesHandOverOnce", 0, std::nullopt, nullptr, true, true, 55.0f, false, false, "", nullptr},
        RestoreCase{"NewGameWithoutHandOver", 0, std::nullopt, nullptr, false, true, 100.0f, false, false, "", nullptr},
        RestoreCase{"LevelWithoutHandOver", 0, std::nullopt, nullptr, true, false, 100.0f, true, false, "", nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

namespace {

// Numbers of a save or hand-over far outside what the level can hold.
struct OutOfRangeCase {
    const char* label;
    bool handOver;  // else a full save of this level
    // Names a member of "playerData". For "playerPosition" the value replaces x alone.
    const char* member;
    double value;
    float health;  // after the restore; 42 is the saved one
    const char* line;
};
void PrintTo(const OutOfRangeCase& c, std::ostream* os) { *os << c.label; }
class OutOfRangeRestoreTest : public SaveGameHandlerTest, public ::testing::WithParamInterface<OutOfRangeCase> {};

}  // namespace

TEST_P(OutOfRangeRestoreTest, IsClampedOrLeftWithOneLogLine) {
    const OutOfRangeCase& c = GetParam();
    Json doc = Json::parse(saveText(kScene, 42.0f, !c.handOver));
    // y and z keep their valid 2 and 3, so the case shows that one bad component rejects the whole
    // position.
    if (std::string(c.member) == "playerPosition") doc["playerData"]["playerPosition"]["x"] = c.value;
    else doc["playerData"][c.member] = c.value;
    if (c.handOver) {
        Preferences::setInt("LoadGame", 0);
        writeFile(sandbox.handOver(), dumpJson(doc, 2));
    } else {
        Preferences::setInt("LoadGame", 1);
        Preferences::setString("LoadSaveName", "Save0.sav");
        writeFile(sandbox.saves() / "Save0.sav", dumpJson(doc, 2));
    }

    Level level({});
    level.tw.step(2);

    EXPECT_FLOAT_EQ(level.health->Health, c.health) << level.tw.logText();
    // a full save places the player at its (1, 2, 3) unless that position is the bad number
    const bool placed = !c.handOver && std::string(c.member) != "playerPosition";
    EXPECT_EQ(level.player->transform().position(), placed ? Vector3(1, 2, 3) : Vector3(0, 0, 0));
    EXPECT_EQ(level.logLines(c.line), 1) << level.tw.logText();
    EXPECT_EQ(level.tw.logCount(LogLevel::Error), 0) << level.tw.logText();
}

// Health is moved to the nearer bound, so -1e30 becomes 0 and 1e30 becomes 200. A position has no
// such substitute: it is left out and the player stays at the origin, while the saved health of 42
// is still applied.
INSTANTIATE_TEST_SUITE_P(
    Numbers, OutOfRangeRestoreTest,
    ::testing::Values(
        OutOfRangeCase{"HealthFarBelow", false, "playerHealth", -1e30, 0.0f, "\"playerHealth\" -1e+30 is outside 0 to 200; it is taken as 0"},
        OutOfRangeCase{"HealthAboveTheMaximum", false, "playerHealth", 1e30, 200.0f, "\"playerHealth\" 1e+30 is outside 0 to 200; it is taken as 200"},
        OutOfRangeCase{"HandedOverHealthFarBelow", true, "playerHealth", -1e30, 0.0f, "\"playerHealth\" -1e+30 is outside 0 to 200"},
        OutOfRangeCase{"PositionFarAway", false, "playerPosition", 1e30, 42.0f, "\"playerPosition\" is missing or not a valid value"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SaveGameHandlerTest, CorruptHandOverStillFadesTheCoverOut) {
    Preferences::setInt("LoadGame", 0);
    // The text breaks off inside a member name, so parsing fails before any value is available.
    // The cover must fade out all the same, or the level would stay hidden behind it.
    writeFile(sandbox.handOver(), "{\"playerData\": {\"playerHea");

    Level level({});
    level.tw.step(2);

    EXPECT_TRUE(level.coverFadedOut());
    EXPECT_FLOAT_EQ(level.health->Health, 100.0f);
    EXPECT_TRUE(level.tw.logContains("Json parse error")) << level.tw.logText();
}

TEST_F(SaveGameHandlerTest, SaveUnderAnotherKeyRestoresNothingAndFadesOut) {
    Preferences::setInt("LoadGame", 1);
    Preferences::setString("LoadSaveName", "Save0.sav");
    writeFile(sandbox.saves() / "Save0.sav", saveText(kScene, 42.0f));  // plain text, but the level decrypts

    Level level({.encrypt = true});
    level.tw.step(2);

    EXPECT_TRUE(level.coverFadedOut());
    EXPECT_FLOAT_EQ(level.health->Health, 100.0f);
    EXPECT_EQ(JsonManager::JsonOut(), "");
}

TEST_F(SaveGameHandlerTest, RestoredValuesAreCheckedBeforeUse) {
    Json doc = Json::parse(saveText(kScene, 42.0f));
    doc["playerData"]["playerHealth"] = "lots";
    doc["playerData"]["playerPosition"] = {{"x", 1.0}, {"y", "up"}, {"z", 3.0}};
    // With two hand items, 7 and 2 lie above the last index and -3 lies below the -1 that stands
    // for none, so all three are turned away.
    doc["itemSwitcherData"] = {{"switcherActiveItem", 7}, {"switcherLightObject", -3}, {"switcherWeaponItem", 2}};
    // Each part fails on its own: the count is negative, the record under slot 0 claims to be slot
    // 9, and the record under slot 1 has a negative amount. The level keeps its two slots, both
    // empty.
    doc["inventoryData"] = {{"inv_slots_count", -4},
                            {"slotsData",
                             {{"inv_slot_0", {{"slotID", 9}, {"itemID", 1}, {"itemAmount", 1}}},
                              {"inv_slot_1", {{"slotID", 1}, {"itemID", 1}, {"itemAmount", -1}}}}}};
    writeFile(sandbox.saves() / "Save0.sav", dumpJson(doc, 2));
    Preferences::setInt("LoadGame", 1);
    Preferences::setString("LoadSaveName", "Save0.sav");

    Level level({});
    // Set before the first frame, so the checks below can tell a value left alone from one that
    // the restore wrote.
    level.switcher->currentLightObject = 1;
    level.switcher->weaponItem = 0;
    level.tw.step(3);

    EXPECT_FLOAT_EQ(level.health->Health, 100.0f);
    EXPECT_EQ(level.player->transform().position(), Vector3(0, 0, 0));
    EXPECT_EQ(level.switcher->currentLightObject, 1);
    EXPECT_EQ(level.switcher->weaponItem, 0);
    EXPECT_EQ(level.switcher->currentItem, -1);
    EXPECT_TRUE(level.tw.logContains("\"switcherActiveItem\" is missing or not a valid value")) << level.tw.logText();
    EXPECT_TRUE(level.tw.logContains("\"inv_slots_count\" is missing or not a valid value"));
    EXPECT_TRUE(level.tw.logContains("\"inv_slot_0\" is missing or not a valid value"));
    EXPECT_TRUE(level.tw.logContains("\"inv_slot_1\" is missing or not a valid value"));
    EXPECT_EQ(level.inventory->slots.size(), 2u);
    EXPECT_EQ(level.inventory->slotItem(0), nullptr);
    EXPECT_EQ(level.inventory->slotItem(1), nullptr);
    EXPECT_TRUE(level.coverFadedOut());
    EXPECT_EQ(level.tw.logCount(LogLevel::Error), 0) << level.tw.logText();
}

TEST_F(SaveGameHandlerTest, AnEmptyRecordIsRestoredWithItsAmountOfNothing) {
    // A firearm writes its magazine into its own record every frame: an empty magazine is saved as 0.
    Json doc = Json::parse(saveText(kScene, 42.0f, false));
    doc["inventoryData"] = {{"inv_slots_count", 2},
                            {"slotsData", {{"inv_slot_0", "null"}, {"inv_slot_1", {{"slotID", 1}, {"itemID", 3}, {"itemAmount", 0}}}}}};
    writeFile(sandbox.handOver(), dumpJson(doc, 2));
    Preferences::setInt("LoadGame", 0);

    Level level({});
    level.tw.step(2);

    InventoryItemData* revolver = level.inventory->slotItem(1);
    ASSERT_NE(revolver, nullptr) << level.tw.logText();
    EXPECT_EQ(revolver->item->ID, 3);
    // Zero is a valid amount, while the -1 in the test above is not. The record must stay in its
    // slot instead of being taken for an empty one.
    EXPECT_EQ(revolver->m_amount, 0);
    EXPECT_FALSE(level.tw.logContains("is missing or not a valid value")) << level.tw.logText();
}

TEST_F(SaveGameHandlerTest, ASavedSlotCountAboveTheMaximumIsRefusedAndItsExtraSlotsSkipped) {
    writeFile(sandbox.handOver(), fourSlotHandOver());
    Preferences::setInt("LoadGame", 0);

    // The inventory makes two slots of its own at start and has room for a third. A restore that
    // grew as far as it could would end at three, which the size check below would catch.
    Level level({.slots = 0}, [](Level& l) {
        l.inventory->slotAmout = 2;
        l.inventory->maxSlots = 3;
    });
    level.tw.step(2);

    // Four asked of a maximum of three: nothing is added, not even the one slot that would fit.
    ASSERT_EQ(level.inventory->slots.size(), 2u) << level.tw.logText();
    EXPECT_EQ(level.inventory->slotAmout, 2);
    ASSERT_NE(level.inventory->slotItem(0), nullptr) << level.tw.logText();
    EXPECT_EQ(level.inventory->slotItem(0)->item->ID, 3);
    // Slot 2 would exist if the inventory had grown to three, so this line also confirms that the
    // growth was refused as a whole.
    EXPECT_NE(level.logIndex("inv_slot_2 is beyond the inventory's 2 slots and is dropped (itemID 5, amount 1)"), -1)
        << level.tw.logText();
}

TEST_F(SaveGameHandlerTest, FullRestorePlacesThePlayerAndSelectsTheSavedItem) {
    Json doc = Json::parse(saveText(kScene, 42.0f));
    // These are the ends of the accepted range: 1 is the last of the two items and -1 means none.
    // Neither may be reported as invalid.
    doc["itemSwitcherData"] = {{"switcherActiveItem", 1}, {"switcherLightObject", -1}, {"switcherWeaponItem", 1}};
    writeFile(sandbox.saves() / "Save0.sav", dumpJson(doc, 2));
    Preferences::setInt("LoadGame", 1);
    Preferences::setString("LoadSaveName", "Save0.sav");

    Level level({});
    level.tw.step(2);

    EXPECT_EQ(level.player->transform().position(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(level.look->rotationX, 10.0f);
    EXPECT_FLOAT_EQ(level.look->rotationY, -5.0f);
    EXPECT_EQ(level.switcher->newItem, 1);
    EXPECT_EQ(level.switcher->currentLightObject, -1);
    EXPECT_EQ(level.switcher->weaponItem, 1);
    EXPECT_FALSE(level.tw.logContains("is missing or not a valid value")) << level.tw.logText();
}

TEST_F(SaveGameHandlerTest, ASaveWithNothingInHandStoresMinusOneAndItsLoadLeavesTheHandAsItIs) {
    {
        // The inner scope ends the saving level before the loading one is built, so the second
        // level has to take its state from the stored file.
        Level level({});
        level.tw.step(1);
        ASSERT_EQ(level.switcher->currentItem, -1);
        ASSERT_TRUE(level.handler->Save(true));
        // Save only starts the write; its outcome is taken in during a later frame, so tests step
        // once more before they look at the results.
        level.tw.step(1);
        std::optional<Json> doc = parseJson(readFile(sandbox.saves() / "Save0.sav"));
        ASSERT_TRUE(doc);
        EXPECT_EQ((*doc)["itemSwitcherData"]["switcherActiveItem"], -1);
    }
    Preferences::setInt("LoadGame", 1);
    Preferences::setString("LoadSaveName", "Save0.sav");
    Level level({}, [](Level& l) {
        // the lantern is out: its model, the entry's first child, is shown
        l.tw.create("LanternModel").transform().setParent(&l.switcher->ItemList[1]->transform());
        l.switcher->currentItem = 1;
    });
    level.tw.step(2);
    // The stored -1 means that nothing was in hand when saving. It is not an order to put the
    // current item away, so the lantern stays selected.
    EXPECT_EQ(level.switcher->currentItem, 1);
    EXPECT_FALSE(level.tw.logContains("is missing or not a valid value")) << level.tw.logText();
}

TEST_F(SaveGameHandlerTest, ALevelWithoutHandItemsLoadsItsOwnSaveWithoutComplaint) {
    // With no items, not even index 0 exists, yet such a level still stores 0 as its light object.
    // A plain check against the list size would reject a value that the level wrote itself.
    auto noHandItems = [](Level& l) { l.switcher->ItemList.clear(); };
    {
        Level level({}, noHandItems);
        level.tw.step(1);
        ASSERT_TRUE(level.handler->Save(true));
        level.tw.step(1);
    }
    Preferences::setInt("LoadGame", 1);
    Preferences::setString("LoadSaveName", "Save0.sav");
    Level level({}, [&](Level& l) {
        noHandItems(l);
        // Differs from the stored 0, so the 0 expected below must come from the restore.
        l.switcher->currentLightObject = -1;
    });
    level.tw.step(2);
    EXPECT_EQ(level.switcher->currentLightObject, 0);
    EXPECT_EQ(level.switcher->weaponItem, -1);
    EXPECT_FALSE(level.tw.logContains("is missing or not a valid value")) << level.tw.logText();
}

TEST_F(SaveGameHandlerTest, InventoryWaitsForSlotsAndGrowsToTheSavedCountBeforeItIsRefilled) {
    writeFile(sandbox.handOver(), fourSlotHandOver());
    Preferences::setInt("LoadGame", 0);

    Level level({.slots = 0});
    level.tw.step(3);
    EXPECT_TRUE(level.handler->isSequenceRunning("LoadInventory")) << "no slots yet: the refill waits";
    EXPECT_TRUE(level.inventory->slots.empty());

    // One slot is enough to end the wait. The inventory then grows from 1 slot to the saved 4, and
    // only after that are item 3 put into slot 0 and item 5 into slot 2.
    level.addSlot();
    level.tw.step(2);
    EXPECT_FALSE(level.handler->isSequenceRunning("LoadInventory"));
    // grown to the saved count first, so the saved slot 2 exists when the records are put back
    ASSERT_EQ(level.inventory->slots.size(), 4u) << level.tw.logText();
    InventoryItemData* first = level.inventory->slotItem(0);
    InventoryItemData* third = level.inventory->slotItem(2);
    ASSERT_NE(first, nullptr) << level.tw.logText();
    ASSERT_NE(third, nullptr) << level.tw.logText();
    EXPECT_EQ(first->item->ID, 3);
    EXPECT_EQ(first->m_amount, 2);
    EXPECT_EQ(third->item->ID, 5);
    EXPECT_EQ(level.inventory->slotItem(1), nullptr);
    EXPECT_EQ(level.inventory->slotItem(3), nullptr);
    EXPECT_FALSE(level.tw.logContains("is missing or not a valid value")) << level.tw.logText();
}

TEST_F(SaveGameHandlerTest, SavedSlotsBeyondTheInventorysMaximumAreNamedAndDropped) {
    writeFile(sandbox.handOver(), fourSlotHandOver());
    Preferences::setInt("LoadGame", 0);

    Level level({.slots = 0}, [](Level& l) {
        l.inventory->slotAmout = 2;  // made at start from the slot template
        // The maximum equals the number made at start, so no growth is possible and the saved
        // slots 2 and 3 have no place. Only slot 2 holds an item, so only its loss is worth a log
        // line.
        l.inventory->maxSlots = 2;
    });
    level.tw.step(2);

    ASSERT_EQ(level.inventory->slots.size(), 2u);
    ASSERT_NE(level.inventory->slotItem(0), nullptr) << level.tw.logText();
    EXPECT_EQ(level.inventory->slotItem(0)->item->ID, 3);
    // the slot the inventory could not grow to is named in the log, empty ones aside
    EXPECT_NE(level.logIndex("inv_slot_2 is beyond the inventory's 2 slots and is dropped (itemID 5, amount 1)"), -1)
        << level.tw.logText();
    EXPECT_EQ(level.logIndex("inv_slot_3 is beyond"), -1);
    EXPECT_FALSE(level.tw.logContains("is missing or not a valid value")) << level.tw.logText();
}

TEST_F(SaveGameHandlerTest, AnEditedSlotCountIsNotWalkedOnlyTheSlotRecordsPresentAre) {
    Json doc = Json::parse(saveText(kScene, 42.0f, false));
    // The count is the largest 32-bit int, so a restore that looped up to it would run for a very
    // long time. Going by the records present, it has just slots 0 and 7 to handle.
    doc["inventoryData"] = {{"inv_slots_count", 2147483647},
                            {"slotsData",
                             {{"inv_slot_0", {{"slotID", 0}, {"itemID", 3}, {"itemAmount", 2}}},
                              {"inv_slot_7", {{"slotID", 7}, {"itemID", 5}, {"itemAmount", 1}}}}}};
    writeFile(sandbox.handOver(), dumpJson(doc, 2));
    Preferences::setInt("LoadGame", 0);

    Level level({.slots = 1});
    level.inventory->maxSlots = 4;
    level.tw.step(3);

    // However far the inventory grew towards its maximum of 4, slot 7 lies beyond it.
    const int dropped = level.logIndex("the saved slot inv_slot_7 is beyond the inventory's");
    ASSERT_NE(dropped, -1) << level.tw.logText();
    EXPECT_NE(level.tw.log()[dropped].text.find("and is dropped (itemID 5, amount 1)"), std::string::npos);
    EXPECT_TRUE(level.coverFadedOut());
}

TEST_F(SaveGameHandlerTest, RetryOfALevelEnteredWithCarriedStateRestartsWithIt) {
    writeFile(sandbox.handOver(), saveText("", 55.0f, false));
    Preferences::setInt("LoadGame", 0);
    {
        Level entered({});
        entered.tw.step(2);
        ASSERT_FLOAT_EQ(entered.health->Health, 55.0f);
        // The file is used up by the first entry. The retry below must therefore get its 55 from
        // state kept outside both the file and the level.
        ASSERT_FALSE(fs::exists(sandbox.handOver()));
        entered.health->Health = 0.0f;  // dies, no save made: retry names no save
        Preferences::setInt("LoadGame", 1);
        Preferences::setString("LoadSaveName", entered.handler->lastSave);
    }
    {
        Level retried({});
        retried.tw.step(2);
        EXPECT_FLOAT_EQ(retried.health->Health, 55.0f) << retried.tw.logText();
        EXPECT_TRUE(retried.coverFadedOut());
    }
    // A new game of the same level starts fresh.
    Preferences::setInt("LoadGame", 0);
    // With "LoadGame" at 0 and no hand-over file, the 55 kept for a retry must not be applied, and
    // the level's own 100 remains.
    Level fresh({});
    fresh.tw.step(2);
    EXPECT_FLOAT_EQ(fresh.health->Health, 100.0f);
}

// -- saving ---------------------------------------------------------------------------------------

struct NamingCase {
    const char* label;
    std::vector<int> existing;  // save numbers present before the save; -1: no folder at all
    const char* expected;       // null: the save is refused
};

void PrintTo(const NamingCase& c, std::ostream* os) { *os << c.label; }

class SaveNamingTest : public SaveGameHandlerTest, public ::testing::WithParamInterface<NamingCase> {};

TEST_P(SaveNamingTest, NextNameNeverOverwritesAStoredSave) {
    const NamingCase& c = GetParam();
    bool noFolder = c.existing.size() == 1 && c.existing[0] == -1;
    if (!noFolder) {
        fs::create_directories(sandbox.saves());
        // Each old file holds its own number, so the comparison after the save shows which one was
        // overwritten, if any.
        for (int n : c.existing) writeFile(sandbox.saves() / ("Save" + std::to_string(n) + ".sav"), "old " + std::to_string(n));
    }
    Level level({});
    level.tw.step(1);
    level.tw.clearLog();

    const bool saved = level.handler->Save(true);
    level.tw.step(2);

    EXPECT_EQ(saved, c.expected != nullptr);
    for (int n : c.existing) {
        // The -1 marks the case without a folder and stands for no file.
        if (n < 0) continue;
        EXPECT_EQ(readFile(sandbox.saves() / ("Save" + std::to_string(n) + ".sav")), "old " + std::to_string(n));
    }
    if (c.expected) {
        ASSERT_TRUE(fs::exists(sandbox.saves() / c.expected)) << level.tw.logText();
        EXPECT_EQ(level.handler->lastSave, c.expected);
        EXPECT_TRUE(level.noticeShown());
    } else {
        EXPECT_TRUE(level.tw.logContains("<color=red>Save refused: </color>")) << level.tw.logText();
        EXPECT_EQ(level.handler->lastSave, "");
        EXPECT_FALSE(level.noticeShown());
        EXPECT_FALSE(fs::exists(sandbox.saves() / "Save10.sav"));
    }
    // A name with .tmp would be a temporary file left behind by the write. The iterator throws if
    // the folder is missing, so the NoFolder case also depends on the save having created it.
    for (const auto& entry : fs::directory_iterator(sandbox.saves())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

// The lowest free number from 0 to 9 is taken: {0, 2} gives Save1.sav and {1} gives Save0.sav.
// With all ten present the save is refused; it neither replaces an old one nor goes on to
// Save10.sav.
INSTANTIATE_TEST_SUITE_P(Folders, SaveNamingTest,
                         ::testing::Values(NamingCase{"NoFolder", {-1}, "Save0.sav"},
                                           NamingCase{"EmptyFolder", {}, "Save0.sav"},
                                           NamingCase{"ThreeSaves", {0, 1, 2}, "Save3.sav"},
                                           NamingCase{"DeletedMiddleSave", {0, 2}, "Save1.sav"},
                                           NamingCase{"OnlyALaterSave", {1}, "Save0.sav"},
                                           NamingCase{"TenSaves", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, nullptr}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SaveGameHandlerTest, FullSaveWritesTheSpecifiedLayout) {
    Level level({}, [](Level& l) {
        l.addSlot(4, 3);  // slot 2 holds 3 of item 4
        l.health->Health = 72.5f;
        l.switcher->currentItem = 1;
        l.switcher->weaponItem = 0;
        l.player->transform().setPosition(Vector3(4, 0, -2));
        l.look->rotationX = 30.0f;
        l.look->rotationY = -12.5f;
    });
    level.tw.step(1);
    ASSERT_TRUE(level.handler->Save(true));
    level.tw.step(1);

    std::optional<Json> doc = parseJson(readFile(sandbox.saves() / "Save0.sav"));
    ASSERT_TRUE(doc);
    std::vector<std::string> members;
    // The order of the members is compared too, so this relies on Json keeping them in the order
    // in which they were written.
    for (auto& [key, value] : doc->items()) members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{"scene", "dateTime", "playerData", "itemSwitcherData", "inventoryData"}));
    EXPECT_EQ((*doc)["scene"], kScene);
    // The time comes from the clock, so only its format can be checked.
    EXPECT_TRUE(std::regex_match((*doc)["dateTime"].get<std::string>(), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
    const Json expectedPlayer = Json::parse(R"({"playerPosition": {"x": 4.0, "y": 0.0, "z": -2.0},
                                                "cameraRotation": {"x": 30.0, "y": -12.5}, "playerHealth": 72.5})");
    EXPECT_EQ((*doc)["playerData"], expectedPlayer);
    EXPECT_EQ((*doc)["itemSwitcherData"],
              Json::parse(R"({"switcherActiveItem": 1, "switcherLightObject": 0, "switcherWeaponItem": 0})"));
    // The two empty slots come from the default options and the third from the extra step, which
    // makes the count 3. The amount of 3 is there because the constructor sets it again after the
    // item has started.
    EXPECT_EQ((*doc)["inventoryData"], Json::parse(R"({"inv_slots_count": 3, "slotsData": {
        "inv_slot_0": "null", "inv_slot_1": "null",
        "inv_slot_2": {"slotID": 2, "itemID": 4, "itemAmount": 3}}})"));
}

TEST_F(SaveGameHandlerTest, HandOverSaveCarriesOnlyHealthItemsAndInventory) {
    Level level({}, [](Level& l) { l.health->Health = 30.0f; });
    level.tw.step(1);
    level.handler->SaveNextSceneData();
    level.tw.step(1);

    std::optional<Json> doc = parseJson(readFile(sandbox.handOver()));
    ASSERT_TRUE(doc);
    EXPECT_FALSE(doc->contains("scene"));
    EXPECT_FALSE(doc->contains("dateTime"));
    EXPECT_EQ((*doc)["playerData"], Json::parse(R"({"playerHealth": 30.0})"));
    EXPECT_TRUE(doc->contains("itemSwitcherData"));
    EXPECT_TRUE(doc->contains("inventoryData"));
    // A retry takes the name of its save from lastSave, so writing a hand-over must not change it.
    EXPECT_EQ(level.handler->lastSave, "");
    // The hand-over lies outside the save folder, so writing it must not create that folder.
    EXPECT_FALSE(fs::exists(sandbox.saves()));
}

TEST_F(SaveGameHandlerTest, DuplicateUniqueNameWritesNoFile) {
    Level level({}, [](Level& l) {
        for (int i = 0; i < 2; ++i) l.tw.create("Crate").addComponent<SaveObject>().uniqueName = "Crate";
    });
    level.tw.step(1);
    // Both objects are registered despite the shared name; the clash comes to light only when a
    // save is attempted.
    ASSERT_EQ(level.handler->saveableObjects.size(), 2u);

    EXPECT_FALSE(level.handler->Save(true));
    level.tw.step(1);

    // The refusal comes before any file work, so not even the folder is created.
    EXPECT_FALSE(fs::exists(sandbox.saves()));
    EXPECT_TRUE(level.tw.logContains("\"Crate\"")) << level.tw.logText();
    EXPECT_FALSE(level.noticeShown());
}

namespace {

struct RefusalCase {
    const char* label;
    // A plain function pointer accepts only lambdas without captures, so whatever a case needs has
    // to come from the level passed in or from static state.
    void (*breakLevel)(Level&);
    const char* reason;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.label; }
class RefusedSaveTest : public SaveGameHandlerTest, public ::testing::WithParamInterface<RefusalCase> {};

}  // namespace

TEST_P(RefusedSaveTest, IsReportedAsAFailedSave) {
    Level level({});
    level.tw.step(1);
    std::vector<bool> reported;
    JsonManager::writeObserver = [&reported](const std::string&, bool ok, const std::string&) { reported.push_back(ok); };
    // The damage is done after the first frame, so the level has started normally and only the
    // save meets the broken state.
    GetParam().breakLevel(level);

    EXPECT_FALSE(level.handler->Save(true));
    level.tw.step(2);
    // The observer is static and holds a reference to the local vector, so it has to be cleared
    // before the test returns. A check that returns early must not be placed between setting and
    // clearing it.
    JsonManager::writeObserver = nullptr;

    // Exactly one report is expected, and it is a failure: a refusal reaches the observer even
    // though no file was written.
    EXPECT_EQ(reported, std::vector<bool>{false}) << level.tw.logText();
    EXPECT_TRUE(level.tw.logContains(GetParam().reason)) << level.tw.logText();
    EXPECT_FALSE(level.noticeShown());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedSaveTest,
    ::testing::Values(
        RefusalCase{"NoSettingsAsset", [](Level& l) { l.handler->SaveLoadSettings = nullptr; }, "no SaveLoadSettings asset"},
        RefusalCase{"NoPlayerRig", [](Level&) { Camera::main()->gameObject().setTag("Untagged"); }, "no player rig"},
        RefusalCase{"TenSavesStored",
                    [](Level&) {
                        // The name is appended directly, so folderPath must already end in a
                        // separator.
                        for (int n = 0; n < 10; ++n) writeFile(JsonManager::folderPath + "Save" + std::to_string(n) + ".sav", "{}");
                    },
                    "Save0.sav to Save9.sav all exist"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SaveGameHandlerTest, FailedWriteIsLoggedAndShowsNoNotice) {
    // A regular file in the folder's place makes the write fail without any change to permissions.
    writeFile(sandbox.saves(), "a file where the save folder should be");
    Level level({});
    level.tw.step(1);

    EXPECT_TRUE(level.handler->Save(true));  // the write starts and fails in the background
    level.tw.step(2);

    // Unlike a refusal, which makes Save return false at once, a failed write becomes known only
    // through the log and the absent notice, after later frames.
    EXPECT_TRUE(level.tw.logContains("<color=red>Save failed: </color>")) << level.tw.logText();
    EXPECT_FALSE(level.noticeShown());
    EXPECT_EQ(level.handler->lastSave, "");
}

TEST_F(SaveGameHandlerTest, EncryptedFullSaveLoadsBackIntoTheNextRunOfTheLevel) {
    {
        Level level({.encrypt = true}, [](Level& l) {
            l.health->Health = 64.0f;
            l.player->transform().setPosition(Vector3(7, 1, 5));
        });
        level.tw.step(1);
        ASSERT_TRUE(level.handler->Save(true));
        level.tw.step(1);
        ASSERT_EQ(level.handler->lastSave, "Save0.sav");
        // A JSON document of this layout cannot lack a brace, so its absence shows that the file
        // is not plain text.
        EXPECT_EQ(readFile(sandbox.saves() / "Save0.sav").find('{'), std::string::npos);
    }
    Preferences::setInt("LoadGame", 1);
    Preferences::setString("LoadSaveName", "Save0.sav");
    // Encryption must be on here as well; the constructor gives both levels the same key, which
    // the second one needs to read the file.
    Level loaded({.encrypt = true});
    loaded.tw.step(2);

    EXPECT_FLOAT_EQ(loaded.health->Health, 64.0f);
    EXPECT_EQ(loaded.player->transform().position(), Vector3(7, 1, 5));
    EXPECT_EQ(loaded.handler->lastSave, "Save0.sav");
}

TEST_F(SaveGameHandlerTest, LevelChangeCanAwaitTheHandOverWrite) {
    // With the write on a worker thread, it can still be running while frames pass. Run inline, it
    // would leave nothing to wait for.
    BackgroundTask::setRunInline(false);
    Level level({}, [](Level& l) { l.health->Health = 20.0f; });
    level.tw.step(1);

    level.handler->SaveNextSceneData();
    bool landed = false;
    SaveGameHandler* handler = level.handler;
    const fs::path file = sandbox.handOver();
    // The values are passed as parameters because a coroutine keeps its own copies of them.
    // Captures would live in the lambda object, a temporary that is gone once this statement ends,
    // while the sequence resumes in later frames.
    level.handler->startSequence([](SaveGameHandler* h, fs::path target, bool* out) -> Sequence {
        co_await h->waitForWrite();
        // The file is read as soon as the wait ends, so landed becomes true only if the complete
        // document is already there at that moment.
        std::optional<Json> doc = parseJson(readFile(target));
        *out = doc && (*doc)["playerData"]["playerHealth"] == 20.0;
    }(handler, file, &landed));
    // The worker runs on wall-clock time while frames do not: give it up to two seconds.
    for (int i = 0; i < 2000 && !landed; ++i) {
        level.tw.step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    EXPECT_TRUE(landed);
    EXPECT_FALSE(level.handler->isWriting());
}

TEST_F(SaveGameHandlerTest, NextLevelReadsTheHandOverOnlyAfterItsWriteLanded) {
    BackgroundTask::setRunInline(false);
    {
        Level leaving({}, [](Level& l) { l.health->Health = 45.0f; });
        leaving.tw.step(1);
        leaving.handler->SaveNextSceneData();  // no frame runs before the next level starts
    }
    Preferences::setInt("LoadGame", 0);
    // The handler that started the write is gone by now, and the write may still be running. This
    // level has to let it finish first: reading at once could find no file or only part of one,
    // and health would stay at 100 instead of 45.
    Level next({});
    next.tw.step(2);

    EXPECT_FLOAT_EQ(next.health->Health, 45.0f) << next.tw.logText();
    EXPECT_FALSE(fs::exists(sandbox.handOver()));
}

}  // namespace
