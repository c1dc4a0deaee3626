#pragma once
// The selection rules of the row of selectable options (K-line intervals and indicators): single
// choice reports the tapped option alone; multiple choice keeps at most four, replacing the fourth
// when full, and reports the listed options' positions in ascending order.
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace multi_selector {
constexpr int kMaxSelections = 4;
/// The options shown as selected: the first four listed (multiple) or the first one (single).
QStringList shown(const QStringList& selected, bool multiple);
/// Applies a tap on `option` to `selected` (changed in place in multiple mode) and returns the
/// positions to report.
QList<int> toggle(const QStringList& options, QStringList& selected, const QString& option, bool multiple);
} // namespace multi_selector

/// The rules for MultiSelectorTabWidget.qml.
class MultiSelectorRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QStringList shown(const QStringList& selected, bool multiple) const
    {
        return multi_selector::shown(selected, multiple);
    }
    /// {selected: the list after the tap, indices: the positions to report}.
    Q_INVOKABLE QVariantMap toggle(const QStringList& options, const QStringList& selected, const QString& option,
                                   bool multiple) const;
};
