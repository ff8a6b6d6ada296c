#pragma once

#include <set>
#include <string>
#include <vector>

namespace test {

/// Notes where a run has been. The places have names such as "chest", "setting page" and "stage 3".
class Tour {
public:
    /// Notes what the game shows now.
    void look();

    /// Each place once, in the order of the first visits.
    const std::vector<std::string>& visited() const { return visited_; }
    std::vector<std::string> notVisited(std::vector<std::string> places) const;

private:
    void lookAtTitle();
    void lookAtMenu();
    void lookAtLevel();
    void note(std::string_view place, bool isThere = true);

    std::vector<std::string> visited_;
    std::set<std::string, std::less<>> known_;
};

} // namespace test
