/*
 * Compares key derivation, AES-256-CBC, SHA-256 and Base64 with fixed results and checks that
 * malformed input is refused.
 */
#include "platform/formats/cipher.h"

#include <gtest/gtest.h>

namespace Jorvane {
namespace {

// The expected values come from "openssl kdf", "openssl enc" and "openssl dgst".
TEST(Cipher, AgreesWithTheOpensslCommand) {
  // The 48 derived bytes are cut into a 32-byte key and a 16-byte initialization vector.
  const std::string derived = Pbkdf2HmacSha1("pass phrase", "pepper", 1000, 48);
  const Aes256Cbc aes{derived.substr(0, 32), derived.substr(32)};
  // The suit sign takes three bytes, which makes 33 in all; padding brings them to 48, or 64
  // characters of Base64.
  const std::string plain = "Pique ♠, sixteen bytes and more";
  const std::string encrypted = "HOO20fAardkKPoKWV8kEhpjzKMR6QuZdfG5AKHR5m8E9uLL3AubwA6nMkoChvzPq";

  EXPECT_EQ(ToHex(aes.key), "0887218cfaacfd365e96b68371f8d77fe882c5a3cd88dc342fb78dd5d6d77476");
  EXPECT_EQ(ToHex(aes.iv), "49fb471a55da9ca060da2f26d2d908cf");
  EXPECT_EQ(ToBase64(aes.Encrypt(plain)), encrypted);
  EXPECT_EQ(aes.Decrypt(*FromBase64(encrypted)), plain);
  EXPECT_EQ(Sha256Hex("spades"),
            "7fd0fee595c7deed2f1ca450ded860d911952caca6f0c3f27ea1c9d3ac070150");

  EXPECT_THROW((Aes256Cbc{std::string(32, 'k'), aes.iv}.Decrypt(*FromBase64(encrypted))),
               CipherError);
  EXPECT_THROW(aes.Decrypt("not a block"), CipherError);
  EXPECT_THROW((Aes256Cbc{"short", aes.iv}.Encrypt(plain)), CipherError);
}

TEST(Cipher, Base64KeepsEveryLengthAndRefusesOtherText) {
  // Lengths 0 to 7 cover each remainder of a division by three, and so each form of padding. A
  // line break is accepted at the end, but not inside the text as in the list below.
  for (std::size_t size = 0; size < 8; ++size) {
    const std::string bytes = SecureRandomBytes(size);
    EXPECT_EQ(FromBase64(ToBase64(bytes) + "\n"), bytes);
  }
  for (const char* text : {"QUJDR", "Q===", "QQ==QUJD", "QU\nJDQQ=", "QU*D"}) {
    EXPECT_FALSE(FromBase64(text)) << text;
  }
}

}  // namespace
}  // namespace Jorvane
