// MPrinterDescriber: what the page code may ask of a printer, through one installable instance.
#include "MPrinterDescriber.h"

#include <QtGui/QPageLayout>
#include <QtPrintSupport/QPrinter>

namespace {

// Reads a printer's name, margins, format and output file into a plain description, so that
// callers need no printer class. Describe takes the page layout in whatever unit it uses, and
// PointsPerUnit brings its margins to inches. The description is filled in one go after the
// checks, never in part.
MPrinterDescriber* g_currentDescriber = nullptr;

// Points per unit of a page layout.
double PointsPerUnit(QPageLayout::Unit unit)
{
    switch (unit) {
    case QPageLayout::Millimeter:
        return 72.0 / 25.4;
    case QPageLayout::Point:
        return 1.0;
    case QPageLayout::Inch:
        return 72.0;
    case QPageLayout::Pica:
        return 12.0;
    case QPageLayout::Didot:
        return 1.065826771;
    case QPageLayout::Cicero:
        // Cicero leaves the switch for the return below it, which also covers a value outside the
        // enum; 12 Didot points make one Cicero.
        break;
    }
    return 12.789921252;
}

} // namespace

MPrinterDescriber* MPrinterDescriber::Current()
{
    if (g_currentDescriber)
        return g_currentDescriber;
    static MQtPrinterDescriber toolkit;
    return &toolkit;
}

void MPrinterDescriber::SetCurrent(MPrinterDescriber* describer)
{
    g_currentDescriber = describer;
}

bool MQtPrinterDescriber::Describe(QPaintDevice* device, MPrinterDescription* description)
{
    // The cast gives null for a null device as well as for one that is no printer.
    auto* printer = dynamic_cast<QPrinter*>(device);
    if (!printer || !description)
        return false;
    const QPageLayout layout = printer->pageLayout();
    // Points serve as the common step: a 12.7 millimetre margin is 36 points, so 0.5 inches.
    const double toInches = PointsPerUnit(layout.units()) / 72.0;
    const QMarginsF minimum = layout.minimumMargins();
    description->name = printer->printerName();
    description->minimumMarginsInches = QMarginsF(minimum.left() * toInches, minimum.top() * toInches,
                                                  minimum.right() * toInches, minimum.bottom() * toInches);
    description->pdfFormat = printer->outputFormat() == QPrinter::PdfFormat;
    description->outputFileName = printer->outputFileName();
    return true;
}
