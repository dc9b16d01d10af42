#pragma once
// The service root: exists once in the "game" scene and holds the services every other
// part of the game reaches through G::Instance(): the window manager, the game loop and
// the loaded config bundle, plus the save manager.

#include <memory>

#include "app/singleton.h"

namespace game {

class Configs;
class GameData;
class GameLoop;
class WindowsController;

class G : public Singleton<G> {
public:
    WindowsController* Windows() const { return windows_.Get(); }
    void SetWindows(WindowsController* windows);
    GameLoop* Game() const { return game_.Get(); }
    void SetGame(GameLoop* game);
    Configs* GetConfigs() const { return configs_.get(); }
    void SetConfigs(std::shared_ptr<Configs> configs);

private:
    engine::Ref<WindowsController> windows_;
    engine::Ref<GameLoop> game_;
    std::shared_ptr<Configs> configs_;
};

}  // namespace game
