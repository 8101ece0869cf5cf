/*
 * Takes a player from the title screen to the start of the load. A wallet choice opens a web page
 * and ends for the moment; `loginController` later picks up the account and `Upload` registers it,
 * then signs it up or in. A guest goes straight to an anonymous sign-in. These paths meet at
 * `readSwitches`, `gateIsOpen` and `startLoading`, in that order. The login type is kept both here
 * and in `Player`, and `SetLoginType` writes the two together.
 */
#include "session/login_management.h"

#include "engine/device.h"
#include "services/authentication.h"
#include "services/functions.h"
#include "services/hosted_services.h"
#include "services/settings.h"
#include "services/transport.h"
#include "services/user_management.h"
#include "session/controller.h"
#include "session/load_data.h"
#include "session/player.h"
#include "session/remote_config.h"
#include "session/screens/error_menu.h"
#include "session/screens/main_menu_handler.h"
#include "session/screens/web_panel.h"
#include "session/session_functions.h"

namespace orvanta {

LoginManagement::LoginManagement(Node& parent) : Component(parent, "LoginManagement") {
    expose("CloudWalletLogin", &LoginManagement::CloudWalletLogin);
    expose("AnchorWalletLogin", &LoginManagement::AnchorWalletLogin);
    expose("PlayAsDevice", &LoginManagement::PlayAsDevice);
    expose("LogginAsGoogle", &LoginManagement::LogginAsGoogle);
    expose("openSettings", &LoginManagement::openSettings);
    expose("closeSettings", &LoginManagement::closeSettings);
}

void LoginManagement::start() {
    get<Authentication>().onNewTown.emplace_back([this] {
        get<ErrorMenu>().open("A new town",
                              "The town that this device played before was not found, so a new one has "
                              "begun. The way back to the earlier town is kept on this device.");
    });
    // Copied before `prepare` starts, because `prepare` reads `testSignIn` to decide whether to
    // sign in by itself.
    testSignIn = setTest;
    testMobile = setMobile;
    get<Display>().orientation = Orientation::Portrait;
    drop(prepare());
}

void LoginManagement::update() {
    // The exchange reads and clears the flag in one go, so one request hides the page once.
    if (std::exchange(get<Controller>().flagCloseWeb, false)) get<WebPanel>().hide();
}

Task<> LoginManagement::prepare() {
    co_await EnsureHostedServices();
    if (!testSignIn) co_return;
    SetLoginType(LoginType::cloudWallet);
    run(Upload(testWax));
}

// A request failure is logged and swallowed, so `prepare` carries on after it; any other exception
// still reaches the caller.
Task<> LoginManagement::EnsureHostedServices() {
    try {
        co_await get<HostedServices>().initialize();
    } catch (const RequestFailure& failure) {
        log().error("[LoginManagement] HostedServices init failed: {}", failure.what());
    }
}

// Nobody is signed in when this returns. The type is stored now because `loginController` receives
// only the account.
void LoginManagement::CloudWalletLogin() {
    log().info("CloudWallet");
    get<Controller>().loginWax();
    get<WebPanel>().show();
    SetLoginType(LoginType::cloudWallet);
}

void LoginManagement::AnchorWalletLogin() {
    log().info("Anchor");
    get<Controller>().loginAnchor();
    get<WebPanel>().show();
    SetLoginType(LoginType::anchorWallet);
}

void LoginManagement::PlayAsDevice() {
    log().info("AsDevice");
    // Must be set before the sign-in starts: the handler added in `enterAsGuest` tests it before
    // it takes the player's name.
    loggedAnonymously = true;
    SetLoginType(LoginType::device);
    drop(SignInAnonymously());
}

void LoginManagement::LogginAsGoogle() {
    logginType = LoginType::device;
}

void LoginManagement::loginController() {
    const std::string& account = get<Controller>().loggedUser;
    log().info("User: {}", account);
    run(Upload(account));
    get<WebPanel>().hide();
}

// `Player` holds the copy that the load tests before it saves a wallet name, while
// `saveLogginTypeName` sends the one held here.
void LoginManagement::SetLoginType(std::string_view type) {
    logginType = type;
    get<Player>().logginType = type;
}

Task<> LoginManagement::Upload(std::string account) {
    const HttpResponse reply = co_await get<UserManagement>().registerAccount(account);
    if (!reply.ok()) {
        log().info("{}", describeFailure(reply));
        co_return;
    }
    // The handler from `enterAsGuest` tests this flag whenever it is called. Clearing it keeps a
    // wallet sign-in that follows a guest one from replacing the `WaxName` set below with the
    // hosted player name.
    loggedAnonymously = false;
    response = fromJson<WWW_Response>(reply.body);
    get<Player>().WaxName = account;

    const std::string& password = get<Settings>().signInPassword;
    // The body is itself JSON text, so the quotation marks belong to the value compared. A bare
    // `created` would not match, and a body that matches neither text starts no sign-in.
    if (response->body == R"("created")") {
        get<Player>().firstTimeLogged = true;
        drop(SignUp(account, password));
    } else if (response->body == R"("already exists")") {
        get<Player>().firstTimeLogged = false;
        drop(SignIn(account, password));
    }
}

Task<> LoginManagement::SignUp(std::string username, std::string password) {
    return logFailure(signUpAndEnter(std::move(username), std::move(password)));
}

Task<> LoginManagement::SignIn(std::string username, std::string password) {
    return logFailure(signInAndEnter(std::move(username), std::move(password)));
}

Task<> LoginManagement::SignInAnonymously() {
    return logFailure(enterAsGuest());
}

Task<> LoginManagement::SignInExpired(std::string username, std::string password) {
    return logFailure(signInAndRepairName(std::move(username), std::move(password)));
}

Task<> LoginManagement::signExpired(std::string username, std::string password) {
    return SignInExpired(std::move(username), std::move(password));
}

Task<> LoginManagement::saveLogginTypeName() {
    const std::string reply = co_await get<Functions>().call<remote::UpdateWaxAccount>(
        remote::UpdateWaxAccount::alternative, logginType);
    log().debug("[BUILDING  CLASS] saveUpgradeBuilding: {}", reply);
}

// Taking the task by value keeps it alive in this coroutine's frame until it has finished. Only
// `RequestFailure` stops here; other exceptions pass on to whoever awaits.
Task<> LoginManagement::logFailure(Task<> signIn) {
    try {
        co_await signIn;
    } catch (const RequestFailure& failure) {
        log().exception(failure, "in the sign-in");
    }
}

Task<> LoginManagement::signUpAndEnter(std::string username, std::string password) {
    // Registered ahead of the call, so that the events of this very sign-up are heard.
    listenToSignIn([this](const std::string& playerId) { log().info("Signed up as: {}", playerId); });
    co_await get<Authentication>().signUp(username, password);
    log().info("SignUp is successful.");
    log().info("As: {}", username);
    co_await get<Authentication>().updatePlayerName(username);
    co_await readSwitches();
    if (gateIsOpen()) startLoading();
}

Task<> LoginManagement::signInAndEnter(std::string username, std::string password) {
    co_await signInAndRepairName(username, password);
    co_await readSwitches();
    // A test sign-in short-circuits the gate, so neither panel is shown and the load starts
    // whatever the switches hold. Otherwise a closed gate ends the sign-in here, with the player
    // signed in but nothing loaded.
    if (!testSignIn && !gateIsOpen()) co_return;
    log().info("starting load");
    startLoading();
}

Task<> LoginManagement::enterAsGuest() {
    auto& authentication = get<Authentication>();
    authentication.onSignedIn.emplace_back([this, &authentication] {
        log().info("Signed in ass: {}", authentication.playerId());
        if (loggedAnonymously) get<Player>().WaxName = authentication.playerName();
    });
    co_await authentication.signInAnonymously();
    log().info("Sign in anonymously succeeded!");
    co_await readSwitches();
    if (gateIsOpen()) startLoading();
}

Task<> LoginManagement::signInAndRepairName(std::string username, std::string password) {
    auto& authentication = get<Authentication>();
    listenToSignIn([this](const std::string& playerId) { log().debug("Signed in as: {}", playerId); });
    co_await authentication.signIn(username, password);
    log().debug("SignIn is successful..");
    const std::string hostedName = co_await authentication.getPlayerName();
    // The hosted name may carry a suffix after `#`, which is cut off before comparing:
    // "miner#1234" counts as "miner" and needs no update. Without a `#`, `find` returns `npos` and
    // the whole name is compared.
    if (hostedName.substr(0, hostedName.find('#')) != username)
        co_await authentication.updatePlayerName(username);
}

// The player id is read when the event fires, not at registration, when there may be none yet. The
// callback is moved into the stored handler because the parameter ends with this call.
void LoginManagement::listenToSignIn(std::function<void(const std::string&)> onSignedIn) {
    auto& authentication = get<Authentication>();
    authentication.onSignedIn.emplace_back(
        [&authentication, handler = std::move(onSignedIn)] { handler(authentication.playerId()); });
    authentication.onSignInFailed.emplace_back(
        [this](const RequestFailure& failure) { log().info("{}", failure.what()); });
}

// Each path that asks `gateIsOpen` awaits this first, so the gate judges by fresh switches.
Task<> LoginManagement::readSwitches() {
    auto& switches = get<RemoteConfig>();
    co_await switches.getEnableLogin();
    co_await switches.getCurrentVersion();
    co_await switches.getEnableWithdraw();
}

// The versions must be equal as text, so "1.2" against "1.2.0" closes the gate. Disabled login
// takes precedence: if the versions differ as well, only `enableLoginPanel` is shown.
bool LoginManagement::gateIsOpen() {
    if (enableLogin && currentServerVersion == currentDeviceVersion) return true;
    (enableLogin ? differentVersionPanel : enableLoginPanel).show();
    return false;
}

void LoginManagement::startLoading() {
    get<MainMenuHandler>().startLoading = true;
    // `LoadData` is built hidden, and showing it is what lets its `start` run the load.
    get<LoadData>().show();
    // The player has just tapped, and waits for the town: the load begins in the next frame.
    scene().askForFrame();
}

} // namespace orvanta
