// MGraphDialog: printing one graph centred on the page or a page of as many copies as fit.
#include "MGraphDialog.h"

#include "MPrintDialogs.h"

#include "MMathList.h"
#include "MPenPosition.h"
#include "MPrintExtent.h"
#include "PainterUtilities.h"

#include "MLogFile.h"
#include "NumberHelpers.h"

#include <QtGui/QPageLayout>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>

#include <algorithm>

namespace MGraphDialogPrinting {

constexpr double TwipsPerInch = 1440.0;
// A graph wider than this and less tall is printed across the page.
constexpr int32_t LandscapeWidth = 11520;
constexpr double LeastUsableInches = 3.0;
constexpr int64_t Gap = 200;

bool Usable(const QRectF& rect)
{
    return rect.width() >= LeastUsableInches && rect.height() >= LeastUsableInches;
}

QRectF PrintableInches(QPrinter& printer)
{
    return printer.pageLayout().paintRect(QPageLayout::Inch);
}

} // namespace MGraphDialogPrinting

QRectF MGraphDialog::ChoosePrintableRect(const QRectF& first, const QRectF& second)
{
    using MGraphDialogPrinting::Usable;
    if (Usable(second))
        return second;
    if (Usable(first)) {
        MLogFile::Current()->log(2, "MGraphDialog::printGraphs() - Printer returned a bad paint rect.  Using original value.");
        return first;
    }
    MLogFile::Current()->log(2, "MGraphDialog::printGraphs() - Printer returned two bad paint rects.  Using generic value.");
    return QRectF(0.25, 0.25, 8, 10);
}

QVector<QPoint> MGraphDialog::CopyOrigins(int P, int Q, const MPrintExtent& extent, bool asManyAsPossible)
{
    using MGraphDialogPrinting::Gap;
    // Integer division truncates toward zero; each half is truncated on its own.
    const int64_t W = extent.Width();
    const int64_t H = extent.Height();
    const int64_t A = extent.Ascent();
    QVector<QPoint> origins;
    if (!asManyAsPossible) {
        origins.append(QPoint(int(P / 2 - W / 2), int(H / 2 - Q / 2 - A)));
        return origins;
    }
    const int64_t columns = std::max<int64_t>(1, (P + Gap) / std::max<int64_t>(1, W + Gap));
    const int64_t rows = std::max<int64_t>(1, (Q + Gap) / std::max<int64_t>(1, H + Gap));
    const int64_t CW = P / columns;
    const int64_t CH = Q / rows;
    for (int64_t c = 0; c < columns; ++c) {
        for (int64_t r = 0; r < rows; ++r)
            origins.append(QPoint(int(c * CW + (CW - W) / 2), int(-r * CH - (CH - H) / 2 - A)));
    }
    return origins;
}

void MGraphDialog::printGraphs(bool asManyAsPossible)
{
    using namespace MGraphDialogPrinting;
    MMathList list = DrawnGraph();
    const MPrintExtent extent = list.Measure();

    MPrintDialogs* dialogs = MPrintDialogs::Current();
    std::unique_ptr<QPrinter> printer = dialogs->MakePrinter();
    const QRectF first = PrintableInches(*printer);
    if (extent.Width() > LandscapeWidth && extent.Height() < LandscapeWidth)
        printer->setPageOrientation(QPageLayout::Landscape);
    if (!dialogs->RunPrintDialog(nullptr, printer.get(), MPrintRangeOffer(), nullptr, nullptr)
        || !CompletePrintFileName(this, printer.get(), tr("Print")))
        return;
    QPainter painter;
    if (!painter.begin(printer.get())) {
        MLogFile::Current()->log(2, "MGraphDialog::printGraphs() - The printer could not be started.");
        return;
    }
    // Twips, y up, the printable area's top-left corner at (0, 0): the graph prints at its own size.
    PreparePainter(&painter, 0, 1.0);
    // The user may have changed the paper or the orientation in the dialog.
    const QRectF area = ChoosePrintableRect(first, PrintableInches(*printer));
    const int P = RoundToInt(area.width() * TwipsPerInch);
    const int Q = RoundToInt(area.height() * TwipsPerInch);
    for (const QPoint& origin : CopyOrigins(P, Q, extent, asManyAsPossible)) {
        MPenPosition pen(origin.x(), origin.y());
        list.print(&painter, &pen, 0);
    }
    painter.end();
}

void MGraphDialog::on_actionPrint_one_graph_triggered()
{
    printGraphs(false);
}

void MGraphDialog::on_actionPrint_as_many_as_possible_triggered()
{
    printGraphs(true);
}
