#pragma once
// Turns a parsed template document into its prototype: a free GameObject tree (in no
// scene, so it never wakes) that Instantiate copies. The document's shape:
//
//   {"name": "Car", "active": true, "layer": 0, "position": [x, y, z],
//    "rotation": [x, y, z, w] or {"euler": [x, y, z]}, "scale": [x, y, z],
//    "components": [{"type": "PlayerControl", "enabled": true, "carSpeed": 20, "_player": "Body"}],
//    "children": [{...the same shape...},
//                 {"template": "Objects/Crown/Crown", "name": ..., "position": ..., ...}]}
//
// Every key is optional; unknown keys, component types and fields are faults. References
// by path are resolved against the template's root once the whole tree exists.

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/game_object.h"

namespace engine {

// Where a template's nested templates and referenced resources come from. Both throw
// (any std::exception, its message saying what failed) when the resource is missing.
class TemplateResolver {
public:
    virtual const GameObject& LoadNestedTemplate(std::string_view path) = 0;
    virtual Object& LoadResource(std::string_view path) = 0;

protected:
    ~TemplateResolver() = default;
};

// Throws TemplateFault. defaultName names the root when the document gives no name.
std::unique_ptr<GameObject> BuildTemplate(const nlohmann::json& document, std::string_view defaultName,
                                          TemplateResolver& resolver);

}  // namespace engine
