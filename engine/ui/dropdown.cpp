/*
 * Opens a list of options by copying an authored template, and keeps the value, the caption and
 * the open list in step. Show copies the template under the dropdown, makes one item per option
 * from the list's own copy of the authored item, then moves the list above a blocker that covers
 * the root canvas. A choice runs through SetValue, which raises onValueChanged on a change, and
 * then Hide; a click on the blocker goes straight to Hide.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <string>

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"

namespace engine {
namespace {

// Catches clicks beside an open list and closes it.
class DropdownBlocker final : public Component, public IPointerClickHandler {
public:
    explicit DropdownBlocker(Dropdown* owner = nullptr) : owner_(owner) {}
    void OnPointerClick(PointerEventData& /*event*/) override {
        if (Dropdown* owner = owner_.Get()) owner->Hide();
    }

private:
    Ref<Dropdown> owner_;
};

// The path of names from root down to object ("" for root itself), or nothing when
// object is not below root.
bool PathBelow(const Transform& root, const Transform& object, std::string& path) {
    // Climbs from object, putting each name in front: for Item/Row/Label below Item, path grows
    // from "Label" to "Row/Label". After a false return its content means nothing.
    path.clear();
    for (const Transform* t = &object; t; t = t->parent()) {
        if (t == &root) return true;
        path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    }
    return false;
}

// The component at path below item ("" is item itself), or null.
template <class T>
T* Below(GameObject& item, const std::string& path) {
    const Transform* found = path.empty() ? &item.transform() : item.transform().Find(path);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    // The registered value field is filled without the setter, so it may be out of range here.
    value_ = Clamped(value_);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // An open list hangs from the root canvas, not from the dropdown, so it would stay on screen
    // unless closed here.
    Hide();
    Selectable::OnDisable();
}

int Dropdown::Clamped(int value) const {
    // With three options 7 becomes 2 and -1 becomes 0. An empty list must not reach clamp, whose
    // upper bound would be -1, below the lower one.
    return options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    options_ = std::move(options);
    value_ = Clamped(value_);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options_.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    const int previous = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping: with three options and 2 chosen, SetValue(9) raises nothing.
    if (value_ != previous) onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamped(value);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const DropdownOption* shown = options_.empty() ? nullptr : &options_[static_cast<size_t>(value_)];
    if (Text* caption = captionText_.Get()) caption->SetText(shown ? shown->text : std::string());
    if (Image* image = captionImage_.Get()) {
        image->SetSprite(shown ? shown->image.Get() : nullptr);
        image->SetEnabled(shown && shown->image);
    }
}

void Dropdown::OnPointerClick(PointerEventData& /*event*/) {
    if (IsInteractable()) Show();
}

void Dropdown::Show() {
    RectTransform* authored = template_.Get();
    Canvas* root = Canvas::RootOf(*gameObject());
    if (IsExpanded() || !IsInteractable() || !authored || !root) return;

    Toggle* authoredItem = authored->gameObject()->GetComponentInChildren<Toggle>(true);
    if (!authoredItem) {
        LogError("Dropdown \"" + gameObject()->name() + "\": the list template holds no item with a Toggle");
        return;
    }
    // itemText_ and itemImage_ point into the template, so their places are kept as paths and
    // looked up again in each copied item.
    std::string labelPath, iconPath;
    const bool authoredLabel =
        itemText_ && PathBelow(authoredItem->transform(), itemText_->gameObject()->transform(), labelPath);
    const bool authoredIcon =
        itemImage_ && PathBelow(authoredItem->transform(), itemImage_->gameObject()->transform(), iconPath);

    // Made under the dropdown first, so the list lands where it was authored; then moved
    // on top of the whole canvas with its place kept.
    GameObject* list = GameObject::Instantiate(*authored->gameObject(), &transform(), false);
    list->SetName("Dropdown List");
    GameObject* prototype = list->GetComponentInChildren<Toggle>(true)->gameObject();
    Transform* content = prototype->transform().parent();
    const RectTransform* prototypeRect = prototype->GetComponent<RectTransform>();
    const float step = prototypeRect ? prototypeRect->rect().height : 0;
    const Vector2 first = prototypeRect ? prototypeRect->anchoredPosition() : Vector2(0, 0);
    // The list's own copy of the item is the pattern for the others and stays hidden; each item
    // made from it is switched on separately.
    prototype->SetActive(false);

    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject* item = GameObject::Instantiate(*prototype, content, false);
        item->SetName("Item " + std::to_string(i) + ": " + options_[i].text);
        item->SetActive(true);
        if (RectTransform* rect = item->GetComponent<RectTransform>()) {
            // With a height of 20 and the first item at y -10, the items land at -10, -30 and -50.
            rect->SetAnchoredPosition(first - Vector2(0, step * static_cast<float>(i)));
        }
        Text* label = authoredLabel ? Below<Text>(*item, labelPath) : item->GetComponentInChildren<Text>();
        if (label) label->SetText(options_[i].text);
        if (Image* icon = authoredIcon ? Below<Image>(*item, iconPath) : nullptr) {
            icon->SetSprite(options_[i].image.Get());
            icon->SetEnabled(static_cast<bool>(options_[i].image));
        }
        Toggle* toggle = item->GetComponent<Toggle>();
        // Set without notice and before the handler is subscribed, so marking the chosen item does
        // not count as a choice.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        const int index = static_cast<int>(i);
        // The toggle's new state is ignored: switching the chosen item off closes the list too,
        // and SetValue then raises nothing because the value is the same.
        toggle->onValueChanged.Subscribe([this, index](bool) {
            SetValue(index);
            Hide();
        });
    }

    GameObject* blocker = GameObject::Create("Blocker", &root->transform());
    auto* blockerRect = blocker->AddComponent<RectTransform>();
    blockerRect->SetAnchorMin({0, 0});
    blockerRect->SetAnchorMax({1, 1});
    blockerRect->SetSizeDelta({0, 0});
    blocker->AddComponent<Image>()->SetColor({0, 0, 0, 0});
    blocker->AddComponent<DropdownBlocker>(this);
    // The blocker goes last first and the list after it, which puts the list on top; the other way
    // round the blocker would cover the items.
    blocker->transform().SetAsLastSibling();
    list->transform().SetParent(&root->transform(), true);
    list->transform().SetAsLastSibling();
    list->SetActive(true);
    list_ = list;
    blocker_ = blocker;
}

// Clearing the references makes IsExpanded false at once, whenever Destroy does its work. With
// nothing open this does nothing.
void Dropdown::Hide() {
    for (Ref<GameObject>* shown : {&list_, &blocker_}) {
        if (GameObject* object = shown->Get()) {
            object->SetActive(false);
            GameObject::Destroy(object);
        }
        *shown = nullptr;
    }
}

// Points the references at the clone's own parts. list_ and blocker_ are left out, as a copied
// dropdown starts with neither.
void Dropdown::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(template_);
    map.Remap(captionText_);
    map.Remap(captionImage_);
    map.Remap(itemText_);
    map.Remap(itemImage_);
}

void Dropdown::RegisterFields() {
    auto dropdown = ComponentRegistry::Register<Dropdown>("Dropdown");
    RegisterSharedFields(dropdown)
        .Field("template", &Dropdown::template_)
        .Field("captionText", &Dropdown::captionText_)
        .Field("captionImage", &Dropdown::captionImage_)
        .Field("itemText", &Dropdown::itemText_)
        .Field("itemImage", &Dropdown::itemImage_)
        .Field("value", &Dropdown::value_);
}

}  // namespace engine
