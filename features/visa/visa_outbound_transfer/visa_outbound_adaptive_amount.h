#pragma once
// The amount and its estimate share one font size in a fixed slot: from 20 down to 10 in whole
// steps, set by the wider text; an edit that would not fit at 10 is refused whole.
#include <QFont>
#include <QString>
#include <QStringList>
#include <QValidator>
#include <QtQml/qqmlregistration.h>

class VisaOutboundAdaptiveAmountTextHelper
{
public:
    static constexpr double maxFontSize = 20;
    static constexpr double minFontSize = 10;
    /// Empty always fits; else the text fits on one line at the smallest size.
    static bool fits(const QFont& style, const QString& text, double maxWidth);
    static bool _exceedsWidth(const QString& text, const QFont& style, double fontSize, double maxWidth);
    /// Blank texts and "--" do not count; 20 when none counts.
    static double resolveSharedFontSize(const QFont& style, const QStringList& texts, double maxWidth);
};

class VisaOutboundAdaptiveAmountInputFormatter
{
public:
    VisaOutboundAdaptiveAmountInputFormatter(double maxWidth, QFont baseStyle) : _maxWidth(maxWidth), _style(std::move(baseStyle)) {}
    /// The text to keep: the new one when it is unchanged or fits, else the old one.
    QString formatEditUpdate(const QString& oldText, const QString& newText) const;

private:
    double _maxWidth;
    QFont _style;
};

/// The amount field's filter: the width test on the raw edit first, then the decimal limiter, so an
/// edit too wide at the smallest size is refused whole before surplus decimals could be cut.
class VisaOutboundAmountValidator : public QValidator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int decimalPlaces MEMBER _decimalPlaces NOTIFY decimalPlacesChanged)
    Q_PROPERTY(double maxWidth MEMBER _maxWidth NOTIFY maxWidthChanged)
    Q_PROPERTY(QFont font MEMBER _font NOTIFY fontChanged)

public:
    explicit VisaOutboundAmountValidator(QObject* parent = nullptr) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override;

Q_SIGNALS:
    void decimalPlacesChanged();
    void maxWidthChanged();
    void fontChanged();

private:
    int _decimalPlaces = 8;
    double _maxWidth = 160;
    QFont _font;
};
