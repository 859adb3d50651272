// The brain's state holder, its tasks and memory, the waypoint index and the eye glow.
#include "game/characters/npc_ai.hpp"

#include <algorithm>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace {

// Lit and unlit differ in alpha alone, so blending between them changes the glow and leaves the
// colour white.
constexpr engine::Color kEyeLit{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kEyeUnlit{1.0f, 1.0f, 1.0f, 0.0f};
constexpr const char* kMainTex = "_MainTex";

void paintGlow(const std::shared_ptr<engine::Material>& material, const engine::Color& colour) {
    if (material) material->setColor(colour);
}

// Returns a pointer into the vector, good only until the vector is next changed. When names
// repeat, the first record hides the later ones.
template <class Record>
Record* firstNamed(std::vector<Record>& records, std::string_view name) {
    for (Record& record : records)
        if (record.memoryTypeName == name) return &record;
    return nullptr;
}

}  // namespace

// The remaining fields keep their defaults, among them `activated = true`, so a task built this
// way can be chosen as soon as it is in the list.
NPCTask::NPCTask(std::string name, TaskPriority taskPriority, NPCAIState state)
    : taskName(std::move(name)), priority(taskPriority), npcStateTrigger(state) {}

NPCMemory::NPCMemory(std::string memoryName, int npcIntData, std::string npcStringData, float npcFloatData,
                     bool npcBoolData)
    : memoryTypeName(std::move(memoryName)),
      npcIntTypeData(npcIntData),
      npcStringTypeData(std::move(npcStringData)),
      npcFloatTypeData(npcFloatData),
      npcBoolTypeData(npcBoolData) {}

void NPCAI::onCreate() {
    // A controller on the same object replaces the one set in the scene; without one, the scene's
    // reference stays.
    if (NPCController* own = gameObject().getComponent<NPCController>()) controller = own;
    currentState = NPCAIState::Idle;
}

// -- eye look ------------------------------------------------------------------------------------

void NPCAI::onPhysicsStep() {
    // The fade takes precedence over `forcedGlow`, which is painted only in steps where no fade
    // runs. It also sets the darozur texture in every step, overriding a `SwitchNareiEye` made
    // meanwhile.
    if (forcedEyeLightDim) {
        if (eyeMat) eyeMat->setTexture(kMainTex, darozurEyeTexture);
        // A quarter per second makes a full fade last four seconds: with a step of 0.02 s each
        // adds 0.005, which takes about 200 steps.
        lerpEyeLight += 0.25f * engine::Time::fixedDeltaTime();
        paintGlow(eyeShader, engine::Color::lerp(kEyeLit, kEyeUnlit, lerpEyeLight));
        if (lerpEyeLight >= 1.0f) {
            // The last step can overshoot 1, so the end colour is painted exactly. Resetting the
            // progress lets the next fade start from fully lit.
            paintGlow(eyeShader, kEyeUnlit);
            forcedEyeLightDim = false;
            lerpEyeLight = 0.0f;
        }
    } else if (forcedGlow) {
        paintGlow(eyeShader, kEyeLit);
    }
}

void NPCAI::SwitchNareiEye(NareiState state) {
    engine::log::info(std::string("eye color changed to : ") + std::string(engine::enumName(state)));
    // Rovedov picks the darozur texture; every other state gets the yangire one.
    if (eyeMat) eyeMat->setTexture(kMainTex, state == NareiState::Rovedov ? darozurEyeTexture : yangireEyeTexture);
}

// Only raises the flag; the material is painted in the next physics step that has no fade running.
void NPCAI::ForceBrightGlow() { forcedGlow = true; }

// -- tasks ---------------------------------------------------------------------------------------

std::shared_ptr<NPCTask> NPCAI::GetTheTopMostImportantTask() {
    // Priority outranks list position: with a Normal task first and a High one third, the High one
    // is returned. The fallback below means the result is never null.
    for (TaskPriority priority : {TaskPriority::Important, TaskPriority::High, TaskPriority::Normal, TaskPriority::Low})
        if (std::shared_ptr<NPCTask> task = GetFirstTaskWithFollowingPriority(priority)) return task;
    // Built afresh each time and never added: it lives only as the controller's current task.
    return std::make_shared<NPCTask>("Searching", TaskPriority::Low, NPCAIState::Searching);
}

// Among tasks of equal priority the earliest in the list wins. Returns null when no activated task
// has this priority, which the caller uses to move on to the next lower one.
std::shared_ptr<NPCTask> NPCAI::GetFirstTaskWithFollowingPriority(TaskPriority priority) {
    for (const std::shared_ptr<NPCTask>& task : npcTasks)
        if (task && task->priority == priority && task->activated) return task;
    return nullptr;
}

