/*
 * Moves a flying enemy in two phases chosen by the dead flag. ImDead only sets that flag; the next
 * FixedUpdate switches the laser off and starts the flight to end, where the enemy is destroyed.
 * Its speed is 0 until the template gives one, and then it does not advance.
 */
#include "opponents/enemy_want_kill.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "util/game_object_extensions.h"

namespace game {

void EnemyWantKill::Start() { player = FindLevelPlayer(transform()); }

void EnemyWantKill::ImDead() {
    engine::LogDebug("EnemyWantKill: dead");
    dead = true;
}

void EnemyWantKill::FixedUpdate() {
    const float step = speed * engine::Time::fixedDeltaTime();
    engine::Transform& self = transform();
    if (!dead) {
        engine::Vector3 position = self.position();
        // Height is set outright, not eased: a player at y = 2 puts the enemy at y = 8 in the same
        // step. The goal below shares this y and z, so the step limits only x.
        if (player) position.y = player->transform().position().y + HOVER_HEIGHT;
        const engine::Vector3 goal{end ? end->transform().position().x : position.x, position.y, position.z};
        self.SetPosition(engine::MoveTowards(position, goal, step));
        return;
    }
    if (laser) laser->SetActive(false);
    // With no end point a dead enemy stays where it is.
    if (!end) return;
    const engine::Vector3 goal = end->transform().position();
    // Being within 1 unit counts as arrival.
    if (glm::length(goal - self.position()) > 1) {
        self.SetPosition(engine::MoveTowards(self.position(), goal, step));
        return;
    }
    if (dop) dop->SetActive(true);
    // The effect goes under the enemy's parent, so it outlives the enemy destroyed on the next
    // line.
    if (effect) engine::GameObject::Instantiate(*effect, self.position(), engine::kIdentityRotation, self.parent());
    engine::GameObject::Destroy(gameObject());
}

void EnemyWantKill::RegisterFields() {
    engine::ComponentRegistry::Register<EnemyWantKill>("EnemyWantKill")
        .Field("speed", &EnemyWantKill::speed)
        .Field("end", &EnemyWantKill::end)
        .Field("dop", &EnemyWantKill::dop)
        .Field("effect", &EnemyWantKill::effect)
        .Field("laser", &EnemyWantKill::laser);
}

}  // namespace game
