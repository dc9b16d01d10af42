#pragma once
// The haptics service of the running engine: plays the standard patterns on its device
// while the global switch is on and the device supports haptics. Haptics::Install gives
// an engine its service, with the desktop device until another is set. Main thread only.

#include <memory>

#include "engine/haptics/haptics_device.h"

namespace engine {

class Engine;

class Haptics {
public:
    explicit Haptics(std::unique_ptr<HapticsDevice> device);

    // The engine's haptics, made on the first call; later calls return the same one.
    static Haptics& Install(Engine& engine);
    // NullReferenceException when the running engine has no haptics installed.
    static Haptics& Current();

    // Replaces the device; a null device is std::invalid_argument.
    void SetDevice(std::unique_ptr<HapticsDevice> device);

    bool IsSupported() const { return device_->IsSupported(); }

    // The global switch, on at first.
    bool HapticsActive() const { return active_; }
    void SetHapticsActive(bool active) { active_ = active; }

    // Does nothing while the switch is off or the device has no haptics.
    void Play(HapticPattern pattern);
    // Stops whatever the device is playing, whatever the switch says.
    void StopAll();

private:
    std::unique_ptr<HapticsDevice> device_;
    bool active_ = true;
};

}  // namespace engine