// Switches on every listed task whose name is in `tasks`, duplicates included. Names without a
// task are ignored, and nothing is ever switched off here.
void NPCAI::ActivateTasks(const std::vector<std::string>& tasks) {
    for (const std::shared_ptr<NPCTask>& task : npcTasks) {
        if (!task || task->activated) continue;
        if (std::find(tasks.begin(), tasks.end(), task->taskName) != tasks.end()) task->activated = true;
    }
}

// Matches by name rather than by pointer, so a copy of the record, or one rebuilt from the scene,
// still removes its counterpart. One entry goes per call; a task that was never listed, such as
// the usual "Searching" fallback, changes nothing.
void NPCAI::RemoveCurrentTask(const std::shared_ptr<NPCTask>& task) {
    if (!task) return;
    const auto found = std::find_if(npcTasks.begin(), npcTasks.end(), [&task](const std::shared_ptr<NPCTask>& each) {
        return each && each->taskName == task->taskName;
    });
    if (found != npcTasks.end()) npcTasks.erase(found);
}

// The name is the key: when it is already listed the new record is dropped, and the old one keeps
// its priority and its `activated` flag.
void NPCAI::AddNewTask(const std::shared_ptr<NPCTask>& task) {
    if (!task) return;
    const bool known = std::any_of(npcTasks.begin(), npcTasks.end(), [&task](const std::shared_ptr<NPCTask>& each) {
        return each && each->taskName == task->taskName;
    });
    if (!known) npcTasks.push_back(task);
}

// -- memory --------------------------------------------------------------------------------------

int NPCAI::GetIntFromMemory(std::string_view dataName) {
    const NPCMemory* record = firstNamed(memoryData, dataName);
    // -1 stands for a missing record, so a stored -1 looks the same to the caller.
    return record != nullptr ? record->npcIntTypeData : -1;
}

bool NPCAI::GetBoolFromMemory(std::string_view dataName) {
    const NPCMemory* record = firstNamed(memoryData, dataName);
    // A missing record reads as false.
    return record != nullptr && record->npcBoolTypeData;
}

void NPCAI::SetBoolOnMemory(std::string_view dataName, bool boolData) {
    // Updates existing records only; an unknown name is ignored and creates no entry.
    if (NPCMemory* record = firstNamed(memoryData, dataName)) record->npcBoolTypeData = boolData;
}

// -- waypoints -----------------------------------------------------------------------------------

int NPCAI::NextWaypoint() {
    engine::log::info(std::to_string(waypoint));
    const WaypointGroup* group = Waypoints.get();
    const int count = group != nullptr ? static_cast<int>(group->Waypoints.size()) : 0;
    // Advances before answering: with three points and `waypoint` at 0, successive calls give 1,
    // 2, 0. An index left too high by a group that has shrunk also wraps to 0.
    ++waypoint;
    // An empty group has no index to give: the patrol stays at 0.
    if (waypoint >= count) waypoint = 0;
    return waypoint;
}

engine::Vector3 NPCAI::GetNextWaypointPosition() {
    const int index = NextWaypoint();
    const WaypointGroup* group = Waypoints.get();
    // `NextWaypoint` answers 0 for an empty or missing group, so the index must be tested against
    // the size before the list is read.
    if (group == nullptr || index >= static_cast<int>(group->Waypoints.size())) {
        engine::log::warning(gameObject().name() + ": no waypoint to walk to, staying put");
        return transform().position();
    }
    const engine::Transform* point = group->Waypoints[static_cast<std::size_t>(index)].get();
    // The group holds references that can outlive their points; for one that is gone the NPC's own
    // position is returned.
    return point != nullptr ? point->position() : transform().position();
}

void NPCAI::RefreshWayPointMemory() { lastPointsVisited.clear(); }

void NPCAI::SearchingForNextWaypoint() {
    // Raised before the sequence starts, so the search already sees the flag set from its first
    // step.
    isSearchingForWayPoints = true;
    startSequence(getNextPointToSearch());
}

void NPCAI::SearchingForNextWaypointToRun() {
    // Has a flag of its own, apart from the one for the ordinary search, so the two can be told
    // apart.
    isSearchingForWayPointsToRun = true;
    startSequence(getNextPointToRunTo());
}

// Linear and not clamped: 5 from 0..10 to 0..100 gives 50, and 15 gives 150. `from1` and `to1`
// must differ, since their difference is the divisor.
float NPCAI::Remap(float value, float from1, float to1, float from2, float to2) {
    return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}

// -- type tables ---------------------------------------------------------------------------------

