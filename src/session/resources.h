#pragma once

#include "engine/component.h"
#include "services/functions.h"
#include "session/records.h"
#include "session/rules.h"

namespace orvanta {

/// The town's resources and gold. Hands snapshots out to their owners, produces between them, draws the
/// resource bar and the loading overlay, and guards the session.
class Resources : public Component, public Resource {
public:
    static constexpr std::string_view currencyID = goldCurrencyId;

    explicit Resources(Node& parent) : Component(parent, "Resources") {}

    /// Replaces every part of the shared state. Fails, with nothing replaced, without a whole snapshot.
    void updateAllData(std::optional<TotalPlayerDataJson> totalData);
    Task<> updateResources();
    Task<> syncData();
    Task<> getPlayerBalance();
    void resourcesCounter();

    /// 0 for a resource that the snapshot lacks.
    float amount(int resource) const;
    bool canAfford(std::int64_t gold) const { return currentPlayerBalance.Balance >= hundredths(gold); }
    /// The balance as every screen shows it.
    std::string goldText() const;

    /// Registers this run as the one that holds the player's session.
    Task<> SaveID();
    Task<std::string> VerifyID();
    /// Whether this run still holds the session. If not, the player has been told.
    Task<bool> holdsSession();

    Task<> increasePlayerBalance2(int increaseAmount);
    Task<> decreasePlayerBalance2(int increaseAmount);
    Task<> increasePlayerRanking(int increaseAmount);
    Task<> increaseHonorPlayer(int increaseAmount);
    Task<> LoadValuesPool(float dev, float tres, float user);
    Task<> VerifyMission(std::string missionID);

    ResourcesData GameResourcesData;
    PlayerBalance currentPlayerBalance;
    /// Shows the loading overlay. One flag and not a count: whoever finishes first lowers it for everybody.
    bool loadingFlag = false;
    /// Seconds of production since the inventory was last refreshed.
    int timeUpdateInventory = 0;
    /// Iron, wood and food a minute.
    std::array<float, producers.size()> totalRatios{12, 12, 12};

    /// By resource index, and then the troops in town.
    List<Label> textValue{this, "textValue", COUNT + 1};
    /// Iron, wood and food.
    List<Label> ratioValue{this, "ratioValue", producers.size()};
    /// For the screens that spend gold. It and the bar's gold are drawn every frame; the rest of the bar once
    /// a second.
    Label currentGold{this, "currentGold"};
    Panel loadingScreen{this, "loadingScreen", hidden};

private:
    void start() override;
    void update() override;
    void produceFor(int seconds);
    void drawBar();
    template <ServerFunction F>
    Task<> modifyBalance(int amount);

    SecondTicker lastTime;
    Instant lastTimeSaved;
};

} // namespace orvanta
