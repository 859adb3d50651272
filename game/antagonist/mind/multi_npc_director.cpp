// The extreme mode's director: which hostile body is active each physics step, and the closing scene.
#include "game/antagonist/mind/multi_npc_director.hpp"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/antagonist/mind/narei_chooser.hpp"
#include "game/player/player_controller.hpp"

using engine::Vector3;

namespace {

/// Roster indices of the two hostile bodies, and the director's numbers for them.
constexpr int kMultiNpcDirectorHostileBody = 2;
constexpr int kMultiNpcDirectorSisterBody = 3;
// These are not roster indices: the sister is 3 in the roster but 2 here, and 2 in the roster is
// the hostile body. body() takes the former, SwitchYangireActive the latter.
constexpr int kHostileActive = 1;
constexpr int kSisterActive = 2;
/// Bodies closer than this attack together.
constexpr float kTogetherDistance = 10.0f;
/// Seconds between the lines of the closing scene.
constexpr float kClosingLineSeconds = 5.0f;

// Missing parts count as not seeing, so a body without a mind or head position can never win a
// hand-over by sight.
bool sees(DarozurController& body, PlayerController& player) {
    DarozurAI* mind = body.aI.get();
    const engine::Transform* eye = body.headPos.get();
    const engine::Transform* head = player.playerHeadPos.get();
    if (mind == nullptr || eye == nullptr || head == nullptr) return false;
    return mind->RayCastToAndFrom(eye->position(), head->position(), player.npcDetect);
}

void multiNpcDirectorSay(DarozurController* body, int line) {
    DarozurFacialControl* face = body != nullptr ? body->facial.get() : nullptr;
    if (face != nullptr) face->PlayBadYangireEndingVoice(line);
}

// Sets only the flags on the bodies; currentActiveNarei and the switch timer stay as they were.
void makeActive(DarozurController* active, DarozurController* other) {
    if (active != nullptr) active->activeYangire = true;
    if (other != nullptr) other->activeYangire = false;
}

}  // namespace

// Null for a missing roster, one too short for the index, or an empty entry, so callers must test
// the result.
DarozurController* MultiNPCDirector::body(int index) const {
    const NareiChooser* roster = nareis.get();
    if (roster == nullptr || index >= static_cast<int>(roster->nareis.size())) return nullptr;
    return roster->nareis[static_cast<std::size_t>(index)].get();
}

void MultiNPCDirector::onCreate() { director = this; }

