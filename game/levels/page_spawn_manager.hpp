// Places the journal and its pages in the level, and puts the journal back into the world when it is thrown or dropped.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"
#include "engine/render/texture.hpp"

class PageSpawnManager : public engine::Behaviour {
public:
    inline static engine::Ref<PageSpawnManager> instance;

    /// Places the world journal at `transPos` and shows it, then pushes it by
    /// (bookThrowProjection[1] position - bookThrowProjection[0] position) x forceAmount.
    void RespawnJournalForce(engine::Ref<engine::Transform> transPos,
                             std::vector<engine::Ref<engine::Transform>> bookThrowProjection, float forceAmount);

    void onCreate() override { instance = this; }

    /// The page textures, by page index.
    std::vector<std::shared_ptr<engine::Texture>> pagesTex;
    /// Places the world journal at `transPos` and shows it.
    void RespawnJournal(engine::Ref<engine::Transform> transPos);

    static void describe(engine::TypeInfo<PageSpawnManager>& t);
};
