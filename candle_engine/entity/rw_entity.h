#pragma once
#include <optional>
#include <vector>

struct WREntity
{
    /// One value per WR line; -10 marks a candle with too little history, nothing an undefined value.
    std::vector<std::optional<double>> wrValues;
};
