#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {
namespace {
TweenManager* g_current = nullptr;
constexpr size_t kPrefetchAhead = 8;
}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(&engine), previous_(g_current) {}

TweenManager::~TweenManager() {
    if (g_current == this) g_current = previous_;
    // With the engine gone none of them can run again.
    for (const auto& tween : tweens_) tween->ReleaseCallbacks();
}

TweenManager& TweenManager::Install(Engine& engine) {
    if (g_current && g_current->engine_ == &engine) return *g_current;
    // The engine's frame hook owns the manager, so it lives exactly as long as the engine.
    std::shared_ptr<TweenManager> manager(new TweenManager(engine));
    engine.AddFrameStartHook([manager] {
        const Clock& clock = manager->engine_->clock();
        manager->Step(clock.deltaTime_, clock.unscaledDeltaTime_);
    });
    g_current = manager.get();
    return *manager;
}

TweenManager& TweenManager::Current() { return Install(Engine::Current()); }

void TweenManager::Add(std::shared_ptr<TweenCore> tween) { tweens_.push_back(std::move(tween)); }

void TweenManager::Step(double gameDelta, double realDelta) {
    // One pass moves the tweens and closes the gaps of killed ones. Tweens made by
    // callbacks meanwhile are appended behind and wait for the next frame.
    const size_t count = tweens_.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        // Tweens live all over the heap; asking for the next ones early hides the misses.
        if (i + kPrefetchAhead < count) {
            const char* ahead = reinterpret_cast<const char*>(tweens_[i + kPrefetchAhead].get());
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        TweenCore& tween = *tweens_[i];
        if (!tween.killed() && !tween.nested()) {
            if (tween.LinksAlive()) {
                tween.Advance(tween.realTime() ? realDelta : gameDelta);
            } else {
                tween.Kill(false);
            }
        }
        if (tween.nested()) continue;  // its sequence has it now
        if (tween.killed()) {
            tween.ReleaseCallbacks();
            continue;
        }
        if (kept != i) tweens_[kept] = std::move(tweens_[i]);
        ++kept;
    }
    for (size_t i = count; i < tweens_.size(); ++i) tweens_[kept++] = std::move(tweens_[i]);
    tweens_.resize(kept);
}

size_t TweenManager::ActiveCount() const {
    // Entries moved out during a step read as null until it ends.
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenCore>& t) {
        return t && !t->killed() && !t->nested();
    }));
}

}  // namespace engine
