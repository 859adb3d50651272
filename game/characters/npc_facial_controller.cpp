/*
 * Decides whether a character may say a numbered line, then shows its subtitle, plays its clip and
 * follows any chain of linked lines. A request enters through PlayNumbered, which reads the
 * family's row in kGates, asks refused, and either speaks or passes the line to the severed head's
 * face. The voice delay links the calls: some families set it, some are held back by it, and
 * onPhysicsStep runs it down. isActiveHead records which face spoke, so that onFrame clears the
 * subtitle only for that one.
 */
#include "game/characters/npc_facial_controller.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "game/characters/npc_ai.hpp"
#include "game/characters/npc_sounds.hpp"
#include "game/player/player_controller.hpp"

namespace {

using F = NPCFacialController;

// family, array, name, tongue, undead, delayed, forcible, bounded index, delay after
constexpr VoiceGate kGates[] = {
    {VoiceFamily::Voice, &F::voices, "voices", true, false, true, true, false, 0.0f},
    {VoiceFamily::FoundPlayer, &F::foundPlayer, "foundPlayer", true, false, true, false, false, 0.0f},
    {VoiceFamily::Searching, &F::searching, "searching", true, false, true, true, false, 0.0f},
    {VoiceFamily::Combat, &F::combat, "combat", true, false, true, true, false, 0.0f},
    {VoiceFamily::Attack, &F::attackVoice, "attackVoice", true, false, false, false, false, 0.0f},
    {VoiceFamily::ScreamLittle, &F::screamLittle, "screamLittle", true, true, false, false, false, 0.0f},
    {VoiceFamily::Struggle, &F::struggleVoices, "struggleVoices", false, true, false, false, false, 0.0f},
    {VoiceFamily::Other, &F::otherVoices, "otherVoices", true, false, false, false, true, 0.0f},
    {VoiceFamily::Hostile, &F::hostileVoices, "hostileVoices", true, false, true, true, false, 4.0f},
    {VoiceFamily::Friendly, &F::friendlyVoices, "friendlyVoices", true, false, true, true, true, 4.0f},
    {VoiceFamily::Coward, &F::cowardVoices, "cowardVoices", true, false, true, false, false, 4.0f},
    {VoiceFamily::Surprise, &F::surpriseVoices, "surpriseVoices", false, false, true, false, false, 0.0f},
};
// This catches a missing or extra row but not a wrong order. Rows must follow the VoiceFamily
// enumerators, because voiceGate uses the value as the index: Hostile is 8 and must be the ninth
// row.
static_assert(std::size(kGates) == kVoiceFamilyCount);

// The linked lines have no gate; their slot in the warned flags follows the families'.
constexpr std::size_t kLinkedSlot = kVoiceFamilyCount;

}  // namespace

const VoiceGate& voiceGate(VoiceFamily family) { return kGates[static_cast<std::size_t>(family)]; }

const LipSyncVoice* NPCFacialController::line(VoiceFamily family, int index) {
    const VoiceGate& gate = voiceGate(family);
    const std::vector<LipSyncVoice>& lines = this->*gate.lines;
    // The sign is tested first, since a negative index cast to size_t would become a huge number.
    if (index >= 0 && static_cast<std::size_t>(index) < lines.size()) return &lines[static_cast<std::size_t>(index)];
    // exchange returns the old flag and sets it, so the warning appears on the first bad index of
    // a family and later ones return null in silence.
    if (!std::exchange(warnedIndex_[static_cast<std::size_t>(family)], true))
        engine::log::warning("NPCFacialController on '" + gameObject().name() + "' has no " + gate.arrayName +
                             " line " + std::to_string(index) + " (" + std::to_string(lines.size()) +
                             " lines); the line is not said");
    return nullptr;
}

// True means the line is not said. Without a controller the undead and tongue tests are skipped,
// and only the delay and index tests can refuse.
bool NPCFacialController::refused(const VoiceGate& gate, int index, bool forced) const {
    const NPCController* body = controller_.get();
    const bool friendly = gate.family == VoiceFamily::Friendly;
    if (friendly) engine::log::info("going friendly");
    if (gate.refusedUndead && body != nullptr && body->undead) return true;
    if (gate.needsTongue && body != nullptr && body->hasNoTongue) return true;
    if (friendly) engine::log::info("going friendly has tongue");
    // With 2.5 s left, a forced Friendly line passes because its row is forcible, while a Coward
    // line is refused whatever `forced` says. Families that are not delayed ignore the timer.
    if (gate.delayed && !(gate.forcible && forced) && timeBeforeCanSayVoiceAgain > 0.0f) return true;
    if (friendly) engine::log::info("going friendly has no delay");
    // Only Other and Friendly end quietly here. A negative index gets through and is reported by
    // line() instead.
    if (gate.boundedIndex && index >= 0 && static_cast<std::size_t>(index) >= (this->*gate.lines).size()) return true;
    return false;
}

