#include "host/ui/publication.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace host {
namespace {

// Someone at (x, y) who has been moving by (dx, dy) each cycle.
CTarget Walker(double x, double y, double dx = 0, double dy = 0) {
    CTarget target{1, x, y};
    for (int age = 0; age < kHistoryLength; ++age) {
        target.historyX[age] = x - age * dx;
        target.historyY[age] = y - age * dy;
    }
    return target;
}

TEST(Publication, SelectsAndConvertsPersons) {
    const std::string out = "out 0 0 0 0";
    // In this order, since the first publication changes what an empty room gives.
    const std::pair<std::map<int, CTarget>, std::vector<std::string>> redraws[] = {
        {{}, {}},
        {{{0, Walker(0, -1100)}, {30, Walker(0, 0)}}, {}},
        {{{29, Walker(0.9, 1100.7)}}, {"floor 0 6800 0 0", out, out, out, out}},
        {{}, {out, out, out, out, out}},
        {{{3, Walker(-1000, -1099.5, 8, -4)}, {5, Walker(0, -5000)}, {7, Walker(6000, 9000, 0, 2)}},
         {"floor 2199 5800 300 600", "floor -7900 12800 -150 0", out, out, out}},
        {{{0, Walker(1, 0)},
          {1, Walker(2, 0)},
          {2, Walker(3, 0)},
          {9, Walker(4, 0)},
          {10, Walker(5, 0)},
          {11, Walker(6, 0)}},
         {"floor 1100 6801 0 0", "floor 1100 6802 0 0", "floor 1100 6803 0 0", "floor 1100 6804 0 0",
          "floor 1100 6805 0 0"}},
    };
    PersonSelection selection;
    for (const auto& [slots, expected] : redraws) {
        TargetSlots targets;
        for (const auto& [slot, target] : slots) {
            targets[slot] = target;
        }
        std::vector<std::string> published;
        for (const PublishedPerson& person : selection.Select(targets)) {
            EXPECT_EQ(person.name, "person" + std::to_string(published.size() + 1));
            std::ostringstream text;
            text << person.place << ' ' << person.x << ' ' << person.y << ' ' << person.vx << ' '
                 << person.vy;
            published.push_back(text.str());
        }
        EXPECT_EQ(published, expected);
    }
}

}  // namespace
}  // namespace host
