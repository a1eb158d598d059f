/*
 * Converts moments to and from ISO 8601 text. Parsing consumes the text from the front, field by
 * field, while a sticky flag gathers failures, so the result is judged at two points: after the
 * date and at the end.
 */
#include "engine/time/DateTime.h"

namespace engine {
namespace {

using namespace std::chrono;

/// Takes the fields of a date from the front of a text, and remembers whether one was malformed.
struct FieldReader {
    std::string_view rest;
    bool failed = false;

    bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

    bool Skip(char separator) {
        if (!rest.starts_with(separator)) return false;
        rest.remove_prefix(1);
        return true;
    }

    void Expect(char separator) { failed |= !Skip(separator); }

    // Demands exactly `digits` digits; a shorter run sets the flag.
    int Number(int digits, int maximum) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits) {
            value = value * 10 + (rest[0] - '0');
            rest.remove_prefix(1);
        }
        failed |= digits > 0 || value > maximum;
        return value;
    }

    TimeSpan HoursAndMinutes() {
        const hours wholeHours(Number(2, 23));
        // The colon is optional, so "12:30" and "1230" read alike.
        Skip(':');
        return wholeHours + minutes(Number(2, 59));
    }

    TimeSpan Fraction() {
        failed |= !AtDigit();
        TimeSpan fraction{};
        // The scale runs 100, 10, 1, then 0, so digits past the third are consumed but add
        // nothing: ".1239" gives 123 ms.
        for (int scale = 100; AtDigit(); scale /= 10) fraction += milliseconds(scale * Number(1, 9));
        return fraction;
    }
};

}  // namespace

std::string ToIso8601(DateTime time) {
    // Rounds down even before 1970, which keeps the time of day from being negative: -1 ms is
    // 23:59:59.999 on 1969-12-31.
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(time - day);
    const auto fraction = clock.subseconds().count();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       fraction ? fmt::format(".{:03}", fraction) : "");
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
    FieldReader reader{text};
    const year yearField(reader.Number(4, 9999));
    reader.Expect('-');
    const month monthField(reader.Number(2, 12));
    reader.Expect('-');
    const year_month_day date(yearField, monthField, day(reader.Number(2, 31)));
    // `ok` catches what the ranges let pass, such as 30 February or month 0.
    if (reader.failed || !date.ok()) return {};

    DateTime time = sys_days(date);
    if (reader.Skip('T') || reader.Skip(' ')) {
        time += reader.HoursAndMinutes();
        if (reader.Skip(':')) time += seconds(reader.Number(2, 59));
        if (reader.Skip('.')) time += reader.Fraction();
        if (reader.Skip('+')) {
            // Local time is ahead of UTC by a positive offset, so it is subtracted: 12:30+02:00
            // becomes 10:30.
            time -= reader.HoursAndMinutes();
        } else if (reader.Skip('-')) {
            time += reader.HoursAndMinutes();
        } else {
            reader.Skip('Z');
        }
    }
    // Text left over makes the whole input invalid.
    if (reader.failed || !reader.rest.empty()) return {};
    return time;
}

}  // namespace engine
