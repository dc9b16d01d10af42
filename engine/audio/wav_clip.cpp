#include "engine/audio/wav_clip.h"

#include <SDL_audio.h>
#include <SDL_rwops.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/file_io.h"

namespace engine {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& reason) {
    throw std::runtime_error("LoadWavClip: cannot load " + path.string() + ": " + reason);
}

struct WavFree {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

}  // namespace

ClipPtr LoadWavClip(const std::filesystem::path& path, int sampleRate) {
    if (sampleRate <= 0) throw std::invalid_argument("sampleRate: " + std::to_string(sampleRate) + " is not positive");
    SDL_AudioSpec wavFormat{};
    Uint8* raw = nullptr;
    Uint32 length = 0;
    // Read by the engine's reader, so that a FIFO, a device or a huge file is refused
    // before SDL sees it.
    std::string file;
    if (const IoResult read = ReadWholeFile(path, file, kMaxResourceBytes); !read.Ok()) Fail(path, read.message);
    SDL_RWops* memory = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!memory || !SDL_LoadWAV_RW(memory, 1, &wavFormat, &raw, &length)) Fail(path, SDL_GetError());
    const std::unique_ptr<Uint8, WavFree> wav(raw);

    const int channels = wavFormat.channels == 1 ? 1 : 2;
    // One conversion of the whole file: SDL's streaming converter drops the tail of a
    // resampled sound when flushed.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS,
                          static_cast<Uint8>(channels), sampleRate) < 0) {
        Fail(path, SDL_GetError());
    }
    std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    std::copy(wav.get(), wav.get() + length, buffer.begin());
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) Fail(path, SDL_GetError());
    std::vector<float> samples(static_cast<size_t>(cvt.len_cvt) / sizeof(float));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    return std::make_shared<const AudioClip>(path.stem().string(), channels, sampleRate, std::move(samples));
}

}  // namespace engine
