#pragma once
// How a level looks around its objects: the ambient light that reaches every surface and
// the fog that fades far things into the sky. A level template carries one; without one
// the defaults below hold.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RenderEnvironment : public Component {
public:
    static void RegisterFields();

    Color ambientColor{0.38f, 0.40f, 0.46f, 1.0f};
    bool fog = false;
    Color fogColor{0.70f, 0.80f, 0.90f, 1.0f};
    float fogStartDistance = 40;  // fog starts at this distance from the camera
    float fogEndDistance = 150;   // and hides everything beyond this one

    // The first enabled environment, or null.
    static RenderEnvironment* current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
