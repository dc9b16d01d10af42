/*
 * Checks the save cipher against fixed reference output, and checks its zero fill, its dependence
 * on password, salt and initialization vector, and its use of the destination stream. Encrypted
 * and Decrypted run one direction each into a fresh stream, so most tests can compare plain byte
 * vectors. Both also check the returned count, which is the length of the input: encrypting 1 byte
 * returns 1 although 16 bytes are written.
 */
#include "save/aes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/sync_test_support.h"

namespace game {
namespace {

using sync_test::Bytes;

// The reference bytes below hold for exactly these two texts. The second one serves as the CBC
// initialization vector, which must be one 16-byte block.
const SaveKeys kKeys{"SaltSaltSaltSalt", "InitVectorInitVe"};

std::vector<uint8_t> Encrypted(const std::vector<uint8_t>& plain, std::string_view password,
                               const SaveKeys& keys = kKeys) {
    MemoryStream out;
    EXPECT_EQ(AES::Encrypt(plain, out, password, keys), static_cast<int64_t>(plain.size()));
    return out.ToArray();
}

std::vector<uint8_t> Decrypted(const std::vector<uint8_t>& cipher, std::string_view password,
                               const SaveKeys& keys = kKeys) {
    MemoryStream out;
    EXPECT_EQ(AES::Decrypt(cipher, out, password, keys), static_cast<int64_t>(cipher.size()));
    return out.ToArray();
}

// Reference values computed apart from this code: PBKDF2 by Python's hashlib, the
// cipher text by the openssl command line (aes-128-cbc, -nopad, on the zero-filled text).
TEST(AesTest, MatchesReferencePbkdf2AndCbcOutput) {
    const AES::Key expected_key = {0x00, 0x3e, 0x97, 0xfd, 0x66, 0x02, 0xae, 0x26,
                                   0x1f, 0x08, 0x50, 0xa1, 0x1f, 0xf2, 0xfe, 0x52};
    EXPECT_EQ(AES::DeriveKey("device-secret", kKeys), expected_key);

    // 33 bytes fill up to 48, so the comparison covers chaining over three blocks and a last block
    // that is mostly fill.
    const std::string text = "Triform save 33 bytes of message!";
    const std::vector<uint8_t> plain(text.begin(), text.end());
    const auto expected_cipher = Bytes({
        0x11, 0x9e, 0x4f, 0x08, 0xdc, 0x28, 0x8c, 0x40, 0x21, 0xe5, 0x11, 0xb3, 0xcf, 0x7f, 0x09, 0x1c,
        0x25, 0x4e, 0xe3, 0xd7, 0x3d, 0x2d, 0xa3, 0x17, 0x65, 0x7b, 0xa1, 0x2e, 0x03, 0x8a, 0x73, 0x02,
        0xd3, 0x46, 0xbd, 0x45, 0x1d, 0x2d, 0x94, 0x33, 0x25, 0x1f, 0xa0, 0xbe, 0x91, 0xb0, 0x07, 0x71,
    });
    EXPECT_EQ(Encrypted(plain, "device-secret"), expected_cipher);
}

TEST(AesTest, FillsWithZerosToWholeBlocksAndDecryptsTheFillBack) {
    struct Case {
        std::size_t plain;
        std::size_t cipher;
    };
    // Empty input stays empty and 16 bytes stay 16: a whole block gets no extra one, as PKCS#7
    // padding would add.
    for (const Case c : {Case{0, 0}, Case{1, 16}, Case{15, 16}, Case{16, 16}, Case{17, 32}, Case{33, 48}}) {
        SCOPED_TRACE(c.plain);
        std::vector<uint8_t> plain(c.plain);
        // Values start at 1, so no plain byte can be mistaken for the zero fill.
        for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(i + 1);
        const auto cipher = Encrypted(plain, "pw");
        ASSERT_EQ(cipher.size(), c.cipher);
        std::vector<uint8_t> filled = plain;
        filled.resize(c.cipher, 0);
        EXPECT_EQ(Decrypted(cipher, "pw"), filled);
    }
}

TEST(AesTest, EveryKeyInputChangesTheCipherText) {
    const auto plain = Bytes({1, 2, 3, 4});
    const auto base = Encrypted(plain, "pw");
    EXPECT_NE(Encrypted(plain, "pX"), base);
    // Only the last character differs, so a salt or vector that was cut short would give equal
    // cipher text and fail here.
    EXPECT_NE(Encrypted(plain, "pw", SaveKeys{"SaltSaltSaltSal7", kKeys.VIKey}), base);
    EXPECT_NE(Encrypted(plain, "pw", SaveKeys{kKeys.SaltKey, "InitVectorInitV3"}), base);
}

TEST(AesTest, DecryptRefusesCipherTextThatIsNotWholeBlocks) {
    MemoryStream out;
    const std::vector<uint8_t> cipher(17, 0xab);
    EXPECT_THROW(AES::Decrypt(cipher, out, "pw", kKeys), CryptoException);
    // The first 16 bytes would make a whole block, yet nothing may be written before the length is
    // refused.
    EXPECT_EQ(out.Length(), 0);
}

TEST(AesTest, WritesAtTheDestinationsPosition) {
    MemoryStream out;
    const auto head = Bytes({9, 9});
    out.Write(head);
    AES::Encrypt(Bytes({1}), out, "pw", kKeys);
    ASSERT_EQ(out.Length(), 18);
    EXPECT_EQ(out.ToArray()[0], 9);
}

}  // namespace
}  // namespace game
