// A level in miniature for the sound director: its channels, every clip named after its field, the
// player with its handle, and optionally the antagonist with her mood. One physics step per frame.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/type_info.hpp"
#include "engine/testing/test_world.hpp"
#include "game/antagonist/antagonist_types.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"
#include "game/antagonist/mind/darozur_mood_controller.hpp"
#include "game/antagonist/mind/npc_detection_tag.hpp"
#include "game/characters/characters_types.hpp"
#include "game/framework/game_data.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_types.hpp"
#include "game/player/player_voice_box.hpp"
#include "game/presentation/presentation_types.hpp"
#include "game/presentation/sound_manager.hpp"

namespace sound_test {

/// Turns a field value "name" into a clip of that name, one second long.
struct ClipReader : engine::ReferenceReader {
    // Clip fields are assets, so an object reference here means a test named the wrong field; the
    // error text ends up in setField's failure message.
    engine::Object* readObject(const engine::Json&, std::string& error) override {
        error = "no objects here";
        return nullptr;
    }
    // The name is what tests compare later. The one-second length also matters to tests that wait
    // for a clip to run out: 60 steps of 0.02 s are 1.2 s.
    std::shared_ptr<engine::Asset> readAsset(const engine::Json& value, std::string&) override {
        return std::make_shared<engine::AudioClip>(value.get<std::string>(), 1.0f);
    }
};

/// Clip arrays and their sizes: one more than the fixed indices need where a random pick must stay in range.
inline const std::vector<std::pair<const char*, int>> kClipArrays = {
    {"wordsBackground", 4}, {"maskOnAndOff", 2},   {"pageflipOrTake", 4}, {"chokingSounds", 3},
    {"coughSound", 3},      {"glassSound", 3},     {"tableSlide", 3},     {"stabbingSound", 4},
    {"decapitationSounds", 3}, {"dropGoreHeadSounds", 2}, {"knifeThrowSounds", 3}, {"AxeHitFlesh", 2},
    {"BatHitFlesh", 2},     {"glassBottleBreakSound", 2}, {"doorBang", 4},
};

// Fields holding a single clip. Each entry must match a field name in the director's type table
// exactly, or setField fails while the rig is being built.
inline const std::vector<const char*> kSingleClips = {
    "normalKnows", "normalNotKnows", "yangireKnows", "yangireKnowsFlipped", "yangireNotKnows", "nightmareFound",
    "nightmareLost", "nightmareAnger", "forestKnows", "forestNotKnows", "mainBackGroundSound", "fearSound",
    "neverFear", "deadEnd", "extremeYangireActivated", "shoesOn", "headChopSound", "keyPickSound", "youwaitHere",
    "bookPickup", "bookclose", "pagetear", "metalClamp", "screaming", "fear", "woodImpact", "lockerDropHeavySound",
    "gotNeckStabbed", "pullOutStab", "nareiLaugh", "healthPack", "doorBanging", "powerSwitch", "jumpscare",
    "doorSlamDoor", "doorClose", "doorLocked", "doorBreak", "doorfall", "screamEcho", "clothsound",
    "sneakAttackSound", "knifeSweep", "BatSwingAir", "slice", "BatHitFloor", "gasHissSound", "aiWarpSound",
    "neckStab", "pullEyeSound", "pullBoneSound", "switchOpenSound",
};

// Builds the whole scene in its constructor and leaves the director just past its first frame,
// with silent loops and no sound records. The pointers refer to objects in tw's world, so they are
// usable only while the rig lives.
struct DirectorRig {
    // Choices that have to be known before the first frame: the difficulty picks the starting
    // loops, and without the antagonist her, mood and the director's aicontroller stay null.
    struct Options {
        DifficultyChosen difficulty = DifficultyChosen::Normal;
        bool antagonist = true;
    };

    // A step of 0.02 s is what the tests' sums rest on: 50 steps make a second.
    engine::testing::TestWorld tw{0.02f};
    SoundManager* director = nullptr;
    engine::AudioSource* source = nullptr;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* danger = nullptr;
    engine::AudioSource* misc = nullptr;
    engine::AudioSource* words = nullptr;
    engine::AudioSource* scary = nullptr;
    engine::AudioSource* warp = nullptr;
    engine::AudioSource* apartment = nullptr;
    PlayerController* player = nullptr;
    NPCDetectionTag* playerTag = nullptr;
    DarozurController* her = nullptr;
    DarozurMoodController* mood = nullptr;

