#pragma once
// The scene's sun: one directional light shining along its object's forward axis. With
// several enabled, the first one lights the scene.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Light : public Component {
public:
    static void RegisterFields();

    Color color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1;

    // The light that shines on the scene, or null (then only the ambient term lights it).
    static Light* sun();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
