#pragma once
// The loading screen's side of start-up. The loader scene (build index 0) holds a Loader
// and a LoaderView; the Loader brings the "game" scene in on top of itself and then shows
// how far the service root's start-up has come. Without a loader scene (the game scene
// started on its own) a NullLoader stands in and shows nothing.

#include <memory>

#include "app/loader_view.h"
#include "engine/core/routine.h"
#include "util/loading.h"
#include "util/singleton.h"

namespace game {

class ILoader {
public:
    virtual ~ILoader() = default;
    // Runs target's Load to its end (when there is a target), then shows progress.
    virtual engine::Routine Load(ILoading* target, float progress) = 0;
    // Takes the loading screen away.
    virtual void Close() = 0;
};

class Loader : public Singleton<Loader>, public ILoader {
public:
    static constexpr const char* kGameSceneName = "game";
    // The loader scene's place in the build list.
    static constexpr int kSceneBuildIndex = 0;

    engine::Routine Load(ILoading* target, float progress) override;
    // Unloads the loader scene unless it is the only scene loaded.
    void Close() override;

    engine::Ref<LoaderView> _view;

protected:
    void Awake() override;

private:
    engine::Routine SceneRoutine();
    void Show(float amount);
};

class NullLoader : public ILoader {
public:
    // Waits one frame; the target is not run.
    engine::Routine Load(ILoading* target, float progress) override;
    void Close() override {}
};

}  // namespace game
