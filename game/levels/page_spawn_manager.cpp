// The journal pages laid out by difficulty, and the journal put back into the world.
#include "game/levels/page_spawn_manager.hpp"

#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderer.hpp"
#include "game/framework/game_data.hpp"
#include "game/items/take_note.hpp"

// The quoted names are looked up from outside the class, so renaming a member here must leave its
// string as it is.
void PageSpawnManager::describe(engine::TypeInfo<PageSpawnManager>& t) {
    using P = PageSpawnManager;
    t.field("bookObject", &P::bookObject);
    t.field("pagePrefab", &P::pagePrefab);
    t.field("pagesTex", &P::pagesTex);
    t.field("pageMat", &P::pageMat);
    t.field("toiletfemale1Spawns", &P::toiletfemale1Spawns);
    t.field("toiletmale1Spawns", &P::toiletmale1Spawns);
    t.field("toiletfemale2Spawns", &P::toiletfemale2Spawns);
    t.field("toiletmale2Spawns", &P::toiletmale2Spawns);
    t.field("roofSpawns", &P::roofSpawns);
    t.field("hallwayfirstFloor", &P::hallwayfirstFloor);
    t.field("hallwaysecondFloor", &P::hallwaysecondFloor);
    t.field("stairways", &P::stairways);
    t.field("commonRooms", &P::commonRooms);
    t.field("middleHallways", &P::middleHallways);
    t.field("officePoint", &P::officePoint);
    t.field("journalSpawnPoints", &P::journalSpawnPoints);
    t.method("SpawnPagesOnTheLevel", &P::SpawnPagesOnTheLevel);
    t.method("SpawnPagesOnTheLevelForYangire", &P::SpawnPagesOnTheLevelForYangire);
    t.method("SpawnJournalRandom", &P::SpawnJournalRandom);
    t.method("RespawnJournal", &P::RespawnJournal);
}

namespace {

// The hostile layout passes this as the page number for every page, so `pagesTex` needs at least
// eight images or SpawnPage refuses them all.
constexpr int kHostilePageImage = 7;

// Without GameData the level counts as Normal, which gives the nine-page layout and a journal at a
// random spot.
DifficultyChosen difficulty() {
    const GameData* data = GameData::instance.get();
    return data != nullptr ? data->difficultyChosen : DifficultyChosen::Normal;
}

}  // namespace

// Normal lays out nine pages and places the journal; Rovedov lays out seven and hides it; Hard
// uses the hostile layout and hides it. Nightmare gets the seven pages and leaves the journal as
// the scene has it.
void PageSpawnManager::onFirstFrame() {
    instance = this;
    const DifficultyChosen chosen = difficulty();
    if (chosen == DifficultyChosen::Hard) SpawnPagesOnTheLevelForYangire();
    else SpawnPagesOnTheLevel();
    if (chosen == DifficultyChosen::Normal) {
        SpawnJournalRandom();
    } else if (chosen == DifficultyChosen::Rovedov || chosen == DifficultyChosen::Hard) {
        if (engine::GameObject* book = bookObject.get()) book->setActive(false);
    }
}

engine::Ref<engine::Transform> PageSpawnManager::drawSpot(const std::vector<engine::Ref<engine::Transform>>& spots,
                                                          const char* area) const {
    if (spots.empty()) {
        engine::log::warning(std::string("PageSpawnManager: ") + area + " has no spots; its page is left out");
        return {};
    }
    // The upper bound is exclusive: five spots give an index from 0 to 4. The list must not be
    // empty here, which the test above ensures.
    return spots[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(spots.size())))];
}

// One draw picks the toilet and a second picks the spot, so both toilets are equally likely
// however many spots they have. With one spot in the first and four in the second, the single spot
// has a chance of 1/2 and the others 1/8 each. An empty list is not replaced by the other one; the
// page is left out.
engine::Ref<engine::Transform> PageSpawnManager::drawMaleToiletSpot() const {
    return engine::Random::range(0, 2) == 1 ? drawSpot(toiletmale1Spawns, "toiletmale1Spawns")
                                            : drawSpot(toiletmale2Spawns, "toiletmale2Spawns");
}

