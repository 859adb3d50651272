/*
 * Gives Bullet a debug drawer whose drawing calls do nothing, so that its error and warning
 * reports reach the engine log.
 */
#include "engine/physics/bullet_log.hpp"

#include <string>

#include <LinearMath/btIDebugDraw.h>

#include "engine/core/log.hpp"

namespace engine::physics {
namespace {

class BulletLog : public btIDebugDraw {
public:
    void drawLine(const btVector3&, const btVector3&, const btVector3&) override {}
    void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
    void reportErrorWarning(const char* warningString) override {
        // A null pointer becomes an empty string, since building a std::string from null is
        // undefined.
        log::warning(std::string("Physics: ") + (warningString ? warningString : ""));
    }
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int) override {}
    // Reporting no debug mode tells Bullet that there is nothing to draw.
    int getDebugMode() const override { return DBG_NoDebug; }
};

}  // namespace

std::unique_ptr<btIDebugDraw> makeBulletLog() { return std::make_unique<BulletLog>(); }

}  // namespace engine::physics
