/*
 * Dresses one forest tile by switching objects on and off and swapping meshes and materials. On
 * its first frame a tile thins out its props and, in a dry forest, changes to the dry look. Its
 * cave is set up separately, either as the locked exit, which hands its door to the key manager,
 * or as an elevator landing, which hands its control to the elevator controller. Spawn points
 * reach back to their tile to retire its item points or to uncover the blood that belongs to their
 * own position in a list.
 */
#include "game/levels/forest_tile.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/framework/game_data.hpp"
#include "game/levels/forest_tile_manager.hpp"
#include "game/levels/forest_tree.hpp"
#include "game/world/apartment_elevator_controller.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/dynamic_object.hpp"
#include "game/world/elevator_control.hpp"

namespace {

/// The key of the forest's Halloween exit door.
constexpr int kForestExitKeyId = 62;

// A missing index or an empty slot is logged and otherwise ignored, so an incomplete tile keeps
// working; `what` only names the list in that message.
void show(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t index, bool shown, const char* what) {
    if (index < list.size() && list[index].get() != nullptr) {
        list[index]->setActive(shown);
        return;
    }
    engine::log::warning(std::string("ForestTile: no ") + what + " " + std::to_string(index) + "; it is not shown");
}

// Unlike show, stays silent when the object is absent.
void hide(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.get()) o->setActive(false);
}

}  // namespace

void ForestTilePointBundleData::describe(engine::TypeInfo<ForestTilePointBundleData>& t) {
    t.field("index", &ForestTilePointBundleData::index);
    t.field("distance", &ForestTilePointBundleData::distance);
}

void ForestTile::describe(engine::TypeInfo<ForestTile>& t) {
    t.field("trees", &ForestTile::trees);
    t.field("pointOfRayCastBundle", &ForestTile::pointOfRayCastBundle);
    t.field("pointOfRayCastDebug", &ForestTile::pointOfRayCastDebug);
    t.field("forestObject", &ForestTile::forestObject);
    t.field("tileRocks", &ForestTile::tileRocks);
    t.field("caveMesh", &ForestTile::caveMesh);
    t.field("caveMeshes", &ForestTile::caveMeshes);
    t.field("holeFrames", &ForestTile::holeFrames);
    t.field("blackPortal", &ForestTile::blackPortal);
    t.field("elevatorControl", &ForestTile::elevatorControl);
    t.field("signPosts", &ForestTile::signPosts);
    t.field("singleDoor", &ForestTile::singleDoor);
    t.field("paperHints", &ForestTile::paperHints);
    t.field("deadNareiSpawnPoint", &ForestTile::deadNareiSpawnPoint);
    t.field("npcSpawnPoint", &ForestTile::npcSpawnPoint);
    t.field("heartSpawned", &ForestTile::heartSpawned);
    t.field("heartSpawnPoints", &ForestTile::heartSpawnPoints);
    t.field("meatSpawnPoint", &ForestTile::meatSpawnPoint);
    t.field("nareiEyeSpawnPos", &ForestTile::nareiEyeSpawnPos);
    t.field("nareiArmSpawnPos", &ForestTile::nareiArmSpawnPos);
    t.field("nareiLegSpawnPos", &ForestTile::nareiLegSpawnPos);
    t.field("bloodSpot", &ForestTile::bloodSpot);
    t.field("bushesTiles", &ForestTile::bushesTiles);
    t.field("dryBushMesh", &ForestTile::dryBushMesh);
    t.field("bushesDryMats", &ForestTile::bushesDryMats);
    t.field("dryTileMat", &ForestTile::dryTileMat);
    t.field("treeDryMat", &ForestTile::treeDryMat);
    t.field("tileMeshRenderer", &ForestTile::tileMeshRenderer);
    t.field("pointOfRayCastBundleChosenRange", &ForestTile::pointOfRayCastBundleChosenRange);
    t.field("forestTreeChosen", &ForestTile::forestTreeChosen);
    t.field("distbetweenSource", &ForestTile::distbetweenSource);
    t.method("SetForestDry", &ForestTile::SetForestDry);
    t.method("SetCaveForHallween", &ForestTile::SetCaveForHallween);
    t.method("SetCaveForEntrance", &ForestTile::SetCaveForEntrance);
}

void ForestTile::onFirstFrame() {
    for (auto* list : {&forestObject, &tileRocks})
        for (const engine::Ref<engine::GameObject>& prop : *list)
            if (engine::GameObject* p = prop.get()) p->setActive(engine::Random::range(0, 3) == 0);
    for (const engine::Ref<engine::GameObject>& marker : pointOfRayCastDebug) hide(marker);
    // The forest type is read once, here; a tile that finds no manager keeps its normal look.
    const ForestTileManager* manager = ForestTileManager::instance.get();
    if (manager != nullptr && manager->forestType == ForestType::Dry) SetForestDry();
}

void ForestTile::SetForestDry() {
    for (const engine::Ref<engine::MeshRenderer>& bush : bushesTiles) {
        engine::MeshRenderer* renderer = bush.get();
        if (renderer == nullptr) continue;
        // A bush without a mesh filter keeps its shape but still gets the dry materials.
        if (auto* filter = renderer->gameObject().getComponent<engine::MeshFilter>()) filter->setMesh(dryBushMesh);
        renderer->setMaterials(bushesDryMats);
    }
    if (engine::MeshRenderer* ground = tileMeshRenderer.get()) ground->setSharedMaterial(dryTileMat);
    for (const engine::Ref<ForestTree>& tree : trees) {
        const ForestTree* t = tree.get();
        // Only the first mesh of a tree is dried, through the renderer on that mesh's object; any
        // further meshes keep their material.
        if (t == nullptr || t->treeMeshes.empty() || t->treeMeshes[0].get() == nullptr) continue;
        if (auto* trunk = t->treeMeshes[0]->gameObject().getComponent<engine::MeshRenderer>()) trunk->setSharedMaterial(treeDryMat);
    }
}

