// Internal: routes Bullet's error and warning reports into the engine log.
#pragma once

#include <memory>

class btIDebugDraw;

namespace engine::physics {

/// A debug drawer that draws nothing and logs what Bullet reports.
std::unique_ptr<btIDebugDraw> makeBulletLog();

}  // namespace engine::physics
