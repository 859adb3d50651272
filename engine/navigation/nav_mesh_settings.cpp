/*
 * Produces range-checked nav-mesh build settings from two inputs. A component's fields go through
 * buildSettings, a scene file's JSON section through applyNavigationSceneSettings, and both end in
 * checkedBuildSettings, which swaps each bad value for its default. The JSON path also collects
 * area names and costs and hands everything to the navigation system. A bad value is logged and
 * does not keep the others from being used.
 */
#include "engine/navigation/nav_mesh_settings.hpp"

#include <limits>
#include <string>
#include <type_traits>

#include "engine/core/field_codecs.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/world.hpp"
#include "engine/navigation/navigation_system.hpp"

namespace engine {

namespace {

// Both bounds are allowed. NaN fails the comparison and so gives the fallback as well. An
// agentRadius of 0 lies below 0.01 and becomes the default, not the nearest bound.
template <class T>
T checked(T value, T lo, T hi, T fallback, const char* name, const std::string& owner) {
    if (value >= lo && value <= hi) return value;
    log::warning(owner + ": " + name + " " + std::to_string(value) + " is out of range; using " + std::to_string(fallback) + ".");
    return fallback;
}

}  // namespace

// Copies field by field into a fresh object, so a field without a line here would silently keep
// its default whatever the input says.
NavMeshBuildSettings checkedBuildSettings(const NavMeshBuildSettings& in, const std::string& owner) {
    const NavMeshBuildSettings d;
    NavMeshBuildSettings s;
    s.agentRadius = checked(in.agentRadius, 0.01f, 10.0f, d.agentRadius, "agentRadius", owner);
    s.agentHeight = checked(in.agentHeight, 0.1f, 20.0f, d.agentHeight, "agentHeight", owner);
    s.agentClimb = checked(in.agentClimb, 0.0f, 10.0f, d.agentClimb, "agentClimb", owner);
    s.agentSlope = checked(in.agentSlope, 0.0f, 89.0f, d.agentSlope, "agentSlope", owner);
    s.cellSize = checked(in.cellSize, 0.02f, 1.0f, d.cellSize, "cellSize", owner);
    s.cellHeight = checked(in.cellHeight, 0.01f, 1.0f, d.cellHeight, "cellHeight", owner);
    s.tileSize = checked(in.tileSize, 16, 1024, d.tileSize, "tileSize", owner);
    s.minRegionArea = checked(in.minRegionArea, 0.0f, 1e4f, d.minRegionArea, "minRegionArea", owner);
    return s;
}

// The object's name goes into the owner text so that a warning can be traced to its object.
NavMeshBuildSettings NavMeshSettings::buildSettings() const {
    NavMeshBuildSettings s;
    s.agentRadius = agentRadius;
    s.agentHeight = agentHeight;
    s.agentClimb = agentClimb;
    s.agentSlope = agentSlope;
    s.cellSize = cellSize;
    s.cellHeight = cellHeight;
    s.tileSize = tileSize;
    s.minRegionArea = minRegionArea;
    return checkedBuildSettings(s, "NavMeshSettings on \"" + gameObject().name() + "\"");
}

void NavMeshSettings::onAttached() { gameObject().world().system<NavigationSystem>(); }

void NavMeshSettings::describe(TypeInfo<NavMeshSettings>& t) {
    t.field("agentRadius", &NavMeshSettings::agentRadius);
    t.field("agentHeight", &NavMeshSettings::agentHeight);
    t.field("agentClimb", &NavMeshSettings::agentClimb);
    t.field("agentSlope", &NavMeshSettings::agentSlope);
    t.field("cellSize", &NavMeshSettings::cellSize);
    t.field("cellHeight", &NavMeshSettings::cellHeight);
    t.field("tileSize", &NavMeshSettings::tileSize);
    t.field("minRegionArea", &NavMeshSettings::minRegionArea);
    t.field("areaNames", &NavMeshSettings::areaNames);
    t.field("areaCosts", &NavMeshSettings::areaCosts);
}

void applyNavigationSceneSettings(const Json& section, Scene& scene) {
    // Without a current world there is no navigation system to receive the settings, so the
    // section is dropped.
    World* world = World::current();
    if (!world) return;
    const std::string owner = "Scene \"" + scene.name() + "\" navigation settings";
    if (!section.is_object()) {
        log::warning(owner + ": not an object; defaults are used.");
        return;
    }
    // Each number that is absent or rejected leaves the default in place.
    NavMeshBuildSettings s;
    std::vector<std::string> names;
    std::vector<float> costs;
    // read as doubles and range-checked before any cast: 1e300 fits neither an int nor a float
    auto number = [&](const char* key, auto& out) {
        using T = std::remove_reference_t<decltype(out)>;
        auto it = section.find(key);
        if (it == section.end()) return;
        // For a float type numeric_limits::min() is the smallest positive normal value, so the
        // lower bound there has to be -max().
        const double lo = std::is_integral_v<T> ? static_cast<double>(std::numeric_limits<T>::min())
                                                : -static_cast<double>(std::numeric_limits<T>::max());
        const double hi = static_cast<double>(std::numeric_limits<T>::max());
        const double v = it->is_number() ? it->template get<double>() : 0.0;
        // An int field drops the fraction: 48.7 becomes 48. The usable range is narrower and is
        // checked at the end by checkedBuildSettings; a tileSize of 5000 passes here and is
        // replaced there.
        if (it->is_number() && v >= lo && v <= hi) {
            out = static_cast<T>(v);
        } else {
            log::warning(owner + ": " + key + " is not a number in range.");
        }
    };
    number("agentRadius", s.agentRadius);
    number("agentHeight", s.agentHeight);
    number("agentClimb", s.agentClimb);
    number("agentSlope", s.agentSlope);
    number("cellSize", s.cellSize);
    number("cellHeight", s.cellHeight);
    number("tileSize", s.tileSize);
    number("minRegionArea", s.minRegionArea);
    if (auto it = section.find("areaNames"); it != section.end() && it->is_array()) {
        // A non-string becomes an empty name instead of being skipped, since the position in the
        // list is the area's number.
        for (const Json& n : *it) names.push_back(n.is_string() ? n.get<std::string>() : std::string());
    }
    if (auto it = section.find("areaCosts"); it != section.end() && it->is_array()) {
        for (const Json& c : *it) {
            // Anything but a number is treated like a negative cost, which keeps later entries at
            // their index.
            const double v = c.is_number() ? c.get<double>() : -1.0;
            const bool fits = v >= 0.0 && v <= static_cast<double>(std::numeric_limits<float>::max());
            costs.push_back(fits ? static_cast<float>(v) : -1.0f);  // negative: leave the area's cost
        }
    }
    world->system<NavigationSystem>().setSceneSettings(scene, checkedBuildSettings(s, owner), std::move(names),
                                                        std::move(costs));
}

}  // namespace engine
