// Her face's moods: laughs and surprises, threats, anger, found-you, hide-and-seek lines and the told code.
#include <algorithm>
#include <string>

#include "engine/core/random.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/world/ai_room.hpp"
#include "game/world/ai_room_manager.hpp"

namespace {

using P = DarozurFacialControl::Pipeline;

// The upper bound is left out of the draw, so the result is 0 or 1 and each side has an even
// chance.
bool coinToss() { return engine::Random::range(0, 2) == 0; }

}  // namespace

// -- laughs and surprises -----------------------------------------------------------------------

void DarozurFacialControl::PlayRandomLaugh() {
    if (IsPlaying() || timeBeforeNextLaugh > 0.0f) return;
    const DarozurAI* mind = aI.get();
    const bool closeIn = mind != nullptr && (mind->currentState == AIState::Attacking || mind->currentState == AIState::FoundYou);
    // One call in four at close quarters swaps the short laugh for a full threat or full laugh.
    // The threat leaves timeBeforeNextLaugh alone, while the full laugh sets its own 8 seconds, so
    // the 3 seconds below belong to the short laugh only.
    if (closeIn && engine::Random::range(0, 4) == 0) {
        if (coinToss()) PlayFullThreat();
        else PlayFullLaugh(false);
        return;
    }
    timeBeforeNextLaugh = 3.0f;
    say(laughs, randomIndex(laughs), P::ClipOnly);
    AlertAtHerPosition();
}

void DarozurFacialControl::PlayFullLaugh(bool force) {
    // Force skips both this cooldown and the playing check below. Without it the 8 seconds still
    // start when a playing line keeps her silent, so the next unforced call waits either way.
    if (!force && timeBeforeNextLaugh > 0.0f) return;
    timeBeforeNextLaugh = 8.0f;
    if (!IsPlaying() || force) {
        if (soundsSweet()) {
            PlayVoiceNumber(engine::Random::range(12, 16));
        } else {
            setTrigger("Laughing");
            say(fullLaugh, P::ClipOnly);
        }
    }
    // Deliberate: the others hear her laugh even when a playing line kept her silent.
    AlertAtHerPosition();
}

void DarozurFacialControl::PlayFullThreat() {
    if (IsPlaying()) return;
    const DarozurController* body = controller.get();
    NPCDetectionTag* target = body != nullptr ? body->currentTarget.get() : nullptr;
    int said = 0;
    // The coin is tossed only for a target below full health, so a hurt target draws the blood
    // threat about half the time and an unhurt or missing one never does.
    if (target != nullptr && target->CheckHealth() < 100.0f && coinToss()) {
        said = IWillPunishBlood();
        setTrigger("Threat2");
    } else {
        said = IWillPunish();
        setTrigger("Threat");
    }
    // The returned number is used as an index, so a negative or too large one must stop here. A
    // negative linkedVoice means the line has no follow-up.
    if (said >= 0 && static_cast<std::size_t>(said) < iwillpunish.size()) {
        const int linked = iwillpunish[static_cast<std::size_t>(said)].linkedVoice;
        if (linked >= 0) startSequence("playLinkedAudio", linked);
    }
}

void DarozurFacialControl::PlayFinalKillingSound() {
    // Three draws in four give the plain laugh. The fourth speaks the third threat line with its
    // subtitle and any linked follow-up, and is silent if the list is shorter than three.
    if (engine::Random::range(0, 4) != 0) {
        PlayLipSyncClip(fullLaugh.clip);
        return;
    }
    if (iwillpunish.size() <= 2) return;
    const LipSyncVoice& line = iwillpunish[2];
    SetSubtitleText(line.voiceline, false);
    PlayLipSyncClip(line.clip);
    if (line.linkedVoice >= 0) startSequence("playLinkedAudio", line.linkedVoice);
}

void DarozurFacialControl::PlayRandomSurprise() {
    if (timeBeforeNextSurprise > 0.0f) return;
    // The cooldown starts before the playing check, so a surprise swallowed by another line still
    // costs 5 seconds.
    timeBeforeNextSurprise = 5.0f;
    if (!IsPlaying()) say(surprise, randomIndex(surprise), P::ClipOnly);
}

// -- anger --------------------------------------------------------------------------------------

