/*
 * Starts one asynchronous load per path and hands back a closure that, at each call, counts the
 * finished ones and logs those that failed or found nothing.
 */
#include "engine/resources/preload.h"

#include <exception>
#include <memory>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

struct PendingLoad {
    std::string path;
    Task<Object*> task;
    // Set at the first poll that sees the task done, so repeated polls log a problem once.
    bool reported = false;
};

void Report(PendingLoad& load) {
    load.reported = true;
    if (load.task.IsFaulted()) {
        try {
            std::rethrow_exception(load.task.Exception());
        } catch (const std::exception& error) {
            LogError("Preload of \"" + load.path + "\" failed: " + error.what());
        } catch (...) {
            LogError("Preload of \"" + load.path + "\" failed.");
        }
    } else if (!load.task.Result()) {
        LogWarning("Preload: there is no resource \"" + load.path + "\"");
    }
}

}  // namespace

SceneDefinition::Preparation PreloadResources(const std::vector<std::string>& paths) {
    // The closure shares ownership of this list, so the tasks outlive this call and copies of the
    // closure see the same flags.
    auto loads = std::make_shared<std::vector<PendingLoad>>();
    for (const std::string& path : paths) {
        loads->push_back({path, Resources::LoadAsync<Object>(path)});
    }
    return [loads] {
        if (loads->empty()) return 1.0f;
        size_t done = 0;
        for (PendingLoad& load : *loads) {
            if (!load.task.IsDone()) continue;
            ++done;
            if (!load.reported) Report(load);
        }
        // Three of four loads done gives 0.75.
        return static_cast<float>(done) / static_cast<float>(loads->size());
    };
}

}  // namespace engine
