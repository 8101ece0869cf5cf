#pragma once

#include "session/snapshot_records.h"

#include <array>
#include <string_view>

namespace orvanta {

struct ResearchId {
    enum : int {
        ARMY_SIZE,
        TRAINING_SPEED,
        WAREHOUSE_SIZE,
        POBLATION,
        MISSION_SPEED,
        BUILDING_SPEED,
        DEFENSE_BONUS,
        TRAINING_COST,
        POWER_DURATION,
        MISSION_CHANCE,
        RESEARCH_SPEED,
        MISSION_EXP,
        RESOURCE_CHANCE,
        WOOD_GEN,
        POWER_COST,
        MISSION_SPEED_2,
        RESARCH_COST,
        ARMY_SIZE_2,
        EFFECTIVENESS,
        BUILDING_COST,
        PASIVE_INCREASE,
        RESOURCE_CHANCE_2,
        TRAINING_COST_2,
        MISSION_HONOR,
        BARRACKS_SLOT,
        OZMARS_SLOT,
        IRON_GEN,
        TRAINING_DURATION,
        FOOD_GEN,
        POWER_TIME,
        MISSION_EXP_2,
        EFFECTIVENESS_2,
        MISSION_DIFFICULT,
        MISSION_GOLD,
        BARRACKS_SLOT_2,
        OZMARS_SLOT_2,
        COUNT,
        NONE = 99
    };
};

inline constexpr int highestResearchLevel = 10;
/// A research opens once those before it have this level.
inline constexpr int prerequisiteLevel = 5;

struct ResearchTraits {
    /// In place of a kind of bonus, for the researches that have one level and open a slot.
    static constexpr int opensSlot = 99;

    std::string_view mainDescription;
    std::string_view description;
    int bonusType;
    /// Percent for each level.
    int quantityBonus;
    int tier;
    int firstPrerequisite = ResearchId::NONE;
    int secondPrerequisite = ResearchId::NONE;

    constexpr int maxLevel() const { return bonusType == opensSlot ? 1 : highestResearchLevel; }
};

/// By `ResearchId`.
extern const std::array<ResearchTraits, ResearchId::COUNT> researchTree;

/// The level of the research building that opens each tier.
inline constexpr std::array researchTierLevels{1, 5, 10, 15, 20, 25};

/// The highest tier that a research building of this level opens, 0 to 6.
int openResearchTier(int buildingLevel);

/// Whether a research has come far enough for those that follow it. NONE always has.
bool prerequisiteMet(const std::vector<ResearchData>& researches, int prerequisite);

/// Whether the research's tier is open and its prerequisites are met.
bool researchAvailable(const std::vector<ResearchData>& researches, int id, int openTier);

int researchedTrainingSlots(const std::vector<ResearchData>& researches);
int researchedOzmarSlots(const std::vector<ResearchData>& researches);

/// What the next level takes, with the bonuses applied.
struct ResearchCost {
    int wood = 0;
    int gold = 0;
    int seconds = 0;
};

ResearchCost researchCost(const ResearchData& research, const BonusData& bonus);

/// Started and not yet finished by the back end, even if its time has run out.
bool researchRuns(const ResearchData& research);
/// Those whose time has run out do not count.
int countRunningResearches(const std::vector<ResearchData>& researches, Instant now);

/// All that decides whether an available research may start.
struct ResearchSituation {
    bool complete = false;
    int researchesRunning = 0;
    bool premium = false;
    ResearchCost cost;
    float wood = 0;
    std::int64_t balance = 0;
};

struct ResearchRefusal {
    std::string_view header;
    std::string_view message;
};

std::optional<ResearchRefusal> researchRefusal(const ResearchSituation& situation);

/// The gold that finishes a research at once: one, and one more for each whole minute that is left.
/// Finishing a research now costs a gold, and one more for every so many seconds left.
inline constexpr int researchSecondsPerGold = 60;
int speedUpPrice(const ResearchData& research, Instant now);

} // namespace orvanta
