import QtQuick
import App
import App.features.finance

// The level badge: the icon of level when given, else of the level record's level, else of level 0.
// Given the record (the team header), a tap opens its level sheet; with a bare level it ignores taps.
ThemedImage {
    id: root
    property var level: undefined
    property var levelModel: undefined
    readonly property bool hasRecord: root.levelModel !== undefined && root.levelModel !== null
    objectName: "financeMyTeamLevelView"
    width: ScreenUtil.w(24)
    height: ScreenUtil.h(20)
    source: FinanceTeamLevelBadge.icon(root.level, root.levelModel)
    TapHandler { enabled: root.hasRecord; onTapped: FinanceTeamLevelBadge.showLevelSheet(root.levelModel) }
}
