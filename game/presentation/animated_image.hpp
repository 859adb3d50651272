// Restores normal time when its image first shows, so a frozen scene never keeps a menu still.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"

class AnimatedImage : public engine::Behaviour {
public:
    void onFirstFrame() override;

    static void describe(engine::TypeInfo<AnimatedImage>& t);
};
