#pragma once
// The bonus stage: the earlier prototype's layouts, played on a scene of their own
// ("Bonus", after the game's scenes in the build list; the loader stays index 0). Its
// layouts come from a list of their own, the template "Bonus/BonusLayouts", and are
// opened by their index in it. A layout opens paused behind its start card (time scale
// 0) until the player presses Start (ButtonScript).

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"

namespace game {

inline constexpr const char* kBonusSceneName = "Bonus";
inline constexpr const char* kBonusLayoutsPath = "Bonus/BonusLayouts";

// The list's root component: the layouts in their order.
class BonusLayoutList : public engine::Component {
public:
    static void RegisterFields();

    std::vector<engine::Ref<engine::GameObject>> layouts;
};

class BonusStage {
public:
    // Adds the "Bonus" scene to the build list.
    static void AddScene(engine::SceneManager& scenes);
    // How many layouts the list has; throws NullResourcesLoadException without the list.
    static int LayoutCount();
    // The layout the "Bonus" scene builds next (or has built).
    static int CurrentIndex() { return current_; }
    // Chooses the layout the next build of the scene shows; an index outside the list is
    // std::out_of_range.
    static void Choose(int index);
    // Loads the "Bonus" scene showing the layout at index: alone, or over the game when
    // the stage was opened from it.
    static void Open(int index);
    // Opens the stage from the running game (the test window): the game's objects (its
    // loop, level, windows and camera), those of its scene and the kept ones, are switched
    // off until Leave(); all but `keep`, the root that must go on running (the service
    // root).
    static void OpenOverGame(int index, const engine::GameObject* keep);
    static bool OverGame() { return overGame_; }
    // Back to the game the stage was opened from, as it was left; nothing otherwise.
    static void Leave();
    // The index after the current one, back to 0 after the last.
    static int NextIndex();

private:
    static void Build(engine::Scene& scene);

    static void UnloadStage();

    static inline int current_ = 0;
    static inline bool overGame_ = false;
    static inline std::vector<engine::Ref<engine::GameObject>> pausedGame_;
    static inline std::string gameScene_;
};

}  // namespace game
