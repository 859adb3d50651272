// The numbered line families and the searching draws of an NPC's face.
#include <vector>

#include "engine/core/random.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/player/player_controller.hpp"

// The one-line wrappers here only choose a family and pass the number on unchecked; whether it
// exists is settled inside PlayNumbered. Wrappers without a flag of their own pass false.
void NPCFacialController::PlayVoiceNumber(int index, bool forced) { PlayNumbered(VoiceFamily::Voice, index, forced); }
void NPCFacialController::PlayFoundPlayer(int index) { PlayNumbered(VoiceFamily::FoundPlayer, index, false); }
void NPCFacialController::PlaySearchNumber(int index, bool forced) {
    PlayNumbered(VoiceFamily::Searching, index, forced);
}
void NPCFacialController::PlayCombatNumber(int index, bool ignore) { PlayNumbered(VoiceFamily::Combat, index, ignore); }
void NPCFacialController::PlayAttackNumber(int index) { PlayNumbered(VoiceFamily::Attack, index, false); }
void NPCFacialController::PlayScreamLittleNumber(int index) { PlayNumbered(VoiceFamily::ScreamLittle, index, false); }
void NPCFacialController::PlayOtherVoiceNumber(int index) { PlayNumbered(VoiceFamily::Other, index, false); }
void NPCFacialController::PlayHostileVoiceNumber(int index, bool forced) {
    PlayNumbered(VoiceFamily::Hostile, index, forced);
}
void NPCFacialController::PlayFriendlyVoiceNumber(int index, bool forced) {
    PlayNumbered(VoiceFamily::Friendly, index, forced);
}
void NPCFacialController::PlayCowardlyVoiceNumber(int index) { PlayNumbered(VoiceFamily::Coward, index, false); }
void NPCFacialController::PlaySurprise(int index) { PlayNumbered(VoiceFamily::Surprise, index, false); }

void NPCFacialController::PlayRandomStruggle() {
    // An empty array draws -1, which the checked read refuses with its one log line.
    const int count = static_cast<int>(struggleVoices.size());
    // The upper bound of the draw is exclusive, so three voices give 0, 1 or 2.
    PlayNumbered(VoiceFamily::Struggle, count > 0 ? engine::Random::range(0, count) : -1, false);
}

// Draws one of the four numbers from first to first + 3, leaving out the one drawn last. With
// first 4 and 5 drawn last, the choice is 4, 6 or 7; a last number from another block leaves all
// four. At least three candidates remain, so the draw never meets an empty list.
int NPCFacialController::drawSearchingNumber(int first) {
    std::vector<int> candidates;
    for (int n = first; n < first + 4; ++n)
        if (n != lastSearchingNumber) candidates.push_back(n);
    const int number = candidates[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
    lastSearchingNumber = number;
    return number;
}

void NPCFacialController::PlaySearchingVoice(engine::Ref<NPCDetectionTag> npc) {
    NPCController* body = controller_.get();
    if (body == nullptr || body->hasNoTongue) return;
    // Without a given target, the player's detection tag stands in for it.
    if (npc.get() == nullptr) {
        if (PlayerController* player = body->playerChar.get()) npc = player->npcDetect;
    }
    int first = 0;
    // Extreme hunger is tested first and so outranks hostility: it draws from 8 to 11, a hostile
    // target from 4 to 7, all else from 0 to 3.
    if (body->currentHungerLevel == NPCController::HungerLevel::ExtremeHunger) {
        first = 8;
    } else if (NPCDetectionTag* own = body->myDetectionTag.get(); own != nullptr && own->IsHostile(npc)) {
        first = 4;
    }
    PlaySearchNumber(drawSearchingNumber(first), false);
    // Set after the call, whether or not a line was heard, so this value replaces whatever wait
    // the call left.
    timeBeforeCanSayVoiceAgain = 6.0f;
}

// Keeps to numbers 0 to 3 whatever the hunger or target, but shares the last drawn number with
// PlaySearchingVoice, so the two do not repeat each other.
void NPCFacialController::PlayRandomSearchingVoiceFriendly() { PlaySearchNumber(drawSearchingNumber(0), false); }
