#include "collection/active_tokens.h"

#include "services/functions.h"
#include "session/resources.h"

namespace orvanta {

Task<> ActiveTokens::GetToken() {
    const RaisedFlag overlay{get<Resources>().loadingFlag};
    const std::string reply = co_await get<Functions>().call("GetToken");
    log().debug("Get Token: {}", reply);
    totalTokenData = fromJson<TokensData>(reply);
}

} // namespace orvanta
