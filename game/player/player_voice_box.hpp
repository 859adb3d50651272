// The player's voice lines: groans, screams and pleas.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class PlayerVoiceBox : public engine::Behaviour {
public:
    /// A random groan, unless a line is playing or the player is in an action.
    void PlayUhh();

    /// A scream; a playing clip is not restarted.
    void PlayScreaming();

    static void describe(engine::TypeInfo<PlayerVoiceBox>& t) { t.method("PlayUhh", &PlayerVoiceBox::PlayUhh); }
};
