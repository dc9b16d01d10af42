/*
 * Ties the bar view and its image field to the text names templates use.
 */
#include "app/loader_components.h"

#include "app/loader_view.h"
#include "engine/templates/component_registry.h"

namespace game {

void RegisterLoaderComponents() {
    engine::ComponentRegistry::Register<LoaderView>("LoaderView").Field("_filler", &LoaderView::_filler);
}

}  // namespace game
