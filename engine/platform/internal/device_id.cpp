/*
 * Supplies a device id from one of two independent sources: a keyed hash of the host's machine id,
 * or random bytes kept in a file. Both take kIdBytes bytes through Hex, so freshly made ids have
 * the same shape. The first gives nullopt when it has no machine id to hash; the second still
 * returns an id when its file cannot be read or written.
 */
#include "engine/platform/internal/device_id.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/file_io.h"

namespace engine {
namespace {

// The application-specific key of the machine-id hash: changing it changes every id.
constexpr std::string_view kApplicationKey = "triform.device-id.v1";
constexpr std::size_t kIdBytes = 16;

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    // For " ab\n", first is 1 and last is 2, so two characters are kept. Once first is found, last
    // exists too.
    return std::string(text.substr(first, last - first + 1));
}

std::string Hex(const unsigned char* bytes, std::size_t count) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(kDigits[bytes[i] >> 4]);
        out.push_back(kDigits[bytes[i] & 0x0f]);
    }
    return out;
}

std::string RandomId() {
    std::array<unsigned char, kIdBytes> bytes{};
    std::size_t filled = 0;
    // getrandom may deliver fewer bytes than asked for or be interrupted by a signal, so the loop
    // continues at the first unfilled byte.
    while (filled < bytes.size()) {
        const ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("DeviceUniqueIdentifier: no random bytes: ") +
                                     std::strerror(errno));
        }
        filled += static_cast<std::size_t>(got);
    }
    return Hex(bytes.data(), bytes.size());
}

}  // namespace

std::optional<std::string> DeviceIdFromMachineId(const std::filesystem::path& machineIdPath) {
    std::string text;
    // Any read failure ends here, not just a missing file.
    if (!ReadWholeFile(machineIdPath, text, kMaxSmallFileBytes).Ok()) return std::nullopt;
    const std::string machineId = Trimmed(text);
    if (machineId.empty()) return std::nullopt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The machine id is the HMAC key and kApplicationKey the message. SHA-256 yields 32 bytes, of
    // which the first 16 become the id.
    if (!HMAC(EVP_sha256(), machineId.data(), static_cast<int>(machineId.size()),
              reinterpret_cast<const unsigned char*>(kApplicationKey.data()),
              kApplicationKey.size(), digest, &length) ||
        length < kIdBytes) {
        throw std::runtime_error("DeviceUniqueIdentifier: hashing the machine id failed");
    }
    return Hex(digest, kIdBytes);
}

std::string LoadOrCreateStoredDeviceId(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / Application::kDeviceIdFileName;
    std::string text;
    const IoResult read = ReadWholeFile(file, text, kMaxSmallFileBytes);
    if (read.Ok()) {
        std::string stored = Trimmed(text);
        // Any text that is not blank is returned as it stands; its length and digits are not
        // checked.
        if (!stored.empty()) return stored;
    } else if (read.errorNumber != ENOENT) {
        // Something is there that cannot be read; replacing it could lose the real id.
        LogError("Application.DeviceUniqueIdentifier: using a new id for this run: " +
                 read.message);
        // This id is not written, so the file stays as it was.
        return RandomId();
    }
    std::string id = RandomId();
    const IoResult written = WriteFileAtomically(file, id + "\n");
    if (!written.Ok()) {
        LogError("Application.DeviceUniqueIdentifier: the new id is not kept: " + written.message);
    }
    return id;
}

}  // namespace engine
