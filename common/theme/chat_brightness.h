#pragma once
// The chat screens follow the app's brightness through the theme's platform hook.
enum class Brightness;

/// Tells the chat screens the brightness; nothing without a platform hook.
void tellChatBrightness(Brightness brightness);
