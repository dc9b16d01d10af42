#pragma once
// Builds a template from JSON text (with no nested templates or resources) and places a
// copy of it in the scene.

#include <memory>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/templates/internal/template_builder.h"

namespace camerastest {

class TemplateFromText final : public engine::TemplateResolver {
public:
    explicit TemplateFromText(std::string_view json)
        : prototype_(engine::BuildTemplate(nlohmann::json::parse(json), "Template", *this)) {}

    engine::GameObject* Instantiate() const { return engine::GameObject::Instantiate(*prototype_); }

    const engine::GameObject& LoadNestedTemplate(std::string_view path) override { throw Missing(path); }
    engine::Object& LoadResource(std::string_view path) override { throw Missing(path); }

private:
    static std::runtime_error Missing(std::string_view path) {
        return std::runtime_error("no resource \"" + std::string(path) + "\" in this test");
    }

    std::unique_ptr<engine::GameObject> prototype_;
};

}  // namespace camerastest
