#pragma once
#include <optional>

struct OBVEntity
{
    /// On-balance volume in millions of volume units.
    std::optional<double> obvValue;
};
