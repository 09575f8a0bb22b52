/*
 * Picks up to three densities for each picture, gathers the pictures of each density and lays them
 * in rows on pages. The map keeps the densities sorted, so the pages come out in rising density,
 * numbered from 0 within each.
 */
#include "tools/atlas/Packing.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace atlas {
namespace {

constexpr double kDensities[] = {1, 2, 3.5};
constexpr double kLongestSide = 2048;
// One run of the rasteriser paints a page.
constexpr int kPageWidth = 640;
constexpr int kPageHeight = 400;
constexpr int kGap = 2;

std::set<double> densitiesOf(const Picture& picture) {
    // Rounded down to hundredths, so that the longest side stays within 2048 pixels. A picture 900
    // points wide gets 2.27 and so the densities 1, 2 and 2.27. The set merges equal results: with
    // a maxDensity of 1 only 1 is left.
    const double fitting = std::floor(100 * kLongestSide / std::max(picture.width, picture.height)) / 100;
    std::set<double> densities;
    for (const double density : kDensities) densities.insert(std::min({density, picture.maxDensity, fitting}));
    return densities;
}

int pixels(double points, double density) {
    return std::max(1, static_cast<int>(std::lround(points * density)));
}

// Fills rows from left to right, tallest pictures first. One too large for a page gets a page of its own size.
void packRows(std::vector<Placement> placements, double density, std::vector<Page>& pages) {
    // Stable, so pictures of equal height keep their order and the same input gives the same
    // pages.
    std::stable_sort(placements.begin(), placements.end(), [](auto& a, auto& b) { return a.height > b.height; });
    int x = 0, y = 0, count = 0;
    for (Placement& place : placements) {
        // count stays 0 until this density has a page, which keeps pages.back() from being a page
        // of the density before. Pictures of 300x200, 300x150 and 100x100 show the rows: the
        // second lies at x 302, the third would end at 704 and so starts a row at y 202.
        if (count > 0 && x + place.width > kPageWidth) {
            x = 0;
            y = pages.back().height + kGap;
        }
        // The second half sends the picture after an overwide one to a new page.
        const bool oversize = place.width > kPageWidth || (count > 0 && pages.back().width > kPageWidth);
        if (count == 0 || oversize || y + place.height > kPageHeight) {
            pages.push_back({density, count++});
            x = y = 0;
        }
        place.x = x;
        place.y = y;
        x += place.width + kGap;

        Page& page = pages.back();
        page.placements.push_back(place);
        page.width = std::max(page.width, place.x + place.width);
        page.height = std::max(page.height, place.y + place.height);
    }
}

}  // namespace

std::vector<Page> pack(const std::vector<Picture>& pictures) {
    std::map<double, std::vector<Placement>> byDensity;
    for (const Picture& picture : pictures) {
        for (const double density : densitiesOf(picture)) {
            byDensity[density].push_back(
                {&picture, 0, 0, pixels(picture.width, density), pixels(picture.height, density)});
        }
    }
    std::vector<Page> pages;
    for (const auto& [density, placements] : byDensity) packRows(placements, density, pages);
    return pages;
}

}  // namespace atlas
