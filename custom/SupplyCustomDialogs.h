// SupplyCustomDialogs: hands the shell the windows of the custom questions and user graphs.
#pragma once

// Fills the shell's supplied-dialog hooks this library provides (the graph utility); the entry point
// calls it before the main window is made, whose commands read the hooks.
void SupplyCustomDialogs();