void NPCFacialController::PlayNumbered(VoiceFamily family, int index, bool forced) {
    const VoiceGate& gate = voiceGate(family);
    if (family == VoiceFamily::Other) engine::log::info("index used : " + std::to_string(index));
    // The body's gate comes before the hand-off, so a line refused for the body never reaches the
    // head.
    if (refused(gate, index, forced)) return;
    NPCController* body = controller_.get();
    NPCFacialController* head = body != nullptr ? body->headFacial.get() : nullptr;
    // The hand-off needs a face that has a brain. The head's own face has a null aI and so speaks
    // itself, which keeps the two from passing a line back and forth.
    if (head != nullptr && head != this && body->headsOff && aI.get() != nullptr) {
        isActiveHead = false;
        // The head runs its own gate, timer and arrays. Force is dropped, so a forced line can
        // still be refused by the head's voice delay, and the body's timer is not set.
        head->PlayNumbered(family, index, false);
        return;
    }
    const LipSyncVoice* voice = line(family, index);
    if (voice == nullptr) return;
    const LipSyncVoice said = *voice;  // the arrays may be rewritten by the line's listeners
    isActiveHead = true;
    say(said);
    // Set only after a line was really spoken: Hostile, Friendly and Coward start a 4 s pause,
    // while a 0 leaves any running delay alone.
    if (gate.delayAfter > 0.0f) timeBeforeCanSayVoiceAgain = gate.delayAfter;
}

void NPCFacialController::say(const LipSyncVoice& voice) {
    SetSubtitleText(voice.voiceline);
    PlayLipSyncClip(voice.clip);
    // A negative linkedVoice ends the chain. A line with linkedVoice 2 continues with
    // linkedVoices[2], and if that one holds -1 nothing follows.
    if (voice.linkedVoice >= 0) startSequence(playLinkedVoice(voice.linkedVoice));
}

engine::Sequence NPCFacialController::playLinkedVoice(int index) {
    while (IsPlaying()) co_await engine::nextFrame();
    // The lookup happens after the wait, so it uses the array as it is when the previous clip has
    // ended.
    const LipSyncVoice* voice = index >= 0 && static_cast<std::size_t>(index) < linkedVoices.size()
                                    ? &linkedVoices[static_cast<std::size_t>(index)]
                                    : nullptr;
    if (voice == nullptr) {
        if (!std::exchange(warnedIndex_[kLinkedSlot], true))
            engine::log::warning("NPCFacialController on '" + gameObject().name() + "' has no linkedVoices line " +
                                 std::to_string(index) + "; the chain ends");
        co_return;
    }
    // Linked lines bypass the gates and leave the voice delay alone. The copy keeps the text and
    // clip valid if the array changes during the call, and say() starts the next link itself.
    say(LipSyncVoice(*voice));
    co_await engine::nextFrame();
}

bool NPCFacialController::IsPlaying() const {
    const engine::LipSync* player = lipSync.get();
    return player != nullptr && player->isPlaying();
}

void NPCFacialController::SetSubtitleText(std::string text) {
    engine::Text* subtitle = subTitle.get();
    if (subtitle == nullptr) {
        if (!std::exchange(warnedNoSubtitle_, true))
            engine::log::warning("NPCFacialController on '" + gameObject().name() +
                                 "' has no subtitle text; its lines play without subtitles");
        return;
    }
    const NPCController* body = controller_.get();
    const PlayerController* player = body != nullptr ? body->playerChar.get() : nullptr;
    const NPCDetectionTag* own = body != nullptr ? body->myDetectionTag.get() : nullptr;
    // This case ignores distance: ZombieNarei's lines are written however far off she is, as long
    // as the player holds a head.
    const bool wantsTheHead = player != nullptr && player->hasHeadInHand && own != nullptr &&
                              own->npcCharacter == NPCCharacter::ZombieNarei;
    // A severed head's face has no brain, so distance is measured by the body's. With neither
    // brain, `near` is false.
    NPCAI* brain = aI.get() != nullptr ? aI.get() : (body != nullptr ? body->npcAI.get() : nullptr);
    const bool near = brain != nullptr && brain->GetPlayerDistance() <= kSubtitleRange;
    // The range also applies to the empty text from onFrame: at exactly 30 the text is written,
    // beyond that the subtitle is left alone.
    if (wantsTheHead || near) subtitle->setText(std::move(text));
}

