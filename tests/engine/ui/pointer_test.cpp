// Pointer events from the mouse, touches and scripted input reach the topmost element
// that takes them; buttons, toggles, sliders and drop-downs react to them.

#include <string>
#include <vector>

#include "engine/input/input_script.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "support/ui_fixture.h"

namespace uitest {
namespace {

using engine::Button;
using engine::Image;
using engine::Vector2;

// Drives the UI through simulated mouse, touch and scripted input and checks which element reacts
// and how its state changes. The fixture builds elements on one canvas of 360x640 units. Its press
// and release helpers queue input and then run a frame, since the engine handles queued input when
// a frame runs. Buttons append their names to a shared log, so the order and number of clicks can
// be compared in one step. The slider fixture builds on the same helpers and adds a log of
// reported values. Elements need a frame after they are built, so that they are laid out before a
// pointer looks for them.
class PointerTest : public UiTest {
protected:
    engine::Canvas* canvas = MakeCanvas();

    // The Image gives the pointer something to hit, and the Button beside it takes the events. The
    // handler copies the name but keeps only the pointer to the log, so the log must stay alive
    // for as long as the button can be clicked.
    Button* MakeButton(const std::string& name, engine::Component& parent, RectSpec spec, std::vector<std::string>* log) {
        engine::RectTransform* rect = MakeRect(name, parent, spec);
        rect->gameObject()->AddComponent<Image>();
        auto* button = rect->gameObject()->AddComponent<Button>();
        button->onClick.Subscribe([log, name] { log->push_back(name); });
        return button;
    }
    // The pointer is moved before the button goes down, so that the press lands at the new place.
    // Both are handled in the single frame that follows; the button stays held until Release is
    // called.
    void Press(Vector2 at) {
        input.MovePointer(at);
        input.PressButton(0);
        Frames(1);
    }
    // Moving and releasing share one frame, so a release far from the press reaches the engine
    // without a separate frame of dragging in between.
    void Release(Vector2 at) {
        input.MovePointer(at);
        input.ReleaseButton(0);
        Frames(1);
    }
    // Takes two frames, one for the press and one for the release. A test that needs to look at
    // the held state calls Press and Release by itself.
    void Click(Vector2 at) {
        Press(at);
        Release(at);
    }
    std::vector<std::string> clicks;
};

// Front covers x 155 to 205 and Back x 80 to 280, around the same centre. The click at 180 is
// inside both and goes to the one made later, while the click at 100 is inside Back alone. The log
// also shows that Back did not hear the first click.
TEST_F(PointerTest, TheTopmostElementTakesTheClick) {
    MakeButton("Back", *canvas, At(180, 320, 200, 200), &clicks);
    MakeButton("Front", *canvas, At(180, 320, 50, 50), &clicks);
    Frames(1);
    Click({180, 320});
    Click({100, 320});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front", "Back"}));
}

// Left spans x 40 to 140 and Right 220 to 320, so the first press and release fall on different
// buttons. The second pair starts on empty canvas. Neither may count, and the log is checked for
// being empty before the valid click is made.
TEST_F(PointerTest, AClickNeedsThePressAndTheReleaseOnTheSameElement) {
    MakeButton("Left", *canvas, At(90, 320, 100, 100), &clicks);
    MakeButton("Right", *canvas, At(270, 320, 100, 100), &clicks);
    Frames(1);
    Press({90, 320});
    Release({270, 320});
    Press({20, 20});  // on nothing
    Release({270, 320});
    EXPECT_TRUE(clicks.empty());
    Press({270, 320});
    input.MovePointer({280, 330});  // moving within the button keeps the click
    Frames(1);
    Release({280, 330});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right"}));
}

// The overlay spans x 30 to 330 and y 170 to 470, so its child at (150, 150) has its centre at
// (180, 320) on the screen, right over the middle of Under. One click position therefore tests the
// whole stack.
TEST_F(PointerTest, EventsPassThroughGroupsThatDoNotBlockAndNonTargets) {
    MakeButton("Under", *canvas, At(180, 320, 200, 200), &clicks);
    engine::RectTransform* overlay = MakeRect("Overlay", *canvas, At(180, 320, 300, 300));
    overlay->gameObject()->AddComponent<Image>();
    auto* group = overlay->gameObject()->AddComponent<engine::CanvasGroup>();
    MakeButton("Over", *overlay, At(150, 150, 100, 100), &clicks);
    Frames(1);
    Click({180, 320});
    // The switch on the overlay's group also covers the button inside it: with blocking off,
    // neither the overlay's image nor Over stops the click on its way to Under.
    group->SetBlocksRaycasts(false);
    Click({180, 320});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Under"}));

    // A graphic that is no raycast target is looked through as well.
    group->SetBlocksRaycasts(true);
    // Both images lie over the click point, the overlay's own and the one on Over, so a single one
    // left as a target would still stand in front of Under.
    for (Image* image : overlay->gameObject()->GetComponentsInChildren<Image>()) image->SetRaycastTarget(false);
    Click({180, 320});
    EXPECT_EQ(clicks.back(), "Under");
}

// Two separate switches can disable the button: its own and that of a group above it. They are
// turned off one at a time, so each has to stop the click by itself.
TEST_F(PointerTest, NonInteractableButtonsAndGroupsTakeNoClick) {
    Button* button = MakeButton("Play", *canvas, At(180, 320, 100, 100), &clicks);
    auto* group = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    Frames(1);
    button->SetInteractable(false);
    Click({180, 320});
    button->SetInteractable(true);
    group->SetInteractable(false);
    Click({180, 320});
    EXPECT_TRUE(clicks.empty());
    // The button's own flag is true again here, so the Disabled state comes from the group on the
    // canvas.
    EXPECT_EQ(button->currentSelectionState(), engine::SelectionState::Disabled);
    group->SetInteractable(true);
    Click({180, 320});
    EXPECT_EQ(clicks.size(), 1u);
}

// The button on the plain canvas is made last but still loses, because the sorting order of the
// canvases is compared before the order of elements inside them.
TEST_F(PointerTest, AHigherSortingOrderCanvasIsOnTop) {
    engine::Canvas* popup = MakeCanvas({360, 640}, "Popup");
    popup->SetSortingOrder(5);
    MakeButton("Popup", *popup, At(180, 320, 50, 50), &clicks);
    MakeButton("Screen", *canvas, At(180, 320, 50, 50), &clicks);
    Frames(1);
    Click({180, 320});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Popup"}));
}

// The touch lifts 5 units away from where it went down, still inside the button, and counts as a
// click. The scripted release names no position and so happens where the script pressed. Both ways
// must add one entry to the log.
TEST_F(PointerTest, TouchesAndScriptedInputClickToo) {
    MakeButton("Play", *canvas, At(180, 320, 100, 100), &clicks);
    Frames(1);
    input.TouchDown(7, {180, 320});
    Frames(1);
    input.TouchUp(7, {185, 325});
    Frames(2);
    input.Play(engine::InputScript()
                   .PressPointer(engine::ScriptTime::Frame(0), {170, 310})
                   .ReleasePointer(engine::ScriptTime::Frame(1)));
    // The script presses in its frame 0 and releases in frame 1, so it needs at least two frames
    // to play out.
    Frames(3);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Play"}));
}

TEST_F(PointerTest, ButtonsTintTheirGraphicByState) {
    Button* button = MakeButton("Play", *canvas, At(180, 320, 100, 100), &clicks);
    engine::ColorBlock colors = button->colors();
    // With no fade the tint reaches its target colour at once; otherwise the comparisons below
    // could catch it between two colours. The block is a local copy, so changes count only after
    // SetColors.
    colors.fadeDuration = 0;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    button->SetColors(colors);
    Frames(1);
    Press({180, 320});
    Frames(1);
    EXPECT_EQ(button->targetGraphic()->tint(), colors.pressedColor);
    // The pointer still rests on the button after the release, so the expected colour is the
    // highlighted one; the normal colour returns only when the pointer moves off.
    Release({180, 320});
    Frames(1);
    EXPECT_EQ(button->targetGraphic()->tint(), colors.highlightedColor);
    input.MovePointer({10, 10});
    Frames(2);
    EXPECT_EQ(button->targetGraphic()->tint(), colors.normalColor);
}

// A pointer that keeps still is not cast again each frame, but still lets go of an
// element that was hidden under it and finds what it then rests on.
TEST_F(PointerTest, AStillPointerFollowsTheElementUnderItGoingAway) {
    MakeButton("Back", *canvas, At(180, 320, 200, 200), &clicks);
    Button* front = MakeButton("Front", *canvas, At(180, 320, 100, 100), &clicks);
    engine::ColorBlock colors = front->colors();
    colors.fadeDuration = 0;
    front->SetColors(colors);
    input.MovePointer({180, 320});
    Frames(2);
    EXPECT_EQ(front->targetGraphic()->tint(), colors.highlightedColor);
    // A frame has to run while Front is hidden, for the pointer to let go of it. When it is shown
    // again the pointer has not moved, so Front keeps its normal tint until the click below.
    front->gameObject()->SetActive(false);
    Frames(1);
    front->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(front->targetGraphic()->tint(), colors.normalColor);  // the pointer left it
    Click({180, 320});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front"}));
}

// The toggle starts switched on, so the first click turns it off. The mark lies over the clicked
// point as a child of the box, yet the click has to reach the toggle on its parent. Hiding the
// mark disables its Image and leaves the object active.
TEST_F(PointerTest, TogglesFlipAndShowTheirMark) {
    engine::RectTransform* rect = MakeRect("Box", *canvas, At(180, 320, 60, 60));
    rect->gameObject()->AddComponent<Image>();
    auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
    auto* mark = MakeRect("Mark", *rect, At(30, 30, 40, 40))->gameObject()->AddComponent<Image>();
    toggle->SetGraphic(mark);
    std::vector<bool> states;
    toggle->onValueChanged.Subscribe([&states](bool on) { states.push_back(on); });
    Frames(1);
    Click({180, 320});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->enabled());
    Click({180, 320});
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
    EXPECT_TRUE(mark->enabled());
}

// A slider that records its press and release, as game sliders that track the handle do.
class RecordingSlider : public engine::Slider {
public:
    std::vector<std::string> hooks;
    void OnPointerDown(engine::PointerEventData& event) override {
        // The base class runs first, so the recorded value is the one after the press has moved
        // the slider. std::to_string writes six decimals, which gives "down 0.250000" for a press
        // a quarter along.
        Slider::OnPointerDown(event);
        hooks.push_back("down " + std::to_string(value()));
    }
    void OnPointerUp(engine::PointerEventData& event) override {
        Slider::OnPointerUp(event);
        hooks.push_back("up " + std::to_string(value()));
    }
};

class SliderTest : public PointerTest {
protected:
    // Both areas fill the slider without margins, so a value v puts the handle's centre at x = 80
    // + 200 * v. The handle is 20 wide, which leaves 10 units on either side of that point for
    // grabbing it. The frame before returning lays everything out for the first press.
    RecordingSlider* MakeSlider() {
        // A 200-wide slider centred on the screen: its track runs from x 80 to 280.
        engine::RectTransform* rect = MakeRect("Slider", *canvas, At(180, 320, 200, 20));
        rect->gameObject()->AddComponent<Image>();
        auto* slider = rect->gameObject()->AddComponent<RecordingSlider>();
        engine::RectTransform* fillArea = MakeRect("Fill Area", *rect, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        engine::RectTransform* fill = MakeRect("Fill", *fillArea, {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        fill->gameObject()->AddComponent<Image>();
        engine::RectTransform* area =
            MakeRect("Handle Slide Area", *rect, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        engine::RectTransform* handle = MakeRect("Handle", *area, {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0}});
        handle->gameObject()->AddComponent<Image>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->onValueChanged.Subscribe([this](float v) { values.push_back(v); });
        Frames(1);
        return slider;
    }
    // Holds what onValueChanged reported, in order, so tests can tell a silent change from an
    // announced one.
    std::vector<float> values;
};

TEST_F(SliderTest, PressingAndDraggingMapThePointerToTheValue) {
    RecordingSlider* slider = MakeSlider();
    Press({130, 320});  // a quarter along
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    input.MovePointer({230, 320});
    Frames(1);
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    input.MovePointer({400, 320});  // beyond the end
    Frames(1);
    Release({400, 320});
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(slider->hooks, (std::vector<std::string>{"down 0.250000", "up 1.000000"}));
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1}));
    // The fill and the handle show the value.
    EXPECT_EQ(slider->fillRect()->anchorMax().x, 1);
    EXPECT_EQ(slider->handleRect()->anchorMin().x, 1);
}

// At 0.5 the handle's centre is x 180 and it spans 170 to 190, so the press at 185 grabs it 5
// units off centre. That distance is kept while dragging: 205 - 5 = 200, and (200 - 80) / 200 =
// 0.6. Without it the value would jump on the press.
TEST_F(SliderTest, GrabbingTheHandleKeepsItUnderTheFinger) {
    RecordingSlider* slider = MakeSlider();
    slider->SetValueWithoutNotify(0.5f);
    Frames(1);
    Press({185, 320});  // 5 pixels right of the handle's centre
    EXPECT_EQ(slider->value(), 0.5f);
    input.MovePointer({205, 320});
    Frames(1);
    EXPECT_NEAR(slider->value(), 0.6f, 1e-4f);
    // Only the drag is reported; neither the silent setter nor the press on the handle adds an
    // entry.
    EXPECT_EQ(values.size(), 1u);
}

// At x 157 the pointer is 77 / 200 = 0.385 along, which is 3.85 on a range of 10 and rounds to 4.
// Setting -3 stops at the minimum of 0. From right to left, x 130 gives 0.75 * 10 = 7.5, which
// rounds to 8.
TEST_F(SliderTest, WholeNumbersAndRangesConstrainTheValue) {
    RecordingSlider* slider = MakeSlider();
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    Press({157, 320});  // 38.5% along
    Release({157, 320});
    EXPECT_EQ(slider->value(), 4);
    slider->SetValue(-3);
    EXPECT_EQ(slider->value(), 0);
    slider->SetDirection(engine::SliderDirection::RightToLeft);
    Press({130, 320});
    EXPECT_EQ(slider->value(), 8);  // a quarter from the left is three quarters from the right, rounded
}

TEST_F(PointerTest, ADropdownOpensItsListAndTakesTheChosenOption) {
    engine::RectTransform* rect = MakeRect("Language", *canvas, At(180, 500, 200, 40));
    rect->gameObject()->AddComponent<Image>();
    auto* dropdown = rect->gameObject()->AddComponent<engine::Dropdown>();
    auto* caption = MakeRect("Label", *rect, At(100, 20, 200, 40))->gameObject()->AddComponent<engine::Text>();
    // The template: a list below the caption with one item, 30 tall, at its top.
    engine::RectTransform* list = MakeRect("Template", *rect, {{0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 150}});
    list->gameObject()->AddComponent<Image>();
    engine::RectTransform* item = MakeRect("Item", *list, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}});
    item->gameObject()->AddComponent<Image>();
    item->gameObject()->AddComponent<engine::Toggle>();
    auto* itemLabel = MakeRect("Item Label", *item, At(100, 15, 200, 30))->gameObject()->AddComponent<engine::Text>();
    // The template is kept inactive, so it is neither seen nor clicked until the drop-down opens a
    // list.
    list->gameObject()->SetActive(false);
    dropdown->SetListTemplate(list);
    dropdown->SetCaptionText(caption);
    dropdown->SetItemText(itemLabel);
    dropdown->AddOptions({"English", "Русский", "Deutsch"});
    std::vector<int> chosen;
    dropdown->onValueChanged.Subscribe([&chosen](int v) { chosen.push_back(v); });
    Frames(1);
    EXPECT_EQ(caption->text(), "English");

    Click({180, 500});
    ASSERT_TRUE(dropdown->IsExpanded());
    const auto labels = dropdown->list()->GetComponentsInChildren<engine::Text>();
    // One label for each option: the template's own item does not add a fourth.
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[1]->text(), "Русский");
    // Items stack downwards from the list's top (y 480): the third is at 390..420.
    Click({180, 405});
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "Deutsch");
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_FALSE(dropdown->IsExpanded());

    // A click beside the open list closes it and changes nothing.
    Frames(1);
    Click({180, 500});
    ASSERT_TRUE(dropdown->IsExpanded());
    // The point lies outside both the caption (x 80 to 280, y 480 to 520) and the list below it.
    Click({20, 20});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(chosen.size(), 1u);
}

}  // namespace
}  // namespace uitest
