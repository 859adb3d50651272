// Cameras: projection, viewport and screen conversions, rays through the view, and the main camera.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/type_info.hpp"
#include "engine/math/color.hpp"
#include "engine/math/matrix4x4.hpp"
#include "engine/math/ray.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/texture.hpp"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

/// Looks along its transform's forward (+z) axis. Viewport coordinates run from (0, 0) at the
/// bottom left to (1, 1) at the top right of the camera's own rect; screen coordinates are pixels
/// of the Screen, and a point's z is its distance along the camera's forward axis in world units.
class Camera : public Behaviour {
public:
    /// Vertical, degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
    int cullingMask = -1;
    /// Draw order among cameras: lower draws first.
    float depth = 0.0f;
    bool orthographic = false;
    /// Half the view's height in world units, when orthographic.
    float orthographicSize = 5.0f;
    /// Normalised part of the screen the camera draws to.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    bool allowHDR = true;
    bool allowMSAA = true;
    std::shared_ptr<RenderTexture> targetTexture;

    /// Width over height: set explicitly, or else that of the camera's pixel rect.
    float aspect() const;
    void setAspect(float aspect) { aspect_ = aspect; }
    void resetAspect() { aspect_ = 0.0f; }
    /// The rect in pixels of the screen (or of the target texture).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    /// The first enabled camera tagged "MainCamera" on an active object; null when none.
    static Camera* main();
    /// Enabled cameras on active objects, in the order they were attached.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    /// World to camera space (the camera looks down -z there, as projection matrices expect).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    /// A ray from the near plane through a viewport point (z ignored), world space.
    Ray viewportPointToRay(const Vector3& viewport) const;
    Ray screenPointToRay(const Vector3& screen) const;
    Vector3 worldToViewportPoint(const Vector3& world) const;
    Vector3 worldToScreenPoint(const Vector3& world) const;
    /// z is the distance in front of the camera.
    Vector3 viewportToWorldPoint(const Vector3& viewport) const;
    Vector3 screenToWorldPoint(const Vector3& screen) const;
    Vector3 viewportToScreenPoint(const Vector3& viewport) const;
    Vector3 screenToViewportPoint(const Vector3& screen) const;

    void onAttached() override;
    void onDetached() override;

    static void describe(TypeInfo<Camera>& t);

private:
    /// Half extents of the view at distance 1 (perspective) or at any distance (orthographic).
    void halfExtents(float& halfWidth, float& halfHeight) const;

    float aspect_ = 0.0f;
};

}  // namespace engine

NAREI_ENUM(engine::CameraClearFlags, {"Skybox", 1}, {"SolidColor", 2}, {"Depth", 3}, {"Nothing", 4});
