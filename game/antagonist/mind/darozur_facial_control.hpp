// The antagonist's face and voice: her voice-line lists, the subtitle, and how each of her lines is played.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/lip_sync.hpp"
#include "engine/audio/lip_sync_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/text.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/lip_sync_voice.hpp"

class DarozurAI;
class DarozurSounds;

/// One line at a time goes to the lip-sync player: the last clip started is the one heard. Timers are
/// seconds of scaled time, counted down in the physics step and clamped at exactly 0.
class DarozurFacialControl : public engine::Behaviour {
public:
    /// How much of a line's pipeline an operation plays.
    enum class Pipeline {
        /// Subtitle, clip, background word and the linked line.
        Full,
        /// Subtitle, clip and background word.
        Unlinked,
        /// Subtitle and clip.
        Spoken,
        /// The clip alone at pitch 1.
        ClipOnly,
    };

    // -- companions, fetched at start --
    engine::Ref<DarozurAI> aI;
    engine::Ref<DarozurSounds> sounds;
    engine::Ref<DarozurController> controller;
    /// Plays her clips; its audio source takes the pitch of her persona.
    engine::Ref<engine::LipSync> lipSync;
    /// The HUD subtitle line.
    engine::Ref<engine::Text> subTitle;
    /// Subtitle font of the hostile persona; the language manager may replace it.
    std::shared_ptr<engine::Font> yangireFont;
    /// Subtitle font of the sweet persona; the language manager may replace it.
    std::shared_ptr<engine::Font> darozurFont;
    engine::Color nightmareColor = engine::Color::red();
    engine::Color darozurFontColor = engine::Color::white();
    engine::Color yangireFontColor = engine::Color::white();

    std::vector<LipSyncVoice> darozurDoorAsk;
    std::vector<LipSyncVoice> darozurTalking;
    std::vector<LipSyncVoice> takeHealth;
    std::vector<LipSyncVoice> killHim;
    std::vector<LipSyncVoice> sorry;
    std::vector<LipSyncVoice> iHurtedYou;
    std::vector<LipSyncVoice> uhh;
    std::vector<LipSyncVoice> iwontallow;
    std::vector<LipSyncVoice> voices;
    std::vector<LipSyncVoice> introVoices;
    std::vector<LipSyncVoice> badEndingVoices;
    std::vector<LipSyncVoice> badEndingYangireVoices;
    std::vector<LipSyncVoice> there;
    std::vector<LipSyncVoice> youAreInRoom;
    std::vector<LipSyncVoice> foundYou;
    std::vector<LipSyncVoice> notHere;
    std::vector<LipSyncVoice> dontHide;
    std::vector<LipSyncVoice> heyyou;
    std::vector<LipSyncVoice> iwillpunish;
    std::vector<LipSyncVoice> laughs;
    std::vector<LipSyncVoice> surprise;
    std::vector<LipSyncVoice> itHurts;
    std::vector<LipSyncVoice> lastChance;
    std::vector<LipSyncVoice> linkedVoices;
    std::vector<LipSyncVoice> angryVoice;
    std::vector<LipSyncVoice> countToTen;
    std::vector<LipSyncVoice> darozurSaneTalk;
    std::vector<LipSyncVoice> painScreams;
    std::vector<LipSyncVoice> tellNumber;
    std::vector<LipSyncVoice> rpsgame;
    std::vector<LipSyncVoice> rpslines;
    std::vector<LipSyncVoice> scaredLines;
    LipSyncVoice fullLaugh;
    LipSyncVoice notAllow;
    LipSyncVoice nightmareScream;
    /// Seconds before her next remark and her next kill threat; the controller sets them.
    float delayBetweenNextVoice = 0.0f;
    float delayBetweenNextKillYou = 0.0f;
    float timeBeforeNextLaugh = 0.0f;
    float timeBeforeNextSurprise = 0.0f;
    /// 10 after a found-you line; not counted down, the controller resets it.
    float foundYouTimer = 0.0f;
    /// The last (at most two) hide-and-seek lines said, oldest first.
    std::vector<int> lastVoiceIndex;

    void onFirstFrame() override;
    void onPhysicsStep() override;

    // -- building blocks --
    /// Empty before her set-up has finished; unchanged beyond 30 from the player.
    void SetSubtitleText(std::string text, bool forcedDarozur);
    /// Plays the clip at the pitch of her body and persona.
    void PlayLipSyncClip(const std::shared_ptr<engine::LipSyncClip>& clip);
    void PlayWordBackground(int index);
    /// Waits for silence, then plays the linked line whole (its own link included).
    engine::Sequence playLinkedAudio(int index);
    /// Her lip sync is playing.
    bool IsPlaying();

