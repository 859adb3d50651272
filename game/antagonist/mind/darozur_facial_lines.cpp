// The play operations of her face, one row each: the list and index rule, the pipeline, the gesture and the alert.
#include <initializer_list>

#include "engine/core/random.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"

namespace {

using P = DarozurFacialControl::Pipeline;

/// One of the indices, with even odds.
int facialLinesOneOf(std::initializer_list<int> indices) {
    // Draws a place in the list, then returns the value there: for {40, 43}, a draw of 1 gives 43.
    // The list must not be empty, since there would be no element to read.
    const int drawn = engine::Random::range(0, static_cast<int>(indices.size()));
    return *(indices.begin() + drawn);
}

}  // namespace

// -- the full pipeline: subtitle, clip, background word, linked line --------------------------------

void DarozurFacialControl::PlayVoiceNumber(int index) { say(voices, index, P::Full); }
// Differs from PlayVoiceNumber only in the gesture flag, so the same line can be played with or
// without its gesture.
void DarozurFacialControl::PlaySpecialVoiceNumber(int index) { say(voices, index, P::Full, true); }
void DarozurFacialControl::PlayDarozurVoiceNumber(int index) { say(darozurSaneTalk, index, P::Full, true); }
void DarozurFacialControl::PlayRPSLines(int num) { say(rpslines, num, P::Full, true); }
// As with the other numbered plays, an index outside the list is dropped by say and whatever is
// playing goes on.
void DarozurFacialControl::PlayIWontAllowNumber(int index) { say(iwontallow, index, P::Full); }
void DarozurFacialControl::PlaySorryNumber(int index) { say(sorry, index, P::Full); }
void DarozurFacialControl::PlayPainScreamNumber(int index) { say(painScreams, index, P::Full); }
void DarozurFacialControl::PlayScaredLines(int index) { say(scaredLines, index, P::Full); }
void DarozurFacialControl::PlayTakeHealth(int index) { say(takeHealth, index, P::Full); }
void DarozurFacialControl::PlayKillHim(int index) { say(killHim, index, P::Full); }
void DarozurFacialControl::PlayDarozurOpenTheDoor(int index) { say(darozurDoorAsk, index, P::Full); }
void DarozurFacialControl::PlayIntroVoice(int index) { say(introVoices, index, P::Full); }
void DarozurFacialControl::PlayBadEndingVoice(int index) { say(badEndingVoices, index, P::Full); }
void DarozurFacialControl::PlayItHurts(int num) { say(itHurts, num, P::Full); }
void DarozurFacialControl::PlayLastChance(int num) { say(lastChance, num, P::Full); }
void DarozurFacialControl::PlayBadYangireEndingVoice(int index) { say(badEndingYangireVoices, index, P::Full); }
// An empty list gives -1 from randomIndex, and say then plays nothing.
void DarozurFacialControl::PlayRandomDarozurVoice() { say(darozurTalking, randomIndex(darozurTalking), P::Full); }
void DarozurFacialControl::PlayDarozurTalk() { say(darozurTalking, randomIndex(darozurTalking), P::Full); }

void DarozurFacialControl::PlayNightmareScream() {
    say(nightmareScream, P::Full);
    // The alert does not depend on the clip: it is sent even if no sound could be played.
    AlertAtHerPosition();
}

void DarozurFacialControl::PlayHmmVoice() {
    // Both numbers are places in voices, so inserting or reordering entries there changes which
    // line is heard. The same holds for the other fixed numbers below.
    say(voices, facialLinesOneOf({29, 30}), P::Full);
    AlertAtHerPosition();
}

void DarozurFacialControl::RunSenpaiRun() {
    const int index = engine::Random::range(0, 10) == 0 ? 47 : engine::Random::range(48, 52);
    say(voices, index, P::Full);
}

// -- subtitle, clip and background word ---------------------------------------------------------------

void DarozurFacialControl::PlayAngerVoice(int index) { say(angryVoice, index, P::Unlinked); }
// Fixed at index 1 of the list that PlayAngerVoice reads, so this line is also reachable there.
void DarozurFacialControl::IWillKillYou() { say(angryVoice, 1, P::Unlinked); }
void DarozurFacialControl::NotHere() { say(notHere, randomIndex(notHere), P::Unlinked); }

void DarozurFacialControl::HeyYou(bool onlyTwo) {
    // onlyTwo limits the draw to the first two entries. With a single entry it falls back to
    // randomIndex, which gives 0, and with none it gives -1 and nothing plays.
    const int index = onlyTwo && heyyou.size() >= 2 ? engine::Random::range(0, 2) : randomIndex(heyyou);
    say(heyyou, index, P::Unlinked);
}

