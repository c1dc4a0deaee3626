#include "common/utils/image_loader.h"

#include "common/theme/context_theme_extension.h"
#include "common/theme/screen_util.h"
#include "platform/core/app_paths.h"

#include <QDir>
#include <QSaveFile>
#include <stdexcept>

namespace {

double scaled(double designUnits)
{
    return ScreenUtil::instance().w(designUnits);
}

PlaceholderImage square(double side, const QColor& fill)
{
    PlaceholderImage p;
    p.width = scaled(side);
    p.height = scaled(side);
    p.color = fill;
    return p;
}

std::optional<double> number(const QVariant& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    return v.isValid() && !v.isNull() && ok ? std::optional<double>(d) : std::nullopt;
}

} // namespace

PlaceholderImage ImageLoader::emptyCoin(const QObject* context, std::optional<double> width, std::optional<double> height)
{
    PlaceholderImage p;
    p.source = ContextThemeExtension::asset(context, QStringLiteral("assets/images/common/ic_coin_empty.png"));
    p.width = width.value_or(scaled(24));
    p.height = height.value_or(scaled(24));
    return p;
}

PlaceholderImage ImageLoader::defaultCurrency()
{
    PlaceholderImage p;
    p.source = QStringLiteral("assets/images/common/ic_default_currency.svg");
    p.width = scaled(24);
    p.height = scaled(24);
    p.isVector = true;
    return p;
}

PlaceholderImage ImageLoader::emptyCountry(const QObject*)
{
    return square(18, QColor::fromRgba(0xFFC4C4C4));
}

PlaceholderImage ImageLoader::emptyUserHomeHead(const QObject* context)
{
    PlaceholderImage p;
    p.source = QStringLiteral("assets/images/user_header.svg");
    p.width = scaled(18);
    p.height = scaled(18);
    p.color = ContextThemeExtension::themeColors(context).textSecondary();
    p.isVector = true;
    return p;
}

PlaceholderImage ImageLoader::emptyImg(const QObject* context)
{
    return square(18, ContextThemeExtension::themeColors(context).bg2());
}

PlaceholderImage ImageLoaderQml::emptyCoin(QObject* context, const QVariant& width, const QVariant& height) const
{
    return ImageLoader::emptyCoin(context, number(width), number(height));
}

QCoro::Task<QString> ImageUtils::saveImageByByte(QByteArray bytes, QString name)
{
    // Names come from callers that may pass on outside input: keep every write inside a folder of
    // images, away from the files beside it in documents (the secure store's among them).
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)))
        throw std::invalid_argument("saveImageByByte: not a plain file name");
    const QString folder = AppPaths::documents() + QStringLiteral("/images");
    const QString path = folder + QLatin1Char('/') + name;
    QDir().mkpath(folder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(QStringLiteral("saveImageByByte: %1").arg(file.errorString()).toStdString());
    co_return path;
}

std::optional<QByteArray> ImageUtils::getBase64U8List(const std::optional<QString>& text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    QString part = *text;
    if (part.contains(QLatin1Char(',')))
        part = part.section(QLatin1Char(','), 1, 1);
    const auto decoded = QByteArray::fromBase64Encoding(part.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return *decoded;
}
