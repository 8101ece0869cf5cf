/*
 * Reads the command line, registers a gtest test for each chosen area and runs them against an
 * offscreen window. Every area is played in a TestGame of its own, while one Bindings object is
 * passed through them all and gathers what they note. After a full tour a last test holds that
 * collection against the excuses that the areas list.
 */
#include "engine/text.h"
#include "tour/areas.h"
#include "tour/bindings.h"
#include "window/offscreen.h"

#include <QCommandLineParser>
#include <gtest/gtest.h>

namespace orvanta {
namespace {

struct Arguments {
    TourOptions options;
    std::string onlyArea;
};

std::optional<WindowSize> parseSize(const std::string& text) {
    const auto sides = split(text, 'x');
    // A side that is not a number becomes 0 and fails the check below. Text without an x, such as
    // 1280, would give 1280 by 1280 here, so the number of sides is checked as well.
    const WindowSize size{parseInt(sides.front()).value_or(0), parseInt(sides.back()).value_or(0)};
    return sides.size() == 2 && size.width > 0 && size.height > 0 ? std::optional{size} : std::nullopt;
}

Arguments readArguments(int argc, char** argv) {
    QStringList areas;
    for (const Area& area : allAreas()) areas << QString::fromStdString(area.name);

    const QCoreApplication application(argc, argv);
    const QCommandLineOption only("only", "Visit one of: " + areas.join(", ") + '.', "area");
    const QCommandLineOption size("size", "The window's size.", "WxH", "1280x720");
    const QCommandLineOption lateGame("late-game", "Play as someone who has come far.");
    QCommandLineParser parser;
    parser.setApplicationDescription("Taps its way to every screen and saves a picture of each.");
    parser.addHelpOption();
    parser.addOptions({only, size, lateGame});
    parser.addPositionalArgument("folder", "Where the pictures go.");
    parser.process(application);

    const auto windowSize = parseSize(parser.value(size).toStdString());
    const bool knownArea = !parser.isSet(only) || areas.contains(parser.value(only));
    // showHelp ends the process, so windowSize holds a value by the time it is dereferenced below.
    if (parser.positionalArguments().size() != 1 || !windowSize || !knownArea) parser.showHelp(EXIT_FAILURE);
    return {{parser.positionalArguments().front().toStdString(), *windowSize, parser.isSet(lateGame)},
            parser.value(only).toStdString()};
}

void tourArea(const Area& area, const TourOptions& options, Bindings& bindings) {
    TestGame game;
    if (options.lateGame) prepareLateGame(game);
    Tour tour(game, area.name, options, bindings);
    if (!area.startsAtTitle) tour.playAsGuest();
    area.visit(tour);
    tour.noteBindings();
}

void checkBindings(const Bindings& bindings) {
    std::vector<Unbound> excuses;
    for (const Area& area : allAreas())
        excuses.insert(excuses.end(), area.unbound.begin(), area.unbound.end());
    std::string complaints;
    for (const std::string& line : bindings.complaints(excuses)) complaints += line + '\n';
    // FAIL returns from the function at once, so the lines are gathered first and reported
    // together.
    if (!complaints.empty()) FAIL() << complaints;
}

/// Each step is a test of its own, so that one failure does not hide the next.
void addStep(const std::string& name, const std::function<void()>& body) {
    struct Step : testing::Test {
        explicit Step(std::function<void()> action) : run(std::move(action)) {}
        void TestBody() override { run(); }

        std::function<void()> run;
    };
    // gtest calls the factory when the test is due, and deletes the Step that it returns.
    testing::RegisterTest("Tour", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [body] { return new Step(body); });
}

} // namespace
} // namespace orvanta

int main(int argc, char** argv) {
    using namespace orvanta;
    const Arguments arguments = readArguments(argc, argv);
    Bindings bindings;
    for (const Area& area : allAreas()) {
        if (!arguments.onlyArea.empty() && arguments.onlyArea != area.name) continue;
        // The area is copied because the step runs after this loop has ended. The arguments and
        // the bindings live until main returns, so references to them will do.
        addStep(area.name, [&, area] { tourArea(area, arguments.options, bindings); });
    }
    // Registered after the areas, whose notes it needs. A tour of one area lacks the notes of the
    // others, so the check is left out there.
    if (arguments.onlyArea.empty()) addStep("bindings", [&] { checkBindings(bindings); });

    testing::InitGoogleTest();
    return runTestsOffscreen(argc, argv);
}
