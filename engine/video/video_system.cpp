/*
 * Keeps the world's list of video players and runs two passes over it each frame: beginFrame
 * settles preparations and pending plays, and animate moves playback on. Both passes borrow the
 * same handle buffer and give it back emptied, which keeps its capacity for the next pass.
 */
#include "engine/video/video_system.hpp"

#include <algorithm>

#include "engine/video/video_player.hpp"

namespace engine {

void VideoSystem::add(VideoPlayer& player) {
    // A second add of the same player is ignored, so no player is stepped twice in one pass.
    if (std::find(players_.begin(), players_.end(), &player) == players_.end()) players_.push_back(&player);
}

void VideoSystem::remove(VideoPlayer& player) { std::erase(players_, &player); }

void VideoSystem::beginFrame() {
    const int frame = world_.timeState().frameCount;
    // a player may stop or destroy others: walk handles, in a buffer taken out while the pass runs
    std::vector<Ref<VideoPlayer>> snapshot = std::move(snapshot_);
    snapshot.assign(players_.begin(), players_.end());
    for (const auto& r : snapshot) {
        if (VideoPlayer* p = r.get(); p && p->isActiveAndEnabled()) p->beginFrame(frame);
    }
    snapshot.clear();
    snapshot_ = std::move(snapshot);
}

void VideoSystem::animate(float dt) {
    const int frame = world_.timeState().frameCount;
    const float real = world_.timeState().unscaledDeltaTime;
    std::vector<Ref<VideoPlayer>> snapshot = std::move(snapshot_);
    snapshot.assign(players_.begin(), players_.end());
    for (const auto& r : snapshot) {
        if (VideoPlayer* p = r.get(); p && p->isActiveAndEnabled()) p->advance(dt, real, frame);
    }
    snapshot.clear();
    snapshot_ = std::move(snapshot);
}

}  // namespace engine
