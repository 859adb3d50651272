// The undead girl's feeding sounds: the bite, its whisper, licking, the taste comment and the ripped flesh.
#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_voice_box.hpp"

void NPCFacialController::PlayZombieStartBite() {
    PlayOtherVoiceNumber(engine::Random::range(7, 9));
    callLater("DelayASMR", 0.5f);
}

void NPCFacialController::DelayASMR() { PlayOtherVoiceNumber(12); }

// The same bite lines without the later whisper; it sets the voice wait itself.
void NPCFacialController::PlayZombieStartBiteOnly() {
    engine::log::info("Zombie screaming");
    PlayOtherVoiceNumber(engine::Random::range(7, 9));
    timeBeforeCanSayVoiceAgain = 5.0f;
}

// Draws 9, 10 or 11, clear of the bite lines below and the whisper at 12.
void NPCFacialController::MakeZombieLickingSound() { PlayOtherVoiceNumber(engine::Random::range(9, 12)); }

void NPCFacialController::MakeCommentOfTaste() {
    if (engine::Random::range(0, 2) == 0)
        PlayOtherVoiceNumber(13);
    else
        PlayHostileVoiceNumber(8, true);
}

void NPCFacialController::PlayZombieBiting() {
    NPCController* body = controller_.get();
    if (body == nullptr) return;
    // Each bite takes 6 off the hunger and stops at zero: 10 becomes 4, and 4 becomes 0.
    body->hungerLevel = std::max(0.0f, body->hungerLevel - 6.0f);
    body->hasEatedPlayer = true;
    // A dead or absent player gets no scream and no damage, yet the hunger, the flag and the
    // ripping sound still follow.
    if (PlayerController* player = body->playerChar.get(); player != nullptr && !player->IsDead()) {
        if (PlayerVoiceBox* voice = player->voiceBox.get()) voice->PlayScreaming();
        player->ApplyTickDamage(4.0f);
    }
    callLater("DelayFleshRipped", 0.15f);
}

void NPCFacialController::DelayFleshRipped() {
    NPCController* body = controller_.get();
    if (body == nullptr) return;
    body->PlayFleshRipSound();
    // The blood needs a head transform; the sound above does not.
    if (const engine::Transform* head = body->headPos.get()) body->SpawnBloodFxAtPoint(head->position());
}
