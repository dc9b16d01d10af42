#pragma once
// Several objects that a virtual camera treats as one target. Each member has a weight
// (how strongly it pulls the centre) and a radius (how much room it needs around it).
// The group's own object sits on the weighted centre, so it can be given as the follow
// or look-at target of a virtual camera.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;

struct TargetGroupMember {
    Ref<GameObject> target;
    float weight = 1;
    float radius = 1;
};

class TargetGroup : public Component {
public:
    static void RegisterFields();

    // std::invalid_argument for a null target, or a weight or radius that is negative
    // or not finite.
    void AddMember(GameObject* target, float weight = 1, float radius = 1);
    void ClearMembers() { members_.clear(); }
    const std::vector<TargetGroupMember>& members() const { return members_; }

    // Whether no member counts: all are gone or weigh nothing.
    bool IsEmpty() const;
    // The weighted centre of the members that count; the group's own position when none
    // does.
    Vector3 Centre() const;
    // The radius of the sphere around the centre that holds every counting member's own
    // sphere; 0 when none counts.
    float Radius() const;

    // Moves the group's object onto the centre (kept where it is while the group is empty).
    // Virtual cameras call it before they read the group's position, so the order of the
    // frame's late updates does not matter.
    void MoveToCentre();

    void RemapReferences(const CloneMap& map) override;

protected:
    void LateUpdate() override { MoveToCentre(); }

private:
    std::vector<TargetGroupMember> members_;
};

}  // namespace engine
