/*
 * Supplies an empty type table: the component registers no members.
 */
#include "game/presentation/story_player.hpp"

void StoryPlayer::describe(engine::TypeInfo<StoryPlayer>&) {}
