// The floor traps: glass that cuts and betrays the player, the trip rope, the stair zone and its landing.
#include "game/world/floor_traps.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_filter.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/gas_bottle_projectile.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/collide_trigger.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/dynamic_object_her.hpp"
#include "game/world/stair_trap.hpp"

namespace {

// Gait and stance of the player as the traps read them.
constexpr float kRunningSpeed = 6.0f;
// Compared with the player's state. A state that is neither of these two, such as prone, is
// treated as low for noise but takes the walking damage.
constexpr int kStanding = 0;
constexpr int kCrouching = 1;

// How far she hears glass underfoot: bare feet standing, bare feet low; shoes running, shoes walking.
constexpr float kBarefootStandingReach = 30.0f;
// Covers each state other than standing, not just crouching.
constexpr float kBarefootLowReach = 10.0f;
// Shoes matter only while standing; a shod player who stays low raises no alert on glass.
constexpr float kShodRunningReach = 40.0f;
constexpr float kShodWalkingReach = 20.0f;

// Her contacts with glass before a shard cuts her: a fresh draw from 3 to 4 each time.
constexpr int kHerFewestContacts = 3;
// Inclusive; the draw adds 1 because the upper bound of an integer range is left out.
constexpr int kHerMostContacts = 4;

constexpr float kRopeSnapVolume = 0.5f;
constexpr float kLandingSlowSeconds = 12.0f;
constexpr int kLandingHint = 7;

// Goes by the tag alone, so any collider tagged as the player's counts.
bool isPlayerCollider(const engine::Collider& c) { return c.compareTag("Player"); }

/// Her alert when she is within `reach` of her target.
void alertWithin(float reach) {
    // Without an active body or a mind on it there is nobody to hear, and the noise is lost.
    DarozurController* her = door_her::activeBody();
    if (her == nullptr) return;
    DarozurAI* ai = her->aI.get();
    if (ai != nullptr && ai->DistanceReachedPlayerAndAI(reach)) her->AlertToPlayerPosition(false, false);
}

// Missing game data counts as Normal, which has the higher damage figures; every other difficulty
// shares the lower ones.
bool onNormal() {
    const GameData* data = GameData::instance.get();
    return data == nullptr || data->difficultyChosen == DifficultyChosen::Normal;
}

}  // namespace

// -- glass --

void GlassTrap::onTriggerEnter(engine::Collider& other) {
    // Player and antagonist are told apart by tag and by the exact object name "glassTrigger", so
    // renaming that probe would stop her steps from counting.
    if (isPlayerCollider(other)) {
        playerStep(false);
    } else if (other.gameObject().name() == "glassTrigger") {
        herStep(other);
    }
}

// Leaving is a full second contact: a barefoot player walking across on Normal takes 3 going in
// and 3 coming out, 6 in all, and her count rises by two per crossing.
void GlassTrap::onTriggerExit(engine::Collider& other) {
    if (isPlayerCollider(other)) {
        playerStep(true);
    } else if (other.gameObject().name() == "glassTrigger") {
        herStep(other);
    }
}