// A draw of 1 picks the second list here but the first list for the male toilets. Aligning the two
// would change the layout that a given random sequence produces.
engine::Ref<engine::Transform> PageSpawnManager::drawFemaleToiletSpot() const {
    return engine::Random::range(0, 2) == 1 ? drawSpot(toiletfemale2Spawns, "toiletfemale2Spawns")
                                            : drawSpot(toiletfemale1Spawns, "toiletfemale1Spawns");
}

void PageSpawnManager::spawnAt(engine::Ref<engine::Transform> spot, int index, bool noFire) {
    if (spot.get() == nullptr) return;  // drawSpot has said why
    SpawnPage(spot, index, noFire);
}

// Numbers follow the order of the calls. Normal runs from 0 at the office to 8 in the middle
// hallways and so needs nine images; the other difficulties end at 6 and need seven. A spot that
// is missing still uses up its number: without roof spots in Normal, page 5 is absent and the
// toilets keep 6 and 7.
void PageSpawnManager::SpawnPagesOnTheLevel() {
    const bool normal = difficulty() == DifficultyChosen::Normal;
    // Draws happen in this order whatever the difficulty; Normal adds the stairways and middle hallways.
    int next = 0;
    if (officePoint.get() == nullptr) engine::log::warning("PageSpawnManager: no office point; the office page is left out");
    spawnAt(officePoint, next++, false);
    spawnAt(drawSpot(commonRooms, "commonRooms"), next++, false);
    // The counter moves only when the area takes part, so the second-floor hallway gets page 3 in
    // Normal and page 2 otherwise.
    if (normal) spawnAt(drawSpot(stairways, "stairways"), next++, false);
    spawnAt(drawSpot(hallwaysecondFloor, "hallwaysecondFloor"), next++, false);
    spawnAt(drawSpot(hallwayfirstFloor, "hallwayfirstFloor"), next++, false);
    spawnAt(drawSpot(roofSpawns, "roofSpawns"), next++, false);
    spawnAt(drawMaleToiletSpot(), next++, false);
    spawnAt(drawFemaleToiletSpot(), next++, false);
    if (normal) spawnAt(drawSpot(middleHallways, "middleHallways"), next++, false);
}

// Covers the same nine areas in the same order as the Normal layout, but without a counter, since
// each page carries the same number.
void PageSpawnManager::SpawnPagesOnTheLevelForYangire() {
    if (officePoint.get() == nullptr) engine::log::warning("PageSpawnManager: no office point; the office page is left out");
    spawnAt(officePoint, kHostilePageImage, true);
    spawnAt(drawSpot(commonRooms, "commonRooms"), kHostilePageImage, false);
    spawnAt(drawSpot(stairways, "stairways"), kHostilePageImage, false);
    spawnAt(drawSpot(hallwaysecondFloor, "hallwaysecondFloor"), kHostilePageImage, false);
    spawnAt(drawSpot(hallwayfirstFloor, "hallwayfirstFloor"), kHostilePageImage, false);
    spawnAt(drawSpot(roofSpawns, "roofSpawns"), kHostilePageImage, false);
    spawnAt(drawMaleToiletSpot(), kHostilePageImage, false);
    spawnAt(drawFemaleToiletSpot(), kHostilePageImage, false);
    spawnAt(drawSpot(middleHallways, "middleHallways"), kHostilePageImage, false);
}

