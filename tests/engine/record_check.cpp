// Compiled by CTest alone, once as it should be and once with a member left out of a record's list.

#include "engine/json.h"

namespace orvanta {

struct Rarity {
    std::string name;
    int weight = 0;
};
ORVANTA_RECORD(Rarity, name, weight)

struct Prize {
    Rarity rarity;
    int gold = 0;
    std::vector<int> amounts;
    std::optional<Rarity> bonus;
};
#ifdef RECORD_lacking
ORVANTA_RECORD(Prize, rarity, gold, amounts)
#else
ORVANTA_RECORD(Prize, rarity, gold, amounts, bonus)
#endif

} // namespace orvanta
