// Linked into the worksheet fuzz targets: the toolkit they keep for the whole run holds the offscreen
// platform's screen and fontconfig's caches until exit, which is not ours to report.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\nleak:libfontconfig.so\n";
}
