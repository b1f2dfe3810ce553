// RedrawLimit: the bound on every redraw loop of the random builders and the warning when it is met.
#pragma once

// Draws allowed before a builder gives up and falls back to a fixed value of the kind.
constexpr int RedrawLimit = 200;

// Logs a warning that the builder met the bound (the caller's bounds admit no fitting value).
void WarnRedrawLimit(const char* builder);
