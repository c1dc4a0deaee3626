#pragma once
// The input of the fund distribution chart: a total and the named amounts it splits into. The
// item record is also the slice of the AI income pies, which read its selected flag and colour.
#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantList>

struct FundPieItemData
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(QColor color MEMBER color)

public:
    QString name;
    /// Decimal text; "," separators allowed, unreadable counts as 0.
    QString amount;
    bool isSelected = false;
    QColor color;
    bool operator==(const FundPieItemData&) const = default;
};

struct FundPieData
{
    Q_GADGET
    Q_PROPERTY(QString currency MEMBER currency)
    Q_PROPERTY(QString totalAmount MEMBER totalAmount)
    Q_PROPERTY(bool hideAmount MEMBER hideAmount)
    Q_PROPERTY(QVariantList items READ itemList)

public:
    QString currency;
    QString totalAmount;
    bool hideAmount = false;
    QList<FundPieItemData> items;

    /// The items as values QML reads by property.
    QVariantList itemList() const;
    /// Item index's share of the total ("60%", "<0.01%", ">99.99%"); "" outside the list.
    Q_INVOKABLE QString shareText(int index) const;
    /// The ring's slice values in item order: 0 for an item that gets no slice (at or below a
    /// ten-millionth of the sum, or every item when the total is 0).
    Q_INVOKABLE QVariantList sliceValues() const;
    /// Builds the record from {currency, totalAmount, hideAmount, items: [{name, amount}]}.
    static FundPieData fromVariant(const QVariantMap& map);
};

Q_DECLARE_METATYPE(FundPieItemData)
Q_DECLARE_METATYPE(FundPieData)