void NPCFacialController::PlayLipSyncClip(const std::shared_ptr<engine::LipSyncClip>& clip) {
    engine::LipSync* player = lipSync.get();
    if (player == nullptr) {
        if (!std::exchange(warnedNoLipSync_, true))
            engine::log::warning("NPCFacialController on '" + gameObject().name() +
                                 "' has no lip-sync player; its lines are silent");
        return;
    }
    // The pitch is reset before each clip so that an earlier change on the source does not carry
    // into this line.
    if (engine::AudioSource* source = player->source()) source->setPitch(1.0f);
    player->play(clip);
}

void NPCFacialController::onCreate() {
    // Only unset references are filled. A head's face keeps the body controller it was given, and
    // its aI stays null as long as its own object has no NPCAI, which the hand-off in PlayNumbered
    // relies on.
    if (aI.get() == nullptr) aI = gameObject().getComponent<NPCAI>();
    if (sounds.get() == nullptr) sounds = gameObject().getComponent<NPCSounds>();
    if (controller_.get() == nullptr) controller_ = gameObject().getComponent<NPCController>();
}

void NPCFacialController::onFrame() {
    const NPCController* body = controller_.get();
    // After a hand-off the body's isActiveHead is false, so its idle face does not blank the line
    // the head is saying.
    if (!IsPlaying() && body != nullptr && body->isActive && isActiveHead) SetSubtitleText("");
}

void NPCFacialController::onPhysicsStep() {
    // Clamped so that the delay ends at exactly 0: with 0.01 left and a 0.02 step it becomes 0,
    // not -0.01.
    timeBeforeCanSayVoiceAgain = std::max(0.0f, timeBeforeCanSayVoiceAgain - engine::Time::fixedDeltaTime());
}

void NPCFacialController::describe(engine::TypeInfo<NPCFacialController>& t) {
    using T = NPCFacialController;
    t.field("aI", &T::aI);
    t.field("sounds", &T::sounds);
    t.field("controller_", &T::controller_);
    t.field("skinManager", &T::skinManager);
    t.field("subTitle", &T::subTitle);
    t.field("lipSync", &T::lipSync);
    // The arrays are registered under the same strings as arrayName in kGates, so a warning from
    // line() gives the registered field name; keep the two in step when renaming.
    t.field("voices", &T::voices);
    t.field("foundPlayer", &T::foundPlayer);
    t.field("searching", &T::searching);
    t.field("combat", &T::combat);
    t.field("attackVoice", &T::attackVoice);
    t.field("screamLittle", &T::screamLittle);
    t.field("struggleVoices", &T::struggleVoices);
    t.field("otherVoices", &T::otherVoices);
    t.field("hostileVoices", &T::hostileVoices);
    t.field("friendlyVoices", &T::friendlyVoices);
    t.field("cowardVoices", &T::cowardVoices);
    t.field("surpriseVoices", &T::surpriseVoices);
    t.field("linkedVoices", &T::linkedVoices);
    t.field("timeBeforeCanSayVoiceAgain", &T::timeBeforeCanSayVoiceAgain);
    t.field("isActiveHead", &T::isActiveHead);
    t.field("lastSearchingNumber", &T::lastSearchingNumber);
    t.method("PlayVoiceNumber", &T::PlayVoiceNumber);
    t.method("PlayHostileVoiceNumber", &T::PlayHostileVoiceNumber);
    t.method("DelayASMR", &T::DelayASMR);
    t.method("DelayFleshRipped", &T::DelayFleshRipped);
    t.method("SetVoiceDelay", &T::SetVoiceDelay);
    t.method("PlayZombieStartBite", &T::PlayZombieStartBite);
    t.method("MakeZombieLickingSound", &T::MakeZombieLickingSound);
    t.method("MakeCommentOfTaste", &T::MakeCommentOfTaste);
    t.method("PlayZombieBiting", &T::PlayZombieBiting);
}