// The crunch plays before the player is looked up, so it is heard even when none is found.
void GlassTrap::playerStep(bool leaving) {
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayRandomGlassStepSound();
    PlayerController* player = door_her::player();
    if (player == nullptr) return;
    const bool running = player->speed > kRunningSpeed;
    // Shoes end the step here: no blood, shards or damage, only noise.
    if (player->hasShoes) {
        if (player->state == kStanding) alertWithin(running ? kShodRunningReach : kShodWalkingReach);
        return;
    }
    // Happens once per piece of glass, on the first barefoot exit; the flag is set even when there
    // is no blood object or mesh to show.
    if (leaving && !bloodSplat) {
        bloodSplat = true;
        if (engine::GameObject* blood = bloodObj.get()) blood->setActive(true);
        // without variants the glass keeps the mesh it has
        if (engine::MeshFilter* filter = meshFilter.get(); filter != nullptr && !mesh.empty())
            filter->setMesh(mesh[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(mesh.size())))]);
    }
    alertWithin(player->state == kStanding ? kBarefootStandingReach : kBarefootLowReach);
    const bool normal = onNormal();
    float damage = 0.0f;
    // Speed is tested before stance, so a player above the running speed gets the running damage
    // whatever his stance. On Normal that is 5 and bleeding, otherwise 4; the shards stick in both
    // cases.
    if (running) {
        if (normal) player->StartBleeding();
        player->FeetShardsToggle(true);
        damage = normal ? 5.0f : 4.0f;
    } else if (player->state == kCrouching) {
        damage = normal ? 1.0f : 0.0f;
    } else {
        damage = normal ? 3.0f : 2.0f;
    }
    // Crouching off Normal gives 0, and then no damage call is made at all.
    if (damage > 0.0f) player->ApplyDamage(damage, true);
}

void GlassTrap::herStep(engine::Collider& probe) {
    // the probe is on her body; the hub's link finds her when it is not
    DarozurController* her = probe.gameObject().getComponentInParent<DarozurController>();
    if (her == nullptr) her = door_her::body();
    if (her == nullptr) return;
    // The count is kept on her, not on this glass, so contacts with different pieces add up.
    ++her->feetGlassTriggered;
    // The limit is drawn anew at each contact: at counts 1 and 2 she is never cut, at 3 only if
    // the draw is 3, and from 4 on whatever the draw.
    if (her->feetGlassTriggered < engine::Random::range(kHerFewestContacts, kHerMostContacts + 1)) return;
    // The empty check protects the random index below; without clips the cut still happens, just
    // silently.
    if (SoundManager* sounds = SoundManager::instance.get(); sounds != nullptr && !sounds->glassSound.empty()) {
        const auto& clips = sounds->glassSound;
        engine::AudioSource::playClipAtPoint(clips[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(clips.size())))],
                                             transform().position(), 1.0f);
    }
    her->HurtSelfWithGlassShardOnLeg();
}

void GlassTrap::describe(engine::TypeInfo<GlassTrap>& t) {
    t.field("mesh", &GlassTrap::mesh);
    t.field("meshFilter", &GlassTrap::meshFilter);
    t.field("bloodObj", &GlassTrap::bloodObj);
    t.field("bloodSplat", &GlassTrap::bloodSplat);
}

// -- trip rope --

void StringTrap::onTriggerEnter(engine::Collider& other) {
    // The first marked side holds until the rope snaps, so touching the other side while crossing
    // does not turn the direction of the fall.
    if (!isPlayerCollider(other) || triggeredA || triggeredB) return;
    // A missing probe counts as untouched, so a rope with fewer than two probes does not read past
    // the list.
    auto probe = [this](std::size_t side) {
        const CollideTrigger* c = side < collisions.size() ? collisions[side].get() : nullptr;
        return c != nullptr && c->isTriggered;
    };
    // Side A is asked first and wins when both probes are touched. If neither is, no side is
    // marked and the exit leaves the rope whole.
    if (probe(0)) {
        triggeredA = true;
    } else if (probe(1)) {
        triggeredB = true;
    }
}

void StringTrap::onTriggerExit(engine::Collider& other) {
    if (!isPlayerCollider(other)) return;
    const PlayerController* player = door_her::player();
    // a crouching or prone player slips under; his side stays marked for the next standing exit
    if (player == nullptr || player->state != kStanding) return;
    if (triggeredA) {
        SnapRope(true);
    } else if (triggeredB) {
        SnapRope(false);
    }
}

