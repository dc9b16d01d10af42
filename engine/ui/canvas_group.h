#pragma once
// Settings for a whole branch of the UI: its alpha multiplies every graphic below,
// interactable false turns every selectable below off, and blocksRaycasts false lets
// pointer events pass through the branch to what lies beneath. ignoreParentGroups stops
// the groups above from having a say.

#include "engine/core/component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    static void RegisterFields();

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // What the enabled groups on object and above allow.
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

// Clips the graphics of its object and of everything below it to its rectangle.
class RectMask2D : public Component {
public:
    static void RegisterFields();
};

}  // namespace engine
