/*
 * Lets PageSpawnManager lay out its pages in a test world and checks their numbers, images, wards
 * and fires, and what becomes of the journal. PageWorld fills the manager while its object is
 * inactive, then activates it and steps two frames. The tests collect the results through made()
 * or look at the journal object directly. The difficulty reaches the manager through
 * GameData::instance, so it is set before activation. Further cases cover empty areas, too few
 * images and throwing the journal.
 */
#include "game/levels/page_spawn_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/testing/test_world.hpp"
#include "game/framework/game_data.hpp"
#include "game/items/take_note.hpp"

namespace {

/// The spot arrays in the manager's field order, for building and naming them.
using Spots = std::vector<engine::Ref<engine::Transform>> PageSpawnManager::*;
// Pointers to members let the constructor fill the areas in one loop and let a test name one of
// them to be left empty.
constexpr Spots kAreas[] = {&PageSpawnManager::toiletfemale1Spawns, &PageSpawnManager::toiletmale1Spawns,
                            &PageSpawnManager::toiletfemale2Spawns, &PageSpawnManager::toiletmale2Spawns,
                            &PageSpawnManager::roofSpawns,          &PageSpawnManager::hallwayfirstFloor,
                            &PageSpawnManager::hallwaysecondFloor,  &PageSpawnManager::stairways,
                            &PageSpawnManager::commonRooms,         &PageSpawnManager::middleHallways};

struct PageWorld {
    // Members are initialised in declaration order, and the references below are created from this
    // world, so it has to come first.
    engine::testing::TestWorld tw{0.02f};
    GameData& data = tw.create("GameData").addComponent<GameData>();
    engine::GameObject& managerObject = tw.create("PageSpawnManager");
    PageSpawnManager* pages = nullptr;
    engine::GameObject& book = tw.create("Journal");
    engine::GameObject& office = tw.create("Office");
    std::vector<engine::Transform*> journalSpots;

    // The images argument is the number of page textures, numbered from 0. A null emptyArea
    // matches no entry of kAreas, so all areas get spots.
    explicit PageWorld(DifficultyChosen d, int images = 9, Spots emptyArea = nullptr) {
        GameData::instance = &data;
        data.difficultyChosen = d;
        // Without gravity the journal does not fall during the two frames, which the exact
        // position check for AsPlaced depends on.
        book.addComponent<engine::Rigidbody>().setUseGravity(false);
        // Away from the journal spots, which lie at x = 0, 3 and 6, so a journal left alone cannot
        // be mistaken for one that was moved.
        book.transform().setPosition({-5.0f, 0.0f, -5.0f});
        managerObject.setActive(false);
        pages = &managerObject.addComponent<PageSpawnManager>();
        engine::GameObject& page = tw.create("PageTemplate");
        page.setActive(false);
        page.addComponent<engine::MeshRenderer>();
        engine::GameObject& fire = tw.create("Fire");
        // The fire becomes a child of the page before the prefab is made, so it is part of the
        // hierarchy handed to the prefab.
        fire.transform().setParent(&page.transform(), false);
        page.addComponent<TakeNote>().fireObj = &fire;
        pages->pagePrefab = std::make_shared<engine::Prefab>(page);
        pages->pageMat = std::make_shared<engine::Material>("page");
        for (int i = 0; i < images; ++i) pages->pagesTex.push_back(std::make_shared<engine::Texture2D>("page" + std::to_string(i), 1, 1));
        pages->bookObject = &book;
        pages->officePoint = &office.transform();
        for (Spots area : kAreas) {
            if (area == emptyArea) continue;
            // Two spots leave a choice within an area. An area that is skipped above keeps an
            // empty list.
            for (int s = 0; s < 2; ++s) (pages->*area).push_back(&tw.create("Spot").transform());
        }
        for (int j = 0; j < 3; ++j) {
            engine::GameObject& spot = tw.create("JournalSpot");
            spot.transform().setPosition({static_cast<float>(j) * 3.0f, 1.0f, 0.0f});
            journalSpots.push_back(&spot.transform());
            pages->journalSpawnPoints.push_back(&spot.transform());
        }
        // Activation comes last, when the difficulty, prefab, images and spots are all in place.
        managerObject.setActive(true);
        tw.step();
        tw.step();
    }