    DirectorRig() : DirectorRig(Options{}) {}
    explicit DirectorRig(Options options) {
        engine::registerAudioTypes();
        registerPresentationTypes();
        registerPlayerTypes();
        registerAntagonistTypes();
        registerCharactersTypes();
        engine::World& w = tw.world();
        // Holds start-up until every reference and clip is set; the director reads the difficulty
        // and puts its loops on in the first frame.
        w.holdLifecycle();
        tw.create("GameData").addComponent<GameData>().difficultyChosen = options.difficulty;

        engine::GameObject& playerObject = tw.create("Player");
        player = &playerObject.addComponent<PlayerController>();
        // the director only reads the player's fields; the player's own steps would rewrite them
        player->setEnabled(false);
        // The tag and the player point at each other, and the same tag becomes her target below,
        // which makes her the player's hunter unless a test swaps the target.
        playerTag = &playerObject.addComponent<NPCDetectionTag>();
        playerTag->type = NPCType::Player;
        playerTag->playerController = player;
        player->npcDetect = playerTag;
        player->voiceBox = &playerObject.addComponent<PlayerVoiceBox>();

        if (options.antagonist) {
            engine::GameObject& body = tw.create("Narei");
            her = &body.addComponent<DarozurController>();
            mood = &body.addComponent<DarozurMoodController>();
            her->mood = mood;
            her->aI = &body.addComponent<DarozurAI>();
            her->currentTarget = playerTag;
            her->isLoaded = true;
        }

        engine::GameObject& root = tw.create("SoundManager");
        // The director's own channel goes on the same object, because the director picks up that
        // source by itself in its first frame; the other channels are assigned by hand.
        source = &channel(root);
        director = &root.addComponent<SoundManager>();
        music = &channel(child(root, "Music"));
        danger = &channel(child(root, "Danger"));
        misc = &channel(child(root, "Misc"));
        words = &channel(child(root, "Words"));
        scary = &channel(child(root, "ScaryPlaces"));
        warp = &channel(child(root, "Warping"));
        apartment = &channel(child(root, "ApartmentAmbience"));
        director->music = music;
        director->danger = danger;
        director->misc = misc;
        director->wordsSource = words;
        director->scaryPlacesSource = scary;
        director->warpingSource = warp;
        director->apartmentExtraSources = {apartment};
        // Null when the rig is built without the antagonist, which is the state the tests without
        // her need.
        director->aicontroller = her;
        director->playerController = player;
        // Must come before the release: on Hard and Nightmare the first frame already puts clips
        // from these fields on the loops.
        nameEveryClip();
        w.releaseLifecycle();
        tw.step();  // first frame, then the first physics step
        // Gives the ramps a known start, so one step up from here reads 0.02. Misc is left out and
        // keeps its volume, since its one-shots are not ramped.
        for (engine::AudioSource* s : {source, music, danger, words, scary, warp}) s->setVolume(0.0f);
        // Drops the records of the loops started in the first frame, so tests count only what they
        // cause themselves.
        records().clearRecords();
    }

    engine::GameObject& child(engine::GameObject& parent, const char* name) {
        engine::GameObject& g = tw.create(name);
        g.transform().setParent(&parent.transform());
        return g;
    }

    // Switches off play-on-awake so that a channel sounds only when the director starts it.
    // Looping is on from the outset, which lets a test see the director turn it off.
    static engine::AudioSource& channel(engine::GameObject& g) {
        auto& s = g.addComponent<engine::AudioSource>();
        s.playOnAwake = false;
        s.loop = true;
        return s;
    }

    // Writes through the type table as scene loading by field name would, so a misspelt or
    // unregistered name fails here. The ASSERTs leave only this function; the calling test runs on
    // with a failure recorded.
    void setField(const char* name, const engine::Json& value) {
        const engine::FieldInfo* f = director->type().field(name);
        ASSERT_NE(f, nullptr) << name;
        ClipReader reader;
        std::string error;
        ASSERT_TRUE(f->set(director->type().self(director), value, reader, error)) << name << ": " << error;
    }

    // Reads a field back as JSON; a clip comes back as its name and an empty clip as null. An
    // unknown name also returns null but records a failure first, so the two cases stay
    // distinguishable.
    engine::Json field(const char* name) const {
        const engine::FieldInfo* f = director->type().field(name);
        EXPECT_NE(f, nullptr) << name;
        if (f == nullptr) return nullptr;
        engine::PathReferenceWriter writer;
        return f->get(director->type().self(director), writer);
    }

    bool canControlPitch() const { return field("canControlPitch").get<bool>(); }

    // Names array clips by position, such as "stabbingSound[2]", so a record tells exactly which
    // element was played.
    void nameEveryClip() {
        for (const char* name : kSingleClips) setField(name, name);
        for (const auto& [name, count] : kClipArrays) {
            engine::Json list = engine::Json::array();
            for (int i = 0; i < count; ++i) list.push_back(std::string(name) + "[" + std::to_string(i) + "]");
            setField(name, list);
        }
    }

    // The record list keeps growing until clearRecords() is called, so tests clear it before the
    // part they want to count.
    engine::AudioSystem& records() { return tw.world().system<engine::AudioSystem>(); }

    // An empty string stands for a channel without a clip, which is what the Normal difficulty
    // case expects of both loops.
    static std::string clipOf(const engine::AudioSource* s) { return s->clip ? s->clip->name() : std::string(); }

    /// Physics steps (one per frame).
    void steps(int n) { tw.step(n); }
};

}  // namespace sound_test
