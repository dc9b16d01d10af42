#pragma once
// The pieces of Application::DeviceUniqueIdentifier: an id derived from the machine id, or
// one made up once and kept in the data folder.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// An id derived from the machine id at machineIdPath (trimmed; absent when the file is
// missing or blank). The machine id itself is confidential to the host, so it is never
// handed out: the id is a keyed hash of it, 32 lower-case hex digits, fixed for the game.
std::optional<std::string> DeviceIdFromMachineId(const std::filesystem::path& machineIdPath);

// The id kept in dataDir/device_id; a new random one is written there when the file is
// missing or blank. A failed write is logged and the new id still serves this run.
std::string LoadOrCreateStoredDeviceId(const std::filesystem::path& dataDir);

}  // namespace engine