    /// The pages made, in the order they were made.
    std::vector<TakeNote*> made() const {
        std::vector<TakeNote*> out;
        // A placed page hangs under its spot while the template has no parent, so the parent test
        // keeps the template out of the result.
        for (TakeNote* note : engine::GameObject::findObjectsOfType<TakeNote>(true))
            if (note->transform().parent() != nullptr) out.push_back(note);
        return out;
    }
};

// The expected outcome for one difficulty. The numbers are listed in ascending order and keep
// duplicates, so they also fix how many pages are made.
struct LayoutCase {
    const char* name;
    DifficultyChosen difficulty;
    std::vector<int> numbers;
    bool ward;
    /// How many pages keep their fire object.
    int burning;
    enum class Book { AtAJournalSpot, AsPlaced, Hidden } book;
};

class PageLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(PageLayoutTest, PagesAndTheJournalFollowTheDifficulty) {
    const LayoutCase& c = GetParam();
    PageWorld w(c.difficulty);
    std::vector<int> numbers;
    int burning = 0;
    for (const TakeNote* note : w.made()) {
        numbers.push_back(note->pageNumber);
        // The comparison adds 1 for a page that still has its fire and 0 otherwise.
        burning += note->fireObj.get() != nullptr;
        EXPECT_EQ(note->hasYangireWard, c.ward);
        const auto* renderer = note->gameObject().getComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        // The materials are compared by pointer. If the pages shared pageMat, setting the image of
        // one would change the others as well.
        EXPECT_NE(renderer->sharedMaterial(), w.pages->pageMat) << "each page has its own copy";
        EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), w.pages->pagesTex[static_cast<std::size_t>(note->pageNumber)]);
        EXPECT_EQ(note->transform().localPosition(), engine::Vector3::zero());
    }
    // Sorting makes the comparison independent of the order in which the pages were placed.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, c.numbers);
    EXPECT_EQ(burning, c.burning);
    switch (c.book) {
    case LayoutCase::Book::AtAJournalSpot:
        EXPECT_TRUE(w.book.activeSelf());
        // Any of the three spots is accepted, but the position has to match one of them exactly.
        EXPECT_TRUE(std::any_of(w.journalSpots.begin(), w.journalSpots.end(),
                                [&](const engine::Transform* s) { return s->position() == w.book.transform().position(); }));
        break;
    case LayoutCase::Book::AsPlaced:
        EXPECT_TRUE(w.book.activeSelf());
        EXPECT_EQ(w.book.transform().position(), (engine::Vector3{-5.0f, 0.0f, -5.0f}));
        break;
    case LayoutCase::Book::Hidden: EXPECT_FALSE(w.book.activeSelf()); break;
    }
}

// Hard makes nine pages that all carry number 7, all warded, and just one of them keeps its fire.
// Normal uses numbers 0 to 8, while Easy and Rovedov stop at 6 and differ in what happens to the
// journal.
INSTANTIATE_TEST_SUITE_P(
    Difficulties, PageLayoutTest,
    testing::Values(LayoutCase{"Normal", DifficultyChosen::Normal, {0, 1, 2, 3, 4, 5, 6, 7, 8}, false, 0, LayoutCase::Book::AtAJournalSpot},
                    LayoutCase{"Easy", DifficultyChosen::Easy, {0, 1, 2, 3, 4, 5, 6}, false, 0, LayoutCase::Book::AsPlaced},
                    LayoutCase{"Hard", DifficultyChosen::Hard, {7, 7, 7, 7, 7, 7, 7, 7, 7}, true, 1, LayoutCase::Book::Hidden},
                    LayoutCase{"Rovedov", DifficultyChosen::Rovedov, {0, 1, 2, 3, 4, 5, 6}, false, 0, LayoutCase::Book::Hidden}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// Compares the parent of each page with the four spots of these two areas, two in each.
TEST(PageSpawnManagerTest, EasyLeavesTheStairwaysAndMiddleHallwaysEmpty) {
    PageWorld w(DifficultyChosen::Easy);
    for (const TakeNote* note : w.made())
        for (Spots area : {&PageSpawnManager::stairways, &PageSpawnManager::middleHallways})
            for (const auto& spot : w.pages->*area) ASSERT_NE(note->transform().parent(), spot.get());
}

// Normal makes nine pages. Without roof spots one is missing, which leaves 8; with seven images,
// numbers 0 to 6 can be shown, which leaves 7. Both cases must be logged and must not stop the
// remaining pages.
TEST(PageSpawnManagerTest, AnEmptyAreaOrAMissingImageSkipsOnlyThatPage) {
    PageWorld noRoof(DifficultyChosen::Normal, 9, &PageSpawnManager::roofSpawns);
    EXPECT_EQ(noRoof.made().size(), 8u);
    EXPECT_TRUE(noRoof.tw.logContains("roofSpawns has no spots; its page is left out")) << noRoof.tw.logText();

    PageWorld fewImages(DifficultyChosen::Normal, 7);
    EXPECT_EQ(fewImages.made().size(), 7u) << "pages 7 and 8 have no image";
    EXPECT_TRUE(fewImages.tw.logContains("no image for page 8")) << fewImages.tw.logText();
}

// Hard hides the journal at the start, so finding it active afterwards shows that the throw
// brought it back. It must appear at the hand's position, and zero force must give zero velocity.
TEST(PageSpawnManagerTest, AThrowWithNoForceLandsTheJournalWithoutAPush) {
    PageWorld w(DifficultyChosen::Hard);
    engine::GameObject& hand = w.tw.create("Hand");
    hand.transform().setPosition({2.0f, 1.0f, 2.0f});
    engine::GameObject& a = w.tw.create("A");
    engine::GameObject& b = w.tw.create("B");
    b.transform().setPosition({0.0f, 0.0f, 4.0f});
    w.pages->RespawnJournalForce(&hand.transform(), {&a.transform(), &b.transform()}, 0.0f);
    EXPECT_TRUE(w.book.activeSelf());
    EXPECT_EQ(w.book.transform().position(), (engine::Vector3{2.0f, 1.0f, 2.0f}));
    EXPECT_EQ(w.book.getComponent<engine::Rigidbody>()->velocity(), engine::Vector3::zero());
    // A single point cannot define a direction, so even with a force of 5 the call has to end in
    // the log message.
    w.pages->RespawnJournalForce(&hand.transform(), {&a.transform()}, 5.0f);
    EXPECT_TRUE(w.tw.logContains("no two projection points")) << "a short projection is logged, not read";
}

}  // namespace
