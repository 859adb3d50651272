/*
 * Checks that charge, oil, wax height and magazine count survive the hand-over file that carries a
 * game from one level to the next. One test writes the file by saving from a first world, the
 * other writes its JSON by hand. A fresh world in the same sandbox is then started, and the values
 * are read back after two frames. LoadGame is set to 0 and the handler attached before that start.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/json.hpp"
#include "engine/platform/json.hpp"
#include "engine/platform/preferences.hpp"
#include "game/framework/save_game_handler.hpp"
#include "game/framework/save_load_scriptable.hpp"
#include "tests/game/framework/save_test_support.hpp"
#include "tests/game/items/hand_items_fixture.hpp"

using namespace items_test;

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct HandItemsSaveTest : ::testing::Test {
    // Outlives the worlds of a test, so a hand-over file written by one world is still there for
    // the next.
    save_test::Sandbox sandbox;

    // Call this between the world's constructor and start(), as the handler must exist when the
    // level starts and loads.
    static void addHandler(HandItemsWorld& w) {
        SaveGameHandler& handler = w.hubObject.addComponent<SaveGameHandler>();
        auto settings = std::make_shared<SaveLoadScriptable>("SaveSettings");
        settings->filePath = Orvanthe::JsonManager::FilePath::GameSavesPath;
        handler.SaveLoadSettings = settings;
        handler.dataBetweenScenes = true;
    }
};

TEST_F(HandItemsSaveTest, EveryHandItemsValuesComeBackInTheNextLevel) {
    engine::Preferences::setInt("LoadGame", 0);
    {
        // This world is destroyed at the closing brace, before the second is built, so the values
        // checked later cannot come from objects still alive.
        HandItemsWorld w;
        addHandler(w);
        w.start();
        w.flashlight->batteryPercentage = 42.0f;
        w.lantern->oilPercentage = 52.0f;
        w.lantern->oldIntensity = 0.55f;
        w.lantern->FlameTint.a = 0.5f;
        w.wax->transform().setLocalScale({1.0f, 0.8f, 1.0f});
        w.firearm->bulletsRemaining = 9;
        w.switcher->SetActiveItem(LanternHand);
        w.hubObject.getComponent<SaveGameHandler>()->SaveNextSceneData();
        w.tw.step(1);
    }
    const std::optional<engine::Json> saved = engine::parseJson(readFile(sandbox.handOver()));
    ASSERT_TRUE(saved);
    const engine::Json& record = (*saved)["itemSwitcherData"];
    EXPECT_EQ(record["switcheritem_FlashlightHand"], (engine::Json{{"batteryPercentage", 42.0}}));
    EXPECT_EQ(record["switcheritem_RevolverHand"], (engine::Json{{"bulletsRemaining", 9}}));
    // The literal is 0.8f because the scale is a float: widened to double it is not equal to the
    // double 0.8.
    EXPECT_EQ(record["switcheritem_CandleHand"]["candleScale"], 0.8f);
    // The lantern saves its oil under the key lightPercentage.
    EXPECT_EQ(record["switcheritem_LanternHand"]["lightPercentage"], 52.0);

    HandItemsWorld w;
    addHandler(w);
    w.start();
    w.tw.step(2);
    EXPECT_EQ(w.flashlight->batteryPercentage, 42.0f) << w.tw.logText();
    EXPECT_NEAR(w.lantern->oilPercentage, 52.0f, 0.05f);  // out again, so burning
    EXPECT_FLOAT_EQ(w.lantern->oldIntensity, 0.55f);
    EXPECT_FLOAT_EQ(w.lantern->FlameTint.a, 0.5f);
    EXPECT_FLOAT_EQ(w.wax->transform().localScale().y, 0.8f);
    EXPECT_EQ(w.firearm->bulletsRemaining, 9);
    // refills still give the items' own levels, not the levels of the save
    EXPECT_EQ(w.flashlight->defaultLightPercentagle, 100.0f);
    EXPECT_EQ(w.lantern->defaultOilPercentagle, 100.0f);
    // the lantern the loader drew burns at the light it had
    EXPECT_TRUE(w.out(LanternHand));
    EXPECT_FLOAT_EQ(w.lanternLight->intensity, 0.5f);
}

TEST_F(HandItemsSaveTest, AnOlderSaveWithoutTheFirearmsRecordKeepsTheSceneMagazine) {
    // Of the hand items, only the flashlight has a record here. Its charge must load although the
    // firearm's record cannot be found.
    engine::Json doc = {
        {"playerData", {{"playerHealth", 80.0}}},
        {"itemSwitcherData",
         {{"switcherActiveItem", -1}, {"switcherLightObject", 0}, {"switcherWeaponItem", -1},
          {"switcheritem_FlashlightHand", {{"batteryPercentage", 60.0}}}}},
        {"inventoryData", {{"inv_slots_count", 4}, {"slotsData", engine::Json::object()}}}};
    save_test::writeFile(sandbox.handOver(), engine::dumpJson(doc, 2));
    engine::Preferences::setInt("LoadGame", 0);

    HandItemsWorld w;
    addHandler(w);
    w.start();
    w.tw.step(2);
    EXPECT_EQ(w.flashlight->batteryPercentage, 60.0f) << w.tw.logText();
    EXPECT_EQ(w.firearm->bulletsRemaining, 20);
    EXPECT_TRUE(w.tw.logContains("\"switcheritem_RevolverHand\" is missing")) << w.tw.logText();
}

}  // namespace
