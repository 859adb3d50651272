// The roster of her bodies: the live body for the difficulty, the switches the level asks for and the hand-over.
#include "game/antagonist/mind/narei_chooser.hpp"

#include <string>
#include <utility>

#include "engine/animation/animator.hpp"
#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "game/antagonist/mind/multi_npc_director.hpp"
#include "game/antagonist/mind/npc_tag_manager.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/level_changer.hpp"
#include "game/levels/random_spawner.hpp"
#include "game/player/camera_motion_controller.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/presentation/tutorial.hpp"

namespace {

// These numbers index `nareis`, so they hold only while the scene fills that list in this order;
// nothing checks that the body found at an index is of the matching kind.
constexpr int kSweetBody = 0;
constexpr int kNormalBody = 1;
constexpr int kNareiChooserHostileBody = 2;
constexpr int kNareiChooserSisterBody = 3;
constexpr int kNightmareBody = 4;

// Without game data the answer is Normal, a difficulty for which onCreate leaves the bodies as the
// scene has them.
DifficultyChosen difficulty() {
    const GameData* data = GameData::instance.get();
    return data != nullptr ? data->difficultyChosen : DifficultyChosen::Normal;
}

}  // namespace

// Index 3 maps to bit 1 << 3 = 8, so a second report for it returns early. An index outside 0 to
// 31 gets no bit and is logged each time, since shifting by such an amount would be undefined.
void NareiChooser::sayMissingBody(int index) {
    const unsigned bit = index >= 0 && index < 32 ? 1u << index : 0u;
    if (bit != 0 && (missingBodiesSaid_ & bit) != 0) return;
    missingBodiesSaid_ |= bit;
    engine::log::warning("antagonist roster: the scene holds no body " + std::to_string(index));
}

// The range test comes before the cast, because a negative index would become a huge unsigned one.
// An empty slot also yields null, so callers need only the one pointer test.
DarozurController* NareiChooser::body(int index) const {
    if (index < 0 || index >= static_cast<int>(nareis.size())) return nullptr;
    return nareis[static_cast<std::size_t>(index)].get();
}

// A missing body is passed over without a log line; callers that need the report make it through
// sayMissingBody.
void NareiChooser::setBodyActive(int index, bool on) {
    if (DarozurController* b = body(index)) b->gameObject().setActive(on);
}

// The body is checked before any service is touched, so when it is missing they all keep following
// the previous one. Each service is optional and is skipped when its reference is empty.
void NareiChooser::wire(int index) {
    DarozurController* b = body(index);
    if (b == nullptr) {
        sayMissingBody(index);
        return;
    }
    if (SoundManager* sound = soundScript.get()) sound->aicontroller = b;
    if (PlayerController* player = playerScript.get()) player->darozurController = b;
    if (Tutorial* tutorial = tutorialScript.get()) tutorial->darozur = b;
    // The spawner follows a transform, where the other services hold the controller itself.
    if (RandomSpawner* spawner = randomSpawnScript.get()) spawner->aIEnemy = &b->transform();
}

// Kept apart from wire() because only the extreme-mode hand-overs move the head attachments; the
// difficulty switches leave the rig alone.
void NareiChooser::attachCamera(const DarozurController& b) {
    CameraMotionController* rig = motionController.get();
    if (rig == nullptr) return;
    rig->decapitationOnGroundAttachment = b.decapitationHeadHold;
    rig->holdingHeadYangireAttachment = b.grabHead;
}

