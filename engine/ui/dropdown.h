#pragma once
// A drop-down list: a caption showing the chosen option, and a list that opens on click.
// The list is a copy of the template (an inactive child authored with one item: a Toggle
// with a text label and, optionally, an image); it gets one item per option, stacked
// downwards, and is drawn above everything else on the root canvas, with a blocker
// under it that closes the list when the player clicks beside it. Choosing an item sets
// the value and raises onValueChanged.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

struct DropdownOption {
    std::string text;
    Ref<Sprite> image;
};

// What templates set on a Dropdown. Its copy constructor copies all of it at once and
// none of the running state.
struct DropdownFields {
protected:
    Ref<RectTransform> template_;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<Text> itemText_;
    Ref<Image> itemImage_;
    std::vector<DropdownOption> options_;
    int value_ = 0;
};

class Dropdown : public Selectable, public IPointerClickHandler, public DropdownFields {
public:
    static void RegisterFields();

    Event<int> onValueChanged;

    Dropdown() = default;
    Dropdown(const Dropdown& other) : Selectable(other), DropdownFields(other) {}

    const std::vector<DropdownOption>& options() const { return options_; }
    void SetOptions(std::vector<DropdownOption> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const { return value_; }
    // Clamped to the options; raises onValueChanged when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    // Shows the chosen option on the caption.
    void RefreshShownValue();

    RectTransform* listTemplate() const { return template_.Get(); }
    void SetListTemplate(RectTransform* list) { template_ = list; }
    Text* captionText() const { return captionText_.Get(); }
    void SetCaptionText(Text* text) { captionText_ = text; }
    Image* captionImage() const { return captionImage_.Get(); }
    void SetCaptionImage(Image* image) { captionImage_ = image; }
    Text* itemText() const { return itemText_.Get(); }
    void SetItemText(Text* text) { itemText_ = text; }
    Image* itemImage() const { return itemImage_.Get(); }
    void SetItemImage(Image* image) { itemImage_ = image; }

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list, or null.
    GameObject* list() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& event) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int Clamped(int value) const;

    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
