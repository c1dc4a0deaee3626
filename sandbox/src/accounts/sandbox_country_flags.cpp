#include "sandbox/src/accounts/sandbox_country_flags.h"

#include "sandbox/src/sandbox_server.h"
#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QRegularExpression>

namespace {

struct Stripes
{
    bool vertical;
    QColor a, b, c;
};

// Three bands per country, enough to tell the rows apart; unknown codes get a neutral grey set.
Stripes stripesFor(const QString& code)
{
    static const QHash<QString, Stripes> known = {
        {"us", {false, QColor(0xB2, 0x22, 0x34), Qt::white, QColor(0x3C, 0x3B, 0x6E)}},
        {"au", {false, QColor(0x01, 0x21, 0x69), QColor(0x01, 0x21, 0x69), QColor(0xE4, 0x00, 0x2B)}},
        {"sg", {false, QColor(0xEF, 0x33, 0x40), Qt::white, Qt::white}},
        {"de", {false, Qt::black, QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00)}},
        {"jp", {false, Qt::white, QColor(0xBC, 0x00, 0x2D), Qt::white}},
        {"gb", {false, QColor(0x01, 0x21, 0x69), QColor(0xC8, 0x10, 0x2E), QColor(0x01, 0x21, 0x69)}},
        {"br", {false, QColor(0x00, 0x9C, 0x3B), QColor(0xFF, 0xDF, 0x00), QColor(0x00, 0x9C, 0x3B)}},
        {"ca", {true, QColor(0xD5, 0x2B, 0x1E), Qt::white, QColor(0xD5, 0x2B, 0x1E)}},
    };
    return known.value(code, Stripes{false, QColor(0x9E, 0x9E, 0x9E), QColor(0xC4, 0xC4, 0xC4), QColor(0x9E, 0x9E, 0x9E)});
}

QByteArray flagPng(const QString& code)
{
    const Stripes s = stripesFor(code);
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    const QColor bands[] = {s.a, s.b, s.c};
    for (int i = 0; i < 3; ++i) {
        const QRect band = s.vertical ? QRect(i * 16, 0, 16, 48) : QRect(0, i * 16, 48, 16);
        p.fillRect(band, bands[i]);
    }
    p.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

void installCountryFlagRoutes(SandboxServer& server)
{
    server.addRoute("GET", QStringLiteral("/sandbox/flag/*"), [](const SandboxRequest& r) {
        static const QRegularExpression name(QStringLiteral("^([a-z]{2,3})\\.png$"));
        const auto m = name.match(r.pathArgs.value(0));
        if (!m.hasMatch())
            return SandboxReply::raw(404, "not found");
        return SandboxReply::raw(200, flagPng(m.captured(1)), "image/png");
    });
}

QJsonObject withSandboxFlags(const SandboxServer& server, QJsonObject countries)
{
    QJsonArray list = countries.value(QStringLiteral("countryList")).toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        QJsonObject c = list.at(i).toObject();
        const QString code = c.value(QStringLiteral("shortName")).toString().toLower();
        if (code.isEmpty() || !c.value(QStringLiteral("nationalFlagIcon")).toString().isEmpty())
            continue;
        c.insert(QStringLiteral("nationalFlagIcon"), server.baseUrl().toString() + QStringLiteral("/sandbox/flag/") + code + QStringLiteral(".png"));
        list[i] = c;
    }
    countries.insert(QStringLiteral("countryList"), list);
    return countries;
}
