#pragma once
// The group picture dialog: the picked picture, cut to a square, is uploaded, set as the group's
// picture on the chat service, and announced with 212 and its address, so the group's profile shows
// it at once. For bus code 211 the navigation controller opens it as the cropper only (`cropOnly`)
// and uploads the cropped file itself.
#include "common/base/base_controller.h"
#include "features/message/controller/add_group_person_sheet.h"

class SetGroupFaceDialogController : public GroupFieldDialogController
{
    Q_OBJECT

public:
    using GroupFieldDialogController::GroupFieldDialogController;
    /// The cropped picture's local path: upload, set, 212; the dialog closes on success.
    QCoro::Task<bool> changeUserParentFather(QString path) override;
    /// With a picture the dialog opens in its cropper.
    static void show(const QVariantMap& groupInfo, const QString& picturePath = {});

private:
    // Only for the shared picture upload.
    BaseController _uploads;
};
