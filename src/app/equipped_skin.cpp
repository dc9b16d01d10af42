#include "app/equipped_skin.h"

#include <exception>

#include "generated/configs.h"
#include "market/inventory.h"
#include "save/save.h"
#include "util/format.h"
#include "util/log.h"
#include "vehicle/vehicle_look.h"

namespace game {

std::optional<std::string> EquippedSkinLook() {
    for (const Inventory::Entry& entry : Save::Inventory().Equipped()) {
        if (auto skin = std::dynamic_pointer_cast<ConfSkin>(entry->Item()); skin && !skin->path.empty()) return skin->path;
    }
    return std::nullopt;
}

void DressInEquippedSkin(engine::GameObject& vehicle) {
    const std::optional<std::string> look = EquippedSkinLook();
    engine::Transform* models = vehicle.transform().Find("Models");
    if (!look || !models) return;
    try {
        VehicleLook::Load(*look).ApplyTo(*models);
    } catch (const std::exception& error) {
        Log::Error(Format("The skin's look {0} could not be put on: {1}", *look, error.what()));
    }
}

}  // namespace game
