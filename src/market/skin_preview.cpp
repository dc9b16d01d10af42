/*
 * Builds the preview in Awake by copying one model out of the vehicle template and applying the
 * look to it. Both look and form must therefore be set before Awake runs.
 */
#include "market/skin_preview.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "util/assets.h"
#include "util/error.h"
#include "vehicle/vehicle_look.h"

namespace game {

void SkinPreview::Awake() {
    const engine::GameObject* vehicle = Assets::Load<engine::GameObject>(kVehicle);
    // The default form gives the path "Models/Car".
    const engine::Transform* model = vehicle->transform().Find("Models/" + form);
    Error::Verify(model != nullptr, "SkinPreview: the vehicle has no model {0}", form);
    engine::GameObject* copy = engine::GameObject::Instantiate(*model->gameObject(), &transform());
    // The look names parts by their path under the models, so the copy keeps the name.
    copy->SetName(form);
    copy->SetActive(true);
    // Applied to this object rather than the copy, because the look's paths begin with the model's
    // name. An empty look leaves the model as copied.
    if (!look.empty()) VehicleLook::Load(look).ApplyTo(transform());
}

void SkinPreview::RegisterFields() {
    engine::ComponentRegistry::Register<SkinPreview>("SkinPreview")
        .Field("look", &SkinPreview::look)
        .Field("form", &SkinPreview::form);
}

}  // namespace game
