// Registers the animation module's components and asset kinds.
#pragma once

namespace engine {

/// Animator, Animation and their value records; asset kinds "AnimatorController" and "AnimationClip".
void registerAnimationTypes();

}  // namespace engine
