/*
 * Binds one haptics service to an engine and passes patterns on to its device. Install has to run
 * before Current can find the service. The constructor and SetDevice both take their device
 * through Checked, which is why the other methods use device_ without a null test.
 */
#include "engine/haptics/haptics.h"

#include <stdexcept>

#include "engine/core/errors.h"
#include "engine/core/internal/per_engine.h"

namespace engine {
namespace {

std::unique_ptr<HapticsDevice> Checked(std::unique_ptr<HapticsDevice> device) {
    if (!device) throw std::invalid_argument("Haptics: the device (device) is null");
    return device;
}

}  // namespace

Haptics::Haptics(std::unique_ptr<HapticsDevice> device) : device_(Checked(std::move(device))) {}

Haptics& Haptics::Install(Engine& engine) {
    if (auto installed = PerEngine<Haptics>::Find(engine)) return *installed;
    auto haptics = std::make_shared<Haptics>(std::make_unique<DesktopHapticsDevice>());
    PerEngine<Haptics>::Bind(engine, haptics);
    // The engine owns the service through its hook, so it lives exactly as long.
    engine.AddFrameStartHook([haptics] {});
    return *haptics;
}

Haptics& Haptics::Current() {
    auto haptics = PerEngine<Haptics>::Find();
    if (!haptics) throw NullReferenceException("Haptics are not installed on the running engine.");
    return *haptics;
}

// Checked runs before the assignment, so a null argument throws and leaves the old device in
// place.
void Haptics::SetDevice(std::unique_ptr<HapticsDevice> device) { device_ = Checked(std::move(device)); }

void Haptics::Play(HapticPattern pattern) {
    // Switching off only blocks new patterns; one already running goes on until StopAll.
    if (active_ && device_->IsSupported()) device_->Play(pattern);
}

void Haptics::StopAll() {
    if (device_->IsSupported()) device_->StopAll();
}

}  // namespace engine
