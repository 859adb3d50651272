// The story props: the phone, the blood clog, the mask, the pages, the journal and the notes.
#include <algorithm>
#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/render/renderer.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/items/blood_clog.hpp"
#include "game/items/burnout_mask.hpp"
#include "game/items/check_note.hpp"
#include "game/items/journal_book.hpp"
#include "game/items/mobile_device.hpp"
#include "game/items/supporter_item.hpp"
#include "game/items/take_note.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/presentation/sound_manager.hpp"

namespace {

/// Every call rings this long, seconds.
constexpr float kCallSeconds = 20.0f;
/// The clog drains over this many seconds.
constexpr float kUnclogSeconds = 10.0f;
/// The fallen mask's light starts at this range and sinks by one per second.
constexpr float kMaskLightRange = 5.0f;
/// A burnt page is hidden this long after the fire starts.
constexpr float kBurnSeconds = 2.0f;
/// Seconds of protection a ward page gives, as its hint says.
constexpr const char* kWardSeconds = "5";

// Null without a game manager, and also when the manager has no player set, so callers test the
// result before they use it.
PlayerController* player() {
    ZEMT_GameManager* gm = ZEMT_GameManager::instance.get();
    return gm != nullptr ? gm->playerController.get() : nullptr;
}

// Without a game manager the text is dropped silently, so props can give hints in a level that has
// no manager.
void hint(const std::string& text) {
    if (ZEMT_GameManager* gm = ZEMT_GameManager::instance.get()) gm->ShowHint(text);
}

// Gives an empty string when there is no language manager; the callers still pass that on to the
// hint, so taking a prop does not depend on translations being loaded.
std::string message(int index) {
    LanguageManagerGame* language = LanguageManagerGame::instance.get();
    return language != nullptr ? language->GetMessageAtIndex(index) : std::string();
}

}  // namespace

// -- the phone --------------------------------------------------------------------------------------

void MobileDevice::onFirstFrame() { delayBetweenTone = 2.0f; }

// Only the upper bound is tested, so the index must not be negative; the calls here pass 0 or 1.
// With too few textures the screen keeps the picture it had.
void MobileDevice::showScreen(int index) {
    if (mobileScreenMat && index < static_cast<int>(screenTextures.size())) {
        mobileScreenMat->setMainTexture(screenTextures[static_cast<std::size_t>(index)]);
    }
}

// A second call during a ringing one is ignored, so npcCalling stays the first caller. The flag
// has to be set before the sequence starts, because the ring loop ends as soon as it finds the
// flag false.
void MobileDevice::GettingCallFromNPC(engine::Ref<NPCController> npc) {
    if (isGettingCalled) return;
    isGettingCalled = true;
    npcCalling = npc;
    showScreen(1);
    totalCallTime = 0.0f;
    callEndTimer = kCallSeconds;
    startSequence("gettingCalled", gettingCalled());
}

// Clearing the flag does not cut the ring loop short: it notices at its next test, up to
// delayBetweenTone later. A tone already playing is not stopped here, and npcCalling keeps the
// last caller.
void MobileDevice::EndCall() {
    isGettingCalled = false;
    totalCallTime = callEndTimer;
    showScreen(0);
}

// Rings until EndCall or the time limit in onPhysicsStep clears the flag; it keeps no time of its
// own. With a 2 s delay and a 20 s call that makes about ten tones.
engine::Sequence MobileDevice::gettingCalled() {
    while (isGettingCalled) {
        if (hasVibrate) {
            if (engine::Animator* a = anim.get()) a->setTrigger("Vibrate");
        }
        engine::AudioSource* speaker = mobileSource.get();
        // The emptiness test must come before the draw, since an empty list has no valid index to
        // pick.
        if (speaker != nullptr && !mobileSound.empty()) {
            speaker->playOneShot(mobileSound[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(mobileSound.size())))]);
        }
        // The delay is read again on each round, so a changed delayBetweenTone counts from the
        // next wait on.
        co_await engine::seconds(delayBetweenTone);
    }
}

// The clock runs on even when nothing rings, which is why a new call sets it back to zero. The
// flag is tested too, so the screen is reset once per call and not on every later step.
void MobileDevice::onPhysicsStep() {
    totalCallTime += engine::Time::fixedDeltaTime();
    if (isGettingCalled && totalCallTime > callEndTimer) {
        isGettingCalled = false;
        showScreen(0);
    }
}

