import QtQuick
import App

// The stage funnel, 150 × 150.
InvertedEquilateralTrianglePainter {
    objectName: "myTeamFunnel"
    width: 150
    height: 150
}
