/*
 * Paints small flag pictures on request and points country entries at them. withSandboxFlags
 * builds each address from the lower-cased short name, and the route accepts just that form, so
 * the two must change together. The route hands the code to flagPng, which draws either the United
 * States' flag or three plain bands and encodes the result as PNG. Pictures are not kept: each
 * request paints its own.
 */
#include "sandbox/src/accounts/sandbox_country_flags.h"

#include "sandbox/src/sandbox_image.h"
#include "sandbox/src/sandbox_server.h"
#include <QColor>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QRegularExpression>

namespace {

// The bands run a, b, c from left to right when vertical, otherwise from top to bottom. A
// two-colour flag repeats a colour: "sg" is 16 pixels of red over 32 of white.
struct Stripes
{
    bool vertical;
    QColor a, b, c;
};

// Three bands per country, enough to tell the rows apart; unknown codes get a neutral grey set.
Stripes stripesFor(const QString& code)
{
    static const QHash<QString, Stripes> known = {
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

// The United States' own flag: thirteen stripes and the blue canton with its rows of stars, drawn as
// dots at this size (three bands read as another country's flag).
void paintUnitedStates(QPainter& p, const QRectF& r)
{
    const QColor red(0xB2, 0x22, 0x34), blue(0x3C, 0x3B, 0x6E);
    const qreal stripe = r.height() / 13;
    // Even stripes are red, so the first and the thirteenth both are. The extra half pixel hides
    // seams between fractional heights, and the next stripe paints over it.
    for (int i = 0; i < 13; ++i)
        p.fillRect(QRectF(r.left(), r.top() + i * stripe, r.width(), stripe + 0.5), i % 2 == 0 ? red : QColor(Qt::white));
    const QRectF canton(r.left(), r.top(), r.width() * 0.4, stripe * 7);
    p.fillRect(canton, blue);
    // Switched on only for the stars, so stripes and canton keep hard edges and exact colours.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const int rows = 5, cols = 4;
    // Odd rows sit a quarter column further right, 1.2 pixels at this size: the first star is
    // centred at x = 1.8 in row 0 and at 3.0 in row 1.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            p.drawEllipse(QPointF(canton.left() + canton.width() * (x + 0.5 + (y % 2) * 0.25 - 0.125) / cols,
                                  canton.top() + canton.height() * (y + 0.5) / rows),
                          0.9, 0.9);
}

QByteArray flagPng(const QString& code)
{
    const Stripes s = stripesFor(code);
    // A new QImage holds uninitialised pixels, so either branch has to cover the full 48 by 48.
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    if (code == QLatin1String("us")) {
        paintUnitedStates(p, QRectF(0, 0, 48, 48));
    } else {
        const QColor bands[] = {s.a, s.b, s.c};
        for (int i = 0; i < 3; ++i) {
            const QRect band = s.vertical ? QRect(i * 16, 0, 16, 48) : QRect(0, i * 16, 48, 16);
            p.fillRect(band, bands[i]);
        }
    }
    // The painter must let go of the image before it is encoded.
    p.end();
    return sandboxPng(image);
}

} // namespace

void installCountryFlagRoutes(SandboxServer& server)
{
    server.addRoute("GET", QStringLiteral("/sandbox/flag/*"), [](const SandboxRequest& r) {
        static const QRegularExpression name(QStringLiteral("^([a-z]{2,3})\\.png$"));
        const auto m = name.match(r.pathArgs.value(0));
        // A missing argument is an empty string and also ends here. A well-formed but unknown code
        // such as "zz" passes and gets the grey bands.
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
        // An entry that already has a picture keeps it, and one without a short name stays as it
        // is.
        if (code.isEmpty() || !c.value(QStringLiteral("nationalFlagIcon")).toString().isEmpty())
            continue;
        c.insert(QStringLiteral("nationalFlagIcon"), server.baseUrl().toString() + QStringLiteral("/sandbox/flag/") + code + QStringLiteral(".png"));
        // c is a copy, so the change counts only once it is written back.
        list[i] = c;
    }
    countries.insert(QStringLiteral("countryList"), list);
    return countries;
}