void MobileDevice::describe(engine::TypeInfo<MobileDevice>& t) {
    using M = MobileDevice;
    t.field("anim", &M::anim);
    t.field("mobileSource", &M::mobileSource);
    t.field("mobileSound", &M::mobileSound);
    t.field("mobileScreenMat", &M::mobileScreenMat);
    t.field("hasVibrate", &M::hasVibrate);
    t.field("screenTextures", &M::screenTextures);
    t.field("delayBetweenTone", &M::delayBetweenTone);
    t.field("totalCallTime", &M::totalCallTime);
    t.field("callEndTimer", &M::callEndTimer);
    t.field("npcCalling", &M::npcCalling);
    t.field("isGettingCalled", &M::isGettingCalled);
    t.method("GettingCallFromNPC", &M::GettingCallFromNPC);
    t.method("EndCall", &M::EndCall);
    t.method("GettingCallFromUnknown", &M::GettingCallFromUnknown);
    t.sequence("gettingCalled", &M::gettingCalled);
}

// -- the blood clog ---------------------------------------------------------------------------------

void BloodClog::UseObject() {
    // unClog sets isUnClogging and does not clear it, so a drained clog ignores further use. The
    // second test covers a sequence that has started but not yet set the flag.
    if (isUnClogging || isSequenceRunning("unClog")) return;
    startSequence("unClog", unClog());
}

// Moves the clog's local height from start to end in proportion to the time passed. With start 0
// and end -1, five seconds give progress 0.5 and a height of -0.5.
engine::Sequence BloodClog::unClog() {
    // without an antagonist in the level the clog drains all the same
    if (PlayerController* pc = player()) {
        if (DarozurController* her = pc->darozurController.get()) her->AlertToPlayerPosition(false, false);
    }
    isUnClogging = true;
    if (engine::AudioSource* s = source.get()) s->play();
    float progress = 0.0f;
    // The test comes before the addition, so the last round carries progress past 1. The clamp
    // below then puts the clog exactly at end instead of beyond it.
    while (progress <= 1.0f) {
        co_await engine::physicsStep();
        progress += engine::Time::fixedDeltaTime() / kUnclogSeconds;
        if (engine::Transform* clog = bloodClog.get()) {
            const float t = std::min(progress, 1.0f);
            // Local x and z are forced to 0, so a sideways offset has to come from the clog's
            // parent.
            clog->setLocalPosition({0.0f, start + (end - start) * t, 0.0f});
        }
    }
    if (engine::AudioSource* s = source.get()) s->stop();
    co_await engine::nextFrame();
}

void BloodClog::describe(engine::TypeInfo<BloodClog>& t) {
    t.field("bloodClog", &BloodClog::bloodClog);
    t.field("start", &BloodClog::start);
    t.field("end", &BloodClog::end);
    t.field("isUnClogging", &BloodClog::isUnClogging);
    t.field("source", &BloodClog::source);
    t.method("UseObject", &BloodClog::UseObject);
    t.sequence("unClog", &BloodClog::unClog);
}

// -- the mask ---------------------------------------------------------------------------------------

void BurnoutMask::StartBurnOut() {
    // Detached before physics takes over, so the falling mask no longer follows whatever carried
    // it. The collider goes on before gravity does, so the mask can land on something.
    transform().setParent(nullptr, true);
    if (engine::BoxCollider* c = coll.get()) c->setEnabled(true);
    if (engine::Rigidbody* b = body.get()) {
        b->setUseGravity(true);
        b->setIsKinematic(false);
    }
    startSequence("lightDischarge", lightDischarge());
}

// One number serves as both range and remaining time: it starts at 5 and loses one per second, so
// after 2 s the range is about 3 and after 5 s the light is out. Only then is the supporter item
// enabled.
engine::Sequence BurnoutMask::lightDischarge() {
    float charge = kMaskLightRange;
    if (engine::Light* light = lightCharge.get()) {
        light->gameObject().setActive(true);
        light->range = charge;
    }
    while (charge > 0.0f) {
        co_await engine::physicsStep();
        if (engine::Light* light = lightCharge.get()) light->range = std::max(charge, 0.0f);
        charge -= engine::Time::fixedDeltaTime();
    }
    // The loop writes the range before it subtracts, so the last value written there is still
    // above zero; the end state is set here.
    if (engine::Light* light = lightCharge.get()) {
        light->range = 0.0f;
        light->gameObject().setActive(false);
    }
    // it stays where it fell
    if (engine::Rigidbody* b = body.get()) engine::destroy(*b);
    if (SupporterItem* item = supporterItem.get()) item->setEnabled(true);
}

