// The zombie's wandering, chasing and biting, and the record a save keeps of it.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/physics.hpp"
#include "game/framework/random.hpp"

namespace engine {
class AudioClip;
class NavMeshAgent;
}  // namespace engine

class HealthManager;
class NPCHealth;
class PatrolPoint;
class WaypointGroup;

/// A shambling enemy of its own (no NPC controller): walks a route, sees, chases and bites the player,
/// is drawn by impacts and by pain, and goes limp when its health runs out.
class ZombieBehaviour : public engine::Behaviour {
public:
    /// The animator bools, in this order: "Patrol", "isWalking", "isRunning", "isAttacking".
    enum class npcStates : int { Patrol = 0, Walk = 1, Run = 2, Attack = 3 };

    // -- settings --
    engine::Ref<NPCHealth> npcHealth;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<engine::Animator> _Animator;
    /// The main camera's root object, found on creation.
    engine::Ref<engine::GameObject> playerObject;
    /// Serves both the random route and the attack sounds.
    Orvanthe::Helper::Random::Random rand;
    /// Layers of the sight line and of the line to a heard impact.
    int searchMask = engine::Physics::kDefaultRaycastLayers;
    /// Layers of the impact search.
    int attractionMask = engine::Physics::kDefaultRaycastLayers;
    std::vector<engine::Ref<PatrolPoint>> patrolPoints;
    engine::Ref<WaypointGroup> Waypoints;
    /// The head's offset from the body's position (world axes).
    engine::Vector3 NPCHead;
    /// Degrees.
    float FOVAngle = 110.0f;
    /// Metres: the radius of the attack sweep.
    float attackColliderHeight = 0.3f;
    float smoothLookAt = 3.0f;
    float smoothStopAgent = 2.0f;
    bool enableLookAt = false;
    /// 0: sight only; 1 and up: patrol points and pain too; 2 and up: impacts too.
    int intelligence = 0;
    /// Seconds: the range of the pause between waypoints.
    engine::Vector2 patrolTime{1.0f, 2.0f};
    /// Seconds at a patrol point.
    float patrolPointTime = 6.0f;
    float walkSpeed = 0.4f;
    float runSpeed = 5.5f;
    /// Seconds taken off a turn animation's length.
    float turnStateCutTime = 0.0f;
    /// The agent moves the body while walking, not the animation.
    bool walkInPlace = false;
    bool randomPatrol = false;
    /// Pause at each waypoint.
    bool waypointPatrol = false;
    bool enableGizmos = false;
    /// Not read.
    engine::Vector2 AttackDamage;
    /// Metres.
    float stoppingDistance = 0.6f;
    float changeStateDistance = 1.0f;
    float seeDistance = 15.0f;
    float chaseDistance = 4.0f;
    float chaseAttackDistance = 1.5f;
    float attackDistance = 1.7f;
    float attractionDistance = 15.0f;
    float patrolPointDetect = 2.0f;
    std::vector<std::shared_ptr<engine::AudioClip>> AttackSound;

    // -- run-time state --
    bool isAttracted = false;
    bool isBlocked = false;
    bool isDead = false;
    bool lookAt = false;
    /// The animation places the body; otherwise the agent does.
    bool rootPosition = false;
    bool playerChased = false;
    bool goLastPos = false;
    bool playerDead = false;
    bool patrolPending = false;
    bool disablePending = false;
    bool isTurning = false;
    /// A pause or patrol-point sequence runs.
    bool patrol = false;
    /// A turn runs.
    bool turn = false;
    /// A save is being restored.
    bool load = false;
    /// The current index into the route.
    int waypoint = 0;
    engine::Vector3 lastPlayerPos;
    engine::Vector3 patrolPointPos;
    engine::Vector3 playerHeadPos;
    engine::Vector3 npcHeadPos;
    /// Layer 0 of the animator, refreshed each frame.
    engine::AnimatorStateInfo stateInfo;
    engine::AnimatorTransitionInfo transInfo;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    /// The animator's root-motion call.
    void OnAnimatorMove();

    // -- save record --
    /// A new map of "position", "patrolPointPos", "lastSeenPos", "rotation", "isDead", "npcHealth",
    /// "isAttracted", "path", "patrolPending", "patrol", "playerChased" and "turn".
    engine::Json GetNPCData();
    /// Restores from such a record; a dead zombie is destroyed. A missing or mistyped key keeps the
    /// current value (logged); a "path" outside the route leaves the zombie standing.
    void SetNPCData(const engine::Json& token);

    /// Animation event at the hit frame of the attack.
    void AttackPlayer();
    /// Off: dead (animator, agent and capsule off).
    void StateMachine(bool enabled);

    // -- queries --
    float PlayerDistance() const;
    float DistanceTo(engine::Vector3 target) const;
    bool isInSeeDistance() const;
    bool isInSeeDistance(float distance) const;
    bool isInNpcFOV() const;
    bool isDetected() const;
    bool SearchForPlayer();
    bool PathCompleted() const;
    /// The first impact heard within reach whose object can be seen; zero when none.
    engine::Vector3 SoundDetection();

    // -- movement --
    void SetNewDestination(engine::Vector3 destination);
    void WalkToDestination(engine::Vector3 destination);
    void RunToDestination(engine::Vector3 destination);
    void StopAgent(bool stop);
    void StartTurn(engine::Vector3 target);
    /// Turns toward the target (pain) and clears the health's damage flag.
    void AttractZombie(engine::Vector3 target);
    void SoundAttract(engine::Vector3 target);
    void SetAnimatorState(npcStates npcState, bool state, bool disableOthers);
    void DisablePendingAnimations();
    /// A whole number in [from, to) or in [-to, -from), even chances.
    static int RandomAngle(int from, int to);
    /// The step along the route when the last walk has arrived.
    void WaypointSequence();
    /// Picks the next route index into `waypoint` and gives its position.
    engine::Vector3 NextWaypoint();

    // -- timed sequences --
    /// "Patrol" alone for the given seconds; then the pause flags clear.
    engine::Sequence PatrolPause(float seconds);
    engine::Sequence PatrolPointSequence();
    engine::Sequence AttractionSequence(engine::Vector3 target);
    /// Degrees, negative to the left.
    engine::Sequence TurnSequence(float angle);

    static void describe(engine::TypeInfo<ZombieBehaviour>& t);

private:
    HealthManager* playerHealth() const;
    engine::Vector3 playerPosition() const;
    /// Whether the object is this zombie's own (its body, colliders or trigger).
    bool isOwn(const engine::GameObject* object) const;
    /// The seconds of the state the animator is entering, or of the current one.
    float turnStateLength() const;
};

NAREI_ENUM(ZombieBehaviour::npcStates, {"Patrol", 0}, {"Walk", 1}, {"Run", 2}, {"Attack", 3});
