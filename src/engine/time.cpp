/*
 * Keeps a clock that bridges small setbacks of the device's calendar, and converts moments to and
 * from text. SteadyClock adds the running time to a base, and moves that base when the calendar
 * gets ahead or falls too far behind. Even a reading can change the base and the step count, so
 * read, continueFrom and startAgain hold the mutex throughout. For text, split breaks a moment
 * into six numbers and join checks and reassembles them, while formatDate and parseDate walk a
 * pattern. parseIso and parseHttpDate both end in parseDate.
 */
#include "engine/time.h"

#include "engine/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <vector>

namespace orvanta {
namespace {

using namespace std::chrono;

// The position here is also the index into Fields. Case matters: MM is the month and mm the
// minute.
constexpr std::array<std::string_view, 6> placeholders{"yyyy", "MM", "dd", "HH", "mm", "ss"};
constexpr std::string_view isoPattern = "yyyy-MM-ddTHH:mm:ss";
constexpr std::string_view isoDayPattern = "yyyy-MM-dd";
constexpr std::string_view digits = "0123456789";

/// Year, month, day, hour, minute and second, in the order of the placeholders.
using Fields = std::array<int, placeholders.size()>;

Fields split(Instant moment) {
    // Rounding down rather than toward zero keeps the time of day from being negative before 1970:
    // one second before the epoch is 23:59:59 of the day before.
    const auto midnight = floor<days>(moment);
    const year_month_day date{midnight};
    const hh_mm_ss time{floor<seconds>(moment - midnight)};
    return {int(date.year()),          int(unsigned(date.month())), int(unsigned(date.day())),
            int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count())};
}

std::optional<Instant> join(const Fields& fields) {
    const auto [y, m, d, hour, minute, second] = fields;
    const year_month_day date{year{y}, month(m), day(d)};
    // ok() refuses days such as 30 February. No lower bounds are needed for the time, because
    // parseDate lets only digits through.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return sys_days{date} + hours{hour} + minutes{minute} + seconds{second};
}

std::optional<std::size_t> fieldAtStart(std::string_view pattern) {
    for (std::size_t field = 0; field < placeholders.size(); ++field) {
        if (pattern.starts_with(placeholders[field])) return field;
    }
    return std::nullopt;
}

/// Removes ".123456" from the front of the text.
Duration takeFraction(std::string_view& text) {
    if (!text.starts_with('.')) return {};
    // When the digits run to the end of the text the search gives npos, which min turns into the
    // size.
    const auto end = std::min(text.find_first_not_of(digits, 1), text.size());
    std::string milliseconds{text.substr(1, end - 1)};
    // Pads or cuts to three digits: ".5" gives 500 and ".123456" gives 123.
    milliseconds.resize(3, '0');
    text.remove_prefix(end);
    return Duration{parseInt(milliseconds).value_or(0)};
}

std::optional<Duration> parseZone(std::string_view text) {
    if (text.empty() || text == "Z") return Duration{};
    // Without a day in the pattern, parseDate starts from the epoch, so the time since the epoch
    // is the offset itself: "+02:00" gives two hours.
    const auto offset = parseDate(text.substr(1), "HH:mm");
    if (!offset || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    return text[0] == '+' ? offset->time_since_epoch() : -offset->time_since_epoch();
}

} // namespace

SteadyClock::SteadyClock(const DeviceTime& device)
    : device_(device), base_(device.calendar()), baseRunning_(device.running()) {}

void SteadyClock::countStep(Duration step) const {
    ++steps_.count;
    steps_.total += step;
}

// Expects the caller to hold the mutex, and may move the base.
Instant SteadyClock::reading() const {
    // The calendar first: a device that moves both as time passes then never shows a calendar ahead of
    // the running time that it read with it, which would count a moment as a step back.
    const Instant calendar = device_.calendar();
    const Duration running = device_.running();
    // What the clock would show if only running time had passed since the base.
    const Instant steady = base_ + (running - baseRunning_);
    // A calendar ahead is followed at once. One behind by no more than the limit is ignored, and
    // the clock runs on steadily until the calendar catches up. One further behind is adopted, and
    // only that case counts as a step.
    if (calendar > steady || steady - calendar > longestStepWaitedOut) {
        if (calendar < steady) countStep(steady - calendar);
        base_ = calendar;
        baseRunning_ = running;
        return calendar;
    }
    return steady;
}

SteadyClock::Reading SteadyClock::read() const {
    const std::scoped_lock lock(mutex_);
    // Must come before steps_ is copied, since it may count a step that belongs to this moment.
    const Instant moment = reading();
    return {moment, steps_};
}

void SteadyClock::continueFrom(Instant seen) {
    const std::scoped_lock lock(mutex_);
    const Instant moment = reading();
    if (moment >= seen) return;
    // The clock goes on as it reads: only the save stands ahead of it.
    if (seen - moment > longestStepWaitedOut) return countStep(seen - moment);
    // A save slightly ahead becomes the new base, so time goes on from it. The running time is
    // read with it, because the two only mean something as a pair.
    base_ = seen;
    baseRunning_ = device_.running();
}

void SteadyClock::startAgain() {
    const std::scoped_lock lock(mutex_);
    base_ = device_.calendar();
    baseRunning_ = device_.running();
    steps_ = {};
}

int secondsBetween(Instant from, Instant to) {
    // The cast cuts toward zero, so a setback of less than a second gives 0 and not a negative
    // number.
    return saturate(duration_cast<seconds>(to - from).count());
}

Instant startOfDay(Instant moment) {
    return floor<days>(moment);
}

std::string formatIso(Instant moment) {
    const auto fraction = (moment - floor<seconds>(moment)).count();
    return formatDate(moment, isoPattern) + (fraction == 0 ? "Z" : fmt::format(".{:03}Z", fraction));
}

std::optional<Instant> parseIso(std::string_view text) {
    // A text too short for a full date and time can only be a plain day, which gives its midnight.
    if (text.size() < isoPattern.size()) return parseDate(text, isoDayPattern);
    std::string head{text.substr(0, isoPattern.size())};
    std::ranges::replace(head, ' ', 'T');
    text.remove_prefix(head.size());
    const auto moment = parseDate(head, isoPattern);
    // Must run before parseZone, which expects the zone to be all that is left of the text.
    const auto fraction = takeFraction(text);
    const auto zone = parseZone(text);
    if (!moment || !zone) return std::nullopt;
    // The zone is how far local time is ahead, so it is taken off: 12:00:00.5+02:00 gives
    // 10:00:00.500 in UTC.
    return *moment + fraction - *zone;
}

std::string formatDate(Instant moment, std::string_view pattern) {
    const Fields fields = split(moment);
    std::string text;
    while (!pattern.empty()) {
        const auto field = fieldAtStart(pattern);
        const auto width = field ? placeholders[*field].size() : 1;
        // Numbers are padded with zeros to the width of their placeholder. A character that starts
        // no placeholder is copied.
        text += field ? fmt::format("{:0{}}", fields[*field], width) : std::string(1, pattern.front());
        pattern.remove_prefix(width);
    }
    return text;
}

std::optional<Instant> parseDate(std::string_view text, std::string_view pattern) {
    // With equal lengths, both views can be cut by the same amount at each step and run out
    // together.
    if (text.size() != pattern.size()) return std::nullopt;
    // Fields that the pattern does not name keep the epoch's values, 1970-01-01 00:00:00.
    Fields fields = split(Instant{});
    while (!pattern.empty()) {
        const auto field = fieldAtStart(pattern);
        const auto piece = text.substr(0, field ? placeholders[*field].size() : 1);
        // The test for digits comes before parseInt, which would also accept a sign or blanks, as
        // in "+5".
        if (field ? piece.find_first_not_of(digits) != piece.npos : piece[0] != pattern[0])
            return std::nullopt;
        if (field) fields[*field] = parseInt(piece).value_or(0);
        text.remove_prefix(piece.size());
        pattern.remove_prefix(piece.size());
    }
    return join(fields);
}

int SecondTicker::tick(Instant now) {
    const int elapsed = secondsBetween(last_, now);
    // A clock put back takes the last tick as now, so that counting goes on from the real time.
    if (elapsed < 0) last_ = now;
    // Within the same second last_ stays put, so that short ticks add up: calls 0.4 and 0.8
    // seconds after it give 0, and one at 1.2 gives 1.
    if (elapsed <= 0) return 0;
    last_ = now;
    return elapsed;
}

std::optional<Instant> parseHttpDate(std::string_view text) {
    constexpr std::array<std::string_view, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Two-digit years of the oldest form: from 1950 to 2049.
    constexpr int centuryTurn = 50;
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" ,-", at), text.size());
        // Skips the empty stretch between neighbouring separators, such as a comma and a space.
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    if (!words.empty() && words.back() == "GMT") words.pop_back();
    // Without "GMT", each accepted form has five words: weekday, day, month, year and time, in one
    // of two orders. The weekday is not compared with the date.
    if (words.size() != 5) return std::nullopt;
    // The day of the week comes first; the asctime form puts the month before the day and the year last.
    const bool asctime = words[4].find(':') == std::string_view::npos;
    const std::string_view month = asctime ? words[1] : words[2];
    const std::string_view day = asctime ? words[2] : words[1];
    const std::string_view year = asctime ? words[4] : words[3];
    const std::string_view time = asctime ? words[3] : words[4];
    const auto monthAt = std::ranges::find(months, month);
    const auto dayNumber = parseInt(day);
    auto yearNumber = parseInt(year);
    if (monthAt == months.end() || !dayNumber || !yearNumber || day.size() > 2 || time.size() != 8)
        return std::nullopt;
    // 49 gives 2049 and 50 gives 1950.
    if (year.size() == 2)
        *yearNumber += *yearNumber < centuryTurn ? 2000 : 1900;
    else if (year.size() != 4)
        return std::nullopt;
    // Written out again in one form, so that parseDate checks the ranges: day 31 of April or hour
    // 24 gives no moment.
    return parseDate(
        fmt::format("{:04}-{:02}-{:02}T{}", *yearNumber, monthAt - months.begin() + 1, *dayNumber, time),
        "yyyy-MM-ddTHH:mm:ss");
}

} // namespace orvanta
