/*
 * Builds a few HTML pages once and registers a fixed GET route for each in the rulebook. Most
 * bodies are constant text; the one from powerUps is a table worked out from the game's building
 * and Ozmar data. addDocumentation gathers the links to all the pages first, then wraps each body
 * in the same frame of style, links and title. Nothing is worked out per request.
 */
#include "backend/session/documentation.h"

#include "backend/rulebook.h"
#include "city/building_rules.h"
#include "collection/inventory_rules.h"
#include "session/documentation_rules.h"

#include <fmt/core.h>

namespace orvanta {
namespace {

// Goes into the page as an argument of fmt::format, not as part of the format string, so its
// braces are not doubled.
constexpr std::string_view style = R"(
body { max-width: 52em; margin: 0 auto; padding: 2em 1.2em; background: #111827; color: #f6efdc;
       font: 19px/1.55 Lato, sans-serif; }
h1, h2 { color: #f0d28a; font-family: Vollkorn, serif; }
h2 { margin-bottom: 0; }
nav { display: flex; flex-wrap: wrap; gap: .4em 1.6em; padding-bottom: .8em; border-bottom: 1px solid #c4a25c; }
a { color: #f0d28a; }
table { width: 100%; border-collapse: collapse; font-size: 16px; text-align: center; }
th, td { padding: .35em; border-bottom: 1px solid #3e5078; }
th { color: #a9b5cc; })";

// The figures in this text, such as nine buildings and three of a kind, are typed in and do not
// follow the rules' data as powerUps does.
constexpr std::string_view whitepaper = R"(
<p>Orvanta is a game of building a city, collecting its heroes and gods, and sending them on missions.</p>
<h2>The city</h2>
<p>Nine buildings make iron, wood and food, house and train troops, research, and hold the wall against a
weekly attack. The city keeps producing while you are away, until its warehouse is full.</p>
<h2>Honor</h2>
<p>Missions earn honor. It raises your level and decides your place in the season's ranking.</p>
<h2>Collectibles</h2>
<p>Ozmars, heroes, troops, stickers and trophies belong to a wallet account. Three of a kind blend into one of
the next rarity.</p>
<h2>Gold and OZMAR</h2>
<p>Gold is spent in the game. A wallet account can deposit OZMAR tokens for gold, and withdraw them again. This
back end keeps a practice ledger in place of a chain.</p>)";

constexpr std::string_view guide = R"(
<h2>Your first minutes</h2>
<ol>
<li>Tap a building and upgrade it. The City hall sets how far the others can go.</li>
<li>Tap the Barracks and train some troops.</li>
<li>Open Missions, pick a hero and troops, and launch. More troops give a better chance.</li>
<li>When the mission has ended, claim it under Reports.</li>
</ol>
<h2>Every day</h2>
<p>Claim the daily reward, and try both daily quests.</p>
<h2>Bonuses</h2>
<p>Research, cards, staking, Ozmars and powers all add to your bonuses. Tap your name and open the city
overview to see where each one comes from.</p>)";

constexpr std::string_view terms = R"(
<p>This page describes the local back end, which runs on your own machine.</p>
<ul>
<li>Its gold, tokens and collectibles are for play only. They have no value, and cannot be bought or sold.</li>
<li>Your town is kept in the game's data folder. Deleting that folder deletes the town.</li>
<li>The practice wallet asks for no password: anyone who uses this machine can sign in to any account.</li>
</ul>
<p>Whoever runs Orvanta as a service has terms of their own, and sets this link to them.</p>)";

std::string powerUps() {
    // count() gives a bare number and the text names the unit, so a change of powerUpLock's unit
    // must change the word "days" too.
    std::string page = fmt::format(R"(
<p>An Ozmar on a building makes its upgrades faster and cheaper, and raises the building's own bonus. It stays
for at least {} days.</p>
<p>The rarer the Ozmar, the greater the power-up. That grows by one percent of itself for each of the Ozmar's
levels, and by the percentage below for how well the two suit each other.</p>
<table><tr><th></th>)",
                                   powerUpLock.count());
    // The heading starts with an empty cell above the building names. Percentages are matched to
    // these columns by position alone, so BuildingsBenefit must keep the order and length of
    // ozmarKinds.
    for (const OzmarTraits& ozmar : ozmarKinds) page += fmt::format("<th>{}</th>", ozmar.name);
    for (const BuildingFacts& building : buildingFacts) {
        // Each row first closes the one before it, the first closing the heading's; the return
        // closes the last.
        page += fmt::format("</tr>\n<tr><th>{}</th>", building.buildingText);
        for (const int percent : building.BuildingsBenefit) page += fmt::format("<td>{}%</td>", percent);
    }
    return page + "</tr></table>";
}

// The path and title are views, so what they point at must outlive the page; the body is owned,
// since one of them is built at run time.
struct Page {
    std::string_view path;
    std::string_view title;
    std::string body;
};

} // namespace

void addDocumentation(Rulebook& rulebook) {
    const auto pages = std::to_array<Page>({
        {DocumentationPage::whitepaper, "Whitepaper", std::string(whitepaper)},
        {DocumentationPage::gameGuide, "Game guide", std::string(guide)},
        {DocumentationPage::powerUps, "Building power-ups", powerUps()},
        {DocumentationPage::terms, "Terms and conditions", std::string(terms)},
    });
    // Finished before any page is made, since every page shows the links to all of them, its own
    // included.
    std::string links;
    for (const Page& page : pages) links += fmt::format(R"(<a href="{}">{}</a>)", page.path, page.title);

    for (const Page& page : pages) {
        const HttpResponse response = htmlResponse(fmt::format(R"(<!DOCTYPE html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>Orvanta: {0}</title><link rel="icon" href="data:,"><style>{1}</style>
<nav>{2}</nav><h1>{0}</h1>{3}</html>)",
                                                               page.title, style, links, page.body));
        // The lambda holds its own copy of the response, because pages and links are gone once
        // this function returns.
        rulebook.webRoutes[fmt::format("GET {}", page.path)] = [response](Call&) { return response; };
    }
}

} // namespace orvanta
