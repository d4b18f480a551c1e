/*
 * Turns a clock's reading into a 14-digit stamp. DateStamp asks through the virtual LocalTime, so
 * the source-date clock can answer with a fixed UTC time, and it falls back to the local time when
 * the variable gives no number.
 */
#include "files/date_clock.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace tessel {

bool CDateClock::LocalTime(std::tm* out) const {
    const std::time_t now = std::time(nullptr);
    return now != std::time_t(-1) && localtime_r(&now, out) != nullptr;
}

const CDateClock& CDateClock::System() {
    static const CDateClock clock;
    return clock;
}

std::optional<std::time_t> SourceDateEpoch() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    // strtoll would also accept leading spaces and a sign, so the first character must be a digit.
    if (!epoch || *epoch < '0' || *epoch > '9') return std::nullopt;
    char* end = nullptr;
    // strtoll reports overflow only through errno and does not clear it, so an old error would
    // look like a new one.
    errno = 0;
    const long long seconds = std::strtoll(epoch, &end, 10);
    if (errno != 0 || *end != '\0') return std::nullopt;
    return std::time_t(seconds);
}

bool CSourceDateClock::LocalTime(std::tm* out) const {
    const std::optional<std::time_t> epoch = SourceDateEpoch();
    return epoch ? gmtime_r(&*epoch, out) != nullptr : CDateClock::LocalTime(out);
}

std::string DateStamp(const CDateClock& clock) {
    std::tm t{};
    if (!clock.LocalTime(&t)) return "20101231235959";
    // The stamp field holds 14 characters; a wider year is cut like any other overflow.
    char text[64];
    std::snprintf(text, sizeof text, "%4d%02d%02d%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    std::string stamp(text);
    // A five-digit year makes 15 characters, and the last digit of the seconds is cut.
    stamp.resize(14, '0');
    return stamp;
}

}  // namespace tessel
