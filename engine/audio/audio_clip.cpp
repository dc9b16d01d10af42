/*
 * Takes over the samples first, then validates the stored members, because the moved-from argument
 * no longer holds the data.
 */
#include "engine/audio/audio_clip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), frequency_(frequency), data_(std::move(samples)) {
    // Comes before the remainder below, which would divide by zero for 0 channels.
    if (channels_ != 1 && channels_ != 2) {
        throw std::invalid_argument("channels: " + std::to_string(channels_) + " (a clip is mono or stereo)");
    }
    if (frequency_ <= 0) throw std::invalid_argument("frequency: " + std::to_string(frequency_) + " is not positive");
    // Three stereo samples leave a remainder of 1 and throw; an empty vector passes as a clip of 0
    // frames.
    if (data_.size() % static_cast<size_t>(channels_) != 0) {
        throw std::invalid_argument("samples: " + std::to_string(data_.size()) + " samples do not fill " +
                                    std::to_string(channels_) + "-channel frames");
    }
}

}  // namespace engine
