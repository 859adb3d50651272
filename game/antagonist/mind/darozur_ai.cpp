/*
 * Answers what she can see, hear and how far away things are, and keeps her supplied with a
 * target. The sight queries take her eye and current target from the controller at the time of the
 * call, cast one ray and judge the first object it meets. The cone and distance queries use
 * positions and angles alone, so walls do not affect them. Where a character, eye or target is
 * missing, a yes-or-no query answers false and a measurement answers 0. The controller reference
 * found at creation must be in place before the queries that rely on it can succeed.
 */
#include "game/antagonist/mind/darozur_ai.hpp"

#include <string_view>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/sense_rules.hpp"
#include "game/antagonist/mind/sight_rules.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/ai_interactible_object.hpp"
#include "game/world/door_and_key_manager.hpp"
#include "game/world/dynamic_object.hpp"

using engine::Vector3;

namespace {

using sight::hiddenInClosedLocker;

/// Degrees between the character's facing and the direction from it to the point.
float facingAngle(const NPCDetectionTag& npc, const Vector3& point) { return sense::facingAngle(npc.transform(), point); }

}  // namespace

// -- creation, start and step -------------------------------------------------------------------

void DarozurAI::onCreate() {
    // This is the one lookup of the controller; `eye()`, `target()` and the physics step all go
    // through it. A body without one is only logged and keeps running, with both helpers returning
    // null.
    controller = gameObject().getComponent<DarozurController>();
    if (controller.get() == nullptr)
        engine::log::warning("DarozurAI on '" + gameObject().name() + "' has no DarozurController beside it.");
}

// Replaces whatever state was set before the first frame, including one written through the type
// table.
void DarozurAI::onFirstFrame() { currentState = AIState::Searching; }

void DarozurAI::onPhysicsStep() {
    // Only an empty target is filled, so a target chosen elsewhere stays until its reference reads
    // null. If there is no player yet, the target stays empty and the next step tries again.
    if (DarozurController* body = controller.get(); body != nullptr && body->currentTarget.get() == nullptr) {
        if (const PlayerController* player = body->playerChar.get()) body->currentTarget = player->npcDetect;
    }
    // Stands outside the condition because the eyes and glow need their update on each step, with
    // or without a controller or target.
    updateEyesAndGlow();
}

// Reads `headPos` afresh on each call, so a head transform swapped on the controller counts from
// the next query. Callers must test the result before they take a position from it.
const engine::Transform* DarozurAI::eye() const {
    const DarozurController* body = controller.get();
    return body != nullptr ? body->headPos.get() : nullptr;
}

// The controller owns the choice of target; nothing is cached here, so two calls may differ if the
// controller changes it in between.
NPCDetectionTag* DarozurAI::target() const {
    const DarozurController* body = controller.get();
    return body != nullptr ? body->currentTarget.get() : nullptr;
}

// -- sight --------------------------------------------------------------------------------------

engine::GameObject* DarozurAI::firstHit(Vector3 From, Vector3 To, int layers) { return sight::firstHit(From, To, layers); }

// An unobstructed ray that meets nothing is not sight: the character's own collider has to be hit.
// The tag supplies only the character type for the name check; the end point is whatever the
// caller passes as `To`.
bool DarozurAI::RayCastToAndFrom(Vector3 From, Vector3 To, engine::Ref<NPCDetectionTag> tag) {
    const NPCDetectionTag* who = tag.get();
    if (who == nullptr) return false;
    const engine::GameObject* first = firstHit(From, To, mask);
    return first != nullptr && sight::namesCharacter(first->name(), who->type);
}

bool DarozurAI::RayCastToAndFrom(Vector3 From, Vector3 To, engine::Ref<engine::GameObject> obj) {
    // Hands on the `mask` field as it is now, so changing that field changes this form and the
    // object queries built on it.
    return RayCastToAndFrom(From, To, obj, mask);
}

bool DarozurAI::RayCastToAndFrom(Vector3 From, Vector3 To, engine::Ref<engine::GameObject> obj, int masker) {
    // Compares the objects themselves, not names, so hitting a child of `obj` does not count. A
    // null `obj` gives false even when the ray meets nothing, because `first` must be non-null as
    // well.
    const engine::GameObject* first = firstHit(From, To, masker);
    return first != nullptr && first == obj.get();
}

