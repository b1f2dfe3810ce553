// Linked into every test: Qt 5.15's offscreen platform never frees its screen and cursor, which is not
// ours to report. Weak, so that a test with suppressions of its own keeps them.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}