void DarozurFacialControl::PlayRandomIhurtedYou() { say(iHurtedYou, randomIndex(iHurtedYou), P::Unlinked); }
void DarozurFacialControl::PlayTeaseKey() { say(voices, facialLinesOneOf({40, 41}), P::Unlinked); }
void DarozurFacialControl::PlayTeaseKeyCatch() { say(voices, facialLinesOneOf({41, 42}), P::Unlinked); }
void DarozurFacialControl::PlayTeaseTakeKey() { say(voices, facialLinesOneOf({40, 43}), P::Unlinked); }
// Skips 45 on purpose of the pair: that place in voices belongs to PlayWaitAMinute.
void DarozurFacialControl::PlayTeaseNotTakeKey() { say(voices, facialLinesOneOf({44, 46}), P::Unlinked); }
// rpsgame is split by position: 0 to 2 here, 3 for a draw and 4 to 5 for a win. Six entries are
// needed for all of these to be heard.
void DarozurFacialControl::PlayRPSGAME() { say(rpsgame, facialLinesOneOf({0, 1, 2}), P::Unlinked); }
void DarozurFacialControl::PlayRPSGAMEWON() { say(rpsgame, facialLinesOneOf({4, 5}), P::Unlinked); }
void DarozurFacialControl::PlayRPSGAMEDRAW() { say(rpsgame, 3, P::Unlinked); }
void DarozurFacialControl::PlayNotAllow() { say(notAllow, P::Unlinked); }

int DarozurFacialControl::IWillPunish() {
    const DarozurMoodController* mood = moodOf();
    // No mood counts as no key unlocked, so the answer is then the fixed threat 1.
    const bool noKeyYet = mood == nullptr || mood->numberOfKeysUnlocked <= 0;
    const int index = noKeyYet ? 1 : facialLinesOneOf({0, 1});
    say(iwillpunish, index, P::Unlinked);
    // The caller gets the index chosen, whatever say managed to play, so it can match its own
    // reaction to the threat.
    return index;
}

int DarozurFacialControl::IWillPunishBlood() {
    // Index 2 is never drawn by IWillPunish, so the returned number tells the two threats apart.
    say(iwillpunish, 2, P::Unlinked);
    return 2;
}

void DarozurFacialControl::PlayAreYouInTheRoom() {
    // Yields to a line in progress; without this test the new clip would replace it, as the other
    // plays do.
    if (!IsPlaying()) say(youAreInRoom, randomIndex(youAreInRoom), P::Unlinked);
}

// -- subtitle and clip --------------------------------------------------------------------------------

void DarozurFacialControl::PlayAreYouOk() { say(voices, 7, P::Spoken); }
// Spoken leaves out the background word that PlayAngerVoice(0) would add to the same entry.
void DarozurFacialControl::PLAYRPSTOPIT() { say(angryVoice, 0, P::Spoken); }
// The count is used directly as the index, so 0 is the first entry.
void DarozurFacialControl::PlayCounting(int count) { say(countToTen, count, P::Spoken); }

void DarozurFacialControl::There() {
    if (!IsPlaying()) say(there, randomIndex(there), P::Spoken);
}

// Combines Spoken with a gesture, so say passes its early return, skips the background word and
// fires the gesture.
void DarozurFacialControl::PlayTellCode(int index) { say(tellNumber, index, P::Spoken, true); }

void DarozurFacialControl::PlayVoice(std::string text) {
    for (const LipSyncVoice& line : voices) {
        // Matches the stored text exactly, including case, so pass the text from the list and not
        // the capitals shown on screen. Without a match nothing changes.
        if (line.voiceline == text) {
            say(line, P::Spoken);
            return;
        }
    }
}

// -- the clip alone, at pitch 1 -----------------------------------------------------------------------

void DarozurFacialControl::PlayerSurprisedForce() { say(surprise, randomIndex(surprise), P::ClipOnly); }
void DarozurFacialControl::PlayRandomSurpriseForce() { say(surprise, randomIndex(surprise), P::ClipOnly); }
// This entry and entry 1 below are also in the pool of the random surprises above, which can
// therefore draw them too.
void DarozurFacialControl::PlayerSurprisedHappy() { say(surprise, 2, P::ClipOnly); }
void DarozurFacialControl::PlayerTiredForce() { say(surprise, 1, P::ClipOnly); }
void DarozurFacialControl::PlayRandomUhh() { say(uhh, randomIndex(uhh), P::ClipOnly); }

void DarozurFacialControl::PlayRandomLaughForce() {
    // An empty list means no laugh, but the alert below still goes out.
    say(laughs, randomIndex(laughs), P::ClipOnly);
    AlertAtHerPosition();
}

void DarozurFacialControl::PlayFullLaughYangire() {
    say(fullLaugh, P::ClipOnly);
    AlertAtHerPosition();
}

