#pragma once

#include <string>
#include <string_view>

namespace orvanta {

/// The paths of the wallet pages on the game's web site.
struct WalletPage {
    static constexpr std::string_view cloudLogin = "/WEB_WAX/Login";
    static constexpr std::string_view cloudTransact = "/WEB_WAX/Transact";
    /// Serves for sign-in and transactions alike.
    static constexpr std::string_view anchor = "/WEB_ANCHOR/LoginAnchor";
};

/// What a page answers in place of a transaction id when the transaction was refused or failed.
inline constexpr std::string_view failedTransaction = "400";

/// An amount as a wallet page takes it: its shortest decimal form with six decimals, such as "2.500000".
std::string depositQuantity(float tokens);

} // namespace orvanta
