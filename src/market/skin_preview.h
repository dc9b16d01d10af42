#pragma once
// The model a skin's preview shows: the player's own vehicle model of one form, copied
// from "Objects/Player/Player", dressed in the skin's look. A skin's preview template
// ("Market/Previews/<Name>") is an object with this component.

#include <string>

#include "engine/core/component.h"

namespace game {

class SkinPreview : public engine::Component {
public:
    static constexpr const char* kVehicle = "Objects/Player/Player";

    static void RegisterFields();

    std::string look;         // resource path of the vehicle look
    std::string form = "Car";  // the model under the vehicle's "Models": Car, Plane or Drill

protected:
    void Awake() override;
};

}  // namespace game
