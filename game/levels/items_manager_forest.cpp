// The forest's item placement: body parts and meat at the tiles' tagged spawn points, one item per tile.
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/render/quality_settings.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/forest_tile.hpp"
#include "game/levels/hallway_generator.hpp"
#include "game/levels/items_manager.hpp"

namespace {

// Null when the point carries no marker, so every caller tests the result before using it.
PointToSpawnForTile* markerOf(engine::Transform& pos) { return pos.gameObject().getComponent<PointToSpawnForTile>(); }

}  // namespace

// Shared by all the SpawnXOnPos methods. The null result tells the meat and heart variants that
// nothing was placed, so they add no blood.
engine::GameObject* ItemsManager::spawnOnPos(const std::shared_ptr<engine::Prefab>& templ, engine::Transform* pos, const char* what) {
    engine::GameObject* original = templ ? templ->root() : nullptr;
    if (pos == nullptr || original == nullptr) {
        engine::log::warning(std::string(what) + ": no spawn point or template, nothing placed");
        return nullptr;
    }
    // The item becomes a sibling of the point, not its child; under the same parent, the point's
    // local position, angles and scale give it the same pose.
    engine::GameObject& item = gameObject().world().instantiate(*original, pos->parent());
    item.transform().setLocalPosition(pos->localPosition());
    item.transform().setLocalEulerAngles(pos->localEulerAngles());
    item.transform().setLocalScale(pos->localScale());
    // spawnKind draws only from active points, so it relies on this call to take the tile's points
    // out of later draws. A point without a marker still gets its item, with a warning.
    if (PointToSpawnForTile* marker = markerOf(*pos)) marker->DisablePointsForTile();
    else engine::log::warning(std::string(what) + ": " + pos->gameObject().name() + " belongs to no tile");
    return &item;
}

void ItemsManager::SpawnArmOnPos(engine::Ref<engine::Transform> pos) { spawnOnPos(skeletonArmToSpawn, pos.get(), "SpawnArmOnPos"); }

void ItemsManager::SpawnFootOnPos(engine::Ref<engine::Transform> pos) { spawnOnPos(skeletonLegToSpawn, pos.get(), "SpawnFootOnPos"); }

void ItemsManager::SpawnEyeOnPos(engine::Ref<engine::Transform> pos) { spawnOnPos(skeletonEyeToSpawn, pos.get(), "SpawnEyeOnPos"); }

void ItemsManager::SpawnMeatOnPos(engine::Ref<engine::Transform> pos) {
    const std::shared_ptr<engine::Prefab> none;
    // The empty test guards the index draw. Both branches are lvalues, so the reference binds
    // without copying a pointer, and an empty list ends in spawnOnPos's logged null case.
    const std::shared_ptr<engine::Prefab>& templ =
        meatToSpawn.empty() ? none : meatToSpawn[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(meatToSpawn.size())))];
    if (spawnOnPos(templ, pos.get(), "SpawnMeatOnPos") == nullptr) return;
    // pos can be dereferenced here because spawnOnPos has already returned null for a missing
    // point.
    if (PointToSpawnForTile* marker = markerOf(*pos)) marker->PutBloodOnMeatSpot();
}

void ItemsManager::SpawnHeartOnPos(engine::Ref<engine::Transform> pos) {
    engine::GameObject* heart = spawnOnPos(heartToSpawn, pos.get(), "SpawnHeartOnPos");
    if (heart == nullptr) return;
    // Makes the heart show even if its template is stored inactive.
    heart->setActive(true);
    if (PointToSpawnForTile* marker = markerOf(*pos)) marker->PutBloodOnHeartSpot();
}

void ItemsManager::spawnKind(const char* tag, int count, void (ItemsManager::*spawn)(engine::Ref<engine::Transform>)) {
    for (int placed = 0; placed < count; ++placed) {
        // The list is rebuilt on every pass because the previous placement may have switched
        // points off. With count 4 and free points on only three tiles, the fourth pass finds none
        // and returns early.
        const std::vector<engine::GameObject*> free = GetActiveObjects(engine::GameObject::findGameObjectsWithTag(tag));
        if (free.empty()) return;
        engine::GameObject* point = free[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(free.size())))];
        (this->*spawn)(&point->transform());
    }
}

void ItemsManager::SpawnAllItems(engine::Ref<HallwayGenerator> generator) {
    const int quality = engine::QualitySettings::getQualityLevel();
    const GameData* data = GameData::instance.get();
    // Without game data the level counts as not hard.
    const bool hard = data != nullptr && data->challengeChosen == ChallengeChosen::Hard;
    HallwayGenerator* forest = generator.get();
    HallwayTeleporter* start = forest != nullptr ? forest->startingHallway.get() : nullptr;
    // A missing generator, starting hallway or tile component ends in a null startTile, which
    // skips only the heart step below.
    ForestTile* startTile = start != nullptr ? start->gameObject().getComponent<ForestTile>() : nullptr;
    // The heart spots get no heart: the start tile carries the forest's one heart.
    if (hard && startTile != nullptr) {
        if (engine::GameObject* heart = startTile->heartSpawned.get()) heart->setActive(false);
    }
    if (!hard) {
        spawnKind("SkeletonArmSpawnPoints", quality == 3 ? 1 : 2, &ItemsManager::SpawnArmOnPos);
        spawnKind("SkeletonFootSpawnPoints", quality == 3 ? 1 : 2, &ItemsManager::SpawnFootOnPos);
        spawnKind("SkeletonEyeSpawnPoints", quality == 3 ? 2 : 4, &ItemsManager::SpawnEyeOnPos);
    }
    // Meat comes last and gets the tiles the body parts left free. Upper limits: 2 + 2 + 4 + 10 =
    // 18 items normally, 1 + 1 + 2 + 10 = 14 at quality 3, and 7 pieces of meat alone on hard.
    spawnKind("MeatSpawnPoints", hard ? 7 : 10, &ItemsManager::SpawnMeatOnPos);
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->ShowCursor(true);
}
