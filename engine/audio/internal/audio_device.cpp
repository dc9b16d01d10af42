/*
 * Opens SDL's default output and feeds it from a mixer through Fill. Each successful
 * SDL_InitSubSystem is matched by one SDL_QuitSubSystem, on the failed open or in the destructor.
 */
#include "engine/audio/internal/audio_device.h"

#include <SDL.h>

#include <span>

#include "engine/audio/mixer.h"

namespace engine {
namespace {

// SDL counts in bytes: 1024 stereo frames arrive as 8192 bytes, or 2048 floats.
void Fill(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->Mix(
        std::span<float>(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)));
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Mixer& mixer, int bufferFrames, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = mixer.sampleRate();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(bufferFrames);
    wanted.callback = &Fill;
    wanted.userdata = &mixer;
    // The final 0 allows no format changes, so the callback gets the float stereo that Fill's cast
    // relies on.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (id == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; this starts the callback.
    SDL_PauseAudioDevice(id, 0);
    return std::unique_ptr<AudioDevice>(new AudioDevice(id, SDL_GetCurrentAudioDriver()));
}

AudioDevice::~AudioDevice() {
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
