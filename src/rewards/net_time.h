#pragma once
// The wall clock the time rewards trust: the device's clock corrected by its difference
// to the "date" header of a time server, so that moving the device clock does not move
// the reward calendar once the server has answered. One request at creation and one on
// every return to the foreground; the result reaches the main thread at a frame's drain.
// The server is the setting Settings::NET_TIME_URL, read at each request; while it is
// empty no request is made, and the time stays the device's own, as it does when the
// server cannot be reached.

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/observable.h"
#include "rewards/time_texts.h"
#include "util/date_time.h"
#include "util/singleton.h"

namespace game {

class NetTime : public LazySingleton<NetTime> {
public:
    static constexpr const char* kClassName = "NetTime";
    // The years a server's "date" may give; anything else is a broken or hostile server.
    static constexpr int kEarliestYear = 2000;
    static constexpr int kLatestYear = 2200;

    // True once the server's time is known, false again while the game is in the
    // background.
    const engine::Observable<bool>& IsAvailableAsObservable() const { return _isAvailable; }
    bool IsAvailable() const { return _isAvailable.Value(); }
    // The device's local time plus the last known correction.
    DateTime Time() const;
    TimeSpan TimeDelta() const { return _timeDelta; }

    // The server's time, as local time, from one request on the task pool, read from its
    // answer on the main thread. Faults with the request's error, or
    // std::invalid_argument when the answer has no usable "date" (none, malformed, or
    // outside kEarliestYear..kLatestYear).
    static engine::Task<DateTime> GetTimeAsync(const std::string& address);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CacheTimeAsync();
    void OnApplicationPause(bool paused);

    engine::Observable<bool> _isAvailable{false};
    TimeSpan _timeDelta{0};
    // Counts requests and focus losses, so that an answer that arrives after a newer
    // request or after the game went to the background is dropped.
    unsigned requestGeneration_ = 0;
};

// Keeps a reward's entry time on NetTime's corrected now each time the network time
// becomes available (at once when it already is), and empties it while it is not, for as
// long as it lives; makes NetTime if it does not exist. The reward may still set the
// time itself in between.
class NetTimeListener {
public:
    explicit NetTimeListener(std::optional<DateTime>& entryTime);
    ~NetTimeListener();
    NetTimeListener(const NetTimeListener&) = delete;
    NetTimeListener& operator=(const NetTimeListener&) = delete;

private:
    engine::Ref<NetTime> netTime_;
    engine::Subscription subscription_;
};

}  // namespace game
