// Fuzz target: arbitrary bytes read as the markup of a custom question's text (text with bracketed
// math), filled into lines, measured and printed, and the note's diagnosis of it; nothing may leak.
#include "FuzzToolkit.h"
#include "MMathList.h"
#include "MarkupDiagnosis.h"

#include "CString.h"
#include "PainterUtilities.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Check(bool sound, const CString& text, const char* what)
{
    if (!sound) {
        std::fprintf(stderr, "\"%s\": %s\n", text.GetString(), what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A question or an answer as a teacher writes it; longer texts are the unit tests' business.
    if (size > 4096)
        return 0;
    StartOffscreenToolkit();
    const CString text(reinterpret_cast<const char*>(data), int(size));

    // The question's width, then a choice's: the editor's two widths.
    for (int width : {4320, 8640}) {
        MMathList row;
        row.SetMarkup(text, width);
        const MPrintExtent extent = row.Measure();
        Check(extent.Width() >= 0 && extent.Height() >= 0, text, "a negative extent");
        QImage image(200, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PreparePainter(&painter, 0, 0.1);
        MPenPosition pen(0, -extent.Ascent());
        row.print(&painter, &pen, 0);
        // The same text reads the same way twice (compared as written back: an undefined value such as
        // 0^0 equals nothing, not even itself).
        MMathList again;
        again.SetMarkup(text, width);
        Check(again.ToText() == row.ToText(), text, "two readings differ");
    }

    const MarkupProblem problem = FirstUnreadablePart(text);
    if (problem.kind == MarkupProblem::None) {
        Check(problem.offset == -1 && problem.part.IsEmpty(), text, "no problem but a place");
        return 0;
    }
    Check(problem.offset >= 0 && problem.offset < text.GetLength(), text, "a problem outside the text");
    Check(problem.part.GetLength() <= MarkupExcerpt, text, "an excerpt too long");
    Check(std::memcmp(problem.part.GetString(), text.GetString() + problem.offset, size_t(problem.part.GetLength())) == 0,
          text, "an excerpt that is not the text's");
    Check(problem.line >= 1, text, "no line");
    return 0;
}
