/*
 * Enters the animation module's value records and components in the type registry, and its two
 * JSON-loaded asset kinds in the asset table, each under a string name. It only fills tables and
 * creates no component or asset itself.
 */
#include "engine/animation/animation_types.hpp"

#include "engine/animation/aim_ik.hpp"
#include "engine/animation/animation.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/animation/eye_blink.hpp"
#include "engine/animation/ik_solver.hpp"
#include "engine/animation/look_at_ik.hpp"
#include "engine/core/asset_types.hpp"
#include "engine/core/json.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

void registerAnimationTypes() {
    TypeRegistry::add<AnimatorParameterValue>("AnimatorParameterValue");
    TypeRegistry::add<AnimatorLayerValue>("AnimatorLayerValue");
    TypeRegistry::add<AnimationStateValue>("AnimationStateValue");
    TypeRegistry::add<Animator>("Animator");
    TypeRegistry::add<Animation>("Animation");
    TypeRegistry::add<IkSolver>("IkSolver");
    TypeRegistry::add<LookAtIK>("LookAtIK");
    TypeRegistry::add<AimIK>("AimIK");
    TypeRegistry::add<EyeBlink>("EyeBlink");
    // The declared return type widens the typed pointer from fromJson to the Asset pointer that
    // the loaders of both kinds share.
    AssetTypes::add("AnimatorController", [](const Json& doc, std::string& error) -> std::shared_ptr<Asset> {
        return AnimatorController::fromJson(doc, error);
    });
    AssetTypes::add("AnimationClip", [](const Json& doc, std::string& error) -> std::shared_ptr<Asset> {
        return AnimationClip::fromJson(doc, error);
    });
}

}  // namespace engine
