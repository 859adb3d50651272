/*
 * Drives a zombie frame by frame: it chases and attacks a player it detects, searches the last
 * known spot after losing sight, and otherwise patrols or reacts to damage and noise. onFrame
 * makes the decisions and stores them in flags, some of which also decide its branch on later
 * frames. OnAnimatorMove reads rootPosition and lookAt to settle whether the animation or the
 * navigation agent moves the body. onCreate has to gather the references first, and StateMachine
 * turns the whole behaviour off or on.
 */
#include "game/characters/zombie_behaviour.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/physics/capsule_collider.hpp"
#include "engine/render/camera.hpp"
#include "game/antagonist/mind/patrol_point.hpp"
#include "game/antagonist/mind/waypoint_group.hpp"
#include "game/characters/npc_health.hpp"
#include "game/player/health_manager.hpp"

void ZombieBehaviour::onCreate() {
    if (NPCHealth* health = getComponent<NPCHealth>()) npcHealth = health;
    if (engine::NavMeshAgent* agent = getComponent<engine::NavMeshAgent>()) _agent = agent;
    // An animator that is already assigned is kept; the one on this object is just the fallback.
    if (_Animator.get() == nullptr)
        if (engine::Animator* animator = getComponent<engine::Animator>()) _Animator = animator;
    // The player is taken to be the topmost object above the main camera, so the camera must sit
    // somewhere in the player's hierarchy.
    if (engine::Camera* camera = engine::Camera::main()) playerObject = &camera->transform().root().gameObject();
    // The list is rebuilt from the scene, which replaces entries it held before.
    patrolPoints.clear();
    for (PatrolPoint* point : engine::GameObject::findObjectsOfType<PatrolPoint>()) patrolPoints.emplace_back(point);
}

void ZombieBehaviour::onFirstFrame() {
    engine::NavMeshAgent* agent = _agent.get();
    if (agent != nullptr && agent->enabled()) {
        agent->setStoppingDistance(stoppingDistance);
        // The agent plans the path and turns the body but does not move it yet. OnAnimatorMove
        // sets this switch anew from rootPosition on each call.
        agent->setUpdatePosition(false);
        agent->setUpdateRotation(true);
        agent->setIsStopped(false);
    }
    rootPosition = true;
}

HealthManager* ZombieBehaviour::playerHealth() const {
    const engine::GameObject* player = playerObject.get();
    return player != nullptr ? player->getComponent<HealthManager>() : nullptr;
}

// Without a player this returns the zombie's own position, so the distance becomes zero instead of
// pointing at some unrelated place. OnAnimatorMove handles the zero direction that follows from
// it.
engine::Vector3 ZombieBehaviour::playerPosition() const {
    const engine::GameObject* player = playerObject.get();
    return player != nullptr ? player->transform().position() : transform().position();
}

// Climbs from the object through its parents, so the zombie itself and anything attached below it
// count as its own. A null object gives false.
bool ZombieBehaviour::isOwn(const engine::GameObject* object) const {
    for (const engine::Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr; t = t->parent())
        if (t == &transform()) return true;
    return false;
}

