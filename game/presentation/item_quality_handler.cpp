/*
 * Replaces materials by position at the first frame, and only at quality level 3; at other levels
 * the renderers are left alone.
 */
#include "game/presentation/item_quality_handler.hpp"

#include <string>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/render/quality_settings.hpp"

void ItemQualityHandler::onFirstFrame() {
    if (engine::QualitySettings::getQualityLevel() != 3 || meshes.empty()) return;
    for (std::size_t k = 0; k < meshes.size(); ++k) {
        engine::Renderer* renderer = meshes[k].get();
        // An empty entry still uses up its index, so later renderers keep their own materials.
        if (renderer == nullptr) continue;
        // With 3 renderers and 2 materials, renderer 2 lands here and keeps the material it has.
        if (k >= lowMats.size() || !lowMats[k]) {
            engine::log::warning("ItemQualityHandler " + gameObject().name() + ": no cheap material for renderer " +
                                 std::to_string(k));
            continue;
        }
        renderer->setSharedMaterial(lowMats[k]);
    }
}

void ItemQualityHandler::describe(engine::TypeInfo<ItemQualityHandler>& t) {
    t.field("meshes", &ItemQualityHandler::meshes);
    t.field("normalMats", &ItemQualityHandler::normalMats);
    t.field("lowMats", &ItemQualityHandler::lowMats);
}
