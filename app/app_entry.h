#pragma once
class QQmlApplicationEngine;

// Starts the app library in an engine the host created.
void appMain(QQmlApplicationEngine& engine);
