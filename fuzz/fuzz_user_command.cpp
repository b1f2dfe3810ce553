// Fuzz target: arbitrary text drawn as a user graph command on a coordinate plane with axes, grid and
// tick labels, twice over (a stored command runs again whenever its question is drawn), then painted.
#include "FuzzToolkit.h"
#include "MGeometryGraph.h"

#include "CString.h"
#include "PainterUtilities.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const MGeometryGraph& PlaneTemplate()
{
    static const MGeometryGraph* plane = [] {
        StartOffscreenToolkit();
        return new MGeometryGraph(-10, 10, -10, 10, 2880, 2880, true, true, false, true, "Plane", 1, 1, false);
    }();
    return *plane;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Commands are typed into one line of the element list.
    if (size > 1024)
        return 0;
    const MGeometryGraph& blank = PlaneTemplate();
    const CString text(reinterpret_cast<const char*>(data), int(size));
    MGeometryGraph plane(blank);
    const int leaves = plane.LeafCount();
    for (int pass = 0; pass < 2; ++pass) {
        CString error("not cleared");
        MGeometryElement* drawn = plane.DrawUserCommand(text, 0x00AA0000, 1.5, "Element", error);
        if (error == "not cleared" || (drawn && !error.IsEmpty())) {
            std::fprintf(stderr, "\"%s\": a result with the message \"%s\"\n", text.GetString(), error.GetString());
            std::abort();
        }
        // A failed command leaves the plane as it was.
        if (pass == 0 && !error.IsEmpty() && plane.LeafCount() != leaves) {
            std::fprintf(stderr, "\"%s\" failed with \"%s\" but changed the plane\n", text.GetString(),
                         error.GetString());
            std::abort();
        }
    }
    QImage image(240, 240, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PreparePainter(&painter, 0, 0.05);
    plane.Draw(&painter, CPoint(0, 0), false);
    return 0;
}
