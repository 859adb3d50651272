/*
 * Plays one-shot clips on a voice source and a separate gun source. The public methods choose a
 * clip or an index range, then pass through playRandom or playClip, where a missing source or clip
 * becomes a warning instead of a crash. Lines that give way to others ask voiceBusy first; it
 * looks at the voice source only, so gunfire does not hold back speech.
 */
#include "game/player/player_voice_box.hpp"

#include <algorithm>

#include "engine/core/field_codecs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "game/player/player_controller.hpp"

bool PlayerVoiceBox::voiceBusy() const {
    const engine::AudioSource* s = source.get();
    return s != nullptr && s->isPlaying();
}

void PlayerVoiceBox::warnOnce(const char* what) {
    // The search compares text, not pointers. A line's missing clip and missing source share one
    // entry, so whichever is met first is the only one logged by this component.
    if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
    warned_.emplace_back(what);
    engine::log::warning("PlayerVoiceBox on " + gameObject().name() + ": no clip or source for " + what);
}

void PlayerVoiceBox::playClip(const engine::Ref<engine::AudioSource>& on, const Clip& clip, const char* what) {
    engine::AudioSource* s = on.get();
    if (s == nullptr || clip == nullptr) {
        warnOnce(what);
        return;
    }
    s->playOneShot(clip);
}

void PlayerVoiceBox::playRandom(const engine::Ref<engine::AudioSource>& on, const std::vector<Clip>& clips, int first,
                                int last, const char* what) {
    // The size is made signed before 1 is subtracted, so an empty array gives last = -1 and ends
    // in the warning below rather than wrapping to a huge index.
    const int size = static_cast<int>(clips.size());
    last = std::min(last, size - 1);
    if (first > last) {
        warnOnce(what);
        return;
    }
    // The upper bound of `range` is exclusive, hence the + 1. When two clips are asked for 0..2,
    // `last` becomes 1 and range(0, 2) yields 0 or 1.
    playClip(on, clips[static_cast<std::size_t>(engine::Random::range(first, last + 1))], what);
}

void PlayerVoiceBox::PlayStopIT() {
    if (voiceBusy()) return;
    playRandom(source, stopIt, 0, static_cast<int>(stopIt.size()) - 1, "PlayStopIT");
}

void PlayerVoiceBox::PlayScreaming() {
    if (voiceBusy()) return;
    playRandom(source, scream, 0, 2, "PlayScreaming");
}

void PlayerVoiceBox::PlayShockUhh() {
    // playClip checks the clip but not the index, so the length must be tested before uhh[3] is
    // read.
    if (uhh.size() < 4) {
        warnOnce("PlayShockUhh");
        return;
    }
    playClip(source, uhh[3], "PlayShockUhh");
}

void PlayerVoiceBox::PlayHeavyBreathing() { playClip(source, heavyBreathing, "PlayHeavyBreathing"); }

void PlayerVoiceBox::PlayUhh() {
    if (voiceBusy()) return;
    // Without a controller the player counts as not in an action, and the groan may play.
    if (const PlayerController* pc = controller.get(); pc != nullptr && pc->inAction) return;
    playRandom(source, uhh, 0, static_cast<int>(uhh.size()) - 1, "PlayUhh");
}

void PlayerVoiceBox::PlaySaySorry() {
    if (voiceBusy()) return;
    playClip(source, saySorry, "PlaySaySorry");
}

void PlayerVoiceBox::PlayDontKillMe() {
    if (voiceBusy()) return;
    // Shares index 3 of `stopIt` with PlayStopItOnly, so reordering that array changes what both
    // methods say. With three clips only index 2 is left to pick.
    playRandom(source, stopIt, 2, 3, "PlayDontKillMe");
}

void PlayerVoiceBox::PlayStopItOnly() {
    if (voiceBusy()) return;
    playRandom(source, stopIt, 3, 4, "PlayStopItOnly");
}

void PlayerVoiceBox::PlayLastBreath() {
    if (lastBreath.empty()) {
        warnOnce("PlayLastBreath");
        return;
    }
    playClip(source, lastBreath[0], "PlayLastBreath");
}

// There is no busy check, so a shot is not dropped because the previous one is still sounding.
void PlayerVoiceBox::GunShootSound() { playRandom(gunSource, gunShotSounds, 0, 3, "GunShootSound"); }

void PlayerVoiceBox::GunShootEmptySound() { playClip(gunSource, gunEmptySound, "GunShootEmptySound"); }

void PlayerVoiceBox::describe(engine::TypeInfo<PlayerVoiceBox>& t) {
    using V = PlayerVoiceBox;
    t.field("controller", &V::controller);
    t.field("stopIt", &V::stopIt);
    t.field("saySorry", &V::saySorry);
    t.field("heavyBreathing", &V::heavyBreathing);
    t.field("uhh", &V::uhh);
    t.field("scream", &V::scream);
    t.field("lastBreath", &V::lastBreath);
    t.field("source", &V::source);
    t.field("gunSource", &V::gunSource);
    t.field("gunShotSounds", &V::gunShotSounds);
    t.field("gunEmptySound", &V::gunEmptySound);
    t.method("PlayStopIT", &V::PlayStopIT);
    t.method("PlayScreaming", &V::PlayScreaming);
    t.method("PlayShockUhh", &V::PlayShockUhh);
    t.method("PlayHeavyBreathing", &V::PlayHeavyBreathing);
    t.method("PlayUhh", &V::PlayUhh);
    t.method("PlaySaySorry", &V::PlaySaySorry);
    t.method("PlayDontKillMe", &V::PlayDontKillMe);
    t.method("PlayStopItOnly", &V::PlayStopItOnly);
    t.method("PlayLastBreath", &V::PlayLastBreath);
    t.method("GunShootSound", &V::GunShootSound);
    t.method("GunShootEmptySound", &V::GunShootEmptySound);
}
