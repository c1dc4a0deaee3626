/*
 * Answers for the AI market's product list, product detail and icon images. Registration resets
 * the ledger and installs its routes, then adds three routes of its own. List and detail both
 * start from the ledger's product JSON and lay fixed card figures and generated daily yields over
 * it, so one product reads alike in both. The handlers hold references to the server and the
 * ledger, which must outlive the routes.
 */
#include "sandbox/src/ai_market/sandbox_ai_market.h"

#include "sandbox/src/ai_market/sandbox_ai_ledger.h"
#include "sandbox/src/sandbox_image.h"
#include "sandbox/src/sandbox_server.h"

#include <cmath>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QPolygonF>
#include <QRegularExpression>

namespace {

QJsonArray chart(std::initializer_list<double> values)
{
    QJsonArray a;
    for (double v : values)
        a.append(v);
    return a;
}

/// The list card's figures of each product of the ledger.
QJsonObject listFigures(int id)
{
    switch (id) {
    case 1:
        return {{"lineChartVOList", chart({1.2, 1.5, 1.4, 1.9, 2.3, 2.1, 2.6, 2.9, 3.1})}, {"historicalProfit", "21.43"},
                {"last24HoursOrderCount", 1864}, {"hostedNumber", 12873}, {"volatilityRate", "4.12"}};
    case 2:
        return {{"lineChartVOList", chart({0.8, 1.1, 1.7, 1.6, 2.2, 2.8, 3.3, 3.2, 3.9})}, {"historicalProfit", "38.90"},
                {"last24HoursOrderCount", 932}, {"hostedNumber", 5410}, {"volatilityRate", "7.85"}};
    // Product 5 lands here, as would an id added to the ledger without a case of its own.
    default:
        return {{"lineChartVOList", chart({2.0, 2.2, 2.1, 2.6, 2.5, 3.0, 3.4, 3.8, 4.4})}, {"historicalProfit", "51.07"},
                {"last24HoursOrderCount", 415}, {"hostedNumber", 2098}, {"volatilityRate", "9.31"}};
    }
}

/// Thirty days of daily yields (fractions) keyed by the day's UTC midnight, and the win rate.
void addYieldFigures(QJsonObject& p, int id, qint64 nowMs)
{
    const qint64 day = 86'400'000LL;
    // Unix time counts days from UTC midnight, so dropping the remainder of a day gives today's
    // UTC midnight.
    const qint64 today = nowMs - nowMs % day;
    QJsonObject rates;
    // Runs from 30 days ago to yesterday; today gets no entry.
    for (int i = 30; i >= 1; --i) {
        // The wave stays between 0 and 1, so product 1 yields 0.003 to 0.006 a day and product 5
        // yields 0.007 to 0.010. It depends on the distance from today, not on the date, so
        // answers repeat exactly within a day.
        const double wave = 0.5 + 0.5 * std::sin((i + id * 3) / 4.0);
        rates.insert(QString::number(today - i * day), 0.001 * id + 0.002 + 0.003 * wave);
    }
    p.insert("dailyYieldRates", rates);
    p.insert("last30DaysWinRate", id == 1 ? 71.4 : id == 2 ? 76.25 : 82.5);
}

} // namespace

void registerSandboxAiMarket(SandboxServer& server)
{
    SandboxAiLedger& ledger = SandboxAiLedger::of(server);
    ledger.reset();
    ledger.installRoutes();

    server.addRoute("GET", QStringLiteral("/v1/invest/product/list"), [&server, &ledger](const SandboxRequest&) {
        QJsonArray list;
        for (const SandboxAiLedger::Product& product : ledger.products()) {
            QJsonObject p = ledger.productJson(product);
            const QJsonObject figures = listFigures(product.id);
            for (auto it = figures.begin(); it != figures.end(); ++it)
                p.insert(it.key(), it.value());
            addYieldFigures(p, product.id, server.nowMs());
            // The address is absolute and built per request, from the base address the server has
            // at that moment.
            p.insert("icon", server.baseUrl().toString() + QStringLiteral("/sandbox/ai/icon/%1.png").arg(product.id));
            list.append(p);
        }
        return SandboxReply::ok(QJsonObject{{"pageCount", 1}, {"totalCount", list.size()}, {"items", list}});
    });

    // The detail carries the list's figures too.
    server.addRoute("GET", QStringLiteral("/v1/invest/product/detail/*"), [&server, &ledger](const SandboxRequest& r) {
        const SandboxAiLedger::Product* product = ledger.product(r.pathArgs.value(0).toInt());
        if (!product)
            return SandboxReply::fail(800001, QStringLiteral("Product not found"));
        QJsonObject p = ledger.productJson(*product);
        const QJsonObject figures = listFigures(product->id);
        for (auto it = figures.begin(); it != figures.end(); ++it)
            p.insert(it.key(), it.value());
        addYieldFigures(p, product->id, server.nowMs());
        return SandboxReply::ok(p);
    });

    // Product icons: a coloured disc with a white mark, as PNG.
    server.addRoute("GET", QStringLiteral("/sandbox/ai/icon/*"), [](const SandboxRequest& r) {
        // Six digits at most keep the later conversion to int from overflowing.
        static const QRegularExpression name(QStringLiteral("^(\\d{1,6})\\.png$"));
        const auto m = name.match(r.pathArgs.value(0));
        if (!m.hasMatch())
            return SandboxReply::raw(404, "not found");
        static const QColor colours[] = {QColor(0x00, 0xAD, 0xCB), QColor(0x7B, 0x61, 0xFF), QColor(0xF5, 0xA6, 0x23)};
        // A new QImage holds undefined pixels, and the disc leaves the corners uncovered, so it is
        // cleared first.
        QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the image is encoded below.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            // The id picks the colour by remainder: 1 takes the second, 2 and 5 both take the
            // third, since 5 % 3 is 2.
            p.setBrush(colours[m.captured(1).toInt() % 3]);
            p.drawEllipse(0, 0, 48, 48);
            p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF{QPointF(14, 16), QPointF(24, 34), QPointF(34, 16)});
        }
        return SandboxReply::raw(200, sandboxPng(image), "image/png");
    });
}
