// Writes the fuzzers' first inputs: the traffic of a simulated game, so that none has to be kept in the tree.

#include "engine/text.h"
#include "simulation/simulation.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace orvanta {
namespace {

// The limit is per path including its query, so two different queries on one route are counted
// apart.
constexpr int samplesOfARoute = 2;

/// What the game itself never sends.
constexpr std::array otherRequests{
    "GET /v1/status\nGET /address?format=text\nGET /WEB_WAX/Login\nGET /WEB_WAX/Transact",
    "GET /WEB_ANCHOR/LoginAnchor\nGET /wallet/accounts\nGET /wallet/holdings?account=alice%2Ewam",
    R"(POST /wallet/sign-in {"account":"bob.wam"})",
    R"(POST /wallet/deposit {"account":"alice.wam","key":"$KEY","quantity":"2.500000"})"
    "\nPOST /v1/functions/Resources/VerifyPendingDeposits",
    R"(POST /wallet/burn {"account":"alice.wam","key":"$KEY","assetIds":"1;2;3"})"
    "\nPOST /v1/functions/Resources/VerifyPendingBlend",
    "1500\nPOST /v1/functions/Resources/MissionClaimAll",
};

// A label with markup, a date with an offset and a number with an exponent, for the readers of
// plain values.
constexpr std::array otherReplies{"<color=#BC8252>a <b>\n</color>", "2026-01-31 23:59:59.1234+05:30",
                                  "-1.5e3"};

/// Short inputs are fuzzed much faster, and two elements of an array show as much as fifty.
std::string shortened(const std::string& reply) {
    // The parser calls this as it finishes each piece of the document. Inner arrays close first,
    // so nested ones are already cut when the outer one is.
    const auto keepTwo = [](int, nlohmann::json::parse_event_t event, nlohmann::json& value) {
        if (event == nlohmann::json::parse_event_t::array_end && value.size() > 2) {
            value.erase(value.begin() + 2, value.end());
        }
        // Returning false would make the parser drop the value.
        return true;
    };
    std::string result;
    for (const std::string& part : splitReply(reply)) {
        // With exceptions off, a part that is not JSON yields a discarded value. That is not
        // structured, so the part is kept as it came.
        const auto document = nlohmann::json::parse(part, keepTwo, false);
        result += (result.empty() ? "" : ";") + (document.is_structured() ? document.dump() : part);
    }
    return result;
}

void writeCorpus(const std::filesystem::path& folder, int days) {
    std::map<std::string, int> written;
    // Files are numbered from 1 within each fuzzer's folder, as in requests/1 and replies/1,
    // because a missing map entry starts at zero.
    const auto write = [&](const std::string& fuzzer, std::string_view input) {
        create_directories(folder / fuzzer);
        std::ofstream(folder / fuzzer / std::to_string(++written[fuzzer]), std::ios::binary) << input;
    };
    for (const char* input : otherRequests) write("requests", input);
    for (const char* input : otherReplies) write("replies", input);

    std::map<std::string, int> seen;
    Tally tally;
    // The callback has to be in place before the simulation starts, and it refers to local
    // variables that outlive that call.
    tally.onExchange = [&](const HttpRequest& request, const HttpResponse& response) {
        const std::string path = request.url.substr(request.url.find('/', request.url.find("//") + 2));
        if (++seen[path] > samplesOfARoute) return;
        write("requests", fmt::format("{} {} {}", request.method, path, request.body));
        write("replies", shortened(response.body));
    };
    simulate(1, days, tally);
}

} // namespace
} // namespace orvanta

int main(int argc, char** argv) {
    // The program's own name counts as the first argument, hence three for two operands.
    if (argc != 3) {
        fmt::print(stderr, "Usage: orvanta-fuzz-corpus FOLDER DAYS\n");
        return 2;
    }
    orvanta::writeCorpus(argv[1], std::stoi(argv[2]));
    return 0;
}
