#include "ui/ui_demo_scene.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "ui/ui_demo_windows.h"
#include "ui/windows_controller.h"
#include "util/assets.h"

namespace game {
namespace {

// Opens the windows once the scene runs: the dimmer fades in a routine, which needs its
// object active, and a scene's objects are not while it is being built.
class UiDemoOpener : public engine::Component {
protected:
    void Start() override {
        auto* windows = Assets::Create<WindowsController>("Main/Windows");
        windows->Init();
        windows->ShowWindow<UiDemoWindow>();
        windows->ShowWindow<UiDemoPopupWindow>();
    }
};

}  // namespace

void BuildUiDemoScene(engine::Scene& /*scene*/) {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->isMainCamera = true;
    camera->backgroundColor = {0.18f, 0.45f, 0.62f, 1};
    engine::GameObject::Create("UiDemo")->AddComponent<UiDemoOpener>();
}

}  // namespace game
