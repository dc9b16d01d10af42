/*
 * Keeps an offset between the device's clock and a time server, and tells listeners when that
 * offset can be used. A request goes out on Awake and on each resume; its answer sets the offset
 * first and the availability second. Pausing withdraws the availability. requestGeneration_ ties
 * each answer to the request that is still current.
 */
#include "rewards/net_time.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/net/http_client.h"
#include "engine/platform/application.h"
#include "util/log.h"
#include "util/settings.h"

namespace game {

// If the server said 12:05 when the device said 12:00, a later device time of 12:10 gives 12:15.
DateTime NetTime::Time() const { return DateTime::Now() + _timeDelta; }

engine::Task<DateTime> NetTime::GetTimeAsync(const std::string& address) {
    return engine::HttpClient::GetAsync(engine::HttpRequest(address))
        .Then([address](const engine::Task<engine::HttpResponse>& request) {
            const std::optional<std::string> date = request.Result().headers.Get("date");
            if (!date) throw std::invalid_argument("the answer of " + address + " has no \"date\" header");
            const DateTime time = ParseHttpDate(*date);
            // A clock that far off is no clock: treated as a server that did not answer.
            if (time.Year() < kEarliestYear || time.Year() > kLatestYear) {
                throw std::invalid_argument("the \"date\" header of " + address + " gives the year " +
                                            std::to_string(time.Year()) + ", outside " +
                                            std::to_string(kEarliestYear) + ".." + std::to_string(kLatestYear));
            }
            return time;
        });
}

void NetTime::Awake() {
    engine::Application::OnPause.Subscribe(this, &NetTime::OnApplicationPause);
    CacheTimeAsync();
}

void NetTime::OnDestroy() { engine::Application::OnPause.Unsubscribe(this, &NetTime::OnApplicationPause); }

void NetTime::OnApplicationPause(bool paused) {
    if (paused) {
        // Outdates a request still under way, so that its answer cannot make the time available
        // during the pause.
        ++requestGeneration_;
        _isAvailable.SetValue(false);
    } else {
        CacheTimeAsync();
    }
}

void NetTime::CacheTimeAsync() {
    const unsigned generation = ++requestGeneration_;
    const std::string& address = Settings::NET_TIME_URL;
    if (address.empty()) {
        // The game ships without a time server, so this is the normal case, not a fault.
        Log::Info("NetTime: no time server is set; the device's clock is used");
        return;
    }
    const engine::Ref<NetTime> self(this);
    GetTimeAsync(address).Then([self, generation](const engine::Task<DateTime>& request) {
        try {
            const DateTime serverTime = request.Result();
            // With request 3 under way, a pause makes the generation 4 and the resume 5, so answer
            // 3 is dropped. The reference is tested first because the component may be gone by
            // then.
            if (!self || self->requestGeneration_ != generation) return;
            // Set before the availability, since listeners call Time() as soon as they hear of it.
            self->_timeDelta = serverTime - DateTime::Now();
            self->_isAvailable.SetValue(true);
        } catch (const std::exception& error) {
            Log::Error(std::string("NetTime: the time server was not reachable: ") + error.what());
        }
    });
}

// Keeps entryTime filled while server time is available and empty otherwise. The subscription
// holds a reference to the caller's variable, which must outlive this listener. netTime_ has to be
// declared before subscription_, whose initialiser uses it.
NetTimeListener::NetTimeListener(std::optional<DateTime>& entryTime)
    : netTime_(NetTime::Instance()),
      subscription_(netTime_->IsAvailableAsObservable().Subscribe([this, &entryTime](bool available) {
          if (available) {
              entryTime = netTime_->Time();
          } else {
              entryTime.reset();
          }
      })) {}

NetTimeListener::~NetTimeListener() {
    // The time service may be destroyed before its listener, hence the test.
    if (netTime_) netTime_->IsAvailableAsObservable().Unsubscribe(subscription_);
}

}  // namespace game
