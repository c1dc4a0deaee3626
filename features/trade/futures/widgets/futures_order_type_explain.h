#pragma once
// The teaching sheet on limit and market orders: which tab and side it shows, its paragraphs with
// their bold phrases, the picture and the legend.
#include <QObject>
#include <QStringList>
#include <QVariantList>

namespace order_type_explain {
struct Span
{
    QString text;
    bool bold = false;
    friend bool operator==(const Span&, const Span&) = default;
};
/// Each phrase bold at its first occurrence that no longer phrase already took.
QList<Span> _buildTextSpansWithBold(const QString& text, const QStringList& phrases);
/// The spans as rich text (escaped, bold in <b>).
QString richText(const QList<Span>& spans);
} // namespace order_type_explain

class FuturesOrderTypeExplainState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int selectedTab READ selectedTab WRITE setSelectedTab NOTIFY changed)
    Q_PROPERTY(bool isBuy READ isBuy WRITE setIsBuy NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QString image READ image NOTIFY changed)
    Q_PROPERTY(int imageHeight READ imageHeight NOTIFY changed)
    /// Rich-text paragraphs.
    Q_PROPERTY(QStringList paragraphs READ paragraphs NOTIFY changed)

public:
    explicit FuturesOrderTypeExplainState(QObject* parent = nullptr) : QObject(parent) {}

    int selectedTab() const { return _tab; }
    void setSelectedTab(int tab);
    bool isBuy() const { return _buy; }
    void setIsBuy(bool buy);
    QString summary() const;
    QString image() const;
    int imageHeight() const;
    QStringList paragraphs() const;

Q_SIGNALS:
    void changed();

private:
    int _tab = 0;
    bool _buy = true;
};

class FuturesOrderTypeExplainDialog
{
public:
    /// Opens the sheet over the current page.
    static void show();
};
