#pragma once
// The date picker's own token formatter. Unlike the LDML patterns, "mm" is the month here and
// "nn" the minute.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace DatePickerUtils {

/// The texts of the tokens, concatenated: yyyy yy mm m MM M dd d w W WW DD D HH H hh h am nn n ss s
/// SSS S uuu u z Z; any other token is copied as it is.
QString dateFormat(const QDateTime& time, const QStringList& formats);

} // namespace DatePickerUtils
