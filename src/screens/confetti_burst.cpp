#include "screens/confetti_burst.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/templates/component_registry.h"

namespace game {

void ConfettiBurst::Awake() {
    for (size_t i = 0; i < colours.size(); ++i) {
        engine::GameObject* flakes = engine::GameObject::Create("Confetti " + std::to_string(i), &transform());
        auto* particles = flakes->AddComponent<engine::ParticleSystem>();
        particles->main.loop = false;
        particles->main.duration = lifetime;
        particles->main.startLifetime = lifetime;
        particles->main.startSpeed = speed;
        particles->main.startSize = size;
        particles->main.startColor = colours[i];
        particles->main.gravityModifier = gravity;
        particles->main.simulationSpace = engine::ParticleSimulationSpace::Local;
        particles->emission.rateOverTime = 0;
        particles->emission.bursts = {{0, countPerColour}};
        particles->shape.shapeType = engine::ParticleShapeType::Sphere;
        particles->shape.radius = size;
        particles->colorOverLifetime.enabled = true;
        particles->colorOverLifetime.end = {1, 1, 1, 0};
    }
}

void ConfettiBurst::RegisterFields() {
    engine::ComponentRegistry::Register<ConfettiBurst>("ConfettiBurst")
        .Field("colours", &ConfettiBurst::colours)
        .Field("countPerColour", &ConfettiBurst::countPerColour)
        .Field("speed", &ConfettiBurst::speed)
        .Field("size", &ConfettiBurst::size)
        .Field("lifetime", &ConfettiBurst::lifetime)
        .Field("gravity", &ConfettiBurst::gravity);
}

}  // namespace game
