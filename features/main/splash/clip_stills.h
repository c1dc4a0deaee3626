#pragma once
// The still pictures of the splash and onboarding clips, through an image provider. A plain Image
// given the picture's file makes Qt Quick load every image plug-in (to list the formats it could
// read) before the first frame; the provider reads the one format the picture is in.
#include <QObject>
#include <QQuickImageProvider>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

class ClipStillProvider : public QQuickImageProvider
{
public:
    ClipStillProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

class ClipStills : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr const char* kProviderId = "clip-still";

    /// Installs the provider on the engine (once) with the singleton.
    static ClipStills* create(QQmlEngine* engine, QJSEngine*);

    /// The provider's address of a picture bundled under qrc:/; any other address unchanged.
    Q_INVOKABLE QString url(const QString& picture) const;

    /// Starts decoding the bundled picture (its path under qrc:/) on a thread of its own; the
    /// provider's next request takes the result, or drops it when it asks for another picture.
    static void prefetch(const QString& path);

private:
    ClipStills() = default; // made by create() only, so the engine gets its provider
};
