// Her look: the per-step eye and glow update, the eye switches, the nightmare eyes and the dodge rays.
#include <algorithm>

#include "engine/core/time.hpp"
#include "game/antagonist/controller/darozur_controller.hpp"
#include "game/antagonist/mind/darozur_ai.hpp"

using engine::Color;
using engine::Vector3;

namespace {

constexpr Color kLit{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kUnlit{1.0f, 1.0f, 1.0f, 0.0f};
/// The self-light is full within this distance and gone beyond the far one.
constexpr float kFullLitDistance = 3.0f;
constexpr float kUnlitDistance = 5.0f;
/// The length of a dodge ray.
constexpr float kDodgeReach = 2.5f;
/// The main texture of the eye material.
constexpr const char* kMainTex = "_MainTex";

void setColor(const std::shared_ptr<engine::Material>& material, const Color& colour) {
    if (material) material->setColor(colour);
}

}  // namespace

void DarozurAI::updateEyesAndGlow() {
    const float step = engine::Time::deltaTime();
    if (forcedEyeLightDim) {
        if (eyeMat) eyeMat->setTexture(kMainTex, darozurEyeTexture);
        lerpEyeLight += step * 0.25f;
        setColor(eyeShader, Color::lerp(kLit, kUnlit, lerpEyeLight));
        if (lerpEyeLight >= 1.0f) {
            setColor(eyeShader, kUnlit);
            forcedEyeLightDim = false;
            lerpEyeLight = 0.0f;
        }
        return;
    }
    if (forcedGlow) {
        setColor(eyeShader, kLit);
        return;
    }
    const float d = GetPlayerDistance();
    float lit = 0.0f;
    if (d < kFullLitDistance) lit = maxLit;
    else if (d <= kUnlitDistance) lit = maxLit + (d - kFullLitDistance) * 0.5f * (0.0f - maxLit);
    for (const std::shared_ptr<engine::Material>& material : toonShader) {
        if (material) material->setFloat("_SelfLitIntensity", lit);
    }
    const DarozurController* body = controller.get();
    DarozurMoodController* mood = body != nullptr ? body->mood.get() : nullptr;
    if (mood != nullptr && mood->IsDarozur()) {
        setColor(eyeShader, kUnlit);
    } else {
        setColor(eyeShader, kLit);
        setColor(glowSmileMat, kLit);
    }
}

void DarozurAI::SwitchNareiEye(NareiState state) {
    if (eyeMat) eyeMat->setTexture(kMainTex, state == NareiState::Rovedov ? darozurEyeTexture : yangireEyeTexture);
}

// Deliberate: nothing clears it; the ending that sets it keeps her eyes lit to the end.
void DarozurAI::ForceBrightGlow() { forcedGlow = true; }

void DarozurAI::SwitchNightmareEyes(bool toggle) { startSequence("switchNightmareEye", toggle); }

// Deliberate: a fade started while another runs does not stop it; both write the colour until each ends.
engine::Sequence DarozurAI::switchNightmareEye(bool toggle) {
    float blend = 0.0f;
    setColor(nightmareEyeMat, kUnlit);
    if (toggle) {
        while (blend < 1.0f) {
            blend += engine::Time::fixedDeltaTime();
            setColor(nightmareEyeMat, Color::lerp(kUnlit, kLit, blend));
            co_await engine::physicsStep();
        }
        setColor(nightmareEyeMat, kLit);
    } else {
        blend = 1.0f;
        do {
            blend -= engine::Time::fixedDeltaTime();
            setColor(nightmareEyeMat, Color::lerp(kUnlit, kLit, blend));
            co_await engine::physicsStep();
        } while (blend > 0.0f);
        setColor(nightmareEyeMat, kUnlit);
    }
    co_await engine::nextFrame();
}

// -- dodge rays ---------------------------------------------------------------------------------

bool DarozurAI::RayCastToAndFrom(Vector3 From, Vector3 To, int dMask) {
    const Vector3 direction = To - From;
    if (direction.sqrMagnitude() <= 0.0f) return false;
    return engine::Physics::raycast(From, direction.normalized(), kDodgeReach, dMask);
}

bool DarozurAI::dodgeRayHits(std::size_t towards) {
    const engine::Transform* origin = dodgeRayCast[0].get();
    const engine::Transform* end = dodgeRayCast[towards].get();
    // Without its ray points the way counts as blocked: she does not dodge blind.
    if (origin == nullptr || end == nullptr) return true;
    return RayCastToAndFrom(origin->position(), end->position(), dodgeMask);
}

bool DarozurAI::canDodgeTo(std::size_t ray, std::size_t destination) {
    if (dodgeRayHits(ray)) return false;
    const engine::Transform* point = dodgePoints[destination].get();
    DarozurController* body = controller.get();
    return point != nullptr && body != nullptr && body->CanReachPath(point->position());
}

bool DarozurAI::CheckIfCanDodgeBack() { return canDodgeTo(1, 0); }
bool DarozurAI::CheckIfCanDodgeLeft() { return canDodgeTo(2, 1); }
bool DarozurAI::CheckIfCanDodgeRight() { return canDodgeTo(3, 2); }
bool DarozurAI::CheckIfCanDodgeFront() { return canDodgeTo(4, 3); }
bool DarozurAI::CheckLeftToMove() { return !dodgeRayHits(2); }
bool DarozurAI::CheckRightToMove() { return !dodgeRayHits(3); }
// Deliberate: the back check looks along the front ray, as the side-step code expects.
bool DarozurAI::CheckBackToMove() { return !dodgeRayHits(4); }
