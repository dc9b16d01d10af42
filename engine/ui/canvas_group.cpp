/*
 * Answers whether the CanvasGroups on an object and its ancestors let it be interacted with or hit
 * by pointer events, through one shared walk up the tree that stops at the first refusal.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace engine {
namespace {

// Asks the enabled groups from object upwards; with no groups on the way the answer is yes.
template <class Allows>
bool GroupsAllow(const GameObject& object, Allows allows) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool ignoreAbove = false;
        for (const CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            if (!allows(*group)) return false;
            ignoreAbove = ignoreAbove || group->ignoreParentGroups();
        }
        // Tested after the inner loop, so every enabled group on this object has its say before
        // those above are cut off.
        if (ignoreAbove) return true;
    }
    return true;
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    return GroupsAllow(object, [](const CanvasGroup& group) { return group.interactable(); });
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    return GroupsAllow(object, [](const CanvasGroup& group) { return group.blocksRaycasts(); });
}

void CanvasGroup::RegisterFields() {
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha_)
        .Field("interactable", &CanvasGroup::interactable_)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

void RectMask2D::RegisterFields() { ComponentRegistry::Register<RectMask2D>("RectMask2D"); }

}  // namespace engine
