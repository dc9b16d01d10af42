/*
 * Hashes the text in one call and spells the digest out in hex.
 */
#include "save/device_digest.h"

#include <openssl/evp.h>

#include <array>

#include "util/game_exception.h"

namespace game {

std::string Sha256Hex(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        throw GameException("SHA-256 digest failed");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so that the text reads in byte order: 0xa7 becomes "a7". The 32 bytes
        // make 64 digits.
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0f];
    }
    return hex;
}

}  // namespace game
