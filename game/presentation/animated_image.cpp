/*
 * Sets the global time scale to 1 on its first frame.
 */
#include "game/presentation/animated_image.hpp"

#include "engine/core/time.hpp"

void AnimatedImage::onFirstFrame() { engine::Time::setTimeScale(1.0f); }

void AnimatedImage::describe(engine::TypeInfo<AnimatedImage>&) {}
