#pragma once
// The platform image picker: one image from the camera or the album, or several from the album.
// Images are scaled to fit the given bounds and re-encoded at the given quality; the answer is the
// path of the picked (or prepared) file, nothing when the user cancelled. Platform errors (a refused
// permission inside the picker) reach the caller as PlatformException.
#include "platform/channels/method_channel.h"
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

enum class ImageSource { camera, gallery };

struct ImagePickOptions
{
    ImagePickOptions() = default; // no aggregate: see AppsFlyerOptions
    std::optional<double> maxWidth;
    std::optional<double> maxHeight;
    /// 0..100; 100 keeps the file as it is when no bounds are given.
    int imageQuality = 100;
};

class ImagePicker
{
public:
    virtual ~ImagePicker() = default;

    virtual QCoro::Task<std::optional<QString>> pickImage(ImageSource source, ImagePickOptions options) = 0;
    /// At most `limit` files (0: no limit); empty when cancelled.
    virtual QCoro::Task<QStringList> pickMultiImage(ImagePickOptions options, int limit) = 0;

    static ImagePicker& instance();
    static ImagePicker* setInstance(ImagePicker* picker);
};

/// The local picker: a test (or a desktop file dialog of the host) supplies the files the user
/// "chooses"; the picker prepares them like the phone's would, into <temp>/image_picker/.
class LocalImagePicker : public ImagePicker, public RecordingVendor
{
public:
    LocalImagePicker() : RecordingVendor(QStringLiteral("image_picker")) {}

    QCoro::Task<std::optional<QString>> pickImage(ImageSource source, ImagePickOptions options) override;
    QCoro::Task<QStringList> pickMultiImage(ImagePickOptions options, int limit) override;

    /// The user's next choice; an empty list cancels. Choices are used in order, one per pick.
    void supply(QStringList paths) { _choices.append(std::move(paths)); }
    /// The next pick fails with this error instead.
    void failNext(PlatformException error) { _failure = std::move(error); }

private:
    QStringList nextChoice();
    static QString prepare(const QString& path, const ImagePickOptions& options);

    QList<QStringList> _choices;
    std::optional<PlatformException> _failure;
};