    // -- the full pipeline --
    void PlayVoiceNumber(int index);
    void PlaySpecialVoiceNumber(int index);
    void PlayDarozurVoiceNumber(int index);
    void PlayRPSLines(int num);
    void PlayIWontAllowNumber(int index);
    void PlaySorryNumber(int index);
    void PlayPainScreamNumber(int index);
    void PlayScaredLines(int index);
    void PlayTakeHealth(int index);
    void PlayKillHim(int index);
    void PlayDarozurOpenTheDoor(int index);
    void PlayIntroVoice(int index);
    void PlayBadEndingVoice(int index);
    void PlayItHurts(int num);
    void PlayLastChance(int num);
    void PlayBadYangireEndingVoice(int index);
    void PlayRandomDarozurVoice();
    void PlayDarozurTalk();
    void PlayNightmareScream();
    void PlayHmmVoice();
    void RunSenpaiRun();

    // -- without the linked line --
    void PlayAngerVoice(int index);
    void IWillKillYou();
    void NotHere();
    void HeyYou(bool onlyTwo);
    void PlayRandomIhurtedYou();
    void PlayTeaseKey();
    void PlayTeaseKeyCatch();
    void PlayTeaseTakeKey();
    void PlayTeaseNotTakeKey();
    void PlayRPSGAME();
    void PlayRPSGAMEWON();
    void PlayRPSGAMEDRAW();
    void PlayNotAllow();
    /// Threat 0 or 1 (always 1 before any key is unlocked); returns the index said.
    int IWillPunish();
    int IWillPunishBlood();
    void PlayAreYouInTheRoom();

    // -- subtitle and clip --
    void PlayAreYouOk();
    void PLAYRPSTOPIT();
    void PlayCounting(int count);
    void There();
    void PlayTellCode(int index);
    /// The first general line whose text is `text`.
    void PlayVoice(std::string text);

    // -- the clip alone --
    void PlayerSurprisedForce();
    void PlayRandomSurpriseForce();
    void PlayerSurprisedHappy();
    void PlayerTiredForce();
    void PlayRandomUhh();
    void PlayRandomLaughForce();
    void PlayFullLaughYangire();
    void PLAYRPSLAUGH();

    // -- forwarding --
    void PlayRandomSaySorry();
    void PlayRandomItHurts();
    void KillYou();
    void PlayWaitAMinute();
    void NotSenpaiAreYouOk();
    void AnimPlayAreYouOk();
    void PlayRandomScreamFromDarozur();
    void PlayRandomScreamFromYangire();
    void PlayRandomScreamOnGlassStab();
    void PlayRandomMinorScream();
    void PlayFullCrazy();
    /// Clears the animator's "CrazyLook" once she is silent.
    engine::Sequence crazyLookUntilSilent();

    // -- delayed by name --
    void DelayRPSLAUGH();
    void DelayRPSSTOPIT();
    void DelayRPSVOICEDRAW();
    void DelayRPSVOICE();

    // -- timers --
    bool CheckIfCanSayVoice();
    bool CheckIfCanSayKillYou();
    void SetDelayTimeBetweenVoice(float time);
    void SetDelayTimeBetweenKillYou(float time);
    void SetFoundYouTimer();
    void DelayFoundYouTimer();
    /// Gives each code line the count clip of its digit and the subtitle "d d X X " of the digits so far.
    void SetupTellCode(const std::vector<int>& numbers);

    // -- laughs, threats, anger, sightings --
    void PlayRandomLaugh();
    void PlayFullLaugh(bool force);
    void PlayFullThreat();
    void PlayFinalKillingSound();
    void PlayRandomSurprise();
    /// Her angry line for the anger level, then one provocation of her mood; nothing while a clip plays
    /// unless `forced`.
    void PlayAngryVoice(int level, bool forced, bool notGiveKey);
    void FoundYou(bool isForced);
    /// A hide-and-seek line of her persona, never one of the last two.
    void DontHide();

    static void describe(engine::TypeInfo<DarozurFacialControl>& t);

    /// Plays line `index` of `list` (nothing outside the list) through the pipeline; `gesture` fires its
    /// gesture number first. Returns the line played, or null.
    const LipSyncVoice* say(const std::vector<LipSyncVoice>& list, int index, Pipeline pipeline, bool gesture = false);
    const LipSyncVoice* say(const LipSyncVoice& line, Pipeline pipeline, bool gesture = false);
    /// A uniformly drawn index of the list, or -1 for an empty list.
    static int randomIndex(const std::vector<LipSyncVoice>& list);
    /// The characters around hear her, when she has a target.
    void AlertAtHerPosition();

private:
    /// The play operations' part of the type table.
    static void describeLines(engine::TypeInfo<DarozurFacialControl>& t);
    DarozurMoodController* moodOf() const;
    /// Sweet, or acting sweet.
    bool soundsSweet() const;
    void playAtPitch(const std::shared_ptr<engine::LipSyncClip>& clip, float pitch);
    void setTrigger(const char* name);
    bool warnedNoLipSync_ = false;
    bool warnedNoSubtitle_ = false;
};
