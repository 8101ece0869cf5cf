#pragma once

#include <string>
#include <string_view>

namespace orvanta {

/// Must have run before the other functions here are used.
void initialiseSecrets();

/// 256 random bits as URL-safe Base64.
std::string newToken();
inline constexpr std::size_t tokenLength = 43;

/// What the store keeps in place of a token.
std::string tokenHash(std::string_view token);

/// Salted, and slow on purpose unless `quick`.
std::string passwordHash(std::string_view password, bool quick);
bool passwordMatches(std::string_view password, const std::string& hash);

/// Takes as long wherever the first difference is.
bool sameSecret(std::string_view a, std::string_view b);

} // namespace orvanta
