// Her body with a face for the voice and sound tests: lip sync on her audio source, a HUD subtitle, her
// mood, and the player a chosen distance ahead of her.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/audio/lip_sync.hpp"
#include "engine/audio/lip_sync_clip.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_types.hpp"
#include "game/antagonist/mind/darozur_facial_control.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/framework/game_data.hpp"
#include "tests/game/antagonist/mind/characters_fixture.hpp"

namespace mind_test {

/// A line whose clip lasts `seconds` at pitch 1.
inline LipSyncVoice line(const std::string& text, float seconds = 1.0f) {
    // The text becomes both the subtitle line and the clip name, so a test can recognise a line by
    // either.
    LipSyncVoice v;
    v.voiceline = text;
    v.clip = std::make_shared<engine::LipSyncClip>(text, seconds);
    return v;
}

/// `count` lines named "<prefix> 0", "<prefix> 1", ...
inline std::vector<LipSyncVoice> lines(const std::string& prefix, int count, float seconds = 1.0f) {
    std::vector<LipSyncVoice> out;
    // Numbering starts at 0, so a count of 31 ends at "<prefix> 30".
    for (int i = 0; i < count; ++i) out.push_back(line(prefix + " " + std::to_string(i), seconds));
    return out;
}

struct FaceWorld {
    explicit FaceWorld(float distance = 10.0f) {
        // Both registrations come before the first audio or UI component is added below.
        engine::registerAudioTypes();
        engine::registerUiTypes();
        w.tw.create("GameData").addComponent<GameData>();
        player = std::make_unique<PlayerBody>(w.player({0.0f, 0.0f, distance}, 180.0f));
        her = std::make_unique<HerBody>(w.her());
        mood = &her->root.addComponent<DarozurMoodController>();
        source = &her->root.addComponent<engine::AudioSource>();
        // Keeps the source from starting by itself, so it adds no sound the test did not cause.
        source->playOnAwake = false;
        lips = &her->root.addComponent<engine::LipSync>();
        face = &her->root.addComponent<DarozurFacialControl>();
        subtitle = &w.tw.create("Subtitle").addComponent<engine::Text>();
        // A marker text: a test can tell an untouched subtitle from one that was rewritten or
        // emptied.
        subtitle->text = "old";

        // Controller and face point at each other. The constructor steps no frame itself, so this
        // wiring is complete before a test's first step.
        DarozurController& body = her->controller;
        body.mood = mood;
        body.facial = face;
        body.currentTarget = &player->tag;
        body.isLoaded = true;
        face->aI = &her->mind;
        face->controller = &body;
        face->lipSync = lips;
        face->subTitle = subtitle;
        // The two fonts and three colours all differ, so a check on the subtitle's style can tell
        // which one was applied.
        face->yangireFont = std::make_shared<engine::Font>("Blood");
        face->darozurFont = std::make_shared<engine::Font>("Sweet");
        face->yangireFontColor = engine::Color::red();
        face->darozurFontColor = engine::Color::magenta();
        face->nightmareColor = engine::Color::black();
    }

    void sweet() { mood->nareiState = NareiState::Rovedov; }
    /// Frames of the world's 0.02 s until her lip sync is silent.
    void untilSilent() {
        // The cap of 1000 frames, 20 s, ends the loop if a clip never finishes; it returns without
        // failing the test. A 1 s line takes about 50 frames, and if she is already silent no
        // frame runs.
        for (int i = 0; i < 1000 && lips->isPlaying(); ++i) w.tw.step();
    }
    // Refers to the live subtitle, so a kept reference changes with the next line; copy it to
    // compare old with new.
    const std::string& said() const { return subtitle->text; }
    // With no clip set this gives an empty string instead of following a null pointer.
    std::string clipName() const { return lips->clip ? lips->clip->name() : std::string(); }

    // Declared first and so destroyed last, after both bodies. The raw pointers below refer to
    // components on objects in this world and must not outlive the fixture.
    CharacterWorld w;
    std::unique_ptr<PlayerBody> player;
    std::unique_ptr<HerBody> her;
    DarozurMoodController* mood = nullptr;
    engine::AudioSource* source = nullptr;
    engine::LipSync* lips = nullptr;
    DarozurFacialControl* face = nullptr;
    engine::Text* subtitle = nullptr;
};

}  // namespace mind_test
