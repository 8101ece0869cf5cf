#pragma once

#include "engine/json.h"

#include <string>

namespace orvanta {

/// Where the hosted services are, the secrets they ask for, and the game's outside links.
/// A link that is empty is not offered to the player.
struct Settings {
    /// Empty means: start the local back end inside the game.
    std::string servicesAddress;
    std::string userManagementAddress;
    std::string webSiteAddress;
    std::string documentationAddress;
    std::string addressEchoLink;
    /// Where the wallets inside the game reach the chain.
    std::string chainApiAddress;
    std::string whitepaperLink;
    std::string gameGuideLink;
    std::string termsLink;
    std::string walletGuideLink;
    std::string chatServerLink;
    std::string socialAccountLink;
    std::string apiKey;
    std::string signInPassword;
};
ORVANTA_RECORD(Settings, servicesAddress, userManagementAddress, webSiteAddress, documentationAddress,
               addressEchoLink, chainApiAddress, whitepaperLink, gameGuideLink, termsLink, walletGuideLink,
               chatServerLink, socialAccountLink, apiKey, signInPassword)

} // namespace orvanta
