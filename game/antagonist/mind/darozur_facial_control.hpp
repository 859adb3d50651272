// The antagonist's face and voice: her voice-line lists, subtitle fonts and the lines she says.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/font.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/lip_sync_voice.hpp"

class DarozurFacialControl : public engine::Behaviour {
public:
    engine::Ref<DarozurController> controller;
    /// Subtitle font of the hostile persona; the language manager may replace it.
    std::shared_ptr<engine::Font> yangireFont;
    /// Subtitle font of the sweet persona; the language manager may replace it.
    std::shared_ptr<engine::Font> darozurFont;

    std::vector<LipSyncVoice> darozurDoorAsk;
    std::vector<LipSyncVoice> darozurTalking;
    std::vector<LipSyncVoice> takeHealth;
    std::vector<LipSyncVoice> sorry;
    std::vector<LipSyncVoice> iHurtedYou;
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
    std::vector<LipSyncVoice> itHurts;
    std::vector<LipSyncVoice> lastChance;
    std::vector<LipSyncVoice> linkedVoices;
    std::vector<LipSyncVoice> angryVoice;
    std::vector<LipSyncVoice> darozurSaneTalk;
    std::vector<LipSyncVoice> rpsgame;
    std::vector<LipSyncVoice> rpslines;
    std::vector<LipSyncVoice> scaredLines;
    LipSyncVoice notAllow;
    /// Seconds before her next remark; counted down to 0.
    float delayBetweenNextVoice = 0.0f;

    /// Plays record `index` of her general voice list.
    void PlayVoiceNumber(int index);

    /// Her lip sync is playing.
    bool IsPlaying();

    /// Her angry line for the anger level, then one provocation of her mood; nothing while a clip plays
    /// unless `forced`.
    void PlayAngryVoice(int level, bool forced, bool notGiveKey);

    /// Record `index` of her sweet list.
    void PlayDarozurVoiceNumber(int index);
    void PlaySpecialVoiceNumber(int index);
    void PlayIWontAllowNumber(int index);
    void PlayHmmVoice();
    void PlayIntroVoice(int index);
    void PlayLastChance(int num);
    void PlayRPSLines(int num);
    /// Line `num` of her hostile bad-ending list.
    void PlayBadYangireEndingVoice(int num);
    void PlayAreYouOk();
    void IWillKillYou();
    void PlayFullLaugh(bool force);
    void PlayFullLaughYangire();
    void PlayRandomLaughForce();
    void PlayRandomSurprise();
    void PlayerSurprisedForce();
    /// Her found-you line; `force` says it even while another line waits.
    void FoundYou(bool force);
    /// The next found-you line may speak.
    void SetFoundYouTimer();
    /// A scared line by index.
    void PlayScaredLines(int index);

    static void describe(engine::TypeInfo<DarozurFacialControl>& t) {
        t.method("PlayDarozurVoiceNumber", &DarozurFacialControl::PlayDarozurVoiceNumber);
        t.method("FoundYou", &DarozurFacialControl::FoundYou);
        t.method("SetFoundYouTimer", &DarozurFacialControl::SetFoundYouTimer);
        t.method("PlayScaredLines", &DarozurFacialControl::PlayScaredLines);
        t.method("PlaySpecialVoiceNumber", &DarozurFacialControl::PlaySpecialVoiceNumber);
        t.method("PlayIWontAllowNumber", &DarozurFacialControl::PlayIWontAllowNumber);
        t.method("PlayHmmVoice", &DarozurFacialControl::PlayHmmVoice);
        t.method("PlayIntroVoice", &DarozurFacialControl::PlayIntroVoice);
        t.method("PlayLastChance", &DarozurFacialControl::PlayLastChance);
        t.method("PlayRPSLines", &DarozurFacialControl::PlayRPSLines);
        t.method("PlayBadYangireEndingVoice", &DarozurFacialControl::PlayBadYangireEndingVoice);
        t.method("PlayAreYouOk", &DarozurFacialControl::PlayAreYouOk);
        t.method("IWillKillYou", &DarozurFacialControl::IWillKillYou);
        t.method("PlayFullLaugh", &DarozurFacialControl::PlayFullLaugh);
        t.method("PlayFullLaughYangire", &DarozurFacialControl::PlayFullLaughYangire);
        t.method("PlayRandomLaughForce", &DarozurFacialControl::PlayRandomLaughForce);
        t.method("PlayRandomSurprise", &DarozurFacialControl::PlayRandomSurprise);
        t.method("PlayerSurprisedForce", &DarozurFacialControl::PlayerSurprisedForce);
        t.method("IsPlaying", &DarozurFacialControl::IsPlaying);
        t.field("controller", &DarozurFacialControl::controller);
        t.method("PlayVoiceNumber", &DarozurFacialControl::PlayVoiceNumber);
        t.field("yangireFont", &DarozurFacialControl::yangireFont);
        t.field("darozurFont", &DarozurFacialControl::darozurFont);
        t.field("darozurDoorAsk", &DarozurFacialControl::darozurDoorAsk);
        t.field("darozurTalking", &DarozurFacialControl::darozurTalking);
        t.field("takeHealth", &DarozurFacialControl::takeHealth);
        t.field("sorry", &DarozurFacialControl::sorry);
        t.field("iHurtedYou", &DarozurFacialControl::iHurtedYou);
        t.field("iwontallow", &DarozurFacialControl::iwontallow);
        t.field("voices", &DarozurFacialControl::voices);
        t.field("introVoices", &DarozurFacialControl::introVoices);
        t.field("badEndingVoices", &DarozurFacialControl::badEndingVoices);
        t.field("badEndingYangireVoices", &DarozurFacialControl::badEndingYangireVoices);
        t.field("there", &DarozurFacialControl::there);
        t.field("youAreInRoom", &DarozurFacialControl::youAreInRoom);
        t.field("foundYou", &DarozurFacialControl::foundYou);
        t.field("notHere", &DarozurFacialControl::notHere);
        t.field("dontHide", &DarozurFacialControl::dontHide);
        t.field("heyyou", &DarozurFacialControl::heyyou);
        t.field("iwillpunish", &DarozurFacialControl::iwillpunish);
        t.field("itHurts", &DarozurFacialControl::itHurts);
        t.field("lastChance", &DarozurFacialControl::lastChance);
        t.field("linkedVoices", &DarozurFacialControl::linkedVoices);
        t.field("angryVoice", &DarozurFacialControl::angryVoice);
        t.field("darozurSaneTalk", &DarozurFacialControl::darozurSaneTalk);
        t.field("rpsgame", &DarozurFacialControl::rpsgame);
        t.field("rpslines", &DarozurFacialControl::rpslines);
        t.field("scaredLines", &DarozurFacialControl::scaredLines);
        t.field("notAllow", &DarozurFacialControl::notAllow);
        t.field("delayBetweenNextVoice", &DarozurFacialControl::delayBetweenNextVoice);
    }
};
