// Places the journal and its pages in the level, and puts the journal back into the world when it is thrown or dropped.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/prefab.hpp"

class PageSpawnManager : public engine::Behaviour {
public:
    inline static engine::Ref<PageSpawnManager> instance;

    /// The world journal, with a rigid body.
    engine::Ref<engine::GameObject> bookObject;
    /// A page with a mesh renderer and a TakeNote with its fire object.
    std::shared_ptr<engine::Prefab> pagePrefab;
    /// The page images: page number n shows `pagesTex[n]`.
    std::vector<std::shared_ptr<engine::Texture>> pagesTex;
    /// Copied for every page.
    std::shared_ptr<engine::Material> pageMat;
    // The areas' spots; each layout puts one page at a spot drawn from an area.
    std::vector<engine::Ref<engine::Transform>> toiletfemale1Spawns, toiletmale1Spawns, toiletfemale2Spawns,
        toiletmale2Spawns, roofSpawns, hallwayfirstFloor, hallwaysecondFloor, stairways, commonRooms, middleHallways;
    engine::Ref<engine::Transform> officePoint;
    /// Where the journal may lie at the start.
    std::vector<engine::Ref<engine::Transform>> journalSpawnPoints;

    void onCreate() override { instance = this; }
    /// The page layout of the difficulty, then the journal placed, hidden or left.
    void onFirstFrame() override;

    /// One page per area, numbered by difficulty; every page without its fire.
    void SpawnPagesOnTheLevel();
    /// One page per area, all showing image 7; only the office page keeps its fire.
    void SpawnPagesOnTheLevelForYangire();
    /// Puts the journal at a journal spot drawn at random and shows it.
    void SpawnJournalRandom();
    /// Makes page `index` under `parent`; its fire object is removed unless `noFire`.
    void SpawnPage(engine::Ref<engine::Transform> parent, int index, bool noFire);
    /// Places the world journal at `transPos` and shows it.
    void RespawnJournal(engine::Ref<engine::Transform> transPos);
    /// Places the world journal at `transPos` and shows it, then pushes it by
    /// (bookThrowProjection[1] position - bookThrowProjection[0] position) x forceAmount.
    void RespawnJournalForce(engine::Ref<engine::Transform> transPos,
                             std::vector<engine::Ref<engine::Transform>> bookThrowProjection, float forceAmount);

    static void describe(engine::TypeInfo<PageSpawnManager>& t);

private:
    /// A spot drawn from `spots`, or null with a log line naming `area` when it has none.
    engine::Ref<engine::Transform> drawSpot(const std::vector<engine::Ref<engine::Transform>>& spots, const char* area) const;
    engine::Ref<engine::Transform> drawMaleToiletSpot() const;
    engine::Ref<engine::Transform> drawFemaleToiletSpot() const;
    void spawnAt(engine::Ref<engine::Transform> spot, int index, bool noFire);
    bool placeBook(const engine::Transform* at);
};
