pragma Singleton
import QtQuick

// Helpers of the team pages.
QtObject {
    /// The asset path of a team-page icon.
    function urlSpit(name) {
        return "assets/images/my_team/" + name + ".svg"
    }
}
