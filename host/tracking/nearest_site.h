#pragma once

#include <array>
#include <vector>

#include "host/document/contents.h"

namespace host {

/// Finds which of some sites is nearest to a point, exactly as comparing it with all of them would: the
/// first of equals wins. Each square of the floor, when a point first falls into it, lists the few sites
/// that can be nearest to any point in it.
class NearestSite {
public:
    explicit NearestSite(std::vector<Point> sites = {});

    const std::vector<Point>& Sites() const { return m_sites; }

    /// The site's index. There must be one.
    int Find(const Point& point);

private:
    static constexpr int kSquareMm = 750;
    static constexpr int kColumns = kFloorWidthMm / kSquareMm + 1;  // Half a square's margin all round.
    static constexpr int kRows = kFloorDepthMm / kSquareMm + 1;

    /// A stretch of m_candidates; empty until it is worked out.
    struct Shortlist {
        int begin = 0;
        int end = 0;
    };

    Shortlist ShortlistFor(const Point& point);
    Shortlist MakeShortlist(const Point& squareCentre);
    int Nearest(const Point& point, Shortlist list) const;
    Shortlist AllSites() const { return {0, static_cast<int>(m_sites.size())}; }

    std::vector<Point> m_sites;
    std::vector<int> m_candidates;
    std::array<std::array<Shortlist, kColumns>, kRows> m_shortlists{};
};

}  // namespace host
