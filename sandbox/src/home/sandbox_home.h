#pragma once
// The home page's endpoints: shortcuts, app banners and banner templates per slot, the activity
// switch, the hot and newest top symbols, the signed-in user's balance history, first-deposit
// flag and VIP level, letter categories and the official chat lists, with the pictures they name
// (drawn here, so nothing outside the sandbox is fetched).
class SandboxServer;

void registerSandboxHome(SandboxServer& server);
