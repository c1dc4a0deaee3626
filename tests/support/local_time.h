#pragma once
// Moments in the machine's local time, as a user's calendar shows them.
#include <QDateTime>

namespace test_time {

inline QDateTime local(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
}

} // namespace test_time
