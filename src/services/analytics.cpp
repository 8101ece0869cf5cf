/*
 * Posts the run's id as the signed-in player; a failed request throws to the awaiting caller.
 */
#include "services/analytics.h"

#include "services/authentication.h"

namespace orvanta {

Task<> Analytics::startDataCollection() {
    co_await session_.request("POST", "/v1/analytics/sessions",
                              fmt::format(R"({{"sessionId":{}}})", sessionId_));
}

} // namespace orvanta
