#pragma once
// A scene: a named set of root objects. The engine keeps several loaded at once; one of
// them is active and receives new objects.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    // Out of line, as is the destructor: the roots are GameObjects, which this header
    // only declares.
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Position in the list of scenes the game was built with; -1 for scenes made at run time.
    int buildIndex() const { return buildIndex_; }
    // False while the scene is being built and after it is unloaded.
    bool isLoaded() const { return loaded_; }

    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Lifecycle;

    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
