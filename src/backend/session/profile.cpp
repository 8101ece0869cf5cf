/*
 * Keeps what players choose to show others, a name, a name colour and an avatar, and sells changes
 * to them. Each price is charged just before the field it pays for is written, and the caller's
 * profile comes into being with the first such write. The same records serve lookups in both
 * directions: from a player to the name shown, and from a typed name back to the one player who
 * shows it.
 */
#include "backend/session/profile.h"

#include "backend/rulebook.h"
#include "engine/numbers.h"
#include "session/profile_rules.h"
#include "session/records.h"
#include "session/session_functions.h"

namespace orvanta {
namespace {

struct ProfileBook {
    static constexpr std::string_view documentName = "profile";
    /// None until the first change.
    std::optional<ProfileConfigData> profile;
};
ORVANTA_RECORD(ProfileBook, profile)

ProfileConfigData& ownProfile(Call& call) {
    auto& profile = call.own<ProfileBook>().profile;
    // A new profile starts with just the player's ID set. The reference points into the caller's
    // record, so writing through it changes the record itself.
    return profile ? *profile : profile.emplace(ProfileConfigData{.ID = call.player()});
}

void buyName(Call& call, const std::string& name) {
    // An empty text means that the name is acceptable. The check comes before the charge, so a
    // refused name costs nothing.
    const std::string problem = profileNameProblem(name);
    require(problem.empty(), problem, Refusal::BadRequest);
    call.charge(hundredths(nameChangePrice), "name change");
    ownProfile(call).Name = name;
}

void buyColor(Call& call, int color) {
    call.charge(hundredths(colorChangePrice), "name colour change");
    ownProfile(call).Color = color;
}

ProfileConfigData changeAvatar(Call& call) {
    const int avatar = call.argument(remote::ChangeAvatar::argument, 1, avatarCount);
    call.charge(hundredths(avatarPrice(avatar)), "avatar change");
    ownProfile(call).Avatar = avatar;
    return ownProfile(call);
}

ProfileConfigData changeColor(Call& call) {
    buyColor(call, call.argument(remote::ChangeColor::argument, 1, nameColorCount));
    return ownProfile(call);
}

ProfileConfigData changeName(Call& call) {
    buyName(call, call.argument(remote::ChangeName::argument));
    return ownProfile(call);
}

/// The argument is "name;colour", and the name may hold a ';' of its own.
ProfileConfigData changeNameColor(Call& call) {
    const std::string text = call.argument(remote::ChangeNameColor::argument);
    // Splitting at the last ';' leaves earlier ones in the name: "A;B;3" gives the name "A;B" and
    // colour 3. Without any ';' the colour becomes 0, which the check below refuses, so the name
    // is cut only at a real position.
    const std::size_t separator = text.rfind(';');
    const int color = separator == std::string::npos ? 0 : parseInt(text.substr(separator + 1)).value_or(0);
    // Checked ahead of buyName, so that a bad colour ends the call before the name has been
    // charged for.
    require(color >= 1 && color <= nameColorCount, "That is not a name colour.", Refusal::BadRequest);
    buyName(call, text.substr(0, separator));
    buyColor(call, color);
    return ownProfile(call);
}

// Reads the record without ownProfile, so that merely asking does not create a profile.
std::optional<ProfileConfigData> getConfigClient(Call& call) {
    return call.own<ProfileBook>().profile;
}

Lambda_Request getConfigAll(Call& call) {
    std::vector<ProfileConfigData> profiles;
    for (const PlayerId& player : call.allPlayers()) {
        if (const auto& profile = call.of<ProfileBook>(player).profile) profiles.push_back(*profile);
    }
    return {200, toJson(profiles)};
}

} // namespace

std::string Call::displayName(const PlayerId& player) {
    const auto& profile = of<ProfileBook>(player).profile;
    if (profile && !profile->Name.empty()) return profile->Name;
    const std::string name = playerName(player);
    // "Ann#12" is shown as "Ann". When there is no '#', find gives npos and substr keeps the whole
    // name.
    return name.substr(0, name.find('#'));
}

std::optional<PlayerId> playerShownAs(Call& call, std::string_view typed) {
    // Strips the ending as often as it is repeated. It must not be empty, or this loop would never
    // finish.
    const auto bare = [](std::string_view name) {
        while (name.ends_with(typedNameEnd)) name.remove_suffix(typedNameEnd.size());
        return name;
    };
    const std::string_view wanted = bare(typed);
    std::optional<PlayerId> found;
    for (const PlayerId& player : call.allPlayers()) {
        // displayName returns a temporary string and bare only a view into it, so the comparison
        // has to stay within this one expression.
        if (bare(call.displayName(player)) != wanted) continue;
        if (found) return std::nullopt;
        found = player;
    }
    return found;
}

void addProfile(Rulebook& rulebook) {
    rulebook.add<remote::GetConfigClient>(getConfigClient);
    rulebook.add<remote::GetConfigAll>(getConfigAll);
    rulebook.add<remote::ChangeAvatar>(changeAvatar);
    rulebook.add<remote::ChangeColor>(changeColor);
    rulebook.add<remote::ChangeName>(changeName);
    rulebook.add<remote::ChangeNameColor>(changeNameColor);
}

} // namespace orvanta
