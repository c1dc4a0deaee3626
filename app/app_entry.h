#pragma once
// The app library's entry, called by the host once its engine and plug-ins are ready. It runs the
// start-up (as the qa flavour: the delivered build enters this way) on the UI thread without
// blocking: the root window appears when the start-up reaches it.
#include <functional>

class QQmlApplicationEngine;

void appMain(QQmlApplicationEngine& engine);
/// The same; `started` is called once, after the start-up, with whether the root window exists.
/// It is never called before appMain has returned.
void appMain(QQmlApplicationEngine& engine, std::function<void(bool started)> started);