void DarozurFacialControl::PLAYRPSLAUGH() {
    // Calls PlayLipSyncClip and not say, so the pitch follows her persona, for example 0.92 when
    // hostile, where the other clip-only plays use 1. Bypassing say also skips its bounds check,
    // hence the size test.
    if (laughs.size() > 1) PlayLipSyncClip(laughs[1].clip);
}

// -- forwarding ---------------------------------------------------------------------------------------

void DarozurFacialControl::PlayRandomSaySorry() { PlaySorryNumber(0); }
// Draws from the first two entries of itHurts only; later ones need PlayItHurts with a number.
void DarozurFacialControl::PlayRandomItHurts() { PlayItHurts(facialLinesOneOf({0, 1})); }
void DarozurFacialControl::KillYou() { PlayVoiceNumber(16); }

void DarozurFacialControl::PlayWaitAMinute() {
    // Stops the current clip first, so she breaks off even if voices has no entry 45 to take its
    // place.
    if (engine::LipSync* player = lipSync.get()) player->stop();
    PlayVoiceNumber(45);
}

void DarozurFacialControl::NotSenpaiAreYouOk() { PlayDarozurVoiceNumber(21); }

void DarozurFacialControl::AnimPlayAreYouOk() {
    const DarozurController* body = controller.get();
    NPCDetectionTag* target = body != nullptr ? body->currentTarget.get() : nullptr;
    // The target decides both line and style: a senpai gets voices 7 without a gesture, while
    // anyone else, or no target at all, gets entry 21 of darozurSaneTalk with its gesture.
    if (target != nullptr && target->IsSenpai()) PlayAreYouOk();
    else PlayDarozurVoiceNumber(21);
}

// painScreams is divided by position: 0 and 1 here, 2 to 5 for glass stabs and minor screams, 6 to
// 8 for Yangire. Keep that order and at least nine entries, or some draws stay silent.
void DarozurFacialControl::PlayRandomScreamFromDarozur() { PlayPainScreamNumber(facialLinesOneOf({0, 1})); }
void DarozurFacialControl::PlayRandomScreamFromYangire() { PlayPainScreamNumber(facialLinesOneOf({6, 7, 8})); }
void DarozurFacialControl::PlayRandomScreamOnGlassStab() { PlayPainScreamNumber(facialLinesOneOf({2, 3, 4, 5})); }

void DarozurFacialControl::PlayRandomMinorScream() {
    // The same four screams as on a glass stab; what differs is the alert that follows.
    PlayPainScreamNumber(facialLinesOneOf({2, 3, 4, 5}));
    AlertAtHerPosition();
}

void DarozurFacialControl::PlayFullCrazy() {
    // The clip has to start before the sequence, which would otherwise see silence and clear the
    // look at once.
    PlayerSurprisedForce();
    startSequence("crazyLookUntilSilent");
}

engine::Sequence DarozurFacialControl::crazyLookUntilSilent() {
    while (IsPlaying()) co_await engine::nextFrame();
    // Fetched after the wait and not before it, so no pointer is held across frames.
    const DarozurController* body = controller.get();
    if (engine::Animator* anim = body != nullptr ? body->anim.get() : nullptr) anim->setBool("CrazyLook", false);
}

// -- delayed by name ----------------------------------------------------------------------------------

void DarozurFacialControl::DelayRPSLAUGH() { callLater("PLAYRPSLAUGH", 2.0f); }
// The spelling differs between the two: the delayed operation is PLAYRPSTOPIT, with one S fewer
// than this method's own name suggests.
void DarozurFacialControl::DelayRPSSTOPIT() { callLater("PLAYRPSTOPIT", 2.0f); }
void DarozurFacialControl::DelayRPSVOICEDRAW() { callLater("PlayRPSGAMEDRAW", 2.0f); }
// The random line is picked when the call fires after half a second, not when it is scheduled.
void DarozurFacialControl::DelayRPSVOICE() { callLater("PlayRPSGAME", 0.5f); }

