// An NPC's face and voice; a severed head with its own face speaks instead of the body.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/lip_sync.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/text.hpp"
#include "game/antagonist/mind/lip_sync_voice.hpp"
#include "game/characters/npc_controller.hpp"
#include "game/characters/npc_skin_manager.hpp"

class NPCAI;
class NPCDetectionTag;
class NPCSounds;

/// The line families of a face, one per array.
enum class VoiceFamily {
    Voice,
    FoundPlayer,
    Searching,
    Combat,
    Attack,
    ScreamLittle,
    Struggle,
    Other,
    Hostile,
    Friendly,
    Coward,
    Surprise,
};
inline constexpr std::size_t kVoiceFamilyCount = 12;

class NPCFacialController;

/// When a family's numbered line is refused and what saying one does afterwards: one row per family.
struct VoiceGate {
    VoiceFamily family;
    std::vector<LipSyncVoice> NPCFacialController::*lines;
    const char* arrayName;
    bool needsTongue;     ///< refused when the character has no tongue
    bool refusedUndead;   ///< refused for an undead character
    bool delayed;         ///< refused while the voice delay is above 0 ...
    bool forcible;        ///< ... unless the caller forces it
    bool boundedIndex;    ///< an index at or past the array's end is refused quietly
    float delayAfter;     ///< the voice delay a spoken line sets; 0 leaves it
};

/// The gate row of `family`.
const VoiceGate& voiceGate(VoiceFamily family);

class NPCFacialController : public engine::Behaviour {
public:
    /// Metres a subtitle reaches: farther from the player a line plays but keeps the old text.
    static constexpr float kSubtitleRange = 30.0f;

    /// The body's brain; null on a detached head's face, which is how a face knows it is the head's.
    engine::Ref<NPCAI> aI;
    engine::Ref<NPCSounds> sounds;
    /// The body this face belongs to; a head's face names its body's controller.
    engine::Ref<NPCController> controller_;
    /// The body meshes of the character this face belongs to.
    engine::Ref<NPCSkinManager> skinManager;
    /// The subtitle line this face writes into.
    engine::Ref<engine::Text> subTitle;
    /// The mouth of the line it says; stopped when the antagonist seizes it.
    engine::Ref<engine::LipSync> lipSync;

    std::vector<LipSyncVoice> voices, foundPlayer, searching, combat, attackVoice, screamLittle, struggleVoices,
        otherVoices, hostileVoices, friendlyVoices, cowardVoices, surpriseVoices, linkedVoices;

    /// While above 0 the delayed families stay silent; falls each physics step.
    float timeBeforeCanSayVoiceAgain = 0.0f;
    /// This face spoke the last numbered line (false once the body handed a line to its head).
    bool isActiveHead = false;
    int lastSearchingNumber = -1;

    // -- numbered lines --
    void PlayVoiceNumber(int index, bool forced);
    void PlayFoundPlayer(int index);
    void PlaySearchNumber(int index, bool forced);
    void PlayCombatNumber(int index, bool ignore);
    void PlayAttackNumber(int index);
    void PlayScreamLittleNumber(int index);
    void PlayOtherVoiceNumber(int index);
    void PlayHostileVoiceNumber(int index, bool forced);
    void PlayFriendlyVoiceNumber(int index, bool forced);
    void PlayCowardlyVoiceNumber(int index);
    void PlaySurprise(int index);
    /// A struggle line drawn over the whole array.
    void PlayRandomStruggle();
    /// Says line `index` of `family` through its gate, the head hand-off, subtitle, clip and linked line.
    void PlayNumbered(VoiceFamily family, int index, bool forced);

    // -- chosen lines --
    /// A searching line other than the last: 8-11 when starving, 4-7 toward a hostile tag, else 0-3.
    void PlaySearchingVoice(engine::Ref<NPCDetectionTag> npc);
    void PlayRandomSearchingVoiceFriendly();
    void PlayFullLaugh() { PlayOtherVoiceNumber(0); }

    // -- the undead girl's feeding --
    void PlayZombieBiting();
    void PlayZombieStartBiteOnly();
    void PlayZombieStartBite();
    void MakeZombieLickingSound();
    void MakeCommentOfTaste();
    void DelayASMR();
    void DelayFleshRipped();

    bool IsPlaying() const;
    /// Writes `text` when the player is within reach of it (or holds a head the undead girl wants).
    void SetSubtitleText(std::string text);
    /// Plays `clip` at pitch 1.
    void PlayLipSyncClip(const std::shared_ptr<engine::LipSyncClip>& clip);
    void SetVoiceDelay(float time) { timeBeforeCanSayVoiceAgain = time; }

    /// Line `index` of `family`, or null; an index outside the array logs once per array of this face.
    const LipSyncVoice* line(VoiceFamily family, int index);

    void onCreate() override;
    void onFrame() override;
    void onPhysicsStep() override;

    static void describe(engine::TypeInfo<NPCFacialController>& t);

private:
    bool refused(const VoiceGate& gate, int index, bool forced) const;
    /// Draws from `first`..`first + 3`, never the last searching number.
    int drawSearchingNumber(int first);
    engine::Sequence playLinkedVoice(int index);
    void say(const LipSyncVoice& voice);

    std::array<bool, kVoiceFamilyCount + 1> warnedIndex_{};
    bool warnedNoSubtitle_ = false;
    bool warnedNoLipSync_ = false;
};
