import QtQuick
import QtMultimedia

// The liveness camera's live picture, loaded by the action page only once its camera is open, so
// Qt Multimedia's QML types load with the camera and never for a page without one.
VideoOutput {
    objectName: "kycCameraPreview"
    fillMode: VideoOutput.PreserveAspectCrop
}