void NPCTask::describe(engine::TypeInfo<NPCTask>& t) {
    t.field("goalAchieved", &NPCTask::goalAchieved);
    t.field("goalFailed", &NPCTask::goalFailed);
    t.field("goalFound", &NPCTask::goalFound);
    t.field("taskName", &NPCTask::taskName);
    t.field("priority", &NPCTask::priority);
    t.field("npcStateTrigger", &NPCTask::npcStateTrigger);
    t.field("positionToGo", &NPCTask::positionToGo);
    t.field("positionPoint", &NPCTask::positionPoint);
    t.field("nextTask", &NPCTask::nextTask);
    t.field("delayActionTime", &NPCTask::delayActionTime);
    t.field("activateTasksOnComplete", &NPCTask::activateTasksOnComplete);
    t.field("activateTasksOnFailed", &NPCTask::activateTasksOnFailed);
    t.field("activated", &NPCTask::activated);
}

void NPCMemory::describe(engine::TypeInfo<NPCMemory>& t) {
    t.field("memoryTypeName", &NPCMemory::memoryTypeName);
    t.field("npcIntTypeData", &NPCMemory::npcIntTypeData);
    t.field("npcStringTypeData", &NPCMemory::npcStringTypeData);
    t.field("npcFloatTypeData", &NPCMemory::npcFloatTypeData);
    t.field("npcBoolTypeData", &NPCMemory::npcBoolTypeData);
}

void NPCAI::describe(engine::TypeInfo<NPCAI>& t) {
    using T = NPCAI;
    t.field("currentState", &T::currentState);
    t.field("prevState", &T::prevState);
    t.field("stateBeforeDialogue", &T::stateBeforeDialogue);
    t.field("stateBeforeAction", &T::stateBeforeAction);
    t.field("coolDownAI", &T::coolDownAI);
    t.field("coolDownBetweenAIActions", &T::coolDownBetweenAIActions);
    t.field("controller", &T::controller);
    t.field("Waypoints", &T::Waypoints);
    t.field("stalkPoints", &T::stalkPoints);
    t.field("lastPointsVisited", &T::lastPointsVisited);
    t.field("numberOflastPoints", &T::numberOflastPoints);
    t.field("waypoint", &T::waypoint);
    t.field("lastPlayerPos", &T::lastPlayerPos);
    t.field("forcedEyeLit", &T::forcedEyeLit);
    t.field("searchingForStalkPoints", &T::searchingForStalkPoints);
    t.field("chosenStalkPoint", &T::chosenStalkPoint);
    t.field("prevStakPoint", &T::prevStakPoint);
    t.field("chosenHideBehindPoint", &T::chosenHideBehindPoint);
    t.field("mask", &T::mask);
    t.field("characterMask", &T::characterMask);
    t.field("shootingMask", &T::shootingMask);
    t.field("senpaibodymask", &T::senpaibodymask);
    t.field("toonShader", &T::toonShader);
    t.field("eyeShader", &T::eyeShader);
    t.field("glowSmileMat", &T::glowSmileMat);
    t.field("eyeMat", &T::eyeMat);
    t.field("darozurEyeTexture", &T::darozurEyeTexture);
    t.field("yangireEyeTexture", &T::yangireEyeTexture);
    t.field("maxLit", &T::maxLit);
    t.field("dodgeMask", &T::dodgeMask);
    t.field("dodgeRayCast", &T::dodgeRayCast);
    t.field("dodgePoints", &T::dodgePoints);
    // The list holds shared records so the controller's current task is the list's own; the scene
    // and the dump see plain records.
    t.property(
        "npcTasks",
        [](const T& self) {
            std::vector<NPCTask> out;
            out.reserve(self.npcTasks.size());
            // Null entries are left out, so the plain list can be shorter than the shared one.
            for (const std::shared_ptr<NPCTask>& task : self.npcTasks)
                if (task) out.push_back(*task);
            return out;
        },
        [](T& self, const std::vector<NPCTask>& tasks) {
            // Replaces every record with a new one. A task pointer taken earlier stays alive but
            // no longer belongs to the list; `RemoveCurrentTask` still finds its successor by
            // name.
            self.npcTasks.clear();
            for (const NPCTask& task : tasks) self.npcTasks.push_back(std::make_shared<NPCTask>(task));
        });
    t.field("memoryData", &T::memoryData);
    t.field("forcedGlow", &T::forcedGlow);
    t.field("forcedEyeLightDim", &T::forcedEyeLightDim);
    t.field("lerpEyeLight", &T::lerpEyeLight);
    t.field("maxStalkDistance", &T::maxStalkDistance);
    t.field("maxDistanceToMoveForSearch", &T::maxDistanceToMoveForSearch);
    t.field("maxDistanceToMoveForRunTo", &T::maxDistanceToMoveForRunTo);
    t.field("isSearchingForWayPoints", &T::isSearchingForWayPoints);
    t.field("isSearchingForWayPointsToRun", &T::isSearchingForWayPointsToRun);
    t.field("chosenPoint", &T::chosenPoint);
    t.field("sphereCastRange", &T::sphereCastRange);
    t.field("dynamicMask", &T::dynamicMask);
    t.field("distanceToGetClose", &T::distanceToGetClose);
    t.field("doorDetectMask", &T::doorDetectMask);
    t.field("doorDetectRayCastPoint", &T::doorDetectRayCastPoint);
    t.field("distanceToCheckRange", &T::distanceToCheckRange);

    t.method("SwitchNareiEye", &T::SwitchNareiEye);
    t.method("ForceBrightGlow", &T::ForceBrightGlow);
    t.method("NextWaypoint", &T::NextWaypoint);
    t.method("GetNextWaypointPosition", &T::GetNextWaypointPosition);
    t.method("RefreshWayPointMemory", &T::RefreshWayPointMemory);
    t.method("SearchingForNextWaypoint", &T::SearchingForNextWaypoint);
    t.method("SearchingForNextWaypointToRun", &T::SearchingForNextWaypointToRun);
    t.method("GetIntFromMemory", &T::GetIntFromMemory);
    t.method("GetBoolFromMemory", &T::GetBoolFromMemory);
    t.method("SetBoolOnMemory", &T::SetBoolOnMemory);
    t.method("SearchForStalkPoints", &T::SearchForStalkPoints);
    // The searches are registered as sequences rather than methods, because they run over several
    // frames.
    t.sequence("getNextPointToSearch", &T::getNextPointToSearch);
    t.sequence("getNextPointToRunTo", &T::getNextPointToRunTo);
    t.sequence("searchForStalkPoints", &T::searchForStalkPoints);
}

