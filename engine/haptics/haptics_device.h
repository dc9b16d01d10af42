#pragma once
// What plays haptic patterns on a device. The desktop has nothing to play them on; tests
// use a device that records what it was asked to play.

#include <vector>

namespace engine {

// The standard patterns, each played at its default intensity and sharpness.
enum class HapticPattern { LightImpact, MediumImpact, HeavyImpact, Success, Warning, Failure };

class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual bool IsSupported() const = 0;
    virtual void Play(HapticPattern pattern) = 0;
    virtual void StopAll() = 0;
};

// A desktop computer has no vibration motor: reports no support and plays nothing.
class DesktopHapticsDevice final : public HapticsDevice {
public:
    bool IsSupported() const override { return false; }
    void Play(HapticPattern) override {}
    void StopAll() override {}
};

// Keeps every pattern played and counts the stops.
class RecordingHapticsDevice final : public HapticsDevice {
public:
    explicit RecordingHapticsDevice(bool supported = true) : supported_(supported) {}

    bool IsSupported() const override { return supported_; }
    void Play(HapticPattern pattern) override { played_.push_back(pattern); }
    void StopAll() override { ++stops_; }

    const std::vector<HapticPattern>& played() const { return played_; }
    int stops() const { return stops_; }

private:
    bool supported_;
    std::vector<HapticPattern> played_;
    int stops_ = 0;
};

}  // namespace engine
