#pragma once

#include "engine/component.h"
#include "services/functions.h"
#include "session/records.h"
#include "session/rules.h"

namespace orvanta {

struct InventoryJson;

/// Who is playing: account, level, honour and profile. Draws the player strip, and signs in again when
/// the session has expired.
class Player : public Component {
public:
    static constexpr bool DEBUG_MODE = true;
    static constexpr int levelCount = 50;
    static constexpr std::array<std::string_view, nameColorCount> colorHex{
        "FFA07A", "FF0000", "8B0000", "FFA500", "FF7F50", "FFB6C1", "FF69B4", "FF1493", "C71585", "DB7093",
        "FFD700", "FFFF00", "EEE8AA", "F0E68C", "BDB76B", "4B0082", "6A5ACD", "800080", "9400D3", "FF00FF",
        "20B2AA", "6B8E23", "228B22", "00FF7F", "00FF00", "40E0D0", "0000FF", "000080", "00BFFF", "5F9EA0"};

    explicit Player(Node& parent);

    /// A name in one of the colours 1 to 30; any other number leaves it plain.
    /// "#RRGGBB" of a name's colour, or empty for none.
    static std::string nameColor(int color);
    /// The picture of one of the avatars 1 to 28; any other number has none.
    static std::string avatarPicture(int avatar);
    const std::string& displayName() const { return newUserName.empty() ? WaxName : newUserName; }

    /// Signs a wallet player in again and registers the session anew; one at a time, and not too often. A
    /// guest, who cannot sign in again here, is told once to restart the game.
    void Reset();

    Task<> GetCurrentProfileConfig();
    Task<std::vector<ProfileConfigData>> GetAllConfig();
    Task<> ChangeAvatar(int avatarID);
    Task<> ChangeColor(int colorID);
    Task<> ChangeName(std::string newName);
    Task<> ChangeNameColor(const std::string& newName, int colorID);
    void loadProfileConfig(const ProfileConfigData& profileConfigData);

    Task<> saveWaxName();
    Task<> getInventory();
    Task<> getInventoryBonus();
    void loadInventory(InventoryJson inventoryData);
    Task<> getEndDateSeason();

    PlayerData GamePlayerData;
    /// The wallet account, or a guest's hosted player name.
    std::string WaxName;
    std::string logginType;
    /// The wallet account was new to the game at this sign-in.
    bool firstTimeLogged = false;
    /// The honour that each level takes.
    std::array<int, levelCount> TotalHonorAllLevels{};
    int avatarNumber = 0;
    std::string newUserName;
    int colorName = 0;
    Instant endSeason;

    Label PlayerText{this, "PlayerText"};
    Slider expSlider{this, "expSlider"};
    Image currentAvatar{this, "currentAvatar"};

private:
    void update() override;
    Task<> resetSession();
    Task<> changeProfile(Task<ProfileConfigData> change, std::string logLabel);

    bool resetting_ = false;
    bool toldSessionEnded_ = false;
    Instant nextReset_;
};

} // namespace orvanta
