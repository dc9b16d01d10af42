/*
 * Finds the equipped skin's look path and puts that look on the vehicle's models.
 * DressInEquippedSkin first has Undress copy scales and colours back from the loaded template,
 * then applies the look on top. The order matters: undressing afterwards would wipe the new look.
 */
#include "app/equipped_skin.h"

#include <exception>

#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "generated/configs.h"
#include "market/inventory.h"
#include "save/save.h"
#include "util/format.h"
#include "util/log.h"
#include "vehicle/vehicle_look.h"

namespace game {

std::optional<std::string> EquippedSkinLook() {
    for (const Inventory::Entry& entry : Save::Inventory().Equipped()) {
        // The first equipped ConfSkin with a path wins; other items and skins with an empty path
        // are passed over.
        if (auto skin = std::dynamic_pointer_cast<ConfSkin>(entry->Item()); skin && !skin->path.empty()) return skin->path;
    }
    return std::nullopt;
}

namespace {

constexpr const char* kVehicleTemplate = "Objects/Player/Player";

// Puts the colours and sizes of the authored models back, part by part.
void Undress(engine::Transform& models, const engine::Transform& authored) {
    // Parts are paired by child index, so where the counts differ this part and everything below
    // it stay as they are.
    if (models.childCount() != authored.childCount()) return;
    models.SetLocalScale(authored.localScale());
    auto* mesh = models.gameObject()->GetComponent<engine::MeshRenderer>();
    const auto* authoredMesh = authored.gameObject()->GetComponent<engine::MeshRenderer>();
    if (mesh && authoredMesh) mesh->color = authoredMesh->color;
    for (int i = 0; i < models.childCount(); ++i) Undress(*models.GetChild(i), *authored.GetChild(i));
}

}  // namespace

void DressInEquippedSkin(engine::GameObject& vehicle) {
    engine::Transform* models = vehicle.transform().Find("Models");
    if (!models) return;
    const engine::GameObject* authored = engine::Resources::Load<engine::GameObject>(kVehicleTemplate);
    const engine::Transform* authoredModels = authored ? authored->transform().Find("Models") : nullptr;
    if (authoredModels) Undress(*models, *authoredModels);
    const std::optional<std::string> look = EquippedSkinLook();
    // Without a skin the vehicle keeps the template's look just restored, which is how taking a
    // skin off shows.
    if (!look) return;
    try {
        VehicleLook::Load(*look).ApplyTo(*models);
    } catch (const std::exception& error) {
        Log::Error(Format("The skin's look {0} could not be put on: {1}", *look, error.what()));
    }
}

}  // namespace game
