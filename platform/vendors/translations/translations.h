#pragma once
// Over-the-air translations: texts the translation service stored on the device earlier, looked
// up in front of the app's compiled catalogues. The app never asks the service to fetch.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>
#include <optional>

/// The placeholder names of each message key, in argument order, as the app declares them.
class PlaceholderNames
{
public:
    virtual ~PlaceholderNames() = default;
    /// Nothing when the key has no entry; an empty list for a message without placeholders.
    virtual std::optional<QStringList> namesFor(const QString& key) const = 0;
};

class Translations : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Reads the translations stored on the device for this project and app version. False when
    /// the service could not start; lookups then answer nothing.
    virtual QCoro::Task<bool> start(QString projectId, QString sdkToken) = 0;
    virtual bool isStarted() const = 0;

    /// Puts a table of placeholder names in front of those handed in before. The table must
    /// outlive the service.
    virtual void setMetadata(const PlaceholderNames* names) = 0;

    /// The stored translation of `key` for `locale` (else for its shorter forms down to the
    /// language), filled by pairing `args` with the key's placeholder names. Nothing when there
    /// is none or it cannot be filled; `args` null means the caller passed no argument list.
    virtual std::optional<QString> translate(const QString& locale, const QString& key,
                                             const QVariantList* args) const = 0;

Q_SIGNALS:
    /// The stored translations changed; texts read before may be stale.
    void bundleChanged();
};
