#pragma once
// Local translations layer: serves the bundle that was stored in the app's files
// (<storage dir>/bundle.json) and records what it is asked, so tests can check the calls.
#include "platform/vendors/translations/translation_bundle.h"
#include "platform/vendors/translations/translations.h"

#include <QList>

class LocalTranslations : public Translations
{
    Q_OBJECT

public:
    /// `appVersion`: a stored bundle of another version is discarded, as is one of another project.
    LocalTranslations(QString storageDir, QString appVersion, QObject* parent = nullptr);

    /// <application support>/translations
    static QString defaultStorageDir();
    QString bundlePath() const;

    QCoro::Task<bool> start(QString projectId, QString sdkToken) override;
    bool isStarted() const override { return _started; }
    void setMetadata(const PlaceholderNames* names) override;
    std::optional<QString> translate(const QString& locale, const QString& key,
                                     const QVariantList* args) const override;

    /// Replaces the served bundle, as a download by the service would (tools and tests).
    void setBundle(TranslationBundle bundle);

    /// Calls received, in order: "start <projectId>" and "setMetadata" (the token is never kept).
    const QStringList& calls() const { return _calls; }
    int metadataCount() const { return int(_metadata.size()); }
    /// Makes the next start fail, as an unreachable or broken service would.
    void failNextStart() { _failNextStart = true; }

private:
    QString _storageDir;
    QString _appVersion;
    bool _started = false;
    bool _failNextStart = false;
    std::optional<TranslationBundle> _bundle;
    QList<const PlaceholderNames*> _metadata; // latest first
    QStringList _calls;
};