// Each step measures first, then lets a helpless player break up a joint attack, then honours the
// pause, and only then considers a joint attack, a hand-over by sight and a hand-over by distance,
// in that order. The early returns keep a later rule from overriding an earlier one.
void MultiNPCDirector::onPhysicsStep() {
    if (!extremeYangireActive || finalExtremePoint) return;
    DarozurController* hostile = body(kMultiNpcDirectorHostileBody);
    DarozurController* sister = body(kMultiNpcDirectorSisterBody);
    PlayerController* p = player.get();
    if (hostile == nullptr || sister == nullptr || p == nullptr) {
        // The exchange returns the old flag while setting it, so the warning is logged once and
        // not on every physics step.
        if (!std::exchange(saidIncomplete_, true)) engine::log::warning("extreme mode: the director lacks a body or the player");
        return;
    }
    const Vector3 player2 = p->transform().position();
    // SS is body to body, SP sister to player, PS hostile body to player.
    distanceSS = Vector3::distance(hostile->transform().position(), sister->transform().position());
    distanceSP = Vector3::distance(sister->transform().position(), player2);
    distancePS = Vector3::distance(hostile->transform().position(), player2);
    const bool sisterSees = sees(*sister, *p);
    const bool hostileSees = sees(*hostile, *p);

    // A player who is down, stunned or busy faces one attacker: the nearer body stays, and a tie
    // goes to the hostile one.
    if ((p->fellDown || p->isStunned || p->inAction) && bothYangireActive) {
        timeBeforeNextYangireSwitch = 2.0f;
        bothYangireActive = false;
        const int nearer = distanceSP < distancePS ? kSisterActive : kHostileActive;
        if (currentActiveNarei != nearer) SwitchYangireActive(nearer);
    }
    // Sends the body that is not active to wait while the player is held or in a locker. It stands
    // before the pause test, so it also works during a pause.
    if (sisterSees && hostileSees && !hostile->hasTask && !sister->hasTask && (!p->controllable || p->isInLocker))
        (currentActiveNarei == kHostileActive ? sister : hostile)->GetIntoWaitingState();

    const DarozurController* hers = p->darozurController.get();
    const DarozurAI* hersMind = hers != nullptr ? hers->aI.get() : nullptr;
    const bool onTable = hersMind != nullptr && hersMind->currentState == AIState::SitOnOfficeTable;
    // The step that brings the timer to 0 still returns, so switching resumes on the next one.
    // While she sits on the office table the timer runs down too, but nothing switches even at 0.
    if (timeBeforeNextYangireSwitch > 0.0f || onTable) {
        timeBeforeNextYangireSwitch = std::max(0.0f, timeBeforeNextYangireSwitch - engine::Time::deltaTime());
        return;
    }

    const bool bothSee = sisterSees && hostileSees;
    // Close bodies that are not yet attacking together can only start doing so; no hand-over is
    // tried. Once together they stay so while both see the player, and when one loses sight the
    // hand-over rules below apply.
    if (distanceSS < kTogetherDistance) {
        if (!bothYangireActive) {
            if (bothSee && p->controllable && !p->isInLocker) {
                bothYangireActive = true;
                (currentActiveNarei == kHostileActive ? sister : hostile)->GetUpAndAttackTogether();
            }
            return;
        }
        if (bothSee) return;
    }
    // Goes only to the inactive body, and only if it alone sees the player. The distance passed
    // must be that body's own: PS for the hostile one, SP for the sister.
    if (hostileSees && !sisterSees && currentActiveNarei == kSisterActive && hostile->isInNpcFOV()) {
        handOverBySight(*hostile, kHostileActive, distancePS);
        return;
    }
    if (sisterSees && !hostileSees && currentActiveNarei == kHostileActive && sister->isInNpcFOV()) {
        handOverBySight(*sister, kSisterActive, distanceSP);
        return;
    }
    // Deliberate: both hand-overs by distance ask the sister whether she can switch.
    if (distanceSP < distancePS && currentActiveNarei == kHostileActive && sister->IfCanSwitch()) {
        // For example, with the sister at 6 and the hostile body at 9, the sister takes over.
        // Equal distances match neither branch and leave the active body in place.
        bothYangireActive = false;
        SwitchYangireActive(kSisterActive);
    } else if (distanceSP > distancePS && currentActiveNarei == kSisterActive && sister->IfCanSwitch()) {
        bothYangireActive = false;
        SwitchYangireActive(kHostileActive);
    }
}

// A seer that cannot switch joins the attack instead if the player is nearer than 10; otherwise
// nothing changes and the next step tries again. Here the limit measures seer to player, not body
// to body.
void MultiNPCDirector::handOverBySight(DarozurController& seer, int seerNumber, float seerToPlayer) {
    if (seer.IfCanSwitch()) {
        bothYangireActive = false;
        SwitchYangireActive(seerNumber);
    } else if (seerToPlayer < kTogetherDistance) {
        bothYangireActive = true;
        seer.GetUpAndAttackTogether();
    }
}

// Takes the director's number, 1 or 2, and starts a 1 s pause that replaces whatever was left of
// the old one. It leaves bothYangireActive alone, so the callers here clear it first.
void MultiNPCDirector::SwitchYangireActive(int num) {
    timeBeforeNextYangireSwitch = 1.0f;
    currentActiveNarei = num;
    if (NareiChooser* roster = nareis.get()) roster->SwitchToYanigireNumber(num);
}

