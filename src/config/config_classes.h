#pragma once
// What the config loader needs to know about the generated config classes, handed to it
// instead of being linked in: the class factory, the class hierarchy test, and access to
// the two fields every root config inherits from ConfBase.

#include <cstdint>
#include <functional>
#include <string>

#include "sync/meta_struct.h"
#include "sync/meta_sync_context.h"

namespace game {

// The fields of a config's ConfBase part; both null when the object is no ConfBase.
struct ConfBaseFields {
    uint32_t* id = nullptr;
    const std::string* strid = nullptr;

    explicit operator bool() const { return id != nullptr; }
};

struct ConfigClasses {
    // A new default-constructed object of a class id, or null (AutogenBundle::createById).
    MetaFactory create_by_id = nullptr;
    // Whether class_id is base_class_id or a class derived from it.
    std::function<bool(uint32_t class_id, uint32_t base_class_id)> is_same_or_derived;
    // The ConfBase fields of a config (ConfBaseFieldsOf<ConfBase>).
    std::function<ConfBaseFields(IMetaStruct& conf)> conf_base_fields;
};

// The ConfBase fields of conf when it is a ConfBaseT, for ConfigClasses::conf_base_fields.
template <class ConfBaseT>
ConfBaseFields ConfBaseFieldsOf(IMetaStruct& conf) {
    auto* base = dynamic_cast<ConfBaseT*>(&conf);
    if (!base) return {};
    return {&base->id, &base->strid};
}

}  // namespace game
