// The clock that stamps written design files with the local date and time.
#pragma once

#include <ctime>
#include <string>

namespace tessel {

class CDateClock {
public:
    virtual ~CDateClock() = default;
    // False when the local time cannot be obtained.
    virtual bool LocalTime(std::tm* out) const;

    static const CDateClock& System();
};

// Fourteen digits: year, month, day, hour, minute, second.
std::string DateStamp(const CDateClock& clock);

}  // namespace tessel
