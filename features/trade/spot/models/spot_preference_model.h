#pragma once
// One tab of the spot preferences page.
#include <QString>

struct SpotPreferencePlate
{
    int index = 0;
    QString title;
    bool operator==(const SpotPreferencePlate&) const = default;
};