bool DarozurAI::PlayerCanDetectAI(engine::Ref<NPCDetectionTag> npc) {
    NPCDetectionTag* who = npc.get();
    // The locker test comes before the ray, so a character hidden in a closed locker stays unseen
    // even where a ray would reach the head.
    if (who == nullptr || hiddenInClosedLocker(*who)) return false;
    const engine::Transform* from = eye();
    const engine::Transform* head = who->npcHead.get();
    if (from == nullptr || head == nullptr) return false;
    return RayCastToAndFrom(from->position(), head->position(), npc);
}

// Stricter than `PlayerCanDetectAI`: if the ray first meets the player's "FPSPLAYER" collider,
// that query says yes and this one no. Use it where the head itself has to be visible.
bool DarozurAI::PlayerCanDetectAIHead() {
    NPCDetectionTag* who = target();
    if (who == nullptr || hiddenInClosedLocker(*who)) return false;
    const engine::Transform* from = eye();
    const engine::Transform* head = who->npcHead.get();
    if (from == nullptr || head == nullptr) return false;
    return RayCastToAndFromHead(from->position(), head->position());
}

// The ray aims at the transform's position and expects the transform's own object there. A
// transform whose object has no collider is therefore never reported as seen.
bool DarozurAI::PlayerCanDetectObject(engine::Ref<engine::Transform> objectInView) {
    const engine::Transform* from = eye();
    engine::Transform* to = objectInView.get();
    if (from == nullptr || to == nullptr) return false;
    return RayCastToAndFrom(from->position(), to->position(), &to->gameObject());
}

bool DarozurAI::RayCastToAndFromHead(Vector3 From, Vector3 To) {
    const engine::GameObject* first = firstHit(From, To, mask);
    // The whole name is compared, case included, so an object called "Head" does not match.
    return first != nullptr && first->name() == "head";
}

bool DarozurAI::RayCastToAndFromNoMask(Vector3 From, Vector3 To, engine::Ref<engine::GameObject> obj) {
    // Ignores the `mask` field. That field starts with the same default layers, so the two queries
    // part ways only once `mask` has been given another value.
    return RayCastToAndFrom(From, To, obj, engine::Physics::kDefaultRaycastLayers);
}

bool DarozurAI::RayCastToAndFromSenpaiBody() {
    // The point comes from the level rather than from her target, so this works without a current
    // target but still needs her eye.
    const engine::Transform* point = sense::senpaiBodyPoint();
    const engine::Transform* from = eye();
    if (point == nullptr || from == nullptr) return false;
    const engine::GameObject* first = firstHit(from->position(), point->position(), senpaibodymask);
    // Matches by tag, not by name, and on its own layer mask, so changes to `mask` leave this
    // query alone.
    return first != nullptr && first->compareTag("SenpaiBody");
}

// -- view cones ---------------------------------------------------------------------------------

bool DarozurAI::playerLookingAt() { return playerLookingAt(target()); }

// The bound applies to either side of the character's forward, which makes a cone 110 degrees
// wide. With the character at the origin facing +z, she is looked at from (1, 0, 1), at 45
// degrees, but not from (2, 0, 1), at about 63. Only the angle counts, so this can be true through
// a wall; pair it with a sight query where that matters.
bool DarozurAI::playerLookingAt(engine::Ref<NPCDetectionTag> npc) {
    const NPCDetectionTag* who = npc.get();
    return who != nullptr && facingAngle(*who, transform().position()) < 55.0f;
}

// Measures towards a given point instead of towards her, so she can test a place before she goes
// there. A point 50 degrees off fails here, though `playerLookingAt` would accept her at that
// angle.
bool DarozurAI::playerLookingAtPoint(engine::Ref<NPCDetectionTag> npc, Vector3 pointPos) {
    const NPCDetectionTag* who = npc.get();
    return who != nullptr && facingAngle(*who, pointPos) < 45.0f;
}

// The narrowest of the three cones: a point 40 degrees off passes `playerLookingAtPoint` and fails
// here.
bool DarozurAI::playerLookingAtStairPoint(engine::Ref<NPCDetectionTag> npc, Vector3 pointPos) {
    const NPCDetectionTag* who = npc.get();
    return who != nullptr && facingAngle(*who, pointPos) < 35.0f;
}

