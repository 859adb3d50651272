// The templates a level's set-up copies: a key manager that sets up rooms has every template it spawns.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/world/ai_room_manager.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "tests/game/content/level_content.hpp"

namespace {

using content_rules::LevelTest;
using content_rules::noFaults;
using content_rules::pathOf;

using TemplateRulesTest = LevelTest;

// Every key manager in the level is checked, and a level in which none has a room manager passes.
TEST_P(TemplateRulesTest, TheKeyManagersSetUpHasEveryTemplateItSpawns) {
    std::vector<std::string> faults;
    for (engine::GameObject* o : level.objects) {
        const DoorAndKeyManager* keys = o->getComponent<DoorAndKeyManager>();
        // without a room registry the set-up lays nothing out
        if (keys == nullptr || !keys->roomManager) continue;
        // Pairs each field's name with a pointer to it, so that a fault can say which template is
        // unset. The list is kept by hand: a template added to `DoorAndKeyManager` is covered only
        // once it has a row here.
        const std::pair<const char*, const engine::Ref<engine::GameObject>*> templates[] = {
            {"superHealthBottlePrefab", &keys->superHealthBottlePrefab},
            {"antidoteBottlePrefab", &keys->antidoteBottlePrefab},
            {"firstAidKitPrefab", &keys->firstAidKitPrefab},
            {"keyPrefab", &keys->keyPrefab},
            {"keyPrefab2", &keys->keyPrefab2},
            {"gasBottlePrefab", &keys->gasBottlePrefab},
            {"spark", &keys->spark},
            {"glassPrefab", &keys->glassPrefab},
            {"glassTrapPrefab", &keys->glassTrapPrefab},
        };
        // Goes on after an unset template, so one run names them all.
        for (const auto& [name, field] : templates)
            if (!*field) faults.push_back(pathOf(*o) + ": the template " + name + " is not set");
    }
    EXPECT_TRUE(noFaults(faults));
}

// Runs the rule on School, on TestLevel, and on School with the later apartments spawned.
INSTANTIATE_TEST_SUITE_P(Levels, TemplateRulesTest, ::testing::ValuesIn(content_rules::levels()), content_rules::levelName);

}  // namespace
