/*
 * Holds the parts of Scene that need the full GameObject type; callers get plain pointers to the
 * roots, which the scene still owns.
 */
#include "engine/core/scene.h"

#include <utility>

#include "engine/core/game_object.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) roots.push_back(root.get());
    return roots;
}

}  // namespace engine