void MultiNPCDirector::StartExtremeModeFinally() { startSequence("startExtremeModeFinally"); }

// The name must match the one used to start the sequence and to register it in describe.
void MultiNPCDirector::StopExtremeModeFinally() { stopSequence("startExtremeModeFinally"); }

// Waits until the player is out of the chair, plays one of two scenes, then hands the end to the
// sister. The bodies are looked up again after each wait instead of being held across it, so one
// that has gone is skipped.
engine::Sequence MultiNPCDirector::startExtremeModeFinally() {
    co_await engine::until([this] {
        const PlayerController* p = player.get();
        // A missing player ends the wait as well and leads to the shorter scene.
        return p == nullptr || !p->boundedInChair;
    });
    makeActive(body(kMultiNpcDirectorHostileBody), body(kMultiNpcDirectorSisterBody));
    const PlayerController* p = player.get();
    if (p != nullptr && p->unlimitedStamina) {
        multiNpcDirectorSay(body(kMultiNpcDirectorHostileBody), 7);
        co_await engine::seconds(kClosingLineSeconds);
        makeActive(body(kMultiNpcDirectorSisterBody), body(kMultiNpcDirectorHostileBody));
        multiNpcDirectorSay(body(kMultiNpcDirectorSisterBody), 8);
        multiNpcDirectorSay(body(kMultiNpcDirectorHostileBody), 8);
        co_await engine::seconds(kClosingLineSeconds);
        multiNpcDirectorSay(body(kMultiNpcDirectorHostileBody), 9);
        multiNpcDirectorSay(body(kMultiNpcDirectorSisterBody), 9);
        co_await engine::seconds(kClosingLineSeconds);
    } else {
        multiNpcDirectorSay(body(kMultiNpcDirectorHostileBody), 4);
        co_await engine::seconds(kClosingLineSeconds);
        // Sets the flags again, as they may have changed during the wait.
        makeActive(body(kMultiNpcDirectorHostileBody), body(kMultiNpcDirectorSisterBody));
        if (DarozurController* hostile = body(kMultiNpcDirectorHostileBody))
            if (engine::Animator* animator = hostile->anim.get()) animator->setTrigger("SittingOnTablePoint");
        co_await engine::seconds(kClosingLineSeconds);
    }
    // Both scenes meet here: the sister is made active before the roster completes its switch, and
    // her key game starts last.
    makeActive(body(kMultiNpcDirectorSisterBody), body(kMultiNpcDirectorHostileBody));
    if (NareiChooser* roster = nareis.get()) roster->CompleteSwitchToUlmira();
    if (DarozurController* sister = body(kMultiNpcDirectorSisterBody)) sister->LetsPlayRPSKeyExtreme();
}

// Covers the tuning and state fields and the operations; saidIncomplete_ is left out.
void MultiNPCDirector::describe(engine::TypeInfo<MultiNPCDirector>& t) {
    using T = MultiNPCDirector;
    t.field("nareis", &T::nareis);
    t.field("player", &T::player);
    t.field("timeBeforeNextYangireSwitch", &T::timeBeforeNextYangireSwitch);
    t.field("extremeYangireActive", &T::extremeYangireActive);
    t.field("distanceSS", &T::distanceSS);
    t.field("distanceSP", &T::distanceSP);
    t.field("distancePS", &T::distancePS);
    t.field("bothYangireActive", &T::bothYangireActive);
    t.field("currentActiveNarei", &T::currentActiveNarei);
    t.field("finalExtremePoint", &T::finalExtremePoint);
    t.method("SwitchYangireActive", &T::SwitchYangireActive);
    t.method("StartExtremeModeFinally", &T::StartExtremeModeFinally);
    t.method("StopExtremeModeFinally", &T::StopExtremeModeFinally);
    t.sequence("startExtremeModeFinally", &T::startExtremeModeFinally);
}
