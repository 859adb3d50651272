// A voice-line record: its subtitle line and where its translation sits in a language's dialogue table.
#pragma once

#include <string>

#include "engine/core/component.hpp"  // type_info.hpp needs Component complete
#include "engine/core/type_info.hpp"

struct LipSyncVoice {
    /// Subtitle text of the line; rewritten per language.
    std::string voiceline;
    /// Index of this line's text in the language's dialogues; -1 keeps the editor text.
    int translationMap = -1;

    static void describe(engine::TypeInfo<LipSyncVoice>& t) {
        t.field("voiceline", &LipSyncVoice::voiceline);
        t.field("translationMap", &LipSyncVoice::translationMap);
    }
};
