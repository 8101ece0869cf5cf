#pragma once

#include "engine/component.h"
#include "services/wallets.h"
#include "session/records.h"
#include "session/rules.h"

namespace orvanta {

struct LoginType {
    static constexpr std::string_view cloudWallet = "CloudWallet";
    static constexpr std::string_view anchorWallet = "AnchorWallet";
    static constexpr std::string_view device = "device";
};

/// Turns a choice on the title screen into a signed-in player, passes the gate of the remote switches and
/// starts the load.
class LoginManagement : public Component {
public:
    explicit LoginManagement(Node& parent);

    void CloudWalletLogin();
    void AnchorWalletLogin();
    void PlayAsDevice();
    void LogginAsGoogle();
    /// Goes on with the account that the sign-in page has given.
    void loginController();
    void openSettings() { settingsPanel.show(); }
    void closeSettings() { settingsPanel.hide(); }

    /// Registers a wallet account with user management, then signs it up or in.
    Task<> Upload(std::string account);
    void SetLoginType(std::string_view type);

    Task<> SignUp(std::string username, std::string password);
    Task<> SignIn(std::string username, std::string password);
    Task<> SignInAnonymously();
    /// Signs in again beside the running game, without the gate.
    Task<> SignInExpired(std::string username, std::string password);
    Task<> signExpired(std::string username, std::string password);
    Task<> EnsureHostedServices();
    Task<> saveLogginTypeName();

    // Signing inside the game, in login_management_wallets.cpp. The game itself uses the wallet pages
    // instead. Before `InitWebGlWallets` each of these fails and changes nothing.
    static constexpr std::string_view Identifier = gameAccount;
    void InitWebGlWallets();
    Task<> LoginAndStoreSession();
    /// A deposit through the cloud wallet, of an amount such as "5.000000 OZMAR".
    Task<> Transfer(std::string qnty);
    /// Burns the first three collectibles through the cloud wallet. Throws when there are fewer.
    void BlendAction(const std::vector<std::string>& assetID);
    // Through the wallet link. They only log a failure.
    Task<> TransferAnchor1(std::string qnty);
    Task<> BlendActionAnchor(std::vector<std::string> assetID);
    Task<> TransferAnchorWAX();
    /// Has the wallet-link screen send its deposit.
    void TransferAnchor();

    std::string waxChainId{waxMainChainId};
    // The last deposit that the cloud wallet signed.
    bool waxTransactionFinished = false;
    std::string waxTransactionId;
    int waxQuantityFinished = 0;

    // For trying the game out. Set before the first frame: signs `testWax` in, whatever the switches say.
    bool setTest = false;
    bool setMobile = false;
    std::string testWax;

    std::optional<WWW_Response> response;
    /// Set by the sign-ins of the wallet packages.
    bool loggedIn = false;
    bool loggedAnonymously = false;
    std::string logginType;
    std::string currentDeviceVersion{gameVersion};
    std::string currentServerVersion;
    bool enableLogin = true;
    bool enableWithdraw = true;
    bool testSignIn = false;
    bool testMobile = false;

    Panel enableLoginPanel{this, "enableLoginPanel", hidden};
    Panel differentVersionPanel{this, "differentVersionPanel", hidden};
    Panel settingsPanel{this, "settingsPanel", hidden};

private:
    void start() override;
    void update() override;
    Task<> prepare();

    /// Sign-in has no panel of its own: a service's failure reaches the player through the log.
    Task<> logFailure(Task<> signIn);
    Task<> signUpAndEnter(std::string username, std::string password);
    Task<> signInAndEnter(std::string username, std::string password);
    Task<> enterAsGuest();
    Task<> signInAndRepairName(std::string username, std::string password);
    void listenToSignIn(std::function<void(const std::string& playerId)> onSignedIn);

    Task<> readSwitches();
    /// Shows the reason when it is not.
    bool gateIsOpen();
    void startLoading();

    void setUpCloudWallet();
    void takeSignedTransaction(const SignedTransaction& result);
    /// `prepare` runs only when there is a session to sign its actions.
    Task<> transactOnLink(std::function<std::vector<ChainAction>(const PermissionLevel&)> prepare);

    CloudWallet* _cloudWalletPlugin = nullptr;
    WalletLink* myLink = nullptr;
    std::optional<LinkSession> mySession;
};

} // namespace orvanta
