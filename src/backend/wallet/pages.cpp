/*
 * Builds the wallet's web pages and adds them to the rulebook's routes. The responses are put
 * together once, at registration, and each route then answers with its stored copy, whoever calls.
 * Both wallets share one HTML template and differ only in name and emblem.
 */
#include "backend/wallet/page_files.h"
#include "backend/wallet/wallet.h"
#include "session/wallet_rules.h"

namespace orvanta {
namespace {

struct Wallet {
    std::string_view name;
    /// An SVG path in a box of 24 by 24.
    std::string_view emblem;
};

constexpr Wallet cloudWallet{"Cloud Wallet",
                             "M7 19a5 5 0 0 1-.6-9.96A6 6 0 0 1 18 10.03 4.5 4.5 0 0 1 17.5 19z"};
constexpr Wallet anchorWallet{"Anchor Wallet",
                              "M12 8a3 3 0 1 0 0-6 3 3 0 0 0 0 6v14M8 11h8M6 14H3a9 8 0 0 0 18 0h-3"};

void fillIn(std::string& page, std::string_view placeholder, std::string_view value) {
    // The search goes on from the start of the inserted value, so a value must not contain its own
    // placeholder, or the loop would not end.
    for (auto at = page.find(placeholder); at != page.npos; at = page.find(placeholder, at)) {
        page.replace(at, placeholder.size(), value);
    }
}

HttpResponse pageOf(const Wallet& wallet) {
    std::string page{walletHtml};
    fillIn(page, "{{wallet}}", wallet.name);
    fillIn(page, "{{emblem}}", wallet.emblem);
    return htmlResponse(std::move(page));
}

HttpResponse file(std::string_view content, std::string contentType) {
    HttpResponse response = textResponse(std::string(content));
    response.contentType = std::move(contentType);
    return response;
}

} // namespace

void addWalletPages(Rulebook& rulebook) {
    const auto serve = [&](std::string_view path, const HttpResponse& response) {
        // The handler holds its own copy of the response, because the one passed in is gone by the
        // time a request arrives.
        rulebook.webRoutes["GET " + std::string(path)] = [response](Call&) { return response; };
    };
    serve(WalletPage::cloudLogin, pageOf(cloudWallet));
    serve(WalletPage::cloudTransact, pageOf(cloudWallet));
    serve(WalletPage::anchor, pageOf(anchorWallet));
    serve("/wallet/wallet.css", file(walletCss, "text/css; charset=utf-8"));
    serve("/wallet/wallet.js", file(walletScript, "text/javascript; charset=utf-8"));
}

} // namespace orvanta
