#include "host/tracking/nearest_site.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace host {

NearestSite::NearestSite(std::vector<Point> sites) : m_sites(std::move(sites)), m_candidates(m_sites.size()) {
    std::iota(m_candidates.begin(), m_candidates.end(), 0);
}

int NearestSite::Find(const Point& point) {
    return Nearest(point, ShortlistFor(point));
}

NearestSite::Shortlist NearestSite::ShortlistFor(const Point& point) {
    const double column = point[0] * (1.0 / kSquareMm) + kColumns / 2.0;
    const double row = point[1] * (1.0 / kSquareMm) + kRows / 2.0;
    if (!(column >= 0 && column < kColumns && row >= 0 && row < kRows)) {
        return AllSites();
    }
    Shortlist& list = m_shortlists[static_cast<int>(row)][static_cast<int>(column)];
    if (list.begin == list.end) {
        list = MakeShortlist(
            Point(std::floor(column) + 0.5 - kColumns / 2.0, std::floor(row) + 0.5 - kRows / 2.0) *
            kSquareMm);
    }
    return list;
}

NearestSite::Shortlist NearestSite::MakeShortlist(const Point& squareCentre) {
    // Going from the centre to a corner brings one site at most half a diagonal nearer, and takes the
    // centre's own nearest at most as much further away.
    const Point& nearest = m_sites[Nearest(squareCentre, AllSites())];
    const double reach =
        std::sqrt(SquaredDistance(nearest, squareCentre)) + kSquareMm * std::numbers::sqrt2 + 1;

    const auto begin = static_cast<int>(m_candidates.size());
    for (int site = 0; site < std::ssize(m_sites); ++site) {
        if (SquaredDistance(m_sites[site], squareCentre) <= reach * reach) {
            m_candidates.push_back(site);
        }
    }
    return {begin, static_cast<int>(m_candidates.size())};
}

int NearestSite::Nearest(const Point& point, Shortlist list) const {
    int nearest = 0;
    double least = std::numeric_limits<double>::infinity();
    for (int i = list.begin; i < list.end; ++i) {
        const int site = m_candidates[i];
        const double distance = SquaredDistance(m_sites[site], point);
        nearest = distance < least ? site : nearest;
        least = std::min(least, distance);
    }
    return nearest;
}

}  // namespace host
