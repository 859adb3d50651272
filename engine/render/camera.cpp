/*
 * Converts points between world, viewport and screen space, and builds the view and projection
 * matrices from the transform and lens fields. Viewport coordinates run from 0 to 1 across
 * pixelRect(), with z as the distance along the camera's forward axis. The ray and point
 * conversions share halfExtents(), and their screen variants only add the step through the pixel
 * rect. Attaching registers the camera with its world's RenderSystem; main() and allCameras()
 * search the list of the current one.
 */
#include "engine/render/camera.hpp"

#include <cmath>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/math/mathf.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/screen.hpp"

namespace engine {
namespace {
constexpr float kMinDepth = 1e-6f;
}  // namespace

// An explicit positive value wins; otherwise the pixel rect decides, so 1920 by 1080 gives about
// 1.78. A rect without height gives 1 instead of dividing by zero.
float Camera::aspect() const {
    if (aspect_ > 0.0f) return aspect_;
    const Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

// rect holds fractions of the target: (0.5, 0, 0.5, 1) on a 1920 by 1080 screen gives (960, 0,
// 960, 1080). A texture without a positive size falls back to the screen.
Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    if (targetTexture && targetTexture->width > 0 && targetTexture->height > 0) {
        w = static_cast<float>(targetTexture->width);
        h = static_cast<float>(targetTexture->height);
    }
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

// Rounding keeps a product such as 639.9999 at 640, where a plain cast would give 639.
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

// With several matches the first in the system's list wins; the depth field is not consulted.
Camera* Camera::main() {
    RenderSystem* s = RenderSystem::current();
    if (!s) return nullptr;
    for (Camera* c : s->cameras()) {
        if (c->isActiveAndEnabled() && c->compareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    if (RenderSystem* s = RenderSystem::current()) {
        for (Camera* c : s->cameras()) {
            if (c->isActiveAndEnabled()) out.push_back(c);
        }
    }
    return out;
}

// The transform's scale is left out, so a scaled parent does not stretch the view. The flip makes
// z negative ahead of the camera: a point 5 units in front gets z = -5, the sign
// projectionMatrix() expects.
Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    const Matrix4x4 toLocal = Matrix4x4::trs(t.position(), t.rotation(), Vector3::one()).inverse();
    return Matrix4x4::scale(Vector3(1.0f, 1.0f, -1.0f)) * toLocal;
}

Matrix4x4 Camera::cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

Matrix4x4 Camera::projectionMatrix() const {
    if (!orthographic) return Matrix4x4::perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    float hw = 0.0f, hh = 0.0f;
    halfExtents(hw, hh);
    const float depth = farClipPlane - nearClipPlane;
    Matrix4x4 m;
    m(0, 0) = 1.0f / hw;
    m(1, 1) = 1.0f / hh;
    // Maps the near plane to -1 and the far plane to 1. With near 1 and far 11 the two terms are
    // -0.2 and -1.2, so z = -1 gives -1 and z = -11 gives 1.
    m(2, 2) = -2.0f / depth;
    m(2, 3) = -(farClipPlane + nearClipPlane) / depth;
    m(3, 3) = 1.0f;
    return m;
}

// In perspective these are the extents at distance 1, to be multiplied by depth: a 90 degree field
// of view with aspect 2 gives 1 high and 2 wide. Orthographic extents hold at any depth.
void Camera::halfExtents(float& halfWidth, float& halfHeight) const {
    halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * mathf::kDeg2Rad);
    halfWidth = halfHeight * aspect();
}

Ray Camera::viewportPointToRay(const Vector3& viewport) const {
    float hw = 0.0f, hh = 0.0f;
    halfExtents(hw, hh);
    const float x = (viewport.x * 2.0f - 1.0f) * hw;
    const float y = (viewport.y * 2.0f - 1.0f) * hh;
    const Transform& t = transform();
    if (orthographic) {
        const Vector3 origin = t.position() + t.rotation() * Vector3(x, y, nearClipPlane);
        return Ray(origin, t.forward());
    }
    const Vector3 local(x, y, 1.0f);
    const Vector3 direction = t.rotation() * local;
    // The direction has a forward part of exactly 1, so scaling it by nearClipPlane reaches the
    // near plane off-centre too; a unit vector would stop short there.
    return Ray(t.position() + direction * nearClipPlane, direction);
}

Ray Camera::screenPointToRay(const Vector3& screen) const { return viewportPointToRay(screenToViewportPoint(screen)); }

Vector3 Camera::worldToViewportPoint(const Vector3& world) const {
    const Transform& t = transform();
    const Vector3 local = Quaternion::inverse(t.rotation()) * (world - t.position());
    float hw = 0.0f, hh = 0.0f;
    halfExtents(hw, hh);
    float nx = local.x / hw;
    float ny = local.y / hh;
    if (!orthographic) {
        // a point on the camera's plane has no projection; keep it finite
        const float z = std::fabs(local.z) < kMinDepth ? (local.z < 0.0f ? -kMinDepth : kMinDepth) : local.z;
        nx /= z;
        ny /= z;
    }
    // z is the unclamped depth. With a 90 degree view and aspect 1, local (1, 0, 2) gives (0.75,
    // 0.5, 2). Behind the camera z is negative and a perspective x and y come out mirrored, so
    // callers must check z.
    return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::worldToScreenPoint(const Vector3& world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }

// Inverse of worldToViewportPoint: viewport.z is the depth, and (0.75, 0.5, 2) leads back to local
// (1, 0, 2) in the same view. In perspective, z = 0 gives the camera's own position whatever x and
// y are.
Vector3 Camera::viewportToWorldPoint(const Vector3& viewport) const {
    float hw = 0.0f, hh = 0.0f;
    halfExtents(hw, hh);
    const float scale = orthographic ? 1.0f : viewport.z;
    const Vector3 local((viewport.x * 2.0f - 1.0f) * hw * scale, (viewport.y * 2.0f - 1.0f) * hh * scale, viewport.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::screenToWorldPoint(const Vector3& screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

Vector3 Camera::viewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::screenToViewportPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    // An empty rect divides by 1, which keeps the result finite.
    const float w = r.width > 0.0f ? r.width : 1.0f;
    const float h = r.height > 0.0f ? r.height : 1.0f;
    return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

void Camera::onAttached() { gameObject().world().system<RenderSystem>().addCamera(*this); }

void Camera::onDetached() {
    if (auto* s = gameObject().world().findSystem<RenderSystem>()) s->removeCamera(*this);
}

void Camera::describe(TypeInfo<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView);
    t.field("nearClipPlane", &Camera::nearClipPlane);
    t.field("farClipPlane", &Camera::farClipPlane);
    t.field("clearFlags", &Camera::clearFlags);
    t.field("backgroundColor", &Camera::backgroundColor);
    t.field("cullingMask", &Camera::cullingMask);
    t.field("depth", &Camera::depth);
    t.field("orthographic", &Camera::orthographic);
    t.field("orthographicSize", &Camera::orthographicSize);
    // The rect travels as x, y, width, height; getter and setter must keep the same order.
    t.property(
        "rect", [](const Camera& c) { return Vector4(c.rect.x, c.rect.y, c.rect.width, c.rect.height); },
        [](Camera& c, const Vector4& v) { c.rect = Rect(v.x, v.y, v.z, v.w); });
    // the explicit value only (0: from the pixel rect), so clones keep following the screen
    t.property("aspect", [](const Camera& c) { return c.aspect_; }, [](Camera& c, float a) { c.aspect_ = a; });
    t.field("allowHDR", &Camera::allowHDR);
    t.field("allowMSAA", &Camera::allowMSAA);
    t.field("targetTexture", &Camera::targetTexture);
    t.method("resetAspect", &Camera::resetAspect);
}

}  // namespace engine
