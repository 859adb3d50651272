// A hand-placed jump or climb between two points of the nav mesh, and what an agent knows of it.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_info.hpp"

namespace engine {

class NavigationSystem;

enum class OffMeshLinkType { LinkTypeManual = 0, LinkTypeDropDown = 1, LinkTypeJumpAcross = 2 };

/// Joins the mesh under startTransform to the mesh under endTransform (each end within the agent
/// radius plus half a metre horizontally, and the climb height vertically, of a mesh surface). Part of the nav mesh while
/// enabled on an active object; positions are read at build time, or whenever they move with
/// autoUpdatePositions. A link should be shorter than a tile of the mesh.
class OffMeshLink : public Behaviour {
public:
    Transform* startTransform() const { return startTransform_.get(); }
    void setStartTransform(Ref<Transform> t);
    Transform* endTransform() const { return endTransform_.get(); }
    void setEndTransform(Ref<Transform> t);
    bool biDirectional() const { return biDirectional_; }
    void setBiDirectional(bool value);
    /// Cost of crossing, replacing the area's cost per metre; negative uses the area's cost.
    float costOverride() const { return costOverride_; }
    void setCostOverride(float value);
    int area() const { return area_; }
    void setArea(int value);
    /// A link that is not activated stays in the mesh but no path uses it.
    bool activated() const { return activated_; }
    void setActivated(bool value);
    bool autoUpdatePositions() const { return autoUpdatePositions_; }
    void setAutoUpdatePositions(bool value) { autoUpdatePositions_ = value; }
    /// Reads the end positions again now.
    void updatePositions();
    /// Whether the link is part of the current mesh (both ends found a surface).
    bool occupied() const;

    void onAttached() override;
    void onDetached() override;
    void onEnable() override;
    void onDisable() override;
    void onFieldsChanged() override;

    static void describe(TypeInfo<OffMeshLink>& t);

private:
    void changed();

    Ref<Transform> startTransform_;
    Ref<Transform> endTransform_;
    bool biDirectional_ = true;
    float costOverride_ = -1.0f;
    int area_ = 2;
    bool activated_ = true;
    bool autoUpdatePositions_ = false;
    NavigationSystem* system_ = nullptr;
};

/// The link an agent stands on (or is crossing).
struct OffMeshLinkData {
    Vector3 startPos;
    Vector3 endPos;
    bool valid = false;
    bool activated = false;
    OffMeshLinkType linkType = OffMeshLinkType::LinkTypeManual;
    Ref<OffMeshLink> offMeshLink;
};

}  // namespace engine

NAREI_ENUM(engine::OffMeshLinkType, {"LinkTypeManual", 0}, {"LinkTypeDropDown", 1}, {"LinkTypeJumpAcross", 2});
