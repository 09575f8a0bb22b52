// Decides at which densities pictures are rasterised, and where each lies on which page.
#pragma once

#include "tools/atlas/Sheet.h"

namespace atlas {

struct Page {
    double density;
    int number;  // among the pages of its density
    int width = 0, height = 0;
    std::vector<Placement> placements;
};

// In rising density. The pages point into `pictures`.
std::vector<Page> pack(const std::vector<Picture>& pictures);

}  // namespace atlas
