// The clock that stamps written design files with the local date and time.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace tessel {

class CDateClock {
public:
    virtual ~CDateClock() = default;
    // False when the local time cannot be obtained.
    virtual bool LocalTime(std::tm* out) const;

    static const CDateClock& System();
};

// The time that SOURCE_DATE_EPOCH names (whole seconds since 1970), by which the build tools make
// the same data in two builds of the same source; empty when it is not set, or not such a number.
std::optional<std::time_t> SourceDateEpoch();

// The clock of the build tools: the SOURCE_DATE_EPOCH time in UTC when it is set, the system
// clock otherwise.
class CSourceDateClock : public CDateClock {
public:
    bool LocalTime(std::tm* out) const override;
};

// Fourteen digits: year, month, day, hour, minute, second.
std::string DateStamp(const CDateClock& clock);

}  // namespace tessel