void ZombieBehaviour::onFrame() {
    const HealthManager* health = playerHealth();
    // Without a player or a health component the player counts as alive.
    playerDead = health != nullptr && health->isDead;
    if (const engine::Animator* animator = _Animator.get()) {
        stateInfo = animator->getCurrentAnimatorStateInfo(0);
        transInfo = animator->getAnimatorTransitionInfo(0);
    }
    // Takes x and z from the player's root and the height from the camera: a root at (3, 0, 5)
    // with the camera at height 1.7 gives (3, 1.7, 5).
    playerHeadPos = playerPosition();
    if (const engine::Camera* camera = engine::Camera::main()) playerHeadPos.y = camera->transform().position().y;

    const engine::Vector3 body = transform().position();
    engine::NavMeshAgent* agent = _agent.get();
    // Pulls the agent's simulated position a tenth of the way back to the body on each frame, so
    // the two do not drift apart while the animation moves the body. An agent 1 m ahead is set to
    // 0.9 m, and without new movement to 0.81 m on the next frame.
    if (agent != nullptr && agent->isActiveAndEnabled())
        agent->setNextPosition(body + (agent->nextPosition() - body) * 0.9f);

    NPCHealth* health_ = npcHealth.get();
    // The values above are still refreshed for a dead or loading zombie; decisions and movement
    // orders stop here.
    if (health_ == nullptr || isDead || load) return;
    // The offset is added along the world axes and does not turn with the body.
    npcHeadPos = body + NPCHead;

    if (SearchForPlayer()) {
        const engine::Vector3 target = playerPosition();
        lastPlayerPos = target;
        SetNewDestination(target);
        // Hands the position to the agent for the chase, so speed comes from runSpeed and not from
        // the clip.
        rootPosition = false;
        if (agent != nullptr) agent->setSpeed(runSpeed);
        // The latch makes this run once per chase. It is released when the zombie is back on its
        // ordinary patrol.
        if (!disablePending) {
            DisablePendingAnimations();
            disablePending = true;
        }
        const float distance = PlayerDistance();
        // This test and the next use separate limits, so the states can combine. With
        // attackDistance 2 and chaseAttackDistance 3, a player at 1.5 m is attacked, at 2.5 m the
        // zombie stands without attacking, and at 4 m it runs.
        if (distance <= attackDistance) {
            SetAnimatorState(npcStates::Attack, true, false);
            lookAt = enableLookAt;
        } else {
            SetAnimatorState(npcStates::Attack, false, false);
            lookAt = false;
        }
        if (distance >= chaseAttackDistance) {
            SetAnimatorState(npcStates::Run, true, false);
            SetAnimatorState(npcStates::Patrol, false, false);
            if (agent != nullptr && agent->isActiveAndEnabled()) agent->setIsStopped(false);
        } else {
            SetAnimatorState(npcStates::Run, false, false);
            SetAnimatorState(npcStates::Patrol, true, false);
            StopAgent(true);
        }
        // Prepares for losing sight: playerChased selects the search branch, and the cleared
        // goLastPos allows one new order to lastPlayerPos.
        playerChased = true;
        goLastPos = false;
    } else {
        StopAgent(false);
        if (playerChased) {
            // The destination is given once rather than on each frame of the search.
            if (!goLastPos) {
                SetNewDestination(lastPlayerPos);
                goLastPos = true;
            }
            // The last point in the list whose InTrigger is set wins. If none is set,
            // patrolPointPos keeps its value from an earlier frame.
            for (const engine::Ref<PatrolPoint>& ref : patrolPoints)
                if (const PatrolPoint* point = ref.get(); point != nullptr && point->InTrigger)
                    patrolPointPos = point->transform().position();
            if (PathCompleted()) {
                // A zero vector stands for no patrol point found, and zombies with intelligence 0
                // skip this search.
                if (intelligence > 0 && patrolPointPos != engine::Vector3::zero()) {
                    const float between = engine::Vector3::distance(lastPlayerPos, patrolPointPos);
                    engine::log::info("Current distance: " + std::to_string(between) +
                                      " Detect at: " + std::to_string(patrolPointDetect));
                    // Measured from where the player was last seen, not from the zombie, so the
                    // point is visited if the player vanished near it.
                    if (between <= patrolPointDetect) {
                        engine::log::info("Setting Destination to Patrol Point");
                        rootPosition = true;
                        patrol = true;
                        // Other sequences are ended first so that they cannot give orders against
                        // the patrol point visit. The patrol flag set above keeps the ordinary
                        // waypoint branch from running.
                        stopAllSequences();
                        startSequence("PatrolPointSequence");
                        for (const engine::Ref<PatrolPoint>& ref : patrolPoints)
                            if (PatrolPoint* point = ref.get()) point->zombieInTrigger = false;
                    }
                }
                // Ends the search whether or not a patrol point was chosen, and lets damage or
                // noise attract the zombie again.
                isAttracted = false;
                playerChased = false;
            }
        } else if (!patrol) {
            if (!isAttracted) {
                playerChased = false;
                disablePending = false;
                // Clips that walk on the spot carry no movement, so with walkInPlace the agent has
                // to move the body.
                rootPosition = !walkInPlace;
                if (agent != nullptr) agent->setSpeed(walkSpeed);
                WaypointSequence();
            } else if (!isTurning) {
                startSequence("PatrolPause", engine::Value(7.0f));
            }
        }
        // Has to follow the branches above, because it overrides the rootPosition they chose: a
        // turn is carried by the animation.
        if (turn) rootPosition = true;
    }

    // Runs after both branches. isAttracted lets one hit cause a single reaction until the flag is
    // cleared, even if damageTaken stays true.
    if (intelligence >= 1 && health_->damageTaken && !isAttracted) {
        AttractZombie(playerPosition());
        isAttracted = true;
    }
    // Damage takes priority, since it has already set isAttracted by this point. A zero vector
    // means that nothing was heard.
    if (intelligence >= 2 && !isAttracted) {
        const engine::Vector3 heard = SoundDetection();
        if (heard != engine::Vector3::zero()) {
            SoundAttract(heard);
            patrol = true;
            isAttracted = true;
        }
    }
}

