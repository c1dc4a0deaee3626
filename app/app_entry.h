#pragma once
class QQmlApplicationEngine;

// Starts the app library in an engine the host created: loads qrc:/App/app/Main.qml. The host treats an
// engine without a root object afterwards as a failed start.
void appMain(QQmlApplicationEngine& engine);
