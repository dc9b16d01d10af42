#pragma once
// A health bar over its owner: the fill follows the owner's health ratio in the
// gradient's colour, and the bar's graphics vanish when the owner dies.

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "screens/colour_gradient.h"
#include "ui/anchor_to_target.h"
#include "ui/parameter_window.h"
#include "vehicle/health_component.h"

namespace engine {
template <class T>
class ComponentRegistration;
}  // namespace engine

namespace game {

class HealthBarUI : public ParameterWindow<HealthComponent*> {
public:
    HealthComponent* Target() const { return target_.Get(); }

    void ShowView();
    void HideView();
    virtual void UpdateValue(float value);

    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::Image> _background;
    ColourGradient _colours;

    // The fields every health bar type has in templates.
    template <class T>
    static engine::ComponentRegistration<T>& RegisterSharedFields(engine::ComponentRegistration<T>& registration) {
        return registration.Field("_fill", &HealthBarUI::_fill)
            .Field("_background", &HealthBarUI::_background)
            .Field("_colours", &HealthBarUI::_colours);
    }

protected:
    void Awake() override;
    void OnShowWith(HealthComponent* argument) override;
    void OnHided() override;

private:
    void SetViewActive(bool active);
    void Unsubscribe();

    engine::Ref<HealthComponent> target_;
    engine::Ref<AnchorToTarget> _anchor;
};

}  // namespace game