void NareiChooser::onCreate() {
    // This has to precede the difficulty() call below, which reads the same instance; otherwise a
    // level started without the menu would be treated as Normal whatever its own data says.
    if (GameData::instance.get() == nullptr) GameData::instance = passiveData;
    int picked = kNormalBody;
    switch (difficulty()) {
    case DifficultyChosen::Rovedov: picked = kSweetBody; break;
    case DifficultyChosen::Hard: picked = kNareiChooserHostileBody; break;
    case DifficultyChosen::Nightmare: picked = kNightmareBody; break;
    // These difficulties play with body 1 as the scene has it, so they leave before the switch and
    // before the registry refresh, which only a switch makes necessary.
    case DifficultyChosen::Normal:
    case DifficultyChosen::Easy:
    case DifficultyChosen::Halloween:
    case DifficultyChosen::DebugMode: return;
    }
    switchFromNormal(picked);
    // The registry collected the scene when it was made, perhaps before this switch: the characters
    // build their lists from it at their start, so it must hold the live body, not the one put away.
    if (NPCTagManager* registry = NPCTagManager::instance.get()) registry->collect();
}

// A scene that lacks the body keeps the normal one live rather than leaving the level without her.
void NareiChooser::switchFromNormal(int index) {
    if (body(index) == nullptr) {
        sayMissingBody(index);
        return;
    }
    // The swap assumes body 1 is the one on show. On Hard, body 2 goes on, body 1 goes off, and
    // the services are then pointed at body 2.
    setBodyActive(index, true);
    setBodyActive(kNormalBody, false);
    wire(index);
}

void NareiChooser::onFirstFrame() {
    // The roster can be found through `instance` only from its first frame on, not during
    // onCreate.
    instance = this;
    const DifficultyChosen d = difficulty();
    // The test for body 0 guards the school as well: in a scene without that body, the loaded
    // school level stays active.
    if ((d == DifficultyChosen::Nightmare || d == DifficultyChosen::Halloween || d == DifficultyChosen::DebugMode) &&
        body(kSweetBody) != nullptr) {
        setBodyActive(kSweetBody, false);
        if (LevelChanger* changer = LevelChanger::instance.get())
            if (engine::GameObject* school = changer->loadedSchoolLevel.get()) school->setActive(false);
    }
    // On this difficulty onCreate has put body 0 on show; it is hidden again one second after the
    // first frame. The method is named by string, so a rename must also change its entry in
    // describe().
    if (d == DifficultyChosen::Rovedov) callLater("InActiveNarei", 1.0f);
}

void NareiChooser::SwitchDarozurNarei() { switchFromNormal(kSweetBody); }

void NareiChooser::SwitchYangireNarei() { switchFromNormal(kNareiChooserHostileBody); }

void NareiChooser::SwitchToNightmareNarei() { switchFromNormal(kNightmareBody); }

void NareiChooser::SwitchToNormalNarei() {
    // Only body 0 is put away here; bodies 2, 3 and 4 keep whatever state they had.
    setBodyActive(kSweetBody, false);
    setBodyActive(kNormalBody, true);
    wire(kNormalBody);
}

void NareiChooser::InActiveNarei() { setBodyActive(kSweetBody, false); }

// With 1, body 2 takes the role and body 3 steps back; with 2, or any other number, it is the
// reverse.
void NareiChooser::SwitchToYanigireNumber(int num) {
    const int taking = num == 1 ? kNareiChooserHostileBody : kNareiChooserSisterBody;
    const int other = num == 1 ? kNareiChooserSisterBody : kNareiChooserHostileBody;
    const MultiNPCDirector* director = MultiNPCDirector::director.get();
    // Once the closing scene has begun the other body is no longer sent to wait, so both can stay
    // in play. Without a director the scene counts as not begun.
    const bool closing = director != nullptr && director->finalExtremePoint;
    // IfCanSwitch may refuse. The other body then carries on as it was, but the hand-over below
    // still goes ahead.
    if (DarozurController* b = body(other); b != nullptr && b->IfCanSwitch() && !closing) {
        b->GetIntoWaitingState();
        b->FixAllAnimation();
        if (engine::Animator* animator = b->anim.get()) animator->setTrigger("getUpFromDown");
    }
    DarozurController* a = body(taking);
    if (a == nullptr) {
        sayMissingBody(taking);
        return;
    }
    a->FixAllAnimation();
    a->GetOutFromWaitingState();
    wire(taking);
    // Music type 0 goes with body 2 and type 1 with body 3; CompleteSwitchToUlmira must keep to
    // the same numbering.
    if (SoundManager* sound = soundScript.get()) sound->SwitchYangireTypeMusic(taking == kNareiChooserHostileBody ? 0 : 1);
    attachCamera(*a);
}