// Marks are cleared first, so a rope that is switched on again starts without a side. Switching
// off its own object does not stop this method; the steps below still run.
void StringTrap::SnapRope(bool triggeredSide) {
    triggeredA = false;
    triggeredB = false;
    gameObject().setActive(false);
    if (engine::GameObject* broken = stringTrapBroken.get()) broken->setActive(true);
    // Played at a point in the world and not from the rope's own object, which has just been
    // switched off.
    if (SoundManager* sounds = SoundManager::instance.get(); sounds != nullptr && sounds->ropeSnap)
        engine::AudioSource::playClipAtPoint(sounds->ropeSnap, transform().position(), kRopeSnapVolume);

    // the rope template's grandparent is turned so that its right axis points across the doorway
    const engine::Transform* parent = transform().parent();
    const engine::Transform* grandparent = parent != nullptr ? parent->parent() : nullptr;
    // Without a grandparent the rope's own right axis is used. With a right axis of (1, 0, 0), a
    // player from side A falls towards (1, 0, 0) and one from side B towards (-1, 0, 0).
    engine::Vector3 direction = grandparent != nullptr ? grandparent->right() : transform().right();
    if (!triggeredSide) direction = -direction;
    if (PlayerController* player = door_her::player())
        if (CameraMotionController* camera = player->cameraMotionController.get()) camera->PlayFallFaceDown(direction);

    if (DarozurController* her = door_her::body())
        if (DarozurMoodController* mood = her->mood.get()) mood->SetHallwayAmbush();
    if (AIRoom* room = roomTrapped.get()) room->hasTrapTriggered = true;
    if (GasBottleProjectile* bottle = sleepGasBottle.get(); bottle != nullptr && bottle->gameObject().activeInHierarchy())
        bottle->ExplodeSleep();
}

void StringTrap::describe(engine::TypeInfo<StringTrap>& t) {
    t.field("stringTrapBroken", &StringTrap::stringTrapBroken);
    t.field("sleepGasBottle", &StringTrap::sleepGasBottle);
    t.field("collisions", &StringTrap::collisions);
    t.field("triggeredA", &StringTrap::triggeredA);
    t.field("triggeredB", &StringTrap::triggeredB);
    t.field("roomTrapped", &StringTrap::roomTrapped);
    t.method("SnapRope", &StringTrap::SnapRope);
}

// -- stairs --

void StairTrap::onTriggerEnter(engine::Collider& other) {
    if (!isPlayerCollider(other)) return;
    // The permission to drop and the link to this zone are set and cleared together, so the
    // player's link is there whenever the permission given here is.
    if (PlayerController* player = door_her::player()) {
        player->canDropFromStairs = true;
        player->currentStairTrap = this;
    }
}

void StairTrap::onTriggerExit(engine::Collider& other) {
    if (!isPlayerCollider(other)) return;
    // The link is cleared without comparing it to this zone, so the trigger volumes of two stair
    // zones should not overlap.
    if (PlayerController* player = door_her::player()) {
        player->canDropFromStairs = false;
        player->currentStairTrap = nullptr;
    }
}

void StairTrap::describe(engine::TypeInfo<StairTrap>& t) {
    t.field("pointsForNareiToBe", &StairTrap::pointsForNareiToBe);
    t.field("stairDrop", &StairTrap::stairDrop);
}

void StairDrop::onTriggerEnter(engine::Collider& other) {
    if (!isPlayerCollider(other)) return;
    PlayerController* player = door_her::player();
    // Walking over the landing does nothing; only a player marked as pushed gets past this line.
    if (player == nullptr || !player->pushedDownFromStairs) return;
    if (CameraMotionController* camera = player->cameraMotionController.get()) camera->PlayFallDownHardSound();
    // Clearing the mark makes the landing react once per push, even if he leaves and enters the
    // volume again.
    player->pushedDownFromStairs = false;
    player->timeUntilSlowDown = kLandingSlowSeconds;
    // The slowdown is already set by now, so it does not depend on the manager. Without a language
    // manager the hint is shown with empty text.
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) {
        LanguageManagerGame* language = LanguageManagerGame::instance.get();
        hub->ShowHint(language != nullptr ? language->GetMessageAtIndex(kLandingHint) : std::string());
    }
}

void StairDrop::describe(engine::TypeInfo<StairDrop>&) {}
