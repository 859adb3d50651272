// A small level for the pickups, body parts and projectiles: the player rig on a floor, the hub with
// its hint line, the message table, the sound director's clips and, when asked, the antagonist.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collision.hpp"
#include "engine/ui/text.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/framework/game_data.hpp"
#include "game/framework/zemt_game_manager.hpp"
#include "game/presentation/language_manager_game.hpp"
#include "game/presentation/sound_manager.hpp"
#include "tests/game/player/player_fixture.hpp"

namespace pickups_test {

/// The message table: entry i reads "message i", and the entries the pickups format carry "{0}".
inline std::vector<std::string> messageTable() {
    std::vector<std::string> table;
    for (int i = 0; i < 40; ++i) table.push_back("message " + std::to_string(i));
    table[34] = "protected for {0} seconds";
    return table;
}

struct PickupWorld {
    player_test::PlayerWorld w;
    PlayerController& pc = w.pc;
    HealthManager& hm = w.hm;
    engine::GameObject& hubObject = w.tw.create("GAMEMANAGER");
    ZEMT_GameManager& hub = hubObject.addComponent<ZEMT_GameManager>();
    engine::Text& hintLine = w.tw.create("HintText").addComponent<engine::Text>();
    LanguageManagerGame& language = w.tw.create("Language").addComponent<LanguageManagerGame>();
    engine::GameObject& soundObject = w.tw.create("SoundManager");
    SoundManager& sound = soundObject.addComponent<SoundManager>();
    engine::GameObject* dataObject = nullptr;

    explicit PickupWorld(bool withDifficulty = false, DifficultyChosen difficulty = DifficultyChosen::Normal) {
        if (withDifficulty) {
            dataObject = &w.tw.create("GameData");
            dataObject->addComponent<GameData>().difficultyChosen = difficulty;
        }
        hub.Player = &w.player;
        hub.playerController = &pc;
        hub.HintText = &hintLine;
        language.messages = messageTable();
        // Only its clips and channels are used: the director itself does not run here.
        sound.setEnabled(false);
        SoundManager::instance = &sound;
        sound.misc = &w.tw.create("Misc").addComponent<engine::AudioSource>();
        sound.music = &w.tw.create("Music").addComponent<engine::AudioSource>();
        const std::pair<SoundManager::Clip*, const char*> clips[] = {
            {&sound.healthPack, "healthPack"},       {&sound.brickHitNarei, "brickHitNarei"},
            {&sound.brickHitConcrete, "brickHitConcrete"}, {&sound.pullBoneSound, "pullBoneSound"},
            {&sound.pullEyeSound, "pullEyeSound"},   {&sound.gasHissSound, "gasHissSound"},
            {&sound.shoesOn, "shoesOn"},             {&sound.neverFear, "neverFear"}};
        for (const auto& [clip, name] : clips) *clip = std::make_shared<engine::AudioClip>(name, 1.0f);
        sound.glassBottleBreakSound = {std::make_shared<engine::AudioClip>("glassBottleBreak", 1.0f)};
        w.wire();
        w.settle();
    }

    /// The antagonist the player faces, named so a brick knows her body.
    DarozurController& antagonist(AIState state = AIState::Idle) {
        engine::GameObject& body = w.tw.create("bunnyBody");
        DarozurAI& brain = body.addComponent<DarozurAI>();
        brain.currentState = state;
        DarozurController& her = body.addComponent<DarozurController>();
        her.aI = &brain;
        pc.darozurController = &her;
        return her;
    }

    engine::GameObject& object(const std::string& name, const engine::Vector3& at = {0.0f, 0.5f, 2.0f}) {
        engine::GameObject& g = w.tw.create(name);
        g.transform().setPosition(at);
        return g;
    }

    /// A component made live with its scene fields set, as a scene load makes it: `set` runs before
    /// the component's creation.
    template <class T, class Set>
    T& live(engine::GameObject& g, Set set) {
        g.setActive(false);
        T& component = g.addComponent<T>();
        set(component);
        g.setActive(true);
        return component;
    }

    /// The hint line's text, or "" while it is hidden.
    std::string hint() const { return hintLine.gameObject().activeSelf() ? hintLine.text : std::string(); }
    std::string message(int i) const { return messageTable()[static_cast<std::size_t>(i)]; }

    /// How many times a clip of that name has started.
    int played(std::string_view clip) {
        int n = 0;
        for (const auto& r : w.tw.world().system<engine::AudioSystem>().records()) n += r.clip == clip ? 1 : 0;
        return n;
    }
    const engine::SoundRecord* lastPlayed(std::string_view clip) {
        const engine::SoundRecord* found = nullptr;
        for (const auto& r : w.tw.world().system<engine::AudioSystem>().records()) {
            if (r.clip == clip) found = &r;
        }
        return found;
    }
    /// Objects of that name not yet destroyed.
    int count(std::string_view name) {
        int n = 0;
        for (const auto& g : w.tw.world().objects()) n += g && g->name() == name && !g->isDestroyPending() ? 1 : 0;
        return n;
    }
    /// Live copies of a template: objects named after it, the template itself left out.
    int copiesOf(const engine::GameObject& original) {
        int n = 0;
        for (const auto& g : w.tw.world().objects()) {
            n += g && g.get() != &original && !g->isDestroyPending() &&
                 g->name().find(original.name()) != std::string::npos;
        }
        return n;
    }
};

/// A solid contact with `other` as the engine reports it, the first point at `point`.
inline engine::Collision contactWith(engine::GameObject& other, const engine::Vector3& point = {}) {
    engine::Collision c;
    c.gameObject = &other;
    c.transform = &other.transform();
    c.collider = other.getComponent<engine::Collider>();
    engine::ContactPoint p;
    p.point = point;
    c.contacts.push_back(p);
    return c;
}

}  // namespace pickups_test
