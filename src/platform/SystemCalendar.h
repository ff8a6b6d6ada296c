/*
 * Reads the clock on each call and gives the date in local time, its month counted from 0.
 */
#pragma once

#include <ctime>

#include "platform/Calendar.h"

namespace platform {

class SystemCalendar : public Calendar {
public:
    Date today() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return {local.tm_mday, local.tm_mon, local.tm_year + 1900};
    }
};

} // namespace platform
