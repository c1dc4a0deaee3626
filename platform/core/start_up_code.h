#pragma once
// Marks a function that runs once while the app starts (a feature's install step, a hook's setter).
// It is placed beside the static initialisers, which every start runs anyway: a start then pages in
// that one block instead of a block of App's code around each such function. Only where the code
// lies changes; a call later on works as before.
#if defined(__GNUC__) && defined(__ELF__)
#define RAVU_START_UP_CODE [[gnu::section(".text.startup.ravu")]]
#else
#define RAVU_START_UP_CODE
#endif
