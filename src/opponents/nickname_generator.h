#pragma once
// The name plate over the opponent: a nickname drawn from the config, on a background
// plate whose width fits the name, turned to face the camera. When the label (`_view`) is a
// canvas it is drawn on the screen, which always faces the camera: it then becomes a root
// of the scene when the component is created, the plate is kept over this component's
// object, held inside the screen's edges when the opponent is near or past one, and the
// label lives and shows as long as this component. Its canvas sorts below the windows'
// canvas (template data), so windows always cover it.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

class NicknameGenerator : public engine::Component {
public:
    static void RegisterFields();

    // Authored in the opponent's template.
    engine::Ref<engine::RectTransform> _background;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::GameObject> _view;

    // Shows a nickname picked at random from the opponents' config.
    void Generate();
    void SetName(const std::string& nickname);

    const engine::Vector2& DefaultBackgroundSize() const { return _defaultBackgroundSize; }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FitBackground();
    void PlaceOverAnchor(const engine::Canvas& canvas);
    // How far (screen pixels) the plate must move to lie inside the screen's margins.
    engine::Vector2 ShiftOntoScreen(const engine::Canvas& canvas) const;

    engine::Vector2 _defaultBackgroundSize{0, 0};
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game
