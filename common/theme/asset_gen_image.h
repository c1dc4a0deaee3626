/*
 * Declares the pictures as constants, each holding a path and a set of flavors, so that screens
 * refer to a name instead of typing a path. A screen takes an entry and calls image() on it to get
 * an ExImage with the size and fit it needs. Nothing here looks at the theme: the code that uses a
 * picture chooses between a light and a dark entry.
 */
#pragma once
// A picture of the generated asset table: its path, and the picture drawn from it.
#include "common/theme/ex_images.h"

#include <QSet>
#include <QString>

struct AssetGenImage
{
    QString path;
    // Part of the equality below, so two entries with the same path but different flavors are not
    // equal. Every entry in this table leaves it empty.
    QSet<QString> flavors;

    /// A raster picture of the path with the given size and fit; no tint and no fallback.
    ExImage image(double width = ExImage::unset, double height = ExImage::unset, ExFit fit = ExFit::scaleDown) const;

    bool operator==(const AssetGenImage&) const = default;
};

/// The generated pictures the screens use; a dark variant is its own entry.
namespace Assets {

// inline gives the whole program one object per picture; a plain const in a header would make a
// separate copy in each source file.
inline const AssetGenImage assetToolbarImage{QStringLiteral("assets/images/asset_toolbar_image.png"), {}};
inline const AssetGenImage icLaunchLogo{QStringLiteral("assets/images/common/ic_launch_logo.png"), {}};
inline const AssetGenImage icLaunchLogoDark{QStringLiteral("assets/images/common/ic_launch_logo_dark.png"), {}};
inline const AssetGenImage iconInviteInfoCoin{QStringLiteral("assets/images/invite/icon_invite_info_coin.png"), {}};
inline const AssetGenImage imageActivity1{QStringLiteral("assets/images/invite/image_activity_1.png"), {}};
inline const AssetGenImage imageActivity2{QStringLiteral("assets/images/invite/image_activity_2.png"), {}};
inline const AssetGenImage imageInviteBg{QStringLiteral("assets/images/invite/image_invite_bg.png"), {}};
inline const AssetGenImage imageInviteBgDark{QStringLiteral("assets/images/invite/image_invite_bg_dark.png"), {}};
inline const AssetGenImage kycIdPic{QStringLiteral("assets/images/kyc/kyc_id_pic.png"), {}};
inline const AssetGenImage kycIdPicDark{QStringLiteral("assets/images/kyc/kyc_id_pic_dark.png"), {}};
inline const AssetGenImage icRavuPicIdBack{QStringLiteral("assets/images/ravu_card/ic_ravu_pic_id_back.png"), {}};
inline const AssetGenImage icRavuPicIdBackDark{QStringLiteral("assets/images/ravu_card/ic_ravu_pic_id_back_dark.png"), {}};
inline const AssetGenImage icRavuPicInHand{QStringLiteral("assets/images/ravu_card/ic_ravu_pic_in_hand.png"), {}};
inline const AssetGenImage icRavuPicInHandDark{QStringLiteral("assets/images/ravu_card/ic_ravu_pic_in_hand_dark.png"), {}};
inline const AssetGenImage icRavuPicPassportFront{QStringLiteral("assets/images/ravu_card/ic_ravu_pic_passport_front.png"), {}};
inline const AssetGenImage icRavuPicPassportFrontDark{
    QStringLiteral("assets/images/ravu_card/ic_ravu_pic_passport_front_dark.png"), {}};
inline const AssetGenImage bgFutureShare{QStringLiteral("assets/images/trade/bg_future_share.png"), {}};
inline const AssetGenImage upgradeBg{QStringLiteral("assets/ravu_images/account/upgrade_bg.png"), {}};
inline const AssetGenImage statusFail{QStringLiteral("assets/ravu_images/asset/status_fail.png"), {}};
inline const AssetGenImage statusProgress{QStringLiteral("assets/ravu_images/asset/status_progress.png"), {}};
// Neither file of this pair is the plain name, so adding _dark to the light path would give
// warning_light_dark.png and not this entry.
inline const AssetGenImage warningDark{QStringLiteral("assets/ravu_images/asset/warning_dark.png"), {}};
inline const AssetGenImage warningLight{QStringLiteral("assets/ravu_images/asset/warning_light.png"), {}};
inline const AssetGenImage depositWarning{QStringLiteral("assets/ravu_images/deposit/warning.png"), {}};
inline const AssetGenImage commonNoOrder{QStringLiteral("assets/ravu_images/trade/common-no-order.png"), {}};
// The dark-looking variant here ends in _black, so a _dark suffix on commonNoOrder's path does not
// lead to it; it has to be chosen by name.
inline const AssetGenImage commonNoOrderBlack{QStringLiteral("assets/ravu_images/trade/common-no-order_black.png"), {}};

/// Every picture above, in that order.
const QList<AssetGenImage>& all();

} // namespace Assets