void ZombieBehaviour::OnAnimatorMove() {
    engine::NavMeshAgent* agent = _agent.get();
    const engine::Animator* animator = _Animator.get();
    // Keeps the two movers exclusive: the agent writes the position exactly when the animation
    // does not.
    if (agent != nullptr) agent->setUpdatePosition(!rootPosition);
    if (rootPosition) {
        if (animator == nullptr) return;
        const engine::Vector3 animated = animator->rootPosition();
        // Height comes from the agent, so the body follows the walkable surface instead of the
        // clip's own vertical movement.
        const float height = agent != nullptr ? agent->nextPosition().y : transform().position().y;
        transform().setPosition({animated.x, height, animated.z});
        transform().setRotation(animator->rootRotation());
    } else if (lookAt) {
        engine::Vector3 toPlayer = playerPosition() - transform().position();
        // Flattened so that the zombie turns about the vertical axis and does not tilt towards a
        // player above or below.
        toPlayer.y = 0.0f;
        // A zero vector has no direction to look in; this happens when the player is straight
        // above or below, or when there is no player.
        if (toPlayer.sqrMagnitude() <= 0.0f) return;
        // Turns by a share of the remaining angle: with smoothLookAt 5 and a frame of 0.02 s, a
        // tenth of it.
        transform().setRotation(engine::Quaternion::slerp(transform().rotation(), engine::Quaternion::lookRotation(toPlayer),
                                                          engine::Time::deltaTime() * smoothLookAt));
    }
}

// Passing false marks the zombie dead, which makes onFrame return early, and switches off its
// animator, agent and capsule. Passing true reverses those switches.
void ZombieBehaviour::StateMachine(bool enabled) {
    isDead = !enabled;
    if (engine::Animator* animator = _Animator.get()) animator->setEnabled(enabled);
    if (engine::NavMeshAgent* agent = _agent.get()) {
        // The stop order is given while the agent is still active, before the next line disables
        // it.
        if (!enabled && agent->isActiveAndEnabled()) agent->setIsStopped(true);
        agent->setEnabled(enabled);
    }
    if (engine::CapsuleCollider* capsule = getComponent<engine::CapsuleCollider>()) capsule->setEnabled(enabled);
}

