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
    std::string whitepaperLink;
    std::string apiKey;
    std::string signInPassword;
};
ORVANTA_RECORD(Settings, servicesAddress, userManagementAddress, webSiteAddress, documentationAddress,
               addressEchoLink, whitepaperLink, apiKey, signInPassword)

} // namespace orvanta
