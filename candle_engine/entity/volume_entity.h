/*
 * Holds two volume averages of a candle, each separately optional.
 */
#pragma once
#include <optional>

struct VolumeEntity
{
    std::optional<double> volMa5;
    std::optional<double> volMa10;
};
