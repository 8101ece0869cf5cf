/*
 * Makes and checks the back end's tokens and password hashes with libsodium. Tokens go through a
 * fast digest without salt, so that the same token gives the same text each time; passwords go
 * through the salted, costly hash.
 */
#include "backend/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace orvanta {
namespace {

constexpr std::size_t secretBytes = 32;
using SecretBytes = std::array<unsigned char, secretBytes>;

std::string base64(const SecretBytes& bytes) {
    constexpr int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    // The encoded length counts the closing zero: 32 bytes make 43 characters, so the array has
    // 44.
    std::array<char, sodium_base64_ENCODED_LEN(secretBytes, variant)> text{};
    return sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), variant);
}

SecretBytes digest(std::string_view text) {
    SecretBytes bytes{};
    crypto_generichash(bytes.data(), bytes.size(), reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), nullptr, 0);
    return bytes;
}

} // namespace

void initialiseSecrets() {
    // A repeated call gives 1, not a failure; only a negative result throws.
    if (sodium_init() < 0) throw std::runtime_error("The system has no source of random numbers.");
}

std::string newToken() {
    SecretBytes bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return base64(bytes);
}

std::string tokenHash(std::string_view token) {
    return base64(digest(token));
}

std::string passwordHash(std::string_view password, bool quick) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // The finished text carries its own salt and limits, so passwordMatches needs no `quick` to
    // check it.
    const auto passes = quick ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = quick ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), passes, memory) != 0) {
        throw std::runtime_error("There is not enough memory to hash a password.");
    }
    return hash.data();
}

bool passwordMatches(std::string_view password, const std::string& hash) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

bool sameSecret(std::string_view a, std::string_view b) {
    // Hashing first gives both sides 32 bytes, as sodium_memcmp needs one length for both,
    // whatever the lengths of the texts.
    return sodium_memcmp(digest(a).data(), digest(b).data(), secretBytes) == 0;
}

} // namespace orvanta
