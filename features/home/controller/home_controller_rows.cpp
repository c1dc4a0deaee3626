#include "features/home/controller/home_controller_support.h"

#include "common/extensions/string_ext.h"

// ---- values for QML -------------------------------------------------------------------------

QVariantList HomeController::functionListVariant() const
{
    QVariantList out;
    const qsizetype n = std::min<qsizetype>(_functionList.size(), 8);
    for (qsizetype i = 0; i < n; ++i) {
        const HomeFunctionItem& f = _functionList.at(i);
        out.append(QVariantMap{{"index", int(i)},
                               {"id", f.id},
                               {"name", f.name()},
                               {"dayIcon", f.dayIcon},
                               {"nightIcon", f.nightIcon},
                               {"newLabel", f.newLabel.trimmed()},
                               {"label", f.label}});
    }
    return out;
}

static QVariantList bannerRows(const QList<HomeBannerItem>& list)
{
    QVariantList out;
    for (const HomeBannerItem& b : list)
        out.append(QVariantMap{{"id", b.id ? QVariant(*b.id) : QVariant()},
                               {"pic", b.pic.value_or(QString())},
                               {"blackPic", b.blackPic.value_or(QString())},
                               {"title", b.title.value_or(QString())},
                               {"desc", b.desc.value_or(QString())},
                               {"url", b.url.value_or(QString())},
                               {"templateCode", b.templateCode.value_or(QString())}});
    return out;
}

QVariantList HomeController::homeTopBannerVariant() const
{
    return bannerRows(_homeTopBannerList);
}

QVariantList HomeController::homeHelpBannerVariant() const
{
    return bannerRows(_homeHelpBannerList);
}

QVariantList HomeController::aiProductVariant() const
{
    QStringList names;
    for (const ProductListItems& p : _aiProducts)
        names.append(p.productName.value_or(QString()));
    QVariantList out;
    int position = 0;
    for (int i : aiProductOrder(names)) {
        const ProductListItems& p = _aiProducts.at(i);
        const QString name = p.productName.value_or(QString());
        const bool daily = isDailyProduct(name);
        out.append(QVariantMap{{"id", p.id ? p.id.json().toVariant() : QVariant()},
                               {"placeholder", p.id.integer().value_or(0) == -1},
                               {"name", StringNullExtension::ifNullOrEmpty(name)},
                               {"tag1", daily ? lt("finance_huo_qi") : (name.isEmpty() ? lt("finance_time_saving") : name)},
                               {"tag2", daily ? lt("home_flexible_access") : lt("finance_tag_popular_use")},
                               {"yieldText", aiYieldText(p.dailyReturnRate.text())},
                               {"image", QStringLiteral("assets/image/svg/icon_home_ai_image_%1.svg").arg(position % 4 + 1)}});
        ++position;
    }
    return out;
}

QVariantList HomeController::hotCoinVariant() const
{
    return _hotCoinRows;
}

int HomeController::fearGreedValue() const
{
    if (!_fearGreedIndex || !_fearGreedIndex->value)
        return 0;
    bool ok = false;
    const int v = _fearGreedIndex->value->trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString HomeController::fearGreedClassification() const
{
    return _fearGreedIndex ? _fearGreedIndex->valueClassification.value_or(QString()) : QString();
}

QVariantList HomeController::btcDominanceVariant() const
{
    QVariantList out;
    for (const MarketBtcDominanceItem& d : _btcDominanceList) {
        const QString percent = d.totalMarketCapPercent.value_or(QStringLiteral("0"));
        out.append(QVariantMap{{"symbolName", d.symbolName.value_or(QString())},
                               {"percentText", dominancePercentText(percent) + QLatin1Char('%')},
                               {"share", dominanceShare(percent)},
                               {"color", d.getColor()}});
    }
    return out;
}

int HomeController::dominanceShare(const QString& percent)
{
    const auto p = Decimal::parse(percent.trimmed());
    if (!p || p->isNegative())
        return 0;
    const Decimal share = (*p * Decimal::fromString("10")).setScale(0, Decimal::Rounding::Down);
    bool ok = false;
    const int n = share.toPlainString().toInt(&ok);
    return ok ? n : 0;
}

QString HomeController::dominancePercentText(const QString& percent)
{
    if (percent == QLatin1String("--"))
        return percent;
    const auto p = Decimal::parse(percent.trimmed());
    if (!p || p->isZero())
        return QStringLiteral("0.00");
    const bool tiny = (p->isNegative() ? -*p : *p) < Decimal::fromString("0.01");
    const QString plain = p->setScale(tiny ? 8 : 2, Decimal::Rounding::Down).toPlainString();
    // Thousands separators in the whole part.
    const qsizetype dot = plain.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? plain : plain.left(dot);
    const QString fraction = dot < 0 ? QString() : plain.mid(dot);
    const bool negative = whole.startsWith(QLatin1Char('-'));
    if (negative)
        whole.remove(0, 1);
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char(','));
    return (negative ? QStringLiteral("-") : QString()) + whole + fraction;
}
