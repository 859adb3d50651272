// The in-place swap of the antagonist's variants.
#include "game/levels/nightmare_switcher.hpp"

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/narei_chooser.hpp"
#include "game/antagonist/mind/npc_tag_manager.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/levels/level_color_settings.hpp"
#include "game/player/player_controller.hpp"
#include "game/presentation/sound_manager.hpp"

void NightmareSwitcher::describe(engine::TypeInfo<NightmareSwitcher>& t) {
    t.field("levelColorsettings", &NightmareSwitcher::levelColorsettings);
    t.field("nareiChooser", &NightmareSwitcher::nareiChooser);
    t.field("nightmareSwitch", &NightmareSwitcher::nightmareSwitch);
    t.field("canSwitch", &NightmareSwitcher::canSwitch);
    t.method("SwitchToNightmare", &NightmareSwitcher::SwitchToNightmare);
    t.method("SwitchToDarozurMode", &NightmareSwitcher::SwitchToDarozurMode);
    t.method("SwitchToYangire", &NightmareSwitcher::SwitchToYangire);
    t.method("SwitchToNormal", &NightmareSwitcher::SwitchToNormal);
    t.method("SwitchToRandomMode", &NightmareSwitcher::SwitchToRandomMode);
}

namespace {

// This is an index into the roster's `nareis`, so the size test in SwitchToNightmare needs at
// least five entries before it reads one.
constexpr int kNightmareBody = 4;

// Gives null both when there is no game manager and when the manager has no player, so callers
// need a single test.
PlayerController* livePlayer() {
    ZEMT_GameManager* hub = ZEMT_GameManager::instance.get();
    return hub != nullptr ? hub->playerController.get() : nullptr;
}

// The two enums don't pair up by name throughout: Yangire maps to Hard. A new variant needs a case
// here and another in the switch inside swap.
DifficultyChosen difficultyOf(NightmareSwitch variant) {
    switch (variant) {
    case NightmareSwitch::Nightmare: return DifficultyChosen::Nightmare;
    case NightmareSwitch::Normal: return DifficultyChosen::Normal;
    case NightmareSwitch::Rovedov: return DifficultyChosen::Rovedov;
    case NightmareSwitch::Yangire: return DifficultyChosen::Hard;
    }
    // Reached only by a value outside the four enumerators, for example 7 cast to the enum; it
    // counts as Normal.
    return DifficultyChosen::Normal;
}

void setAgentEnabled(DarozurController& her, bool on) {
    if (engine::NavMeshAgent* agent = her.gameObject().getComponent<engine::NavMeshAgent>()) agent->setEnabled(on);
}

}  // namespace

// The intro flag is cleared on the stored body before swap runs, because swap clears it only after
// the roster has made its switch. Sounds and tags follow the swap, so they are set up with the new
// body in place.
void NightmareSwitcher::SwitchToNightmare(bool) {
    if (NareiChooser* chooser = nareiChooser.get(); chooser != nullptr && chooser->nareis.size() > kNightmareBody)
        if (DarozurController* body = chooser->nareis[kNightmareBody].get()) body->canPlayIntro = false;
    swap(NightmareSwitch::Nightmare);
    if (SoundManager* sound = SoundManager::instance.get()) sound->SetupNightmareModeSounds();
    if (NPCTagManager* tags = NPCTagManager::instance.get()) tags->RefreshNPCDetectionTags();
}

void NightmareSwitcher::SwitchToDarozurMode() { swap(NightmareSwitch::Rovedov); }
void NightmareSwitcher::SwitchToYangire() { swap(NightmareSwitch::Yangire); }
void NightmareSwitcher::SwitchToNormal() { swap(NightmareSwitch::Normal); }

void NightmareSwitcher::SwitchToRandomMode() {
    // With the default of 10 this returns at once; the field has to be set to 0 or lower before a
    // draw happens.
    if (canSwitch > 0.0f) return;
    // The upper bound is exclusive, so the draw is 0, 1 or 2. Nightmare is not among the outcomes.
    switch (engine::Random::range(0, 3)) {
    case 0: SwitchToDarozurMode(); break;
    case 1: SwitchToYangire(); break;
    default: SwitchToNormal(); break;
    }
}

// Hides the old body, has the roster pick the new one, then moves that one to where the old one
// stood. The roster's choice is not returned: it is read back from the player's
// `darozurController`, which is why that reference is fetched twice.
void NightmareSwitcher::swap(NightmareSwitch variant) {
    nightmareSwitch = variant;
    PlayerController* player = livePlayer();
    NareiChooser* chooser = nareiChooser.get();
    if (player == nullptr || chooser == nullptr) {
        engine::log::warning("NightmareSwitcher: no player or no antagonist roster; she is not swapped");
        return;
    }
    DarozurController* old = player->darozurController.get();
    const bool hadOld = old != nullptr;
    engine::Vector3 stood;
    if (hadOld) {
        stood = old->transform().position();
        old->gameObject().setActive(false);
    }
    // Stored ahead of the colour profile and the roster calls, so whatever they read from GameData
    // is already the new difficulty.
    if (GameData* data = GameData::instance.get()) data->difficultyChosen = difficultyOf(variant);
    if (LevelColorSettings* colours = levelColorsettings.get()) colours->SetupProfile();
    switch (variant) {
    case NightmareSwitch::Nightmare: chooser->SwitchToNightmareNarei(); break;
    case NightmareSwitch::Normal: chooser->SwitchToNormalNarei(); break;
    case NightmareSwitch::Rovedov: chooser->SwitchDarozurNarei(); break;
    case NightmareSwitch::Yangire: chooser->SwitchYangireNarei(); break;
    }
    DarozurController* her = player->darozurController.get();
    if (her == nullptr) {
        engine::log::warning("NightmareSwitcher: the roster has no body for the new variant");
        return;
    }
    // With no former body there is no spot to take over, so she is put back at her own position.
    if (!hadOld) stood = her->transform().position();
    her->canPlayIntro = false;
    // She is hidden and her agent is off while the position is written, so both come back at the
    // final spot instead of the one she was stored at.
    her->gameObject().setActive(false);
    setAgentEnabled(*her, false);
    her->transform().setPosition(stood);
    setAgentEnabled(*her, true);
    her->gameObject().setActive(true);
    // Written after the activation, so a state set while she was being activated is overwritten
    // and she starts out having found the player.
    if (DarozurAI* mind = her->aI.get()) mind->currentState = AIState::FoundYou;
    her->isActive = true;
    her->RotateTowardsObject(player->transform().position());
}
