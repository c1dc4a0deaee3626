#pragma once
// One entry of a picker list that a screen hands to a selection sheet.
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <optional>

struct BottomSheetEntity
{
    Q_GADGET
    Q_PROPERTY(QString name READ displayName)
    Q_PROPERTY(bool selected READ selected)

public:
    std::optional<int> id;
    std::optional<QString> name;
    /// Selected only when true.
    std::optional<bool> isSelected;
    QVariant bizType;

    QString displayName() const { return name.value_or(QString()); }
    bool selected() const { return isSelected.value_or(false); }

    friend bool operator==(const BottomSheetEntity&, const BottomSheetEntity&) = default;
};

Q_DECLARE_METATYPE(BottomSheetEntity)