void ForestTile::SetCaveForHallween() {
    hide(blackPortal);
    // Entry 2 needs a list of at least three; with a shorter one the cave keeps its present mesh
    // while the rest of the set-up goes on.
    if (caveMesh.get() != nullptr && caveMeshes.size() > 2) caveMesh->setMesh(caveMeshes[2]);
    show(signPosts, 0, true, "sign post");
    show(holeFrames, 0, true, "hole frame");
    DynamicObject* door = singleDoor.get();
    // By now the portal, mesh, sign and frame have already changed. Returning here skips the lock,
    // the exit registration and the paper hint, which all belong to a usable door.
    if (door == nullptr) {
        engine::log::error("ForestTile: the exit cave " + gameObject().name() + " has no door; the forest has no exit");
        return;
    }
    door->gameObject().setActive(true);
    door->KeyLockTheDoorWithId(kForestExitKeyId);
    const ForestTileManager* manager = ForestTileManager::instance.get();
    // Replaces whatever exit door the key manager held, so if several tiles are set up this way
    // the last one counts.
    if (DoorAndKeyManager* keys = manager != nullptr ? manager->doorsAndKeyManager.get() : nullptr) keys->exitDoor = door;
    const GameData* data = GameData::instance.get();
    // Without game data the challenge counts as Normal, so the hint is shown.
    const ChallengeChosen challenge = data != nullptr ? data->challengeChosen : ChallengeChosen::Normal;
    if (challenge == ChallengeChosen::Easy || challenge == ChallengeChosen::Normal) show(paperHints, 1, true, "paper hint");
}

void ForestTile::SetCaveForEntrance(ElevatorLocation location) {
    hide(blackPortal);
    ElevatorControl* control = elevatorControl.get();
    if (control != nullptr) {
        // Floor and location are filled in before the object is switched on, so anything the
        // control runs on activation already sees them.
        control->floor = -3;
        control->elevatorLocation = location;
        control->gameObject().setActive(true);
    } else {
        // Not a reason to stop: the cave still gets its mesh and sign, but the registration at the
        // end is skipped.
        engine::log::error("ForestTile: the cave " + gameObject().name() + " has no elevator control; no landing is made");
    }
    if (caveMesh.get() != nullptr && caveMeshes.size() > 1) caveMesh->setMesh(caveMeshes[1]);
    // Any location other than the two apartments falls through to sign 2.
    const std::size_t sign = location == ElevatorLocation::Apartment ? 0 : location == ElevatorLocation::NareiApartment ? 1 : 2;
    show(signPosts, sign, true, "sign post");
    if (ApartmentElevatorController* elevators = ApartmentElevatorController::instance.get(); elevators != nullptr && control != nullptr)
        elevators->AddNewElevatorControllerToList(location, control);
}

void PointToSpawnForTile::describe(engine::TypeInfo<PointToSpawnForTile>& t) {
    t.field("tile", &PointToSpawnForTile::tile);
    t.method("DisablePointsForTile", &PointToSpawnForTile::DisablePointsForTile);
    t.method("PutBloodOnHeartSpot", &PointToSpawnForTile::PutBloodOnHeartSpot);
    t.method("PutBloodOnMeatSpot", &PointToSpawnForTile::PutBloodOnMeatSpot);
}

// The lists of all five item kinds are switched off, including the point this component sits on
// when it is listed. The points stay in their lists, so the blood lookup below still finds them by
// position.
void PointToSpawnForTile::DisablePointsForTile() {
    ForestTile* owner = tile.get();
    if (owner == nullptr) return;
    for (auto* list : {&owner->heartSpawnPoints, &owner->meatSpawnPoint, &owner->nareiEyeSpawnPos, &owner->nareiArmSpawnPos,
                       &owner->nareiLegSpawnPos})
        for (const engine::Ref<engine::Transform>& point : *list)
            if (engine::Transform* p = point.get()) p->gameObject().setActive(false);
}

namespace {

void bloodAt(ForestTile& owner, const std::vector<engine::Ref<engine::Transform>>& points, const engine::Transform& me) {
    // Compares addresses rather than positions in space, so two points at the same place are not
    // confused. The third heart point is found at offset 2 and uncovers blood spot 2.
    const auto at = std::find_if(points.begin(), points.end(), [&](const engine::Ref<engine::Transform>& p) { return p.get() == &me; });
    // A point that isn't in the list is passed over silently, whereas a listed point without a
    // blood spot is logged by show.
    if (at == points.end()) return;
    show(owner.bloodSpot, static_cast<std::size_t>(at - points.begin()), true, "blood spot");
}

}  // namespace

void PointToSpawnForTile::PutBloodOnHeartSpot() {
    if (ForestTile* owner = tile.get()) bloodAt(*owner, owner->heartSpawnPoints, transform());
}

void PointToSpawnForTile::PutBloodOnMeatSpot() {
    // Looks in the meat list but indexes the same blood spots as the heart version, so the order
    // of both lists must agree with bloodSpot.
    if (ForestTile* owner = tile.get()) bloodAt(*owner, owner->meatSpawnPoint, transform());
}
