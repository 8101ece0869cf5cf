// Gathers the figures and rules that each subsystem writes beside its rules into the protocol's document.

#include "app/protocol_figures.h"

#include "app/protocol_doc.h"

#include <array>

namespace orvanta {

std::string figureReference() {
    using namespace figures;
    // This order decides the order of rows and paragraphs in every part below, since each loop
    // walks the same array.
    const std::array all{sessionFigures(),    cityFigures(),    missionsFigures(),
                         collectionFigures(), economyFigures(), tavernFigures()};
    std::string out =
        "### Figures\n\nThe game holds these figures and rules itself, and shows or applies them; "
        "another back end must charge and pay the same. Each is written from the constant or "
        "rule named beside it.\n\n#### Prices\n\nIn whole gold; every function below refuses "
        "with 10001 when the balance is too low, and charges nothing then.\n\n"
        "| Function | Gold | In the game |\n|---|---|---|\n";
    // The array is walked once for each part of the document, so that the prices of all subsystems
    // share one table, and their limits another.
    for (const Figures& part : all)
        for (const Price& price : part.prices)
            out += fmt::format("| `{}` | {} | {} |\n", price.function, price.gold, price.from);
    // The last table row has ended its line, so this newline makes the blank line that ends a
    // Markdown table. Without it the notes would be read as one more row.
    for (const Figures& part : all)
        if (!part.priceNotes.empty()) out += "\n" + part.priceNotes;
    for (const Figures& part : all)
        for (const std::string& section : part.sections) out += "\n" + section;
    out += "\n#### Limits\n\n| What | Value | In the game |\n|---|---|---|\n";
    for (const Figures& part : all)
        for (const Limit& limit : part.limits)
            out += fmt::format("| {} | {} | {} |\n", limit.what, limit.value, limit.from);
    return out;
}

} // namespace orvanta
