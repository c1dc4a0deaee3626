#pragma once
// The square cropper of the picture pickers (the own avatar, a chat group's picture): picks a picture through the platform picker and cuts the
// chosen square out of it, scaled to a fixed size and encoded as PNG before it is uploaded.
#include <QObject>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AvatarCropper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sourcePath READ sourcePath NOTIFY sourceChanged)
    Q_PROPERTY(QSize sourceSize READ sourceSize NOTIFY sourceChanged)

public:
    /// The side of the stored picture.
    static constexpr int outputSide = 512;

    explicit AvatarCropper(QObject* parent = nullptr) : QObject(parent) {}

    QString sourcePath() const { return _sourcePath; }
    QSize sourceSize() const { return _sourceSize; }

    /// Asks the platform picker (0 camera, behind the camera permission; 1 album, without one); the
    /// picture to crop arrives through sourceChanged.
    Q_INVOKABLE void pick(int source);
    /// Offers camera or album in a sheet (with Cancel), then picks from the one chosen.
    Q_INVOKABLE void choose();
    /// Takes a local picture to crop; false when it cannot be read.
    Q_INVOKABLE bool setSource(const QString& path);
    /// Cuts the square (in source pixels, clamped to the picture) and writes it; the file's path,
    /// empty when nothing could be written.
    Q_INVOKABLE QString crop(double x, double y, double side) const;
    Q_INVOKABLE void clear();
    /// The crop given up: logged as such, and the picture dropped.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void sourceChanged();
    void pickFailed();

private:
    QString _sourcePath;
    QSize _sourceSize;
};
