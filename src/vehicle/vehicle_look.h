#pragma once
// How a skin dresses the player's vehicle: a look names parts of the vehicle's models by
// their path under "Models" ("Car/Body", "Plane/Wing", "Drill/Bit") and gives each a
// colour, a scale (times the authored one) or both. Looks are the text resources
// "Vehicles/Skins/<Name>" (.look.json): {"parts": {"Car/Body": {"color": "#1E88E5"},
// "Car/Roof": {"color": "#FAFAFA", "scale": [1.1, 1.6, 1.05]}}}.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace game {

class VehicleLook {
public:
    struct Part {
        std::optional<engine::Color> color;
        std::optional<engine::Vector3> scale;
    };

    // std::invalid_argument naming the look and the faulty value.
    static VehicleLook Parse(std::string_view text, std::string_view name);
    // The look at that resource path: NullResourcesLoadException when there is none,
    // std::invalid_argument when it is malformed.
    static VehicleLook Load(std::string_view path);

    // Paints and sizes the named parts under models (the vehicle's "Models" object); a
    // part the models lack is skipped, so a look may dress only some forms.
    void ApplyTo(engine::Transform& models) const;

    const std::map<std::string, Part, std::less<>>& Parts() const { return parts_; }

private:
    std::map<std::string, Part, std::less<>> parts_;
};

}  // namespace game
