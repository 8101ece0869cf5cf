/*
 * Keeps the town's resources and gold current between the back end's snapshots. updateAllData
 * spreads a snapshot over the components that own its parts; from then on update counts whole
 * seconds and adds their production to the same stock that the next snapshot replaces. Gold comes
 * from balance replies instead. The remaining calls register or check this run's session and send
 * amounts to the back end.
 */
#include "session/resources.h"

#include "city/buildings.h"
#include "city/research.h"
#include "city/training.h"
#include "collection/inventory.h"
#include "collection/ozmars.h"
#include "collection/powers.h"
#include "economy/premium_features.h"
#include "engine/lookup.h"
#include "services/analytics.h"
#include "services/hosted_economy.h"
#include "session/bonus.h"
#include "session/cloud_api.h"
#include "session/out_of.h"
#include "session/player.h"
#include "session/screens/session_pop_up.h"
#include "session/session_functions.h"

namespace orvanta {
namespace {

constexpr int secondsBetweenInventoryRefreshes = 120;
constexpr std::string_view sessionHeld = "0";
// The slot behind the last resource; textValue has COUNT + 1 labels to make room for it.
constexpr int troopsLabel = Resource::COUNT;

} // namespace

void Resources::updateAllData(std::optional<TotalPlayerDataJson> totalData) {
    // Both checks come before the first assignment, so a missing snapshot or research part leaves
    // every component as it was.
    auto snapshot = required(std::move(totalData), "a snapshot");
    auto research = required(std::move(snapshot.TotalDataResearch), "the researches");
    get<Player>().GamePlayerData = snapshot.User;
    GameResourcesData = std::move(snapshot.Resources);
    get<Bonus>().GameBonusData = std::move(snapshot.Bonus);
    get<Training>().replaceQueue(std::move(snapshot.Training));
    get<Ozmars>().GameOzmarsData = std::move(snapshot.OzmarsSelected);
    get<Buildings>().GameBuildingsData = std::move(snapshot.Building);
    get<Powers>().GamePowersData = std::move(snapshot.Powers);
    get<Research>().totalResearch = std::move(research.TotalDataResearch);
    get<PremiumFeatures>().premiumFeaturesData = snapshot.PremiumFeatures;
    get<Inventory>().FreeHeroe = std::move(snapshot.FreeHeroe);
}

Task<> Resources::updateResources() {
    updateAllData(co_await get<CloudApi>().Call<remote::UpdateResources>());
}

Task<> Resources::syncData() {
    // Calls within two seconds of the last sync do nothing. The time is taken after the update, so
    // one that fails does not hold back the next try.
    if (now() - lastTimeSaved <= 2s) co_return;
    co_await updateResources();
    lastTimeSaved = now();
}

Task<> Resources::getPlayerBalance() {
    currentPlayerBalance =
        fromJson<PlayerBalance>(co_await get<HostedEconomy>().getBalance(std::string{currencyID}));
}

float Resources::amount(int resource) const {
    return valueAt(GameResourcesData.ResourcesValue, resource);
}

std::string Resources::goldText() const {
    // A balance of 1250 shows as 12.5.
    return formatNumber(static_cast<float>(currentPlayerBalance.Balance) / hundredths(1));
}

void Resources::start() {
    lastTime.restart(now());
    // So that the town does not open with an empty bar.
    produceFor(0);
    drawBar();
}

void Resources::update() {
    resourcesCounter();
    if (timeUpdateInventory >= secondsBetweenInventoryRefreshes) {
        // Set back before the request, which is not awaited; otherwise the next frame would start
        // another.
        timeUpdateInventory = 0;
        drop(get<Player>().getInventory());
    }
    // Gold is not produced, so it is redrawn as soon as the balance changes, not with the next second.
    currentGold.setText(goldText());
    textValue[GOLD].setText(currentGold.text());
    loadingScreen.setActive(loadingFlag);
}

void Resources::resourcesCounter() {
    // Zero until a whole second has passed. After a stall it can be more than one, and the missed
    // seconds are produced together.
    const int seconds = lastTime.tick(now());
    if (seconds == 0) return;
    produceFor(seconds);
    drawBar();
    // Widened before the addition, so the sum is capped instead of overflowing.
    timeUpdateInventory = saturate(std::int64_t{timeUpdateInventory} + seconds);
}

void Resources::produceFor(int seconds) {
    for (const Producer& producer : producers) {
        const BuildingData* building = get<Buildings>().building(producer.building);
        float* stock = elementAt(GameResourcesData.ResourcesValue, producer.resource);
        if (!building || !stock) continue;
        const float rate = productionRate(building->BuildingLevel, get<Bonus>().total(producer.bonus));
        // Indexed by building kind, not by place in producers, so each producing kind must be
        // below the array's size. Stored even for zero seconds, which is how start gets the rates
        // for the bar.
        totalRatios[producer.building] = rate;
        *stock = produce(*stock, rate, GameResourcesData.WarehouseSize, seconds);
    }
}

void Resources::drawBar() {
    for (const Producer& producer : producers) {
        const float* stock = elementAt(GameResourcesData.ResourcesValue, producer.resource);
        if (!stock) continue;
        ratioValue[producer.building].setText(formatNumber(totalRatios[producer.building]) + " / min");
        // Rounded for the label alone; the stock keeps its fraction.
        textValue[producer.resource].setText(
            outOf(formatNumber(roundHalfEven(*stock, 2)), formatNumber(GameResourcesData.WarehouseSize)));
    }
    textValue[troopsLabel].setText(
        outOf(get<Training>().GameTrainingData.TroopsInCity, GameResourcesData.TotalPoblation));
}

Task<> Resources::SaveID() {
    co_await get<Functions>().call<remote::SaveLastID>(get<Analytics>().sessionId());
}

Task<std::string> Resources::VerifyID() {
    std::string reply = co_await get<Functions>().call<remote::VerifyID>(get<Analytics>().sessionId());
    log().debug("SESSION VERIFY: {}", reply);
    co_return reply;
}

Task<bool> Resources::holdsSession() {
    const std::string reply = co_await VerifyID();
    // Any reply but "0" counts as a lost session, an empty one included.
    if (reply != sessionHeld) get<SessionPopUp>().open(SessionPopUp::Reason::inUseElsewhere);
    co_return reply == sessionHeld;
}

template <ServerFunction F>
Task<> Resources::modifyBalance(int amount) {
    const ModifyBalance reply = co_await get<Functions>().call<F>(amount);
    // Takes the balance from the reply and does not add the amount itself; without content it
    // fails, and the old balance stays.
    currentPlayerBalance.Balance = required(reply.content, "a balance").balance;
}

Task<> Resources::increasePlayerBalance2(int increaseAmount) {
    constexpr std::int64_t foodPerUnit = 7;
    // An amount of 100 is sent as 700. The constant's 64-bit type widens the product, and saturate
    // caps it to an int.
    return modifyBalance<remote::AnalizeData>(saturate(increaseAmount * foodPerUnit));
}

Task<> Resources::decreasePlayerBalance2(int increaseAmount) {
    return modifyBalance<remote::DecrementBalance>(increaseAmount);
}

Task<> Resources::increasePlayerRanking(int increaseAmount) {
    co_await get<Functions>().call<remote::AnalizeData2>(increaseAmount);
}

Task<> Resources::increaseHonorPlayer(int increaseAmount) {
    // Both names make the same call, so using the two for one gain would send it twice.
    return increasePlayerRanking(increaseAmount);
}

Task<> Resources::LoadValuesPool(float dev, float tres, float user) {
    // One text in a fixed order, such as "1.5;2;3".
    const auto values = fmt::format("{};{};{}", formatNumber(dev), formatNumber(tres), formatNumber(user));
    const std::string reply = co_await get<Functions>().call<remote::LoadValuesPool>(values);
    log().debug("LOAD TO POOL: {}", reply);
}

Task<> Resources::VerifyMission(std::string missionID) {
    const std::string reply = co_await get<Functions>().call<remote::VerifyMission>(missionID);
    log().debug("UPDATE VERIFY MISSION: {}", reply);
}

} // namespace orvanta
