#include "features/account/widgets/dont_receive_code_dialog.h"

#include "common/base/error_zone.h"
#include "common/theme/screen_util.h"
#include "l10n/lt_text.h"

OkDialogOptions DontReceiveCodeDialog::options()
{
    const ScreenUtil& screen = ScreenUtil::instance();
    OkDialogOptions o;
    o.title = lt("dialog_title_dont_receive_verification_code");
    o.contentWidget.source = QUrl(QStringLiteral("qrc:/App/features/account/widgets/DontReceiveDynamicCode.qml"));
    o.okText = lt("sure");
    o.twoButtons = false;
    BoxConstraints box;
    box.minWidth = box.maxWidth = screen.screenWidth() * 0.85;
    box.minHeight = screen.screenHeight() * 0.2;
    box.maxHeight = screen.screenHeight() * 0.85;
    o.constraints = box;
    return o;
}

void DontReceiveCodeDialog::show()
{
    AppErrorZone::run(showOkDialog(this, options()));
}
