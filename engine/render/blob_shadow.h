#pragma once
// A soft dark disc on the ground under a moving object: cheap, and enough to show where a
// car or a plane is above the track. The ground is the highest top of a shadow-receiving
// renderer under the object's position; the disc fades out as the object rises.

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

struct ShadowPlacement {
    Vector3 position;  // centre of the disc, on the ground
    float radius;
    float alpha;
};

class BlobShadow : public Component {
public:
    static void RegisterFields();

    float radius = 0.6f;
    float opacity = 0.45f;
    float maxHeight = 8;  // above this the shadow is gone

    static const std::vector<BlobShadow*>& all();

    // Where the disc lies this frame, or nothing when there is no ground below within
    // maxHeight.
    std::optional<ShadowPlacement> Place() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
