/*
 * Reads a vehicle skin from JSON and applies it to the vehicle's models. Load fetches the text and
 * hands it to Parse, which builds the map of parts; ApplyTo then walks that map and changes the
 * transforms and mesh renderers it finds. Faults inside the JSON are raised as TemplateFault and
 * leave Parse as std::invalid_argument carrying the look's name.
 */
#include "vehicle/vehicle_look.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/text_asset.h"
#include "engine/templates/field_source.h"
#include "util/assets.h"

namespace game {
namespace {

// A look refers to nothing outside itself.
class NoReferences final : public engine::TemplateContext {
public:
    // Throwing the same fault type as the field readers lets Parse report a reference with its
    // place in the look.
    void DeferObjectReference(std::string, std::string pointer, Assign) override {
        throw engine::TemplateFault{std::move(pointer), "a look refers to no objects"};
    }
    engine::Object& LoadReferencedResource(std::string_view, const std::string& pointer) override {
        throw engine::TemplateFault{pointer, "a look refers to no resources"};
    }
};

}  // namespace

VehicleLook VehicleLook::Parse(std::string_view text, std::string_view name) {
    // Parsed with exceptions off, so bad syntax gives a discarded value and the error can name the
    // look.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw std::invalid_argument("the look " + std::string(name) + " is not JSON");
    NoReferences context;
    VehicleLook look;
    try {
        const engine::FieldSource root(json, "", context);
        const std::optional<engine::FieldSource> parts = root.Member("parts");
        if (!parts) throw engine::TemplateFault{"", "the look needs \"parts\""};
        for (const std::string& path : parts->Keys()) {
            const engine::FieldSource source = *parts->Member(path);
            Part part;
            // Colour and scale are each optional; one left out stays empty, and ApplyTo leaves
            // that property as it was.
            if (auto colour = source.Member("color")) part.color = colour->ReadColor();
            if (auto scale = source.Member("scale")) part.scale = scale->ReadVector3();
            look.parts_.emplace(path, part);
        }
    } catch (const engine::TemplateFault& fault) {
        throw std::invalid_argument("the look " + std::string(name) + ": " + fault.pointer + ": " + fault.what);
    }
    return look;
}

VehicleLook VehicleLook::Load(std::string_view path) {
    return Parse(Assets::Load<engine::TextAsset>(path)->text(), path);
}

void VehicleLook::ApplyTo(engine::Transform& models) const {
    for (const auto& [path, part] : parts_) {
        engine::Transform* target = models.Find(path);
        if (!target) continue;
        // Multiplies the scale the part has now, so a look is meant for models at their authored
        // scale: 1.6 applied twice would give 2.56.
        if (part.scale) target->SetLocalScale(target->localScale() * *part.scale);
        if (!part.color) continue;
        if (auto* mesh = target->gameObject()->GetComponent<engine::MeshRenderer>()) mesh->color = *part.color;
    }
}

}  // namespace game
