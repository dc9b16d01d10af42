#pragma once
// The sound card, through SDL: its callback thread pulls every buffer from a mixer.

#include <memory>
#include <string>

namespace engine {

class Mixer;

class AudioDevice {
public:
    // Opens the default output at the mixer's rate in stereo float samples (SDL converts
    // if the hardware differs) and starts playing. Null, with SDL's reason in error, when
    // there is no device.
    static std::unique_ptr<AudioDevice> Open(Mixer& mixer, int bufferFrames, std::string& error);
    // Closes the device: the callback has stopped when this returns.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    const std::string& driver() const { return driver_; }

private:
    AudioDevice(unsigned id, std::string driver) : id_(id), driver_(std::move(driver)) {}

    unsigned id_;
    std::string driver_;
};

}  // namespace engine
