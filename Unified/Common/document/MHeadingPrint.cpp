// MHeading drawing rules shared with the page footer: copyright markers, the title font, PDF output and interleaved text.
#include "MHeading.h"

#include "ClampToInt32.h"
#include "MLogFile.h"
#include "MPrinterDescriber.h"
#include "ProgramInfo.h"

#include "MClock.h"
#include "MathFonts.h"
#include "TextDrawing.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <algorithm>
#include <cstdlib>

namespace {

const char* const kCopyrightMarkers[] = {
    "COPYRIGHT", "\xc2\xa9",
    "(C)", "[C]", "{C}", "{C)", "{C]", "(C]", "(C}", "[C)", "[C}",
    "C2007", "C2008", "C2009", "C2010", "C2011", "C2012", "C2013", "C2014", "C2015", "C2016", "C2017",
    "C2018", "C2019", "C2020",
    "2007C", "2008C", "2009C", "2010C", "2011C", "2012C", "2013C", "2014C", "2015C", "2016C", "2017C",
    "2018C", "2019C", "2020C",
    "CPYRGHT", "CPYRHT", "COPYRITE", "COPYWRITE", "COPYWRIT", "CPYWRITE", "COPYWRTE", "COPYWRT", "CPYWRIT",
    "CPYWRT", "CPYRTE",
};

// One character of the interleaving: "A" to "z" in code order.
QString RandomLetter()
{
    // The range 65 to 122 also takes in the six signs between "Z" and "a", codes 91 to 96.
    return QString(QChar(65 + std::rand() % 58));
}

// The text split into characters, a surrogate pair kept whole.
QStringList Characters(const QString& text)
{
    QStringList characters;
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate without its partner falls through to the other branch and becomes a
        // character of its own.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            characters.append(text.mid(i, 2));
            ++i;
        } else {
            characters.append(QString(text[i]));
        }
    }
    return characters;
}

void DrawInColour(QPainter* painter, const QFont& font, const QString& text, MPenPosition* pen,
                  const QColor& colour)
{
    painter->setPen(colour);
    DrawText(painter, font, text, pen, 0);
}

// Draws the text ending at the pen's x and leaves the pen at its start.
void DrawLeftOfPen(QPainter* painter, const QFont& font, const QString& text, MPenPosition* pen,
                   const QColor& colour)
{
    // Measures with a null pen first, since the start depends on the width. With the pen at 1000
    // and a width of 200, the text is drawn from 800, which moves the pen on to 1000, and the last
    // step sets it back to 800.
    const int32_t width = std::max(0, DrawText(painter, font, text, nullptr, 1).width);
    pen->x = ClampToInt32(int64_t(pen->x) - width);
    DrawInColour(painter, font, text, pen, colour);
    pen->x = ClampToInt32(int64_t(pen->x) - width);
}

} // namespace

// ---- Shared drawing rules

bool ContainsCopyrightMarker(const CString& text)
{
    CString folded(text);
    folded.MakeUpper();
    for (char c : {' ', '-', '_', '.', '+'})
        folded.Remove(c);
    for (const char* marker : kCopyrightMarkers) {
        if (folded.Find(marker) >= 0)
            return true;
    }
    return false;
}

QFont HeadingTitleFont()
{
    // Changes a copy, so the shared default font keeps its size. On a painter in twips, 320 is 16
    // points.
    QFont font(*DefaultMathFont());
    font.setPixelSize(320);
    return font;
}

bool IsPdfOutput(QPainter* painter)
{
    QPaintDevice* device = painter ? painter->device() : nullptr;
    if (dynamic_cast<QPdfWriter*>(device)) {
        MLogFile::Current()->log(1, "iptf1");
        // Called for its log entries alone; the result is already settled by the device's class.
        IsPdfLikePrinter(device);
        return true;
    }
    return IsPdfLikePrinter(device);
}

bool IsPdfLikePrinter(QPaintDevice* device)
{
    MPrinterDescription printer;
    if (!device || !MPrinterDescriber::Current()->Describe(device, &printer))
        return false;
    MLogFile* log = MLogFile::Current();
    // Any one sign is enough, but the tests run on after a match so that each sign found gets its
    // log entry.
    bool pdfLike = false;
    if (printer.name.contains(QLatin1String("PDF"), Qt::CaseInsensitive)) {
        pdfLike = true;
        log->log(1, "iptf2");
    }
    const QMarginsF& m = printer.minimumMarginsInches;
    if (m.left() < 0.05 && m.top() < 0.05 && m.right() < 0.05 && m.bottom() < 0.05) {
        pdfLike = true;
        log->log(1, "iptf3");
    }
    if (printer.pdfFormat) {
        pdfLike = true;
        log->log(1, "iptf4");
    }
    if (!printer.outputFileName.isEmpty()) {
        pdfLike = true;
        log->log(1, "iptf5");
    }
    return pdfLike;
}

void DrawInterleavedText(QPainter* painter, const QFont& font, const QString& text, MPenPosition* pen,
                         const QColor& first, const QColor& second)
{
    if (!painter || !pen)
        return;
    // Saved because each piece sets the painter's colour. The pen position is not restored and
    // stays where the last piece left it.
    painter->save();
    const QStringList characters = Characters(text);
    for (int i = 0; i < characters.size(); ++i) {
        // Letters go between characters only: "AB" is drawn as A, a random letter, B.
        if (i > 0)
            DrawInColour(painter, font, RandomLetter(), pen, second);
        DrawInColour(painter, font, characters[i], pen, first);
    }
    painter->restore();
}

void DrawInterleavedTextRightAligned(QPainter* painter, const QFont& font, const QString& text,
                                     MPenPosition* pen, const QColor& first, const QColor& second)
{
    if (!painter || !pen)
        return;
    painter->save();
    const QStringList characters = Characters(text);
    // Runs from the last character to the first, each piece ending where the one drawn before it
    // starts, so the pen finishes at the left edge of the whole text.
    for (int i = characters.size() - 1; i >= 0; --i) {
        if (i < characters.size() - 1)
            DrawLeftOfPen(painter, font, RandomLetter(), pen, second);
        DrawLeftOfPen(painter, font, characters[i], pen, first);
    }
    painter->restore();
}

QString PublisherNotice()
{
    const ProgramInfo* info = ProgramInfo::Current();
    const QString product = info->m_productNameTr.isEmpty() ? info->m_productName.ToQString() : info->m_productNameTr;
    // The product goes in last, so a "%1" inside its name is not taken for a place to fill.
    return QCoreApplication::translate("Assignment heading", "\u00a9 %1 %2", "Publisher notice: year, product")
        .arg(MClock::Current()->Today().year())
        .arg(product);
}
