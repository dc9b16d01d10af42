#pragma once
// Clips from WAV files, converted to the mixer's sample format.

#include <filesystem>

#include "engine/audio/audio_clip.h"

namespace engine {

// Reads a WAV file (any format SDL reads) into 32-bit float samples at sampleRate; mono
// stays mono and anything wider becomes stereo. The clip is named after the file's stem.
// std::runtime_error naming the file and the reason when it cannot be read or converted.
ClipPtr LoadWavClip(const std::filesystem::path& path, int sampleRate = kOutputSampleRate);

}  // namespace engine
