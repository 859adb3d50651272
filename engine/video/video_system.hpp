// The per-world video phase: finishes preparations at the start of a frame and advances playback.
#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/world.hpp"

namespace engine {

class VideoPlayer;

class VideoSystem : public WorldSystem {
public:
    static constexpr int kOrder = 250;
    explicit VideoSystem(World& world) : world_(world) {}

    int order() const override { return kOrder; }
    void beginFrame() override;
    void animate(float dt) override;

    void add(VideoPlayer& player);
    void remove(VideoPlayer& player);

private:
    World& world_;
    std::vector<VideoPlayer*> players_;  // registration order; dropped in onDetached
    std::vector<Ref<VideoPlayer>> snapshot_;  // reused by each pass
};

}  // namespace engine
