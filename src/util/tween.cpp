/*
 * Reports progress once a frame until the time is used up; the closing call gives exactly 1 even
 * when the last frame overshoots.
 */
#include "util/tween.h"

#include "engine/core/time.h"

namespace game {

engine::Routine RunTween(float time, std::function<void(float)> update) {
    float timer = 0;
    while (timer < time) {
        update(timer / time);
        co_await engine::NextFrame{};
        timer += engine::Time::deltaTime();
    }
    update(1.0f);
}

}  // namespace game
