/*
 * Empty base of KEntity: it adds no stored value to a candle.
 */
#pragma once

struct CCIEntity
{
};
