#pragma once
// The save file cipher: AES-128 in CBC mode with a key derived from the caller's secret
// (PBKDF2-HMAC-SHA1, 1000 iterations, salted with SaltKey) and VIKey as the
// initialisation vector. The plain text is filled with zero bytes up to a multiple of 16
// and no length is stored, so decrypting gives the fill back; the reader stops after the
// one record and never looks at it.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "save/save_keys.h"
#include "util/game_exception.h"
#include "util/memory_stream.h"

namespace game {

// OpenSSL refused an operation, or the cipher text cannot be whole blocks.
class CryptoException : public GameException {
public:
    using GameException::GameException;
};

class AES {
public:
    static constexpr int KeyLength = 128;  // bits
    static constexpr int BlockSize = 16;   // bytes
    static constexpr int Iterations = 1000;

    using Key = std::array<uint8_t, KeyLength / 8>;

    AES() = delete;

    // PBKDF2-HMAC-SHA1 of the secret's bytes under keys.SaltKey.
    static Key DeriveKey(std::string_view password, const SaveKeys& keys = SaveKeys::Current());

    // Writes the cipher text of src, zero-filled to whole blocks, into dst at its
    // position. Returns the number of plain bytes read (src's size).
    static int64_t Encrypt(std::span<const uint8_t> src, MemoryStream& dst, std::string_view password,
                           const SaveKeys& keys = SaveKeys::Current());
    // Writes the plain text of src (its fill included) into dst at its position and
    // returns the number of bytes written. Throws CryptoException when src is not whole
    // blocks.
    static int64_t Decrypt(std::span<const uint8_t> src, MemoryStream& dst, std::string_view password,
                           const SaveKeys& keys = SaveKeys::Current());
};

}  // namespace game
