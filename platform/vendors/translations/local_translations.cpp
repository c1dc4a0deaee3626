/*
 * Answers text lookups from one translation bundle held in memory. start reads it from disk and
 * keeps it only if project and app version match, while setBundle swaps one in directly; both emit
 * bundleChanged. translate needs a successful start as well as a bundle, then uses the name tables
 * from setMetadata to turn positional arguments into named values.
 */
#include "platform/vendors/translations/local_translations.h"

#include "platform/core/app_paths.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>


Q_LOGGING_CATEGORY(lcTranslations, "ravu.vendors.translations")

LocalTranslations::LocalTranslations(QString storageDir, QString appVersion, QObject* parent)
    : Translations(parent), _storageDir(std::move(storageDir)), _appVersion(std::move(appVersion))
{
}

QString LocalTranslations::defaultStorageDir()
{
    return AppPaths::applicationSupport() + QStringLiteral("/translations");
}

QString LocalTranslations::bundlePath() const
{
    return QDir(_storageDir).filePath(QStringLiteral("bundle.json"));
}

QCoro::Task<bool> LocalTranslations::start(QString projectId, QString sdkToken)
{
    _calls.append(QStringLiteral("start ") + projectId);
    if (_failNextStart || projectId.isEmpty() || sdkToken.isEmpty()) {
        // The forced failure lasts for one start; the next one is judged by its arguments alone.
        _failNextStart = false;
        qCWarning(lcTranslations) << "start refused" << (projectId.isEmpty() || sdkToken.isEmpty() ? "(no project or token)" : "");
        co_return false;
    }
    // Set before the file is looked at: a missing, unreadable or discarded bundle still counts as
    // started, and lookups simply find nothing until a bundle arrives.
    _started = true;

    QFile file(bundlePath());
    if (!file.exists())
        co_return true;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcTranslations) << "stored bundle unreadable:" << file.errorString();
        co_return true;
    }
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &err);
    file.close();
    std::optional<TranslationBundle> bundle;
    if (err.error == QJsonParseError::NoError && doc.isObject())
        bundle = TranslationBundle::fromJson(doc.object());
    // A file that is not valid JSON or not a bundle leaves the optional empty and is deleted here
    // too, so the next start does not meet it again.
    if (!bundle || bundle->projectId() != projectId || bundle->appVersion() != _appVersion) {
        // Translations of another project or app version may name keys this build lacks.
        qCInfo(lcTranslations) << "discarding stored bundle of another project or version";
        QFile::remove(bundlePath());
        co_return true;
    }
    _bundle = std::move(bundle);
    Q_EMIT bundleChanged();
    co_return true;
}

void LocalTranslations::setMetadata(const PlaceholderNames* names)
{
    _calls.append(QStringLiteral("setMetadata"));
    // Only the pointer is kept. A null table is logged as a call but not stored, so translate can
    // use every entry unchecked.
    if (names)
        _metadata.prepend(names);
}

void LocalTranslations::setBundle(TranslationBundle bundle)
{
    _bundle = std::move(bundle);
    Q_EMIT bundleChanged();
}

std::optional<QString> LocalTranslations::translate(const QString& locale, const QString& key,
                                                    const QVariantList* args) const
{
    if (!_started || !_bundle || _bundle->isEmpty())
        return std::nullopt;
    const TranslationText* text = _bundle->find(locale, key);
    if (!text)
        return std::nullopt;
    // With no table there are no names to pair, so an argument list cannot be used. Without one,
    // only a text free of placeholders renders.
    if (_metadata.isEmpty())
        return args ? std::nullopt : text->render({});

    for (const PlaceholderNames* table : _metadata) {
        const std::optional<QStringList> names = table->namesFor(key);
        // Arguments come by position; a table pairs them with names only when both sides agree
        // on there being a list and on its length.
        if (names.has_value() != (args != nullptr))
            continue;
        QVariantHash values;
        if (args) {
            if (names->size() != args->size())
                continue;
            // For names ["amount"] and arguments ["5"] this gives {"amount": "5"}, so "Got
            // {amount}" renders as "Got 5".
            for (qsizetype i = 0; i < names->size(); ++i)
                values.insert(names->at(i), args->at(i));
        }
        // A table whose names do not cover the text's placeholders fails here, and the next older
        // table gets its turn.
        if (auto out = text->render(values))
            return out;
    }
    return std::nullopt;
}