void ZombieBehaviour::describe(engine::TypeInfo<ZombieBehaviour>& t) {
    using Z = ZombieBehaviour;
    t.field("npcHealth", &Z::npcHealth);
    t.field("_agent", &Z::_agent);
    t.field("_Animator", &Z::_Animator);
    t.field("playerObject", &Z::playerObject);
    t.field("searchMask", &Z::searchMask);
    t.field("attractionMask", &Z::attractionMask);
    t.field("patrolPoints", &Z::patrolPoints);
    t.field("Waypoints", &Z::Waypoints);
    t.field("NPCHead", &Z::NPCHead);
    t.field("FOVAngle", &Z::FOVAngle);
    t.field("attackColliderHeight", &Z::attackColliderHeight);
    t.field("smoothLookAt", &Z::smoothLookAt);
    t.field("smoothStopAgent", &Z::smoothStopAgent);
    t.field("enableLookAt", &Z::enableLookAt);
    t.field("intelligence", &Z::intelligence);
    t.field("patrolTime", &Z::patrolTime);
    t.field("patrolPointTime", &Z::patrolPointTime);
    t.field("walkSpeed", &Z::walkSpeed);
    t.field("runSpeed", &Z::runSpeed);
    t.field("turnStateCutTime", &Z::turnStateCutTime);
    t.field("walkInPlace", &Z::walkInPlace);
    t.field("randomPatrol", &Z::randomPatrol);
    t.field("waypointPatrol", &Z::waypointPatrol);
    t.field("enableGizmos", &Z::enableGizmos);
    t.field("AttackDamage", &Z::AttackDamage);
    t.field("stoppingDistance", &Z::stoppingDistance);
    t.field("changeStateDistance", &Z::changeStateDistance);
    t.field("seeDistance", &Z::seeDistance);
    t.field("chaseDistance", &Z::chaseDistance);
    t.field("chaseAttackDistance", &Z::chaseAttackDistance);
    t.field("attackDistance", &Z::attackDistance);
    t.field("attractionDistance", &Z::attractionDistance);
    t.field("patrolPointDetect", &Z::patrolPointDetect);
    t.field("AttackSound", &Z::AttackSound);
    t.field("isAttracted", &Z::isAttracted);
    t.field("isBlocked", &Z::isBlocked);
    t.field("isDead", &Z::isDead);
    t.field("lookAt", &Z::lookAt);
    t.field("rootPosition", &Z::rootPosition);
    t.field("playerChased", &Z::playerChased);
    t.field("goLastPos", &Z::goLastPos);
    t.field("playerDead", &Z::playerDead);
    t.field("patrolPending", &Z::patrolPending);
    t.field("disablePending", &Z::disablePending);
    t.field("isTurning", &Z::isTurning);
    t.field("patrol", &Z::patrol);
    t.field("turn", &Z::turn);
    t.field("load", &Z::load);
    t.field("waypoint", &Z::waypoint);
    t.field("lastPlayerPos", &Z::lastPlayerPos);
    t.field("patrolPointPos", &Z::patrolPointPos);
    t.field("playerHeadPos", &Z::playerHeadPos);
    t.field("npcHeadPos", &Z::npcHeadPos);
    t.method("OnAnimatorMove", &Z::OnAnimatorMove);
    t.method("AttackPlayer", &Z::AttackPlayer);
    t.method("StateMachine", &Z::StateMachine);
    t.method("PlayerDistance", &Z::PlayerDistance);
    t.method("DistanceTo", &Z::DistanceTo);
    // The cast names the exact signature, a const method without arguments, so that one overload
    // is registered.
    t.method("isInSeeDistance", static_cast<bool (Z::*)() const>(&Z::isInSeeDistance));
    t.method("isInNpcFOV", &Z::isInNpcFOV);
    t.method("isDetected", &Z::isDetected);
    t.method("SearchForPlayer", &Z::SearchForPlayer);
    t.method("PathCompleted", &Z::PathCompleted);
    t.method("SoundDetection", &Z::SoundDetection);
    t.method("SetNewDestination", &Z::SetNewDestination);
    t.method("WalkToDestination", &Z::WalkToDestination);
    t.method("RunToDestination", &Z::RunToDestination);
    t.method("StopAgent", &Z::StopAgent);
    t.method("StartTurn", &Z::StartTurn);
    t.method("AttractZombie", &Z::AttractZombie);
    t.method("SoundAttract", &Z::SoundAttract);
    t.method("DisablePendingAnimations", &Z::DisablePendingAnimations);
    t.method("WaypointSequence", &Z::WaypointSequence);
    t.method("NextWaypoint", &Z::NextWaypoint);
    // onFrame starts this sequence and the next by name, so these strings must match the ones it
    // passes.
    t.sequence("PatrolPause", &Z::PatrolPause);
    t.sequence("PatrolPointSequence", &Z::PatrolPointSequence);
    t.sequence("AttractionSequence", &Z::AttractionSequence);
    t.sequence("TurnSequence", &Z::TurnSequence);
}
