/*
 * Edits the player's name and its colour together, with a preview and a joint price. Each update
 * reads the input through readName, adds up the price and then asks refusal whether the button may
 * be used, so the price has to be set first. Confirming calls the one Player method that fits what
 * was changed, then closes, which resets both choices.
 */
#include "session/screens/change_name.h"

#include "session/player.h"
#include "session/profile_rules.h"
#include "session/resources.h"

namespace orvanta {
namespace {

// The input is filled with this text on a reset, and typing exactly the same counts as no change.
constexpr std::string_view untouchedName = "New Name";

} // namespace

ChangeName::ChangeName(Panel& panel) : Component(panel, "ChangeName"), namePanel(panel) {
    expose("changeColor", &ChangeName::changeColor);
    expose("confirmValues", &ChangeName::confirmValues);
    expose("resetValues", &ChangeName::resetValues);
    expose("close", &ChangeName::close);
    for (const std::string_view hex : Player::colorHex) colors.add().setColor(fmt::format("#{}", hex));
    resetValues();
}

bool ChangeName::readName() {
    selectedName = inputText.text() + std::string(typedNameEnd);
    return inputText.text() != untouchedName;
}

void ChangeName::update() {
    const bool typed = readName();
    // Read each frame, but logged only when it changes, so that an open editor does not fill the log.
    if (loggedName_ != selectedName) log().info("selectedName: {}", selectedName);
    // Logs the reverse of typed, that is, whether the name is still untouched: a typed name gives
    // False.
    if (loggedUntouched_ != !typed) log().info("bool: {}", typed ? "False" : "True");
    loggedName_ = selectedName;
    loggedUntouched_ = !typed;

    const auto& player = get<Player>();
    const bool picked = selectedColor != 0;
    currentName.setTypedText(typed ? selectedName : player.displayName(),
                             Player::nameColor(picked ? selectedColor : player.colorName));
    colors.selectOnly(selectedColor - 1);
    // Each half is charged only if it was changed, so a name with a colour costs the sum of both
    // prices, and no change costs 0.
    currentCost = (typed ? nameChangePrice : 0) + (picked ? colorChangePrice : 0);
    currentCostText.setText(fmt::format("Current Cost: {}", currentCost));
    confirmButton.setRefusal(refusal());
}

void ChangeName::onHidden() {
    // An empty optional equals no value, not even an empty string, so the next update logs both
    // lines again.
    loggedName_.reset();
    loggedUntouched_.reset();
}

std::string ChangeName::refusal() const {
    // The first obstacle found is the one shown; the name's own problem comes last.
    if (currentCost == 0) return "Nothing to change yet";
    if (!get<Resources>().canAfford(currentCost)) return "Not enough gold";
    return profileNameProblem(selectedName);
}

Task<> ChangeName::confirmValues() {
    auto& player = get<Player>();
    // Reads the input again instead of relying on the last update, so that the text sent is the
    // text now in the box.
    const bool typed = readName();
    if (typed && selectedColor != 0) {
        co_await player.ChangeNameColor(selectedName, selectedColor);
    } else if (typed) {
        co_await player.ChangeName(selectedName);
    } else if (selectedColor != 0) {
        co_await player.ChangeColor(selectedColor);
    } else {
        co_return;
    }
    // An exception from the awaited call skips this and leaves the editor open with its values.
    close();
}

void ChangeName::resetValues() {
    selectedColor = 0;
    inputText.setText(untouchedName);
}

void ChangeName::close() {
    resetValues();
    namePanel.hide();
}

} // namespace orvanta
