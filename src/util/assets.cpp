/*
 * Holds the untemplated parts of resource loading: raising the not-found error, logging a failed
 * asynchronous load and marking an instance to outlive scene loads.
 */
#include "util/assets.h"

#include "util/log.h"

namespace game {

void Assets::ThrowNotFound(std::string_view path) {
    throw NullResourcesLoadException("File " + std::string(path) + " not found.");
}

void Assets::LogLoadFailure(std::string_view path, const std::exception_ptr& error) {
    std::string reason = "an unknown error";
    try {
        // Rethrowing is how the text is reached, as an exception_ptr gives no direct access to the
        // exception it holds.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
    }
    Log::Error("Assets.LoadAsync: loading \"" + std::string(path) + "\" failed: " + reason);
}

engine::GameObject* Assets::KeepAcrossLoads(engine::GameObject* instance) {
    engine::GameObject::DontDestroyOnLoad(instance);
    return instance;
}

}  // namespace game
