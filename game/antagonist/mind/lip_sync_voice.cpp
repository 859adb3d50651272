/*
 * Registers the fields of a voice-line record by name and holds no playback logic.
 */
#include "game/antagonist/mind/lip_sync_voice.hpp"

#include "engine/core/field_codecs.hpp"

// The record is a plain struct, not a component, and all its fields are listed, so a new field
// needs its own entry here to be described too.
void LipSyncVoice::describe(engine::TypeInfo<LipSyncVoice>& t) {
    t.field("voiceline", &LipSyncVoice::voiceline);
    t.field("clip", &LipSyncVoice::clip);
    t.field("indexBack", &LipSyncVoice::indexBack);
    t.field("linkedVoice", &LipSyncVoice::linkedVoice);
    t.field("translationMap", &LipSyncVoice::translationMap);
    t.field("gestureNum", &LipSyncVoice::gestureNum);
    t.field("waitingTimeAfterNext", &LipSyncVoice::waitingTimeAfterNext);
    t.field("animName", &LipSyncVoice::animName);
    t.field("triggerAnimOnce", &LipSyncVoice::triggerAnimOnce);
    t.field("isStanding", &LipSyncVoice::isStanding);
    t.field("lookBack", &LipSyncVoice::lookBack);
    t.field("introCamAnim", &LipSyncVoice::introCamAnim);
    t.field("doResist", &LipSyncVoice::doResist);
}
