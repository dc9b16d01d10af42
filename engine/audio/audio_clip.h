#pragma once
// Sound data: interleaved samples in -1..1, mono or stereo, at the clip's own sample rate.
// Clips are immutable and shared: sources and the mixer's voices hold them by pointer, so
// a clip stays alive while any voice still plays it.

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The rate the mixer produces and clips are made at unless told otherwise.
inline constexpr int kOutputSampleRate = 48000;

class AudioClip {
public:
    // std::invalid_argument naming the argument unless channels is 1 or 2, frequency is
    // positive and the samples fill whole frames.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }  // sample frames per second
    size_t samples() const { return data_.size() / static_cast<size_t>(channels_); }  // frames
    float length() const { return static_cast<float>(samples()) / static_cast<float>(frequency_); }
    // The sample of frame on channel (0 left, 1 right); a mono clip gives both the same.
    float Sample(size_t frame, int channel) const {
        return data_[frame * static_cast<size_t>(channels_) + (channels_ == 1 ? 0 : static_cast<size_t>(channel))];
    }
    const std::vector<float>& data() const { return data_; }

private:
    std::string name_;
    int channels_;
    int frequency_;
    std::vector<float> data_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
