/*
 * Encrypts and decrypts a whole buffer in one go. Both directions check the size, let StartCipher
 * derive the key and prepare a context, push the data through RunCipher and write the result to
 * the stream. Each call makes its own context, and the stream is written only after the cipher has
 * finished, so a cipher failure adds nothing to it.
 */
#include "save/aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

[[noreturn]] void ThrowOpenSslError(const char* operation) {
    // Takes the oldest queued error for the message; the rest of the queue is cleared so that it
    // cannot be blamed on a later operation.
    const unsigned long code = ERR_get_error();
    std::string message = std::string(operation) + " failed";
    if (code != 0) {
        char reason[256];
        ERR_error_string_n(code, reason, sizeof reason);
        message += ": ";
        message += reason;
    }
    ERR_clear_error();
    throw CryptoException(message);
}

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// A context set up for one direction, with OpenSSL's own padding off: the fill is ours.
CipherContext StartCipher(bool encrypt, std::string_view password, const SaveKeys& keys) {
    const AES::Key key = AES::DeriveKey(password, keys);
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx) ThrowOpenSslError("EVP_CIPHER_CTX_new");
    // OpenSSL takes a bare pointer and reads one block from it, so VIKey must hold at least 16
    // bytes.
    const auto* iv = reinterpret_cast<const unsigned char*>(keys.VIKey.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv, encrypt ? 1 : 0) != 1) {
        ThrowOpenSslError("EVP_CipherInit_ex");
    }
    // With padding off, EVP_CipherFinal_ex adds and strips nothing, and it fails if a partial
    // block is left over.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    return ctx;
}

// EVP counts in int; a memory stream never holds more than that anyway.
void CheckSize(std::size_t size) {
    // The margin of one block lets Encrypt round the size up and still pass it as an int.
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max() - AES::BlockSize)) {
        throw CryptoException("the data is too large for the cipher");
    }
}

// Runs whole blocks through ctx and finishes it; returns the bytes written into out.
std::size_t RunCipher(EVP_CIPHER_CTX* ctx, std::span<const uint8_t> in, uint8_t* out) {
    int updated = 0;
    if (EVP_CipherUpdate(ctx, out, &updated, in.data(), static_cast<int>(in.size())) != 1) {
        ThrowOpenSslError("EVP_CipherUpdate");
    }
    int finished = 0;
    if (EVP_CipherFinal_ex(ctx, out + updated, &finished) != 1) ThrowOpenSslError("EVP_CipherFinal_ex");
    return static_cast<std::size_t>(updated) + static_cast<std::size_t>(finished);
}

}  // namespace

// The same secret, salt and iteration count give the same key. Changing any of them makes files
// written before undecryptable.
AES::Key AES::DeriveKey(std::string_view password, const SaveKeys& keys) {
    Key key{};
    const auto* salt = reinterpret_cast<const unsigned char*>(keys.SaltKey.data());
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt,
                               static_cast<int>(keys.SaltKey.size()), Iterations,
                               static_cast<int>(key.size()), key.data()) != 1) {
        ThrowOpenSslError("PKCS5_PBKDF2_HMAC_SHA1");
    }
    return key;
}

int64_t AES::Encrypt(std::span<const uint8_t> src, MemoryStream& dst, std::string_view password,
                     const SaveKeys& keys) {
    CheckSize(src.size());
    // The plain text and its zero fill, as the whole blocks that are encrypted.
    const std::size_t filled = (src.size() + BlockSize - 1) / BlockSize * BlockSize;
    std::vector<uint8_t> plain(src.begin(), src.end());
    plain.resize(filled, 0);
    // The spare block is room OpenSSL may ask for during an update; the resize below cuts the
    // buffer to what was written.
    std::vector<uint8_t> cipher(filled + BlockSize);
    CipherContext ctx = StartCipher(true, password, keys);
    cipher.resize(RunCipher(ctx.get(), plain, cipher.data()));
    dst.Write(cipher);
    return static_cast<int64_t>(src.size());
}

int64_t AES::Decrypt(std::span<const uint8_t> src, MemoryStream& dst, std::string_view password,
                     const SaveKeys& keys) {
    CheckSize(src.size());
    if (src.size() % BlockSize != 0) {
        throw CryptoException("the cipher text is " + std::to_string(src.size()) +
                              " bytes, not a whole number of 16-byte blocks");
    }
    std::vector<uint8_t> plain(src.size() + BlockSize);
    CipherContext ctx = StartCipher(false, password, keys);
    // No padding is checked, so a wrong secret yields different bytes here instead of an
    // exception.
    plain.resize(RunCipher(ctx.get(), src, plain.data()));
    dst.Write(plain);
    return static_cast<int64_t>(plain.size());
}

}  // namespace game
