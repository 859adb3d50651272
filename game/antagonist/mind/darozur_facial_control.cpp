/*
 * Turns a requested voice line into a subtitle, a clip at a fitting pitch and, where wanted, a
 * background word, a gesture and a follow-up line. The main route is say, which sets the subtitle,
 * starts the clip and then adds what the chosen pipeline allows. Nightmare state and persona are
 * read from the controller and its mood at the moment of playing, and they decide font, colour and
 * pitch. Until the controller is present and loaded, subtitles stay empty. The physics step runs
 * down the delays that callers test before letting her speak.
 */
#include "game/antagonist/mind/darozur_facial_control.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_sounds.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/presentation/sound_manager.hpp"

namespace {

/// Subtitles farther than this from the player are neither set nor cleared.
constexpr float kSubtitleRange = 30.0f;

// Works byte by byte, so a letter stored in several bytes is not converted as a whole. The lambda
// takes unsigned char because std::toupper is undefined for negative values other than EOF.
std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// -- start and step -----------------------------------------------------------------------------

void DarozurFacialControl::onFirstFrame() {
    engine::GameObject& self = gameObject();
    aI = self.getComponent<DarozurAI>();
    sounds = self.getComponent<DarozurSounds>();
    controller = self.getComponent<DarozurController>();
    // A missing controller is only reported; the methods below test for it and fall back to the
    // hostile voice, an empty subtitle or no gesture.
    if (controller.get() == nullptr)
        engine::log::warning("DarozurFacialControl on '" + self.name() + "' has no DarozurController beside it.");
}

void DarozurFacialControl::onPhysicsStep() {
    const float step = engine::Time::deltaTime();
    // foundYouTimer is left out on purpose of this list: it is a mark that stays up until it is
    // reset, not a countdown.
    for (float* timer : {&timeBeforeNextLaugh, &timeBeforeNextSurprise, &delayBetweenNextVoice, &delayBetweenNextKillYou}) {
        // The clamp matters because the checks below compare with exactly 0. With 0.01 left and a
        // step of 0.02 the difference is -0.01, and max turns it into 0.
        if (*timer > 0.0f) *timer = std::max(0.0f, *timer - step);
    }
    const DarozurController* body = controller.get();
    // Wipes the last line once she falls silent. It goes through SetSubtitleText, so the range
    // rule holds here too and a distant subtitle is left standing.
    if (!IsPlaying() && body != nullptr && body->activeYangire) SetSubtitleText("", false);
}

// -- building blocks ----------------------------------------------------------------------------

DarozurMoodController* DarozurFacialControl::moodOf() const {
    // Null covers both a missing controller and a controller without a mood, so callers need a
    // single test.
    const DarozurController* body = controller.get();
    return body != nullptr ? body->mood.get() : nullptr;
}

bool DarozurFacialControl::soundsSweet() const {
    DarozurMoodController* mood = moodOf();
    // Without a mood she counts as hostile, which selects the yangire font and the lower pitch.
    return mood != nullptr && mood->IsDarozur();
}

// The order of the tests is the rule: no text component, then not loaded, then too far away, and
// only then the choice of style. Moving the distance test up would keep an old subtitle on screen
// while she is not loaded.
void DarozurFacialControl::SetSubtitleText(std::string text, bool forcedDarozur) {
    engine::Text* line = subTitle.get();
    if (line == nullptr) {
        if (!std::exchange(warnedNoSubtitle_, true))
            engine::log::warning("DarozurFacialControl on '" + gameObject().name() +
                                 "' has no subtitle text; her lines play without subtitles.");
        return;
    }
    const DarozurController* body = controller.get();
    if (body == nullptr || !body->isLoaded) {
        line->text.clear();
        return;
    }
    // Deliberate: far from the player a line leaves whatever subtitle stands, even an old one.
    if (DarozurAI* mind = aI.get(); mind != nullptr && mind->GetPlayerDistance() > kSubtitleRange) return;
    // Nightmare is tested first, so it wins even when forcedDarozur is true.
    if (body->nightmare) {
        line->color = nightmareColor;
        line->font = yangireFont;
        line->text = std::move(text);
    } else if (soundsSweet() || forcedDarozur) {
        line->color = darozurFontColor;
        line->font = darozurFont;
        // Only this persona is shown in capitals: "Come here" becomes "COME HERE". The stored line
        // keeps its own case, because text is a copy.
        line->text = upperCase(std::move(text));
    } else {
        line->color = yangireFontColor;
        line->font = yangireFont;
        line->text = std::move(text);
    }
}

void DarozurFacialControl::playAtPitch(const std::shared_ptr<engine::LipSyncClip>& clip, float pitch) {
    engine::LipSync* player = lipSync.get();
    if (player == nullptr) {
        if (!std::exchange(warnedNoLipSync_, true))
            engine::log::warning("DarozurFacialControl on '" + gameObject().name() +
                                 "' has no lip-sync player; her lines are silent.");
        return;
    }
    // Pitch is set before the clip starts, so its first moment is already right. It stays on the
    // source afterwards, which is why every play through here passes a pitch. A player without a
    // source still plays.
    if (engine::AudioSource* source = player->source()) source->setPitch(pitch);
    player->play(clip);
}

void DarozurFacialControl::PlayLipSyncClip(const std::shared_ptr<engine::LipSyncClip>& clip) {
    // The hostile default, also kept when the controller or the mood is missing.
    float pitch = 0.92f;
    const DarozurController* body = controller.get();
    if (body != nullptr && body->nightmare) {
        const ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
        const float fear = hub != nullptr ? hub->fearLevel : 0.0f;
        // More fear lowers the voice: fear 30 gives 1 - 0.1 = 0.9, and fear 150 gives 0.5. Without
        // a game manager fear counts as 0 and the pitch is 1.
        pitch = fear == 0.0f ? 1.0f : 1.0f - fear / 300.0f;
    } else if (soundsSweet()) {
        pitch = 1.0f;
    }
    playAtPitch(clip, pitch);
}

void DarozurFacialControl::PlayWordBackground(int index) {
    // A negative index marks a line with no background word, so say can pass indexBack on
    // unchecked.
    if (index < 0) return;
    if (SoundManager* manager = SoundManager::instance.get()) manager->PlayWordsBackGround(index);
}

// Waits for whatever is playing, not just for the line that asked; if another line starts
// meanwhile, the linked one comes after that too.
engine::Sequence DarozurFacialControl::playLinkedAudio(int index) {
    // Checked once a frame from the next one on, so a silent chain cannot run away within one frame.
    do {
        co_await engine::nextFrame();
    } while (IsPlaying());
    if (index >= 0 && static_cast<std::size_t>(index) < linkedVoices.size()) {
        const LipSyncVoice line = linkedVoices[static_cast<std::size_t>(index)];
        say(line, Pipeline::Full);
    }
}

bool DarozurFacialControl::IsPlaying() {
    const engine::LipSync* player = lipSync.get();
    // A missing player counts as silence, so callers that wait for her to finish don't wait
    // forever.
    return player != nullptr && player->isPlaying();
}

void DarozurFacialControl::setTrigger(const char* name) {
    const DarozurController* body = controller.get();
    if (engine::Animator* anim = body != nullptr ? body->anim.get() : nullptr) anim->setTrigger(name);
}

void DarozurFacialControl::AlertAtHerPosition() {
    const DarozurController* body = controller.get();
    if (NPCDetectionTag* target = body != nullptr ? body->currentTarget.get() : nullptr)
        target->Alert(transform().position(), false);
}

int DarozurFacialControl::randomIndex(const std::vector<LipSyncVoice>& list) {
    // The -1 is meant to be handed straight to say, which rejects it, so callers need no test for
    // an empty list.
    if (list.empty()) return -1;
    return engine::Random::range(0, static_cast<int>(list.size()));
}

const LipSyncVoice* DarozurFacialControl::say(const std::vector<LipSyncVoice>& list, int index, Pipeline pipeline,
                                              bool gesture) {
    // The single bounds check for indexed lines: a list shorter than a caller expects leads to
    // silence and null, with the current subtitle and clip untouched. The pointer returned
    // otherwise points into the list and goes stale if the list is changed.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return say(list[static_cast<std::size_t>(index)], pipeline, gesture);
}

const LipSyncVoice* DarozurFacialControl::say(const LipSyncVoice& line, Pipeline pipeline, bool gesture) {
    // Returns before the subtitle and the gesture, so an older subtitle stays up and the gesture
    // flag has no effect here.
    if (pipeline == Pipeline::ClipOnly) {
        playAtPitch(line.clip, 1.0f);
        return &line;
    }
    SetSubtitleText(line.voiceline, false);
    PlayLipSyncClip(line.clip);
    // Spoken goes on past this point only for its gesture; the next test still keeps the
    // background word out.
    if (pipeline == Pipeline::Spoken && !gesture) return &line;
    if (pipeline != Pipeline::Spoken) PlayWordBackground(line.indexBack);
    if (gesture && line.gestureNum >= 0) {
        const DarozurController* body = controller.get();
        if (engine::Animator* anim = body != nullptr ? body->anim.get() : nullptr) {
            // The number goes in before the trigger, so the animator has the new gesture when the
            // trigger fires. A negative gestureNum means the line has none.
            anim->setInt("Gesture", line.gestureNum);
            anim->setTrigger("GestureTrigger");
        }
    }
    // Started last, after the clip, so the sequence finds this line playing and waits for it.
    if (pipeline == Pipeline::Full && line.linkedVoice >= 0) startSequence("playLinkedAudio", line.linkedVoice);
    return &line;
}

// -- timers -------------------------------------------------------------------------------------

bool DarozurFacialControl::CheckIfCanSayVoice() { return delayBetweenNextVoice == 0.0f; }
// Exact comparison works because the physics step ends each countdown at 0, not slightly below it.
bool DarozurFacialControl::CheckIfCanSayKillYou() { return delayBetweenNextKillYou == 0.0f; }
void DarozurFacialControl::SetDelayTimeBetweenVoice(float time) { delayBetweenNextVoice = time; }
void DarozurFacialControl::SetDelayTimeBetweenKillYou(float time) { delayBetweenNextKillYou = time; }
void DarozurFacialControl::SetFoundYouTimer() { foundYouTimer = 0.0f; }
void DarozurFacialControl::DelayFoundYouTimer() { foundYouTimer = 10.0f; }

// -- type table ---------------------------------------------------------------------------------

void DarozurFacialControl::describe(engine::TypeInfo<DarozurFacialControl>& t) {
    using T = DarozurFacialControl;
    // The strings are separate from the member names, so the compiler does not notice when one is
    // changed without the other.
    t.field("aI", &T::aI);
    t.field("sounds", &T::sounds);
    t.field("controller", &T::controller);
    t.field("lipSync", &T::lipSync);
    t.field("subTitle", &T::subTitle);
    t.field("yangireFont", &T::yangireFont);
    t.field("darozurFont", &T::darozurFont);
    t.field("nightmareColor", &T::nightmareColor);
    t.field("darozurFontColor", &T::darozurFontColor);
    t.field("yangireFontColor", &T::yangireFontColor);
    t.field("darozurDoorAsk", &T::darozurDoorAsk);
    t.field("darozurTalking", &T::darozurTalking);
    t.field("takeHealth", &T::takeHealth);
    t.field("killHim", &T::killHim);
    t.field("sorry", &T::sorry);
    t.field("iHurtedYou", &T::iHurtedYou);
    t.field("uhh", &T::uhh);
    t.field("iwontallow", &T::iwontallow);
    t.field("voices", &T::voices);
    t.field("introVoices", &T::introVoices);
    t.field("badEndingVoices", &T::badEndingVoices);
    t.field("badEndingYangireVoices", &T::badEndingYangireVoices);
    t.field("there", &T::there);
    t.field("youAreInRoom", &T::youAreInRoom);
    t.field("foundYou", &T::foundYou);
    t.field("notHere", &T::notHere);
    t.field("dontHide", &T::dontHide);
    t.field("heyyou", &T::heyyou);
    t.field("iwillpunish", &T::iwillpunish);
    t.field("laughs", &T::laughs);
    t.field("surprise", &T::surprise);
    t.field("itHurts", &T::itHurts);
    t.field("lastChance", &T::lastChance);
    t.field("linkedVoices", &T::linkedVoices);
    t.field("angryVoice", &T::angryVoice);
    t.field("countToTen", &T::countToTen);
    t.field("darozurSaneTalk", &T::darozurSaneTalk);
    t.field("painScreams", &T::painScreams);
    t.field("tellNumber", &T::tellNumber);
    t.field("rpsgame", &T::rpsgame);
    t.field("rpslines", &T::rpslines);
    t.field("scaredLines", &T::scaredLines);
    t.field("fullLaugh", &T::fullLaugh);
    t.field("notAllow", &T::notAllow);
    t.field("nightmareScream", &T::nightmareScream);
    t.field("delayBetweenNextVoice", &T::delayBetweenNextVoice);
    t.field("delayBetweenNextKillYou", &T::delayBetweenNextKillYou);
    t.field("timeBeforeNextLaugh", &T::timeBeforeNextLaugh);
    t.field("timeBeforeNextSurprise", &T::timeBeforeNextSurprise);
    t.field("foundYouTimer", &T::foundYouTimer);
    t.field("lastVoiceIndex", &T::lastVoiceIndex);

    t.method("SetSubtitleText", &T::SetSubtitleText);
    t.method("PlayWordBackground", &T::PlayWordBackground);
    // This name must match the string that say passes to startSequence, or linked lines can't be
    // found.
    t.sequence("playLinkedAudio", &T::playLinkedAudio);
    t.method("IsPlaying", &T::IsPlaying);
    // Adds the play operations, which are defined in a separate source file with their own part of
    // the table.
    describeLines(t);
    t.method("CheckIfCanSayVoice", &T::CheckIfCanSayVoice);
    t.method("CheckIfCanSayKillYou", &T::CheckIfCanSayKillYou);
    t.method("SetDelayTimeBetweenVoice", &T::SetDelayTimeBetweenVoice);
    t.method("SetDelayTimeBetweenKillYou", &T::SetDelayTimeBetweenKillYou);
    t.method("SetFoundYouTimer", &T::SetFoundYouTimer);
    t.method("DelayFoundYouTimer", &T::DelayFoundYouTimer);
    t.method("PlayRandomLaugh", &T::PlayRandomLaugh);
    t.method("PlayFullLaugh", &T::PlayFullLaugh);
    t.method("PlayFullThreat", &T::PlayFullThreat);
    t.method("PlayFinalKillingSound", &T::PlayFinalKillingSound);
    t.method("PlayRandomSurprise", &T::PlayRandomSurprise);
    t.method("FoundYou", &T::FoundYou);
    t.method("DontHide", &T::DontHide);
}