// The 0 returned without a target is also the angle of a target facing her exactly. A caller that
// acts on small angles has to check for a target first.
float DarozurAI::GetAngleBetweenAIandPlayer() {
    NPCDetectionTag* who = target();
    return who != nullptr ? facingAngle(*who, transform().position()) : 0.0f;
}

// -- distances ----------------------------------------------------------------------------------

bool DarozurAI::DistanceReachedPlayerAndAI(float minDist) {
    NPCDetectionTag* who = target();
    // The null test is needed here because `GetPlayerDistance` returns 0 for a missing character,
    // which would count as within any positive `minDist`.
    return who != nullptr && GetPlayerDistance(who) < minDist;
}

float DarozurAI::GetPlayerDistance() { return GetPlayerDistance(target()); }

float DarozurAI::GetPlayerDistance(engine::Ref<NPCDetectionTag> npc) {
    const NPCDetectionTag* who = npc.get();
    // Measured between the two object positions, height included, not from eye to head, so a
    // character straight above her on another storey still has a distance.
    return who != nullptr ? Vector3::distance(transform().position(), who->transform().position()) : 0.0f;
}

bool DarozurAI::IsDistanceBetweenTwoPointsLess(Vector3 a, Vector3 b, float range) {
    return Vector3::distance(a, b) < range;
}

bool DarozurAI::IsDistanceBetweenTwoPointsGreater(Vector3 a, Vector3 b, float range) {
    // Both this and the "less" query are strict: at a distance of exactly 5 with a range of 5,
    // both answer false, so neither is the negation of the other.
    return Vector3::distance(a, b) > range;
}

bool DarozurAI::IsDistanceBetweenRange(Vector3 a, Vector3 b, float range, float maxRange) {
    const float d = Vector3::distance(a, b);
    // The lower bound is included and the upper is not, so neighbouring bands share no distance: 5
    // falls in the band from 5 to 10 and not in the one from 0 to 5.
    return range <= d && d < maxRange;
}

float DarozurAI::Remap(float value, float from1, float to1, float from2, float to2) {
    // Linear and not clamped: from 0..10 to 0..1, a value of 5 gives 0.5 and 15 gives 1.5. `from1`
    // and `to1` must differ, as their difference is the divisor.
    return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}

// -- hearing ------------------------------------------------------------------------------------

bool DarozurAI::PlayerAttactAI() {
    // Without a target she hears nothing. Leaving early also keeps the 0 that stands for a missing
    // character from being taken for a very close one.
    NPCDetectionTag* who = target();
    if (who == nullptr) return false;
    const float d = GetPlayerDistance(who);
    // Shoes are loud: running is heard from farther, and so is walking.
    const bool shoes = who->HasShoes();
    // The first pair of numbers is the reach for running, the second for walking. A run at 50 is
    // inside the 60 for shoes but outside the 40 without; a walk at 15 is inside 20 but outside
    // 10. The sight check goes in as a callable, so the ray is cast only if `heardMoving` asks for
    // it.
    return sense::heardMoving(who->Run(), who->VelocityMagnitude(), d, shoes ? 60.0f : 40.0f, shoes ? 20.0f : 10.0f,
                              [&] { return PlayerCanDetectAI(who); });
}

// -- floors -------------------------------------------------------------------------------------

// Deliberate: every pair of heights counts as in range, so near the target she always looks around.
bool DarozurAI::isOnDifferentFloor() { return sense::isInYRange(); }

// -- type table ---------------------------------------------------------------------------------

