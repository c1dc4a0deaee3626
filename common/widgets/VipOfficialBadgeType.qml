pragma Singleton
import QtQuick

// The kinds of VipOfficialBadge (its `type`).
QtObject {
    readonly property string vip: "vip"
    readonly property string official: "official"
}
