#pragma once
// A picture of a card form: picked from the camera or the album, then uploaded by the form while it
// is still there.
#include "common/base/error_zone.h"
#include "common/utils/media_picker.h"

#include <QCoro/QCoroTask>
#include <QPointer>

namespace ravu_card_picture {

/// Lets the user pick a picture (source 0 the camera, else the album, which asks for its permission
/// only when albumAsks), then awaits (owner->*upload)(file, slot) unless owner went meanwhile.
template <class T, class Upload>
void pickThenUpload(T* owner, int source, bool albumAsks, Upload upload, int slot)
{
    AppErrorZone::run([](QPointer<T> self, int source, bool albumAsks, Upload upload, int slot) -> QCoro::Task<> {
        const ImageSource from = source == 0 ? ImageSource::camera : ImageSource::gallery;
        const auto file = co_await MediaPicker::pickAllowedImage(self.data(), from, albumAsks);
        if (self && file)
            co_await (self.data()->*upload)(*file, slot);
    }(owner, source, albumAsks, upload, slot));
}

} // namespace ravu_card_picture