void DarozurFacialControl::describeLines(engine::TypeInfo<DarozurFacialControl>& t) {
    using T = DarozurFacialControl;
    // Names the play operations for lookup by string. A play added to this file needs a row here
    // before callLater can name it.
    t.method("PlayVoiceNumber", &T::PlayVoiceNumber);
    t.method("PlaySpecialVoiceNumber", &T::PlaySpecialVoiceNumber);
    t.method("PlayDarozurVoiceNumber", &T::PlayDarozurVoiceNumber);
    t.method("PlayRPSLines", &T::PlayRPSLines);
    t.method("PlayIWontAllowNumber", &T::PlayIWontAllowNumber);
    t.method("PlaySorryNumber", &T::PlaySorryNumber);
    t.method("PlayPainScreamNumber", &T::PlayPainScreamNumber);
    t.method("PlayScaredLines", &T::PlayScaredLines);
    t.method("PlayTakeHealth", &T::PlayTakeHealth);
    t.method("PlayKillHim", &T::PlayKillHim);
    t.method("PlayDarozurOpenTheDoor", &T::PlayDarozurOpenTheDoor);
    t.method("PlayIntroVoice", &T::PlayIntroVoice);
    t.method("PlayBadEndingVoice", &T::PlayBadEndingVoice);
    t.method("PlayItHurts", &T::PlayItHurts);
    t.method("PlayLastChance", &T::PlayLastChance);
    t.method("PlayBadYangireEndingVoice", &T::PlayBadYangireEndingVoice);
    t.method("PlayRandomDarozurVoice", &T::PlayRandomDarozurVoice);
    t.method("PlayDarozurTalk", &T::PlayDarozurTalk);
    t.method("PlayNightmareScream", &T::PlayNightmareScream);
    t.method("PlayHmmVoice", &T::PlayHmmVoice);
    t.method("RunSenpaiRun", &T::RunSenpaiRun);
    t.method("PlayAngerVoice", &T::PlayAngerVoice);
    t.method("IWillKillYou", &T::IWillKillYou);
    t.method("NotHere", &T::NotHere);
    t.method("HeyYou", &T::HeyYou);
    t.method("PlayRandomIhurtedYou", &T::PlayRandomIhurtedYou);
    t.method("PlayTeaseKey", &T::PlayTeaseKey);
    t.method("PlayTeaseKeyCatch", &T::PlayTeaseKeyCatch);
    t.method("PlayTeaseTakeKey", &T::PlayTeaseTakeKey);
    t.method("PlayTeaseNotTakeKey", &T::PlayTeaseNotTakeKey);
    t.method("PlayRPSGAME", &T::PlayRPSGAME);
    t.method("PlayRPSGAMEWON", &T::PlayRPSGAMEWON);
    t.method("PlayRPSGAMEDRAW", &T::PlayRPSGAMEDRAW);
    t.method("PlayNotAllow", &T::PlayNotAllow);
    t.method("IWillPunish", &T::IWillPunish);
    t.method("IWillPunishBlood", &T::IWillPunishBlood);
    t.method("PlayAreYouInTheRoom", &T::PlayAreYouInTheRoom);
    t.method("PlayAreYouOk", &T::PlayAreYouOk);
    t.method("PLAYRPSTOPIT", &T::PLAYRPSTOPIT);
    t.method("PlayCounting", &T::PlayCounting);
    t.method("There", &T::There);
    t.method("PlayTellCode", &T::PlayTellCode);
    t.method("PlayVoice", &T::PlayVoice);
    t.method("PlayerSurprisedForce", &T::PlayerSurprisedForce);
    t.method("PlayRandomSurpriseForce", &T::PlayRandomSurpriseForce);
    t.method("PlayerSurprisedHappy", &T::PlayerSurprisedHappy);
    t.method("PlayerTiredForce", &T::PlayerTiredForce);
    t.method("PlayRandomUhh", &T::PlayRandomUhh);
    t.method("PlayRandomLaughForce", &T::PlayRandomLaughForce);
    t.method("PlayFullLaughYangire", &T::PlayFullLaughYangire);
    t.method("PLAYRPSLAUGH", &T::PLAYRPSLAUGH);
    t.method("PlayRandomSaySorry", &T::PlayRandomSaySorry);
    t.method("PlayRandomItHurts", &T::PlayRandomItHurts);
    t.method("KillYou", &T::KillYou);
    t.method("PlayWaitAMinute", &T::PlayWaitAMinute);
    t.method("NotSenpaiAreYouOk", &T::NotSenpaiAreYouOk);
    t.method("AnimPlayAreYouOk", &T::AnimPlayAreYouOk);
    t.method("PlayRandomScreamFromDarozur", &T::PlayRandomScreamFromDarozur);
    t.method("PlayRandomScreamFromYangire", &T::PlayRandomScreamFromYangire);
    t.method("PlayRandomScreamOnGlassStab", &T::PlayRandomScreamOnGlassStab);
    t.method("PlayRandomMinorScream", &T::PlayRandomMinorScream);
    t.method("PlayFullCrazy", &T::PlayFullCrazy);
    // Registered as a sequence and not as a method, because PlayFullCrazy starts it with
    // startSequence and it runs over several frames.
    t.sequence("crazyLookUntilSilent", &T::crazyLookUntilSilent);
    t.method("DelayRPSLAUGH", &T::DelayRPSLAUGH);
    t.method("DelayRPSSTOPIT", &T::DelayRPSSTOPIT);
    t.method("DelayRPSVOICEDRAW", &T::DelayRPSVOICEDRAW);
    t.method("DelayRPSVOICE", &T::DelayRPSVOICE);
}