// Moves only the services, the music and the camera to body 3. Neither body enters or leaves its
// waiting state, unlike in SwitchToYanigireNumber.
void NareiChooser::CompleteSwitchToUlmira() {
    DarozurController* sister = body(kNareiChooserSisterBody);
    if (sister == nullptr) {
        sayMissingBody(kNareiChooserSisterBody);
        return;
    }
    wire(kNareiChooserSisterBody);
    if (SoundManager* sound = soundScript.get()) sound->SwitchYangireTypeMusic(1);
    attachCamera(*sister);
}

void NareiChooser::EnbaleExtremeYangireNumber() {
    // Body 3 is shown first, then given the role by the call below, which works on its animation
    // and its waiting state.
    setBodyActive(kNareiChooserSisterBody, true);
    SwitchToYanigireNumber(2);
    if (DarozurController* sister = body(kNareiChooserSisterBody)) sister->canPlayIntro = false;
    // Body 3 has the role at once but gets `isActive` only when this two-second call comes due.
    callLater("ActivateUlmiraAfterSeconds", 2.0f);
    if (SoundManager* sound = soundScript.get()) sound->PlayExtremeYangireActivated();
    if (MultiNPCDirector* director = MultiNPCDirector::director.get()) {
        director->extremeYangireActive = true;
        // A zero timer means no hand-over lock is left running when the mode begins.
        director->timeBeforeNextYangireSwitch = 0.0f;
    }
    if (ZEMT_GameManager* hub = ZEMT_GameManager::instance.get()) hub->SetAllPagesOnFire();
    if (DarozurController* hostile = body(kNareiChooserHostileBody)) hostile->DestroyPocketKey();
}

// Runs on a delay, so the body is looked up afresh. Without a player it still becomes active and
// merely does not turn.
void NareiChooser::ActivateUlmiraAfterSeconds() {
    DarozurController* sister = body(kNareiChooserSisterBody);
    if (sister == nullptr) return;
    sister->isActive = true;
    if (const PlayerController* player = playerScript.get()) sister->RotateTowardsObject(player->transform().position());
}

void NareiChooser::describe(engine::TypeInfo<NareiChooser>& t) {
    using T = NareiChooser;
    t.field("nareis", &T::nareis);
    t.field("soundScript", &T::soundScript);
    t.field("playerScript", &T::playerScript);
    t.field("tutorialScript", &T::tutorialScript);
    t.field("randomSpawnScript", &T::randomSpawnScript);
    t.field("motionController", &T::motionController);
    t.field("passiveData", &T::passiveData);
    // The strings are the names other code uses to reach these methods, including the two passed
    // to callLater above, so they must follow any rename.
    t.method("SwitchDarozurNarei", &T::SwitchDarozurNarei);
    t.method("SwitchYangireNarei", &T::SwitchYangireNarei);
    t.method("SwitchToNightmareNarei", &T::SwitchToNightmareNarei);
    t.method("SwitchToNormalNarei", &T::SwitchToNormalNarei);
    t.method("InActiveNarei", &T::InActiveNarei);
    t.method("SwitchToYanigireNumber", &T::SwitchToYanigireNumber);
    t.method("CompleteSwitchToUlmira", &T::CompleteSwitchToUlmira);
    t.method("EnbaleExtremeYangireNumber", &T::EnbaleExtremeYangireNumber);
    t.method("ActivateUlmiraAfterSeconds", &T::ActivateUlmiraAfterSeconds);
}