// Template, spot and image are all checked before anything is created, so a refused page leaves no
// object behind in the world.
void PageSpawnManager::SpawnPage(engine::Ref<engine::Transform> parent, int index, bool noFire) {
    engine::Transform* under = parent.get();
    const engine::GameObject* original = pagePrefab ? pagePrefab->root() : nullptr;
    if (under == nullptr || original == nullptr) {
        engine::log::warning("PageSpawnManager: no page template or no spot; page " + std::to_string(index) + " is left out");
        return;
    }
    // The sign is tested before the cast to an unsigned type. With eight images, index 7 passes
    // while 8 and -1 are refused.
    if (index < 0 || static_cast<std::size_t>(index) >= pagesTex.size()) {
        engine::log::warning("PageSpawnManager: no image for page " + std::to_string(index) + " (" + std::to_string(pagesTex.size()) +
                             " images); the page is left out");
        return;
    }
    engine::GameObject& page = gameObject().world().instantiate(*original, under);
    // Each page needs its own material because the image is set on it further down; with a shared
    // one, the last page's image would show on all of them. Without `pageMat` a plain new material
    // stands in.
    std::shared_ptr<engine::Material> material = pageMat ? pageMat->instantiate() : std::make_shared<engine::Material>("page");
    if (engine::Renderer* renderer = page.getComponentInChildren<engine::Renderer>(true)) renderer->setSharedMaterial(material);
    if (TakeNote* note = page.getComponentInChildren<TakeNote>(true)) {
        note->pageNumber = index;
        if (!noFire) note->DestroyFireObj();
        // The difficulty is read again here and not passed in, so the ward depends on GameData at
        // the time of the call, not on which layout method made the page.
        if (difficulty() == DifficultyChosen::Hard) note->hasYangireWard = true;
    } else {
        engine::log::warning("PageSpawnManager: the page template has no TakeNote");
    }
    // The renderer was handed this same material object, so setting the image now still reaches
    // the page.
    material->setMainTexture(pagesTex[static_cast<std::size_t>(index)]);
    page.transform().setLocalPosition(engine::Vector3::zero());
    // Both angles are full turns, so the page ends up with the same orientation as its spot.
    page.transform().setLocalEulerAngles({360.0f, -360.0f, 0.0f});
    page.transform().setLocalScale(engine::Vector3::one());
}

void PageSpawnManager::SpawnJournalRandom() {
    if (journalSpawnPoints.empty()) {
        engine::log::warning("PageSpawnManager: no journal spots; the journal stays where it is");
        return;
    }
    const engine::Transform* spot =
        journalSpawnPoints[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(journalSpawnPoints.size())))].get();
    engine::GameObject* book = bookObject.get();
    if (spot == nullptr || book == nullptr) {
        engine::log::warning("PageSpawnManager: no journal or a missing journal spot");
        return;
    }
    // Only the position is taken from the spot; the journal keeps its own rotation, unlike in
    // placeBook.
    book->transform().setPosition(spot->position());
    book->setActive(true);
}

// A true result also promises that `bookObject` is set, which RespawnJournalForce relies on when
// it uses the journal without testing it again.
bool PageSpawnManager::placeBook(const engine::Transform* at) {
    engine::GameObject* book = bookObject.get();
    if (book == nullptr || at == nullptr) {
        engine::log::warning("PageSpawnManager: no journal or no spot to put it back at");
        return false;
    }
    book->transform().setPositionAndRotation(at->position(), at->rotation());
    book->setActive(true);
    return true;
}

void PageSpawnManager::RespawnJournal(engine::Ref<engine::Transform> transPos) { placeBook(transPos.get()); }

// The journal is placed first and pushed second, so when the projection points are missing it
// still lies at `transPos`, only without the throw.
void PageSpawnManager::RespawnJournalForce(engine::Ref<engine::Transform> transPos,
                                           std::vector<engine::Ref<engine::Transform>> bookThrowProjection, float forceAmount) {
    engine::log::info("respawning journal");
    if (!placeBook(transPos.get())) return;
    // The size is tested before either entry is read; a list with fewer than two gives null for
    // both, and entries past the second are ignored.
    const engine::Transform* from = bookThrowProjection.size() >= 2 ? bookThrowProjection[0].get() : nullptr;
    const engine::Transform* to = bookThrowProjection.size() >= 2 ? bookThrowProjection[1].get() : nullptr;
    if (from == nullptr || to == nullptr) {
        engine::log::warning("PageSpawnManager: the throw has no two projection points; the journal is not pushed");
        return;
    }
    // The distance between the points scales the push: from (0, 1, 0) to (0, 1, 2) with a force of
    // 3 gives an impulse of (0, 0, 6). A journal without a rigid body is just placed.
    if (engine::Rigidbody* body = bookObject.get()->getComponent<engine::Rigidbody>())
        body->addForce((to->position() - from->position()) * forceAmount, engine::ForceMode::Impulse);
}
