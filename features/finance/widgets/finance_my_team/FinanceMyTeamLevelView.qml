import QtQuick
import App

// The level badge. With a level record a tap opens the level sheet; with a bare level it ignores taps.
ThemedImage {
    id: root
    property string icon: "assets/images/finance/level/ic_finance_level0.svg"
    property bool tappable: false
    signal tapped()
    objectName: "financeMyTeamLevelView"
    width: ScreenUtil.w(24)
    height: ScreenUtil.h(20)
    source: root.icon
    TapHandler { enabled: root.tappable; onTapped: root.tapped() }
}
