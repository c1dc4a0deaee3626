/*
 * Turns a table entry into a picture description, with the path used as both name and path, and
 * lists the whole table.
 */
#include "common/theme/asset_gen_image.h"

ExImage AssetGenImage::image(double width, double height, ExFit fit) const
{
    ExImage img;
    img.name = path;
    img.path = path;
    img.width = width;
    img.height = height;
    img.fit = fit;
    return img;
}

const QList<AssetGenImage>& Assets::all()
{
    // Built on the first call and shared afterwards. The entries are listed by hand, so a new
    // picture must be added here too.
    static const QList<AssetGenImage> list = {
        assetToolbarImage, icLaunchLogo, icLaunchLogoDark, iconInviteInfoCoin, imageActivity1, imageActivity2,
        imageInviteBg, imageInviteBgDark, kycIdPic, kycIdPicDark, icRavuPicIdBack, icRavuPicIdBackDark,
        icRavuPicInHand, icRavuPicInHandDark, icRavuPicPassportFront, icRavuPicPassportFrontDark, bgFutureShare,
        upgradeBg, statusFail, statusProgress, warningDark, warningLight, depositWarning, commonNoOrder,
        commonNoOrderBlack};
    return list;
}
