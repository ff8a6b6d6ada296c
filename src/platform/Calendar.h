#pragma once

namespace platform {

struct Date {
    int day = 1;
    /// 0 for January to 11 for December.
    int month = 0;
    int year = 1970;

    bool operator==(const Date&) const = default;
};

class Calendar {
public:
    virtual ~Calendar() = default;
    virtual Date today() const = 0;
};

} // namespace platform
