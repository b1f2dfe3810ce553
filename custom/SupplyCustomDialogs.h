// SupplyCustomDialogs: hands the shell and the document the windows of the custom questions and user graphs.
#pragma once

// Fills the hooks this library provides: the shell's graph utility and question-edit commands, and the
// custom question set's editor. The entry point calls it before the main window is made, whose
// commands read the hooks.
void SupplyCustomDialogs();
