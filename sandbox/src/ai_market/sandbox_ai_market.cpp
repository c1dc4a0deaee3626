#include "sandbox/src/ai_market/sandbox_ai_market.h"

#include "sandbox/src/sandbox_server.h"

#include <QBuffer>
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

QJsonArray products()
{
    return QJsonArray{
        QJsonObject{{"id", 101}, {"productName", "VeVoz Flex"}, {"description", "Grid strategy, withdraw any day"},
                    {"isRecommended", true}, {"productType", 0}, {"dailyReturnRate", "0.062"},
                    {"hostingPeriod", 0}, {"lineChartVOList", chart({1.2, 1.5, 1.4, 1.9, 2.3, 2.1, 2.6, 2.9, 3.1})},
                    {"historicalProfit", "21.43"}, {"last24HoursOrderCount", 1864}, {"hostedNumber", 12873},
                    {"volatilityRate", "4.12"}},
        QJsonObject{{"id", 102}, {"productName", "VeVoz 30D"}, {"description", "Trend following, 30-day term"},
                    {"isRecommended", false}, {"productType", 1}, {"dailyReturnRate", "0.11"},
                    {"hostingPeriod", 30}, {"lineChartVOList", chart({0.8, 1.1, 1.7, 1.6, 2.2, 2.8, 3.3, 3.2, 3.9})},
                    {"historicalProfit", "38.90"}, {"last24HoursOrderCount", 932}, {"hostedNumber", 5410},
                    {"volatilityRate", "7.85"}},
        QJsonObject{{"id", 103}, {"productName", "VeVoz 90D"}, {"description", "Arbitrage basket, 90-day term"},
                    {"isRecommended", false}, {"productType", 2}, {"dailyReturnRate", "0.14"},
                    {"hostingPeriod", 90}, {"lineChartVOList", chart({2.0, 2.2, 2.1, 2.6, 2.5, 3.0, 3.4, 3.8, 4.4})},
                    {"historicalProfit", "51.07"}, {"last24HoursOrderCount", 415}, {"hostedNumber", 2098},
                    {"volatilityRate", "9.31"}},
    };
}

bool signedIn(const SandboxRequest& r)
{
    return r.header("Authorization").startsWith("Bearer ") && r.header("Authorization").size() > 7;
}

} // namespace

void registerSandboxAiMarket(SandboxServer& server)
{
    server.addRoute("GET", QStringLiteral("/v1/invest/product/list"), [&server](const SandboxRequest&) {
        QJsonArray list = products();
        for (int i = 0; i < list.size(); ++i) {
            QJsonObject p = list[i].toObject();
            p.insert("icon", server.baseUrl().toString() + QStringLiteral("/sandbox/ai/icon/%1.png").arg(p.value("id").toInt()));
            list[i] = p;
        }
        return SandboxReply::ok(QJsonObject{{"list", list}});
    });

    // Every signed-in sandbox user holds an AI account; guests have none.
    server.addRoute("GET", QStringLiteral("/v1/invest/account/info"), [](const SandboxRequest& r) {
        if (!signedIn(r))
            return SandboxReply::ok();
        return SandboxReply::ok(QJsonObject{{"accountId", "AI-880021"}, {"status", 1}, {"totalAsset", "3250.00"}});
    });

    server.addRoute("GET", QStringLiteral("/v1/invest/productorder/ordersummary"), [&server](const SandboxRequest& r) {
        if (!signedIn(r))
            return SandboxReply::fail(401, QStringLiteral("Please log in again."), QJsonValue(QJsonValue::Undefined), 401);
        const QString icon = server.baseUrl().toString() + QStringLiteral("/sandbox/ai/icon/%1.png");
        const QJsonArray flexible{QJsonObject{{"orderId", 900101}, {"productId", 101}, {"productName", "VeVoz Flex"},
                                              {"icon", icon.arg(101)}, {"quantity", "1000"}, {"currencyQuantity", "1000"},
                                              {"currency", "usdt"}, {"yearReturnRate", "22.63"}, {"paidProfit", "18.4"},
                                              {"overPeriod", 27}, {"hostingPeriod", 0}}};
        const QJsonArray fixed{QJsonObject{{"orderId", 900102}, {"productId", 102}, {"productName", "VeVoz 30D"},
                                           {"icon", icon.arg(102)}, {"quantity", "2000"}, {"currencyQuantity", "0.0213"},
                                           {"currency", "btc"}, {"yearReturnRate", "40.15"}, {"paidProfit", "0"},
                                           {"overPeriod", 12}, {"hostingPeriod", 30}}};
        return SandboxReply::ok(QJsonObject{{"list", QJsonArray{QJsonObject{{"productType", 0}, {"orders", flexible}},
                                                                 QJsonObject{{"productType", 1}, {"orders", fixed}}}}});
    });

    // Product icons: a coloured disc with a white mark, as PNG.
    server.addRoute("GET", QStringLiteral("/sandbox/ai/icon/*"), [](const SandboxRequest& r) {
        static const QRegularExpression name(QStringLiteral("^(\\d{1,6})\\.png$"));
        const auto m = name.match(r.pathArgs.value(0));
        if (!m.hasMatch())
            return SandboxReply::raw(404, "not found");
        static const QColor colours[] = {QColor(0x00, 0xAD, 0xCB), QColor(0x7B, 0x61, 0xFF), QColor(0xF5, 0xA6, 0x23)};
        QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(colours[m.captured(1).toInt() % 3]);
            p.drawEllipse(0, 0, 48, 48);
            p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF{QPointF(14, 16), QPointF(24, 34), QPointF(34, 16)});
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return SandboxReply::raw(200, png, "image/png");
    });
}
