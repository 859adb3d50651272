// A voice-line record: its subtitle text, its clip, the background word, gesture and linked line that go with it.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/lip_sync_clip.hpp"
#include "engine/core/component.hpp"  // type_info.hpp needs Component complete
#include "engine/core/type_info.hpp"

struct LipSyncVoice {
    /// Subtitle text of the line; rewritten per language.
    std::string voiceline;
    /// The voice clip with its mouth shapes.
    std::shared_ptr<engine::LipSyncClip> clip;
    /// Background word played with the line; -1 none.
    int indexBack = -1;
    /// Index into the face's linked lines of the line that follows once this one is silent; -1 none.
    int linkedVoice = -1;
    /// Index of this line's text in the language's dialogues; -1 keeps the editor text.
    int translationMap = -1;
    /// Animator "Gesture" number fired with the line by the operations that gesture; -1 none.
    int gestureNum = -1;
    /// What her scripted scenes read: seconds after the line, her trigger for it, whether it has been
    /// prepared, her standing pose, the intro camera's bool and the player's struggle.
    float waitingTimeAfterNext = 0.0f;
    std::string animName;
    bool triggerAnimOnce = false;
    bool isStanding = false;
    bool lookBack = false;
    std::string introCamAnim;
    bool doResist = false;

    static void describe(engine::TypeInfo<LipSyncVoice>& t);
};
