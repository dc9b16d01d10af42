// The form selector window shown with a list of states: one item per state up to three,
// circles and the slider's range for every state, a choice by pressing an item or by
// dragging the handle, and the handle gliding to the chosen item once released.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "startup/game_components.h"
#include "support/ui_fixture.h"
#include "ui/slider_control_window.h"
#include "ui/windows_controller.h"
#include "util/assets.h"

namespace windowstest {
namespace {

// Each test opens the form selector through Show, which hands the states to the window, collects
// in picked what OnButtonClick reports, and runs two frames so that items and layout can be read.
// The tests then play the user, with Press on an item or by setting the handle's pressed flag and
// the slider's value. What they compare must agree: the active item, the slider's value and the
// states in picked.
class SliderControlTest : public uitest::UiTest {
protected:
    SliderControlTest() {
        // Registration and the resource root come before Create, which needs both to load the
        // prefab and build the components named in it.
        game::RegisterAllComponents();
        engine::Resources::SetRoot(std::filesystem::path(TRIFORM_TEST_ASSETS) / "Resources");
        ui.SetScreenSize({540, 960});
        windows = game::Assets::Create<game::WindowsController>("Main/Windows");
        windows->Init();
    }

    game::SliderControl* Show(std::vector<uint32_t> states) {
        window = windows->ShowWindow<game::SliderControlWindow>(std::move(states));
        if (!window) return nullptr;
        window->OnButtonClick.Subscribe([this](uint32_t state) { picked.push_back(state); });
        Frames(2, 0.02);  // the items' first frame, and the layout's
        return window->Control();
    }

    static void Press(game::SliderItem* item) {
        engine::PointerEventData event;
        item->OnPointerDown(event);
    }

    static float Width(const engine::Component* component) {
        return component->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta().x;
    }

    game::WindowsController* windows = nullptr;
    game::SliderControlWindow* window = nullptr;
    std::vector<uint32_t> picked;
};

TEST_F(SliderControlTest, MoreThanThreeStatesGiveThreeItemsButACircleAndASliderStepForEach) {
    game::SliderControl* control = Show({7, 8, 9, 10});
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->ItemsCount(), 3);
    EXPECT_EQ(control->CirclesCount(), 4);
    // Slider values count the states from 0, so four states span 0 to 3 although only three items
    // exist.
    EXPECT_EQ(control->Slider()->maxValue(), 3);
    EXPECT_FLOAT_EQ(Width(control->BackgroundLine()), 330);
    EXPECT_FLOAT_EQ(Width(control->Slider()), 330 + game::SliderControl::SLIDER_EXTRA_WIDTH);
    // The items hold 7, 8 and 9 in list order; state 10 has a circle but no item, hence the null
    // below.
    EXPECT_EQ(control->GetStateFromButton(control->GetItem(2)), 9u);
    EXPECT_EQ(control->GetButtonFromState(10), nullptr);
    EXPECT_FALSE(control->HaveActiveItem());
    EXPECT_FALSE(control->Handle()->IsShowing());

    // Showing again rebuilds from scratch.
    control = Show({});
    EXPECT_EQ(control->ItemsCount(), 0);
    EXPECT_EQ(control->CirclesCount(), 0);
    EXPECT_EQ(control->Slider()->maxValue(), 0);
    // With no states the extra width is left out too, so the slider is 0 wide.
    EXPECT_FLOAT_EQ(Width(control->Slider()), 0);
}

TEST_F(SliderControlTest, SliderValuesChooseTheNearestItemWithTiesGoingToTheLowerOne) {
    game::SliderControl* control = Show({1, 2, 3});
    // 0.5 and 1.5 are exact as floats and so are true ties; 0.6 and 1.51 lie just past them and go
    // to the next item.
    const struct {
        float value;
        int item;
    } cases[] = {{0, 0}, {0.5f, 0}, {0.6f, 1}, {1.5f, 1}, {1.51f, 2}, {2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(control->GetDesiredActiveItemFromSliderValue(c.value), control->GetItem(c.item));
    }
}

TEST_F(SliderControlTest, PressingAnItemChoosesItTheFirstAtOnceTheNextByGliding) {
    game::SliderControl* control = Show({1, 2, 3});
    Press(control->GetItem(1));
    EXPECT_EQ(picked, std::vector<uint32_t>{2});
    EXPECT_TRUE(control->GetItem(1)->IsActive());
    EXPECT_FLOAT_EQ(control->Slider()->value(), 1);  // the first choice snaps
    Frames(1, 0.02);
    EXPECT_TRUE(control->Handle()->IsShowing());
    EXPECT_EQ(control->Handle()->HandleSprite(), control->GetItem(1)->ActiveSprite());

    Press(control->GetItem(2));
    EXPECT_FALSE(control->GetItem(1)->IsActive());
    // One frame of 0.02 s at 20 a second moves the value by 0.4, from 1 to 1.4.
    Frames(1, 0.02);
    EXPECT_NEAR(control->Slider()->value(), 1.4f, 1e-4f);  // 20 a second
    // The next steps would give 1.8 and 2.2, so the glide has to stop at 2 and stay there for the
    // remaining frames.
    Frames(5, 0.02);
    EXPECT_FLOAT_EQ(control->Slider()->value(), 2);

    Press(control->GetItem(2));  // the chosen one again: told again, nothing else
    EXPECT_EQ(picked, (std::vector<uint32_t>{2, 3, 3}));
    EXPECT_TRUE(control->GetItem(2)->IsActive());
}

TEST_F(SliderControlTest, DraggingTheHandleAcrossTwoItemsInOneFrameTellsOnlyTheLast) {
    game::SliderControl* control = Show({1, 2, 3});
    Press(control->GetItem(0));
    Frames(1, 0.02);
    // Forgets the state told by the press above, so that only the drag is counted.
    picked.clear();
    control->Handle()->HandleIsPressed = true;
    // From 0 to 1.8 the value passes item 1, but the frame looks only at where it ends: nearest to
    // item 2, state 3.
    control->Slider()->SetValue(1.8f);
    Frames(1, 0.02);
    EXPECT_EQ(picked, std::vector<uint32_t>{3});
    EXPECT_TRUE(control->GetItem(2)->IsActive());
    EXPECT_FLOAT_EQ(control->Slider()->value(), 1.8f);  // held: it stays under the finger
}

}  // namespace
}  // namespace windowstest
