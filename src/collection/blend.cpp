#include "collection/blend.h"

#include "services/functions.h"

namespace orvanta {

Task<> Blend::VerifyPendingBlend() {
    co_await get<Functions>().call("VerifyPendingBlend");
}

} // namespace orvanta