void DarozurAI::describe(engine::TypeInfo<DarozurAI>& t) {
    using T = DarozurAI;
    // The strings repeat the member names letter for letter, unusual spellings such as
    // `prevStakPoint` included. A lookup by name must use the same spelling.
    t.field("currentState", &T::currentState);
    t.field("prevState", &T::prevState);
    t.field("stateBeforeDialogue", &T::stateBeforeDialogue);
    t.field("helpingType", &T::helpingType);
    t.field("teaseKeyState", &T::teaseKeyState);
    t.field("coolDownAI", &T::coolDownAI);
    t.field("coolDownBetweenAIActions", &T::coolDownBetweenAIActions);
    // `onCreate` assigns this from the components on the same object, so a value set earlier
    // through the table does not last.
    t.field("controller", &T::controller);
    t.field("Waypoints", &T::Waypoints);
    t.field("stalkPoints", &T::stalkPoints);
    t.field("lastPointsVisited", &T::lastPointsVisited);
    t.field("dodgePoints", &T::dodgePoints);
    // Indices here run one ahead of `dodgePoints`, because slot 0 holds the ray origin: left is 1
    // there and 2 here. Keep the offset when changing either array.
    t.field("dodgeRayCast", &T::dodgeRayCast);
    t.field("numberOflastPoints", &T::numberOflastPoints);
    t.field("waypoint", &T::waypoint);
    t.field("isSearchingForWayPointsToRun", &T::isSearchingForWayPointsToRun);
    t.field("lastPlayerPos", &T::lastPlayerPos);
    t.field("forcedEyeLit", &T::forcedEyeLit);
    t.field("searchingForStalkPoints", &T::searchingForStalkPoints);
    t.field("chosenStalkPoint", &T::chosenStalkPoint);
    t.field("prevStakPoint", &T::prevStakPoint);
    t.field("chosenHideBehindPoint", &T::chosenHideBehindPoint);
    t.field("dodgeMask", &T::dodgeMask);
    t.field("mask", &T::mask);
    t.field("interactableObjects", &T::interactableObjects);
    t.field("senpaibodymask", &T::senpaibodymask);
    t.field("toonShader", &T::toonShader);
    t.field("eyeShader", &T::eyeShader);
    t.field("glowSmileMat", &T::glowSmileMat);
    t.field("eyeMat", &T::eyeMat);
    t.field("darozurEyeTexture", &T::darozurEyeTexture);
    t.field("yangireEyeTexture", &T::yangireEyeTexture);
    t.field("maxLit", &T::maxLit);
    t.field("harrassMethodChosen", &T::harrassMethodChosen);
    t.field("currentStandingActionType", &T::currentStandingActionType);
    t.field("currentTellingCodePhase", &T::currentTellingCodePhase);
    t.field("nightmareEyeMat", &T::nightmareEyeMat);
    t.field("forcedGlow", &T::forcedGlow);
    t.field("forcedEyeLightDim", &T::forcedEyeLightDim);
    t.field("lerpEyeLight", &T::lerpEyeLight);
    t.field("maxStalkDistance", &T::maxStalkDistance);
    t.field("maxDistanceToMoveForSearch", &T::maxDistanceToMoveForSearch);
    t.field("isSearchingForWayPoints", &T::isSearchingForWayPoints);
    t.field("chosenPoint", &T::chosenPoint);
    t.field("dynamicMask", &T::dynamicMask);
    t.field("doorDetectMask", &T::doorDetectMask);
    t.field("doorDetectRayCastPoint", &T::doorDetectRayCastPoint);
    t.field("distanceToCheckRange", &T::distanceToCheckRange);

    // sight, cones, distances and hearing
    t.method("PlayerCanDetectAI", &T::PlayerCanDetectAI);
    t.method("PlayerCanDetectAIHead", &T::PlayerCanDetectAIHead);
    t.method("PlayerCanDetectObject", &T::PlayerCanDetectObject);
    t.method("RayCastToAndFromHead", &T::RayCastToAndFromHead);
    t.method("RayCastToAndFromSenpaiBody", &T::RayCastToAndFromSenpaiBody);
    // `playerLookingAt` is overloaded, so the cast is needed to pick one. The table gets the form
    // without arguments, which asks about her current target.
    t.method("playerLookingAt", static_cast<bool (T::*)()>(&T::playerLookingAt));
    t.method("playerLookingAtPoint", &T::playerLookingAtPoint);
    t.method("playerLookingAtStairPoint", &T::playerLookingAtStairPoint);
    t.method("GetAngleBetweenAIandPlayer", &T::GetAngleBetweenAIandPlayer);
    t.method("DistanceReachedPlayerAndAI", &T::DistanceReachedPlayerAndAI);
    // The cast selects the form that measures to her current target; the one taking a character is
    // not entered.
    t.method("GetPlayerDistance", static_cast<float (T::*)()>(&T::GetPlayerDistance));
    t.method("PlayerAttactAI", &T::PlayerAttactAI);
    t.method("isOnDifferentFloor", &T::isOnDifferentFloor);
    // waypoints and stalk points
    t.method("SearchingForNextWaypoint", &T::SearchingForNextWaypoint);
    // Functions that return an `engine::Sequence` are entered with `sequence`, the rest with
    // `method`. A new one has to go in by the matching call.
    t.sequence("getNextPointToSearch", &T::getNextPointToSearch);
    t.method("SearchingForNextWaypointToRun", &T::SearchingForNextWaypointToRun);
    t.sequence("getNextPointToRunTo", &T::getNextPointToRunTo);
    t.method("RefreshWayPointMemory", &T::RefreshWayPointMemory);
    t.method("NextWaypoint", &T::NextWaypoint);
    t.method("GetNextWaypointPosition", &T::GetNextWaypointPosition);
    t.method("SearchForStalkPoints", &T::SearchForStalkPoints);
    // Differs from the `SearchForStalkPoints` method above only in its first letter, so name
    // lookups must respect case to tell the sequence from the plain call.
    t.sequence("searchForStalkPoints", &T::searchForStalkPoints);
    t.method("SearchForStalkPointsForTease", &T::SearchForStalkPointsForTease);
    t.sequence("searchForStalkPointsForTease", &T::searchForStalkPointsForTease);
    t.method("GetClosestStalkPointsWithInRangeFromPlayer", &T::GetClosestStalkPointsWithInRangeFromPlayer);
    t.method("stalkPointFacing", &T::stalkPointFacing);
    t.method("AIDistanceLessThenPlayer", &T::AIDistanceLessThenPlayer);
    t.method("IsAIFurthestFromPointFromPlayer", &T::IsAIFurthestFromPointFromPlayer);
    t.method("CheckIfStalkPointIsStillValid", &T::CheckIfStalkPointIsStillValid);
    t.method("CheckIfChosenPointIsStillValid", &T::CheckIfChosenPointIsStillValid);
    t.method("CheckIfChosenPointIsStillValidForTease", &T::CheckIfChosenPointIsStillValidForTease);
    t.method("CheckIfChosenPointIsStillValidForHidding", &T::CheckIfChosenPointIsStillValidForHidding);
    t.method("CheckIfNewStalkBecomeValid", &T::CheckIfNewStalkBecomeValid);
    t.method("CanSeePlayerFromStalk", &T::CanSeePlayerFromStalk);
    t.method("IfStalkingPlayer", &T::IfStalkingPlayer);
    t.method("CheckDistanceBetweenAllHideBackPoints", &T::CheckDistanceBetweenAllHideBackPoints);
    t.method("DetectPlayerFromAllNearbyStalkPoints", &T::DetectPlayerFromAllNearbyStalkPoints);
    t.method("CheckIfSpookPointIsValid", &T::CheckIfSpookPointIsValid);
    // eyes, glow and dodges
    t.method("SwitchNareiEye", &T::SwitchNareiEye);
    t.method("ForceBrightGlow", &T::ForceBrightGlow);
    t.method("SwitchNightmareEyes", &T::SwitchNightmareEyes);
    t.sequence("switchNightmareEye", &T::switchNightmareEye);
    t.method("CheckIfCanDodgeBack", &T::CheckIfCanDodgeBack);
    t.method("CheckIfCanDodgeLeft", &T::CheckIfCanDodgeLeft);
    t.method("CheckIfCanDodgeRight", &T::CheckIfCanDodgeRight);
    t.method("CheckIfCanDodgeFront", &T::CheckIfCanDodgeFront);
    t.method("CheckLeftToMove", &T::CheckLeftToMove);
    t.method("CheckRightToMove", &T::CheckRightToMove);
    t.method("CheckBackToMove", &T::CheckBackToMove);
    // doors and objects
    t.method("DetectObjectWithName",
             static_cast<engine::Ref<AIInteractibleObject> (T::*)(std::string, float)>(&T::DetectObjectWithName));
    t.method("DetectDoor", &T::DetectDoor);
    t.method("DetectDoorAllSide", &T::DetectDoorAllSide);
    t.method("DetectLocker", &T::DetectLocker);
    t.method("DetectSolid", &T::DetectSolid);
    t.method("DetectSolidObjectsAround", &T::DetectSolidObjectsAround);
    t.method("CheckDynamicObjectAround", &T::CheckDynamicObjectAround);
    t.method("DetectDoorInFront", &T::DetectDoorInFront);
    t.method("GetTargetFacingAngle", &T::GetTargetFacingAngle);
    t.method("GetAllInteractableObjectsAround", &T::GetAllInteractableObjectsAround);
}