void DarozurFacialControl::PlayAngryVoice(int level, bool forced, bool notGiveKey) {
    if (IsPlaying() && !forced) return;
    setTrigger("Angry");
    int index = 0;
    if (level >= 4) index = 4;
    else if (level == 3) index = 2;
    else if (level >= 1 && notGiveKey) index = 3;
    say(angryVoice, index, P::Unlinked);
    // Anger rises only when the line gets past the playing check. This must call
    // IncreaseAngerNumber, as IncreaseAnger would come straight back here.
    if (DarozurMoodController* mood = moodOf()) mood->IncreaseAngerNumber();
}

// -- sightings ----------------------------------------------------------------------------------

void DarozurFacialControl::FoundYou(bool isForced) {
    DarozurController* body = controller.get();
    DarozurAI* mind = aI.get();
    if (body != nullptr && mind != nullptr && mind->playerLookingAt()) body->playerKnows = true;
    if (IsPlaying() && !isForced) return;
    // Sits between the two gates, so the detection sound is still played while foundYouTimer holds
    // her voice back.
    if (SoundManager* manager = SoundManager::instance.get()) manager->PlayRandomAIDetectedSound();
    if (foundYouTimer > 0.0f && !isForced) return;
    foundYouTimer = 10.0f;

    const AIRoomManager* rooms = AIRoomManager::instance.get();
    AIRoom* office = rooms != nullptr ? rooms->officeRoom.get() : nullptr;
    NPCDetectionTag* target = body != nullptr ? body->currentTarget.get() : nullptr;
    const AIRoom* targetRoom = target != nullptr ? target->GetCurrentRoom().get() : nullptr;
    // The null test on the target's room keeps a missing room and a missing office from comparing
    // equal.
    const bool inOffice = targetRoom != nullptr && targetRoom == office;
    if (body != nullptr && body->chaseSpeed < 6.0f && (body->isFirstTimeSaw || body->firstTimeSayingFound) && !inOffice) {
        body->isFirstTimeSaw = false;
        body->firstTimeSayingFound = false;
        // Opens DontHide, which stays silent until this flag is set.
        body->hasBeenToOffice = true;
        PlayVoiceNumber(55);
        if (office != nullptr) office->timeSincePlayerInRoom = 0.0f;
        return;
    }
    say(foundYou, randomIndex(foundYou), P::Unlinked);
}

void DarozurFacialControl::DontHide() {
    const DarozurController* body = controller.get();
    if (body == nullptr || !body->hasBeenToOffice) return;
    std::vector<int> candidates = soundsSweet() ? std::vector<int>{0, 3, 7, 8, 9} : std::vector<int>{1, 2, 4, 5, 6};
    // Drops the last two lines spoken. With sweet lines and a history of 3 and 8, the draw is from
    // 0, 7 and 9; drawing 7 leaves 8 and 7 as the history.
    std::erase_if(candidates, [&](int i) { return std::ranges::find(lastVoiceIndex, i) != lastVoiceIndex.end(); });
    if (candidates.empty()) return;
    const int drawn = candidates[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
    lastVoiceIndex.push_back(drawn);
    if (lastVoiceIndex.size() > 2) lastVoiceIndex.erase(lastVoiceIndex.begin());
    say(dontHide, drawn, P::Unlinked);
}

// -- the told code ------------------------------------------------------------------------------

void DarozurFacialControl::SetupTellCode(const std::vector<int>& numbers) {
    const std::size_t digits = numbers.size();
    for (std::size_t i = 0; i < tellNumber.size(); ++i) {
        LipSyncVoice& line = tellNumber[i];
        if (i < digits) {
            const int d = numbers[i];
            // Digits 1 to 10 map to clips 0 to 9, and zero or less takes the tenth clip: 7 gives
            // index 6, 0 gives 9 and 12 is capped to 9.
            const std::size_t count = d >= 1 ? static_cast<std::size_t>(std::min(d, 10) - 1) : 9;
            if (count < countToTen.size()) line.clip = countToTen[count].clip;
        }
        std::string text;
        // Line i shows the digits up to its own and masks the rest: for 4, 0, 7 the second line
        // reads "4 0 X ". Lines beyond the last digit show the whole code and keep their old clip.
        for (std::size_t j = 0; j < digits && j <= i; ++j) text += std::to_string(numbers[j]) + " ";
        for (std::size_t j = i + 1; j < digits; ++j) text += "X ";
        line.voiceline = text;
    }
}
