/*
 * Checks the camera's conversions between world, viewport and screen space, and the choice of the
 * main camera. Viewport points run from 0 to 1 across the view, with z as the distance in front of
 * the camera. The tests place a camera in a small world, work out a few points by hand or through
 * the matrices, and compare within a tolerance. Where the aspect matters, the screen resolution is
 * set first, because the camera derives its aspect from it.
 */
#include "engine/render/camera.hpp"

#include <gtest/gtest.h>

#include "engine/render/render_types.hpp"
#include "engine/render/screen.hpp"
#include "engine/testing/test_world.hpp"

using namespace engine;

namespace {

::testing::AssertionResult near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    // The tolerance bounds the length of the difference vector, not the single components. A
    // failure prints both vectors.
    if ((actual - expected).magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << actual.toString() << ", expected " << expected.toString();
}

struct CameraTest : ::testing::Test {
    CameraTest() { registerRenderTypes(); }

    // Builds an object with a camera at the given pose. Passing false for main leaves the tag off,
    // which keeps the camera out of the search for Camera::main().
    Camera& makeCamera(const char* name, const Vector3& position, const Vector3& euler, bool main = true) {
        GameObject& g = tw.create(name);
        if (main) g.setTag("MainCamera");
        g.transform().setPosition(position);
        g.transform().setEulerAngles(euler);
        return g.addComponent<Camera>();
    }

    engine::testing::TestWorld tw;
};

}  // namespace

TEST_F(CameraTest, CentreRayOfTheMainCameraPointsAlongItsForwardAxis) {
    // The oblique pitch and yaw keep the forward axis off the world axes, so swapped or flipped
    // components would show.
    Camera& cam = makeCamera("cam", Vector3(1, 2, 3), Vector3(20, 135, 0));
    ASSERT_EQ(Camera::main(), &cam);
    const Ray ray = Camera::main()->viewportPointToRay(Vector3(0.5f, 0.5f, 0));
    EXPECT_TRUE(near(ray.direction, cam.transform().forward()));
    // the ray starts on the near plane
    EXPECT_TRUE(near(ray.origin, cam.transform().position() + cam.transform().forward() * cam.nearClipPlane));
}

TEST_F(CameraTest, PointAheadProjectsToTheViewportCentreAtItsDistance) {
    Camera& cam = makeCamera("cam", Vector3(0, 1, 0), Vector3(0, 90, 0));
    const Vector3 ahead = cam.transform().position() + cam.transform().forward() * 7.5f;
    // The point is 7.5 units along the forward axis, so x and y land at the centre and z is 7.5,
    // in world units rather than as a normalised depth.
    EXPECT_TRUE(near(cam.worldToViewportPoint(ahead), Vector3(0.5f, 0.5f, 7.5f)));
    EXPECT_TRUE(near(cam.worldToScreenPoint(ahead), Vector3(Screen::width() * 0.5f, Screen::height() * 0.5f, 7.5f)));
}

TEST_F(CameraTest, ViewportAndWorldConversionsAgreeWithTheMatrices) {
    Camera& cam = makeCamera("cam", Vector3(-2, 0.5f, 4), Vector3(-10, 30, 0));
    cam.fieldOfView = 50.0f;
    const Matrix4x4 worldToClip = cam.projectionMatrix() * cam.worldToCameraMatrix();
    // These points are off the view axis and at different depths, so the perspective divide
    // matters; a point on the axis would hide errors in scale.
    for (const Vector3 p : {Vector3(0, 0, 10), Vector3(3, 2, 8), Vector3(-4, -1, 12)}) {
        const Vector3 vp = cam.worldToViewportPoint(p);
        const Vector3 ndc = worldToClip.multiplyPoint(p);
        // Viewport coordinates run from 0 to 1 and clip coordinates after the divide from -1 to 1,
        // hence v * 2 - 1: 0.5 becomes 0 and 1 stays 1.
        EXPECT_NEAR(vp.x * 2 - 1, ndc.x, 1e-3f) << p.toString();
        EXPECT_NEAR(vp.y * 2 - 1, ndc.y, 1e-3f) << p.toString();
        EXPECT_TRUE(near(cam.viewportToWorldPoint(vp), p));
        // a ray through the point's viewport position passes through the point
        const Ray ray = cam.viewportPointToRay(vp);
        // The ray starts away from the camera's position, so the expected direction is measured
        // from the ray's own origin.
        EXPECT_TRUE(near(ray.direction, (p - ray.origin).normalized()));
    }
}

TEST_F(CameraTest, EdgesOfTheViewMatchTheFieldOfViewAndAspect) {
    // 1600 by 800 gives the aspect 2 that the expected values below rest on.
    Screen::setResolution(1600, 800, true);
    Camera& cam = makeCamera("cam", Vector3::zero(), Vector3::zero());
    cam.fieldOfView = 90.0f;
    EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
    // at distance 1, the top edge is tan(45) = 1 up and the right edge 2 across
    EXPECT_TRUE(near(cam.worldToViewportPoint(Vector3(0, 1, 1)), Vector3(0.5f, 1.0f, 1.0f)));
    EXPECT_TRUE(near(cam.worldToViewportPoint(Vector3(2, 0, 1)), Vector3(1.0f, 0.5f, 1.0f)));
    // The camera now covers the right half of the screen, 800 by 800 pixels, so its aspect falls
    // to 1. The centre of that area is at x = 800 + 400 = 1200 and y = 400.
    cam.rect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(cam.aspect(), 1.0f);
    EXPECT_TRUE(near(cam.viewportToScreenPoint(Vector3(0.5f, 0.5f, 3)), Vector3(1200, 400, 3)));
    EXPECT_TRUE(near(cam.screenToViewportPoint(Vector3(1200, 400, 3)), Vector3(0.5f, 0.5f, 3)));
}

TEST_F(CameraTest, OrthographicViewSpansItsSize) {
    Screen::setResolution(1000, 1000, true);
    Camera& cam = makeCamera("cam", Vector3(0, 0, -10), Vector3::zero());
    cam.orthographic = true;
    cam.orthographicSize = 4.0f;
    // The orthographic size is half the view's height, so with a square screen x = 4 is the right
    // edge and y = -4 the bottom. The depth is 5 - (-10) = 15.
    EXPECT_TRUE(near(cam.worldToViewportPoint(Vector3(4, -4, 5)), Vector3(1.0f, 0.0f, 15.0f)));
    const Ray ray = cam.viewportPointToRay(Vector3(1, 1, 0));
    // Orthographic rays are parallel: even from the corner the direction is straight ahead, and
    // the origin moves instead.
    EXPECT_TRUE(near(ray.direction, Vector3::forward()));
    EXPECT_TRUE(near(ray.origin, Vector3(4, 4, -10 + cam.nearClipPlane)));
}

// Removes the candidates one by one, first by disabling the component and then by deactivating the
// object. Both must take a camera out of the search.
TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    Camera& untagged = makeCamera("side", Vector3::zero(), Vector3::zero(), false);
    Camera& first = makeCamera("first", Vector3::zero(), Vector3::zero());
    Camera& second = makeCamera("second", Vector3::zero(), Vector3::zero());
    EXPECT_EQ(Camera::main(), &first);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The untagged camera was never main, yet it is listed here, while the disabled and inactive
    // ones are not.
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{&untagged});
    destroy(untagged.gameObject());
    tw.step();
    EXPECT_TRUE(Camera::allCameras().empty());
}
