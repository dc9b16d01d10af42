// How templates write the engine's small value types that are not plain numbers.

#include "engine/physics/layer_mask.h"
#include "engine/render/particle_system.h"
#include "engine/templates/field_source.h"

namespace engine {
namespace {

// FieldSource tells a value's JSON type only by refusing it.
int ReadLayer(const FieldSource& item) {
    // Accepts an index or a name. An integer too big for int also makes ReadInt throw, so it ends
    // in the message about a name or index.
    int layer = -1;
    try {
        layer = item.ReadInt();
    } catch (const TemplateFault&) {
        std::string name;
        try {
            name = item.ReadString();
        } catch (const TemplateFault&) {
            item.Fail("expected a layer name or index");
        }
        layer = LayerMask::NameToLayer(name);
        if (layer < 0) item.Fail("no layer is named \"" + name + "\"");
    }
    // Catches authored indices such as -1 or 32. The caller shifts by this number, and a shift by
    // 32 or more would be undefined.
    if (layer < 0 || layer >= kLayerCount) item.Fail("layer " + std::to_string(layer) + " is outside 0..31");
    return layer;
}

}  // namespace

void ReadTemplateValue(const FieldSource& source, LayerMask& out) {
    uint32_t bits = 0;
    // Layers [0, 3] give 1 | 8 = 9. Repeated layers change nothing, and an empty array gives an
    // empty mask.
    for (size_t i = 0; i < source.ArraySize(); ++i) bits |= 1u << ReadLayer(source.Element(i));
    out = LayerMask(bits);
}

void ReadTemplateValue(const FieldSource& source, ParticleBurst& out) {
    if (source.ArraySize() != 2) source.Fail("expected a burst [time, count]");
    out.time = source.Element(0).ReadFloat();
    out.count = source.Element(1).ReadInt();
    // Failing through the element makes the fault point at the time itself, not at the whole
    // burst.
    if (out.time < 0) source.Element(0).Fail("a burst's time cannot be negative");
    if (out.count < 0) source.Element(1).Fail("a burst's count cannot be negative");
}

}  // namespace engine