// -- distances -----------------------------------------------------------------------------------

namespace {

float distanceBetween(const engine::Vector3& a, const engine::Vector3& b) { return (a - b).magnitude(); }

}  // namespace

// Measures to the controller's current target in a straight line, not along a path. Zero also
// means that there is no target, so callers that compare with a limit must test for one first, as
// `DistanceReachedPlayerAndAI` does: 0 < 2 would otherwise count as reached.
float NPCAI::GetPlayerDistance() {
    const NPCController* own = controller.get();
    const NPCDetectionTag* target = own != nullptr ? own->currentTarget.get() : nullptr;
    return target != nullptr ? distanceBetween(target->transform().position(), transform().position()) : 0.0f;
}

float NPCAI::GetPlayerDistance(engine::Ref<NPCDetectionTag> npc) {
    const NPCDetectionTag* tag = npc.get();
    return tag != nullptr ? distanceBetween(tag->transform().position(), transform().position()) : 0.0f;
}

float NPCAI::GetPlayerDistance(engine::Ref<engine::GameObject> obj) {
    const engine::GameObject* object = obj.get();
    return object != nullptr ? distanceBetween(object->transform().position(), transform().position()) : 0.0f;
}

bool NPCAI::DistanceReachedPlayerAndAI(float minDist) {
    const NPCController* own = controller.get();
    // Without a target nothing is within reach.
    if (own == nullptr || own->currentTarget.get() == nullptr) return false;
    // Strict: a target at exactly `minDist` has not been reached yet.
    return GetPlayerDistance() < minDist;
}

bool NPCAI::DistanceReachedTargetAndAI(float minDist, engine::Ref<NPCDetectionTag> target) {
    // The same guard for a given target, whose missing distance would also read as 0.
    if (target.get() == nullptr) return false;
    return GetPlayerDistance(target) < minDist;
}

// Not the exact opposite of `IsDistanceBetweenTwoPointsLess`: at a distance of 5 with a range of 5
// both answer false.
bool NPCAI::IsDistanceBetweenTwoPointsGreater(engine::Vector3 a, engine::Vector3 b, float range) {
    return distanceBetween(a, b) > range;
}

bool NPCAI::IsDistanceBetweenTwoPointsLess(engine::Vector3 a, engine::Vector3 b, float range) {
    return distanceBetween(a, b) < range;
}

bool NPCAI::IsDistanceBetweenRange(engine::Vector3 a, engine::Vector3 b, float range, float maxRange) {
    const float d = distanceBetween(a, b);
    // The lower bound is included and the upper is not, so neighbouring bands meet without
    // overlap: for 2 to 5, a distance of 2 is inside and 5 is outside.
    return range <= d && d < maxRange;
}

bool NPCAI::AIDistanceLessThenPlayer(engine::Vector3 point) {
    const NPCController* own = controller.get();
    const NPCDetectionTag* target = own != nullptr ? own->currentTarget.get() : nullptr;
    if (target == nullptr) return false;
    // Both distances are straight lines to the same point, and a tie counts as not closer.
    return distanceBetween(transform().position(), point) < distanceBetween(target->transform().position(), point);
}