void BurnoutMask::describe(engine::TypeInfo<BurnoutMask>& t) {
    t.field("body", &BurnoutMask::body);
    t.field("coll", &BurnoutMask::coll);
    t.field("lightCharge", &BurnoutMask::lightCharge);
    t.field("supporterItem", &BurnoutMask::supporterItem);
    t.method("StartBurnOut", &BurnoutMask::StartBurnOut);
    t.sequence("lightDischarge", &BurnoutMask::lightDischarge);
}

// -- the pages --------------------------------------------------------------------------------------

void TakeNote::onFirstFrame() {
    // journal pages burn without a fire of their own
    if (!hasYangireWard) DestroyFireObj();
}

// A ward page needs no journal and is refused only when burnt. A journal page needs a player with
// the book in hand. A refusal leaves the page active, so it can be tried again later.
void TakeNote::TakePage() {
    PlayerController* pc = player();
    if (hasYangireWard) {
        if (burntPage) {
            hint(message(32));
            return;
        }
        if (pc != nullptr) {
            if (pc->hasBrickInHand) pc->RelaseBrick();
            pc->GiveWardTimer();
        }
        hint(LanguageManagerGame::formatMessage(message(31), kWardSeconds));
        gameObject().setActive(false);
        return;
    }
    if (pc == nullptr || !pc->hasBookInHand) {
        hint(message(29));
        return;
    }
    pc->AddPageTexture(pageNumber);
    // The stored number counts from 0 and the hint from 1: pageNumber 4 is shown as 5.
    hint(message(28) + " " + std::to_string(pageNumber + 1));
    pc->TakePage();
    gameObject().setActive(false);
}

// The burnt flag is set at once, so a ward page is refused during the seconds in which it is still
// visible. The fire can be missing, since onFirstFrame destroys it for journal pages; the page
// then blackens and disappears without it.
void TakeNote::SetPagesOnFire() {
    if (engine::Renderer* page = getComponent<engine::Renderer>()) {
        if (auto material = page->material()) material->setColor("_MainColor", engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    }
    burntPage = true;
    if (engine::GameObject* fire = fireObj.get()) fire->setActive(true);
    // The method is named by a string, which has to match the name registered in describe; rename
    // both together.
    callLater("DestroyPage", kBurnSeconds);
}

// Only hides the page, despite the name: the object stays in the world and keeps its burntPage
// flag.
void TakeNote::DestroyPage() { gameObject().setActive(false); }

void TakeNote::DestroyFireObj() {
    if (engine::GameObject* fire = fireObj.get()) engine::destroy(*fire);
}

void TakeNote::describe(engine::TypeInfo<TakeNote>& t) {
    t.field("pageNumber", &TakeNote::pageNumber);
    t.field("hasYangireWard", &TakeNote::hasYangireWard);
    t.field("fireObj", &TakeNote::fireObj);
    t.field("burntPage", &TakeNote::burntPage);
    t.method("UseObject", &TakeNote::UseObject);
    t.method("TakePage", &TakeNote::TakePage);
    t.method("SetPagesOnFire", &TakeNote::SetPagesOnFire);
    t.method("DestroyPage", &TakeNote::DestroyPage);
    t.method("DestroyFireObj", &TakeNote::DestroyFireObj);
}

// -- the journal and the notes ----------------------------------------------------------------------

void JournalBook::HoldBook() {
    // Sound, hint and player are each optional, while the book is hidden in every case.
    if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayBookPickup();
    hint(message(30));
    if (PlayerController* pc = player()) pc->HoldBook();
    gameObject().setActive(false);
}

void JournalBook::describe(engine::TypeInfo<JournalBook>& t) {
    t.method("UseObject", &JournalBook::UseObject);
    t.method("HoldBook", &JournalBook::HoldBook);
}

// Unlike the pages and the journal, the note is not hidden, so it can be opened again and again.
void CheckNote::OpenNote() {
    if (ZEMT_GameManager* gm = ZEMT_GameManager::instance.get()) gm->OpenNotePad(messageIndex);
}

void CheckNote::describe(engine::TypeInfo<CheckNote>& t) {
    t.field("messageIndex", &CheckNote::messageIndex);
    t.method("UseObject", &CheckNote::UseObject);
    t.method("OpenNote", &CheckNote::OpenNote);
}
