// An NPC with a face (lip sync, a HUD subtitle, twelve stand-in lines in every family) and, for the body's
// sounds, an NPCSounds with five footstep clips and a navigation agent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "game/characters/npc_facial_controller.hpp"
#include "game/characters/npc_sounds.hpp"
#include "tests/game/antagonist/mind/face_fixture.hpp"
#include "tests/game/characters/npc_fixture.hpp"

namespace npc_test {

using mind_test::lines;

// The pointers are borrowed: the components sit on objects in w's world, so use them only while
// the rig lives.
struct FaceRig {
    npc_test::NpcWorld w;
    engine::AudioSource* source = nullptr;
    engine::LipSync* lips = nullptr;
    NPCFacialController* face = nullptr;
    engine::Text* subtitle = nullptr;

    FaceRig() {
        engine::registerAudioTypes();
        engine::registerUiTypes();
        engine::GameObject& body = w.npc.root;
        source = &body.addComponent<engine::AudioSource>();
        source->playOnAwake = false;
        lips = &body.addComponent<engine::LipSync>();
        face = &body.addComponent<NPCFacialController>();
        subtitle = &w.cw.tw.create("NPCSubtitle").addComponent<engine::Text>();
        // A sentinel: "old" lets a test tell a subtitle left alone from one that was written or
        // cleared to empty.
        subtitle->text = "old";
        face->aI = &w.brain();
        face->controller_ = &w.controller();
        face->lipSync = lips;
        face->subTitle = subtitle;
        w.controller().facial = face;
        w.controller().currentTarget = &w.you.tag;
        fill(*face);
    }

    static void fill(NPCFacialController& f) {
        for (std::vector<LipSyncVoice>* family :
             {&f.voices, &f.foundPlayer, &f.searching, &f.combat, &f.attackVoice, &f.screamLittle, &f.struggleVoices,
              &f.otherVoices, &f.hostileVoices, &f.friendlyVoices, &f.cowardVoices, &f.surpriseVoices})
            *family = lines("line", 12, 0.1f);
    }

    // A clip still set after its sound has ended counts as silence, which reads as the empty
    // string.
    std::string playing() const { return lips->isPlaying() && lips->clip ? lips->clip->name() : std::string(); }
    int warnings() const { return w.cw.tw.logCount(engine::LogLevel::Warning); }
};

struct StepRig : FaceRig {
    NPCSounds* sounds = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    StepRig() {
        engine::GameObject& body = w.npc.root;
        sounds = &body.addComponent<NPCSounds>();
        sounds->controller = &w.controller();
        sounds->source = source;
        // The five clips share one name, so steps() finds a footstep whichever clip was picked.
        for (int i = 0; i < 5; ++i) sounds->stepSounds.push_back(std::make_shared<engine::AudioClip>("step", 0.1f));
        agent = body.getComponent<engine::NavMeshAgent>();
        // An agent already on the body is reused, so the speed a test sets is on the same agent
        // the controller holds.
        if (agent == nullptr) agent = &body.addComponent<engine::NavMeshAgent>();
        w.controller().playerAgent = agent;
    }
    // Volumes of the recorded footsteps in record order; voices are left out by their clip name.
    std::vector<float> steps() {
        std::vector<float> volumes;
        for (const engine::SoundRecord& r : w.cw.tw.world().system<engine::AudioSystem>().records())
            if (r.clip == "step") volumes.push_back(r.volume);
        return volumes;
    }
};

}  // namespace npc_test
