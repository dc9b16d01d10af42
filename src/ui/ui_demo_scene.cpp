#include "ui/ui_demo_scene.h"

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/core/routine.h"
#include "engine/ui/sprite.h"
#include "ui/slider_control_window.h"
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
        if (auto* selector = windows->ShowWindow<SliderControlWindow>(std::vector<uint32_t>{0, 1, 2})) {
            StartRoutine(PickFirstForm(selector));
        }
    }

private:
    // The form selector, which no game screen shows: car, plane and drill. Its items
    // start unchosen in their first frame, so the first pick comes after it.
    static engine::Routine PickFirstForm(SliderControlWindow* selector) {
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        SliderControl* control = selector->Control();
        if (!control) co_return;
        const char* pictures[] = {"UI/Sprites/RoundedRect", "UI/Sprites/Arrow", "UI/Sprites/Star"};
        for (int i = 0; i < control->ItemsCount(); ++i) {
            engine::Sprite* picture = Assets::Load<engine::Sprite>(pictures[i % 3]);
            control->GetItem(i)->SetSpritesForStates(picture, picture);
        }
        control->SetActiveItemForState(0);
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
