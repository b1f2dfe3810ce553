// MCustomQuestionOptions: the snippet palette, the Symbol and Math menus, their pictures and inserting.
#include "MCustomQuestionOptions.h"

#include "MBiggerIconProxyStyle.h"
#include "MResizingPlainTextEdit.h"

#include "MMathList.h"

#include "CPoint.h"
#include "CRect.h"
#include "MPenPosition.h"
#include "PainterUtilities.h"

#include "ui_MCustomQuestionOptions.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetrics>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace MCustomQuestionOptionsPalette {

// Turns fixed tables of labels and markup snippets into two menus and inserts the chosen snippet
// into the field that had the focus last. BuildPalette translates the tables once into a palette
// shared by all editors, and BuildInsertMenus makes each editor's own menus from it, with a
// picture drawn for each entry. Each action carries its snippet as data, so insertMathAction needs
// no table. Both picture makers work in device pixels, enlarge the canvas when the content does
// not fit, and leave the final size to IconOf.
struct Row
{
    const char* label;
    const char* snippet;
};

struct Submenu
{
    const char* title;
    QVector<Row> rows;
};

// Labels are translated when the palette is filled; snippets are inserted as they stand (the two
// blanks after the matrices' commas included).
const Row SymbolRows[] = {
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Division"), "\u00f7"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Multiplication"), "\u00d7"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Multiplication"), "\u00b7"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Degrees"), "\u00b0"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cents"), "\u00a2"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Plus or minus"), "\u00b1"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Right Arrow"), "\u2192"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Left Arrow"), "\u2190"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Up Arrow"), "\u2191"},
    {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Down Arrow"), "\u2193"},
};

// QT_TRANSLATE_NOOP leaves the plain literal in place and just marks it for the translation tools,
// so the table itself holds untranslated text until PaletteTr looks it up. Each snippet carries
// its own outer brackets, which is why the entries made from this table are drawn as math.
const QVector<Submenu>& MathRows()
{
    static const QVector<Submenu> rows = {
        {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Relations"),
         {{QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Equation"), "[y = x + 1]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Inequality"), "[x >= 2]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Compound inequality"), "[1 < x and x <= 3]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Approximation"), "[x ~= 5]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Not equal"), "[x <> y]"}}},
        {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Standard"),
         {{QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Absolute value"), "[abs( x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Floor"), "[int( x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Summation"), "[[sum from [ n = 1 ] to [ 6 ] of [ x ]]]"}}},
        {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Points"),
         {{QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Ordered pair"), "[( x, y )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Ordered triple"), "[( x, y, z )]"}}},
        {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Roots"),
         {{QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Square root"), "[sqrt( x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cube root"), "[root( 3, x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Nth root"), "[root( n, x )]"}}},
        {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Matrices"),
         {{QT_TRANSLATE_NOOP("MCustomQuestionOptions", "2\u00d72 matrix"), "[[[ 1,  2 ], [ 3,  4 ]]]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "2\u00d72 determinant"), "[det([[ 1,  2 ], [ 3,  4 ]])]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "3\u00d73 matrix"),
           "[[[ 1,  2,  3 ], [ 4,  5,  6 ], [ 7,  8,  9 ]]]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "3\u00d73 determinant"),
           "[det([[ 1,  2,  3 ], [ 4,  5,  6 ], [ 7,  8,  9 ]])]"}}},
        {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Logarithms"),
         {{QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Common log"), "[log( 10, x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Natural log"), "[ln( x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "General log"), "[log( n, x )]"}}},
        {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Functions"),
         {{QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function"), "[eval( f, x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function evaluation"), "[eval( x, 1, 2 )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function addition"), "[eval( f + g, x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function subtraction"), "[eval( f - g, x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function multiplication"), "[eval( f*g, x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Function division"), "[eval( f/g, x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Composition of functions"), "[eval( compose( f, g ), x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Composition of functions"), "[eval( f, eval( g, x ))]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Piecewise function"),
           "[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]"}}},
        {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Trigonometry"),
         {{QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Sine"), "[sin( x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cosine"), "[cos( x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Tangent"), "[tan( x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Secant"), "[sec( x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cosecant"), "[csc( x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Cotangent"), "[cot( x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc sine"), "[arcsin( x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc cosine"), "[arccos( x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc tangent"), "[arctan( x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc secant"), "[arcsec( x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc cosecant"), "[arccsc( x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Arc cotangent"), "[arccot( x )]"}}},
        {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Limits"),
         {{QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Limit"), "[lim( d, 0, d + 5 )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Left-hand limit"), "[lim( a, 7, aaa, -1 )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Right-hand limit"), "[lim( n, 5, 2n, 1 )]"}}},
        {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Derivatives"),
         {{QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Derivative"), "[leibniz( 1, y, x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Derivative"), "[eval( lagrange(1, f), x )]"}}},
        {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Integrals"),
         {{QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Indefinite integral"), "[integral( 2x )]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Definite integral"), "[integral( 3xx, x, 10, 20 )]"}}},
        {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Special symbols"),
         {{QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Infinity"), "[INFINITY]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Blank line"), "[BLANK]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Pi"), "[PI]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Theta"), "[THETA]"},
          {QT_TRANSLATE_NOOP("MCustomQuestionOptions", "Phi"), "[PHI]"}}},
    };
    return rows;
}

// Empty until BuildPalette has run. A function-local static, so that it is constructed on first
// use and does not depend on the order in which globals are set up.
MCustomQuestionOptions::Palette& FilledPalette()
{
    static MCustomQuestionOptions::Palette palette;
    return palette;
}

QString PaletteTr(const char* text)
{
    // The context must be the one given in the QT_TRANSLATE_NOOP marks; with another, the lookup
    // finds nothing and returns the label untranslated.
    return QCoreApplication::translate("MCustomQuestionOptions", text);
}

// A picture made at cover size is scaled down to the icon's size, its aspect kept.
QIcon IconOf(QPixmap pixmap, const QSize& target, int ratio)
{
    // A 96 x 96 picture for a 64 x 64 target shrinks to two thirds; one already at the target size
    // skips the smoothing and stays sharp.
    if (pixmap.size() != target)
        pixmap = pixmap.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // At ratio 2 this makes the 64 device pixels count as 32 logical ones. Without it the picture
    // would pass for one of 64 logical pixels.
    pixmap.setDevicePixelRatio(ratio);
    return QIcon(pixmap);
}

} // namespace MCustomQuestionOptionsPalette

// ---- The palette

void MCustomQuestionOptions::BuildPalette()
{
    using namespace MCustomQuestionOptionsPalette;
    // The palette outlives each editor, so a second fill would append every entry again. It also
    // fixes the labels in the language in force at the first call.
    static bool filled = false;
    if (filled)
        return;
    filled = true;
    Palette& palette = FilledPalette();
    for (const Row& row : SymbolRows)
        palette.symbols.append({PaletteTr(row.label), QString::fromUtf8(row.snippet)});
    for (const Submenu& submenu : MathRows()) {
        PaletteMenu menu{PaletteTr(submenu.title), {}};
        for (const Row& row : submenu.rows)
            menu.entries.append({PaletteTr(row.label), QString::fromUtf8(row.snippet)});
        // append stores a copy, so the menu must have its entries by now.
        palette.math.append(menu);
    }
}

const MCustomQuestionOptions::Palette& MCustomQuestionOptions::MathPalette()
{
    return MCustomQuestionOptionsPalette::FilledPalette();
}

// ---- The menus

void MCustomQuestionOptions::BuildInsertMenus()
{
    // The two menus are made together, so one pointer tells for both. A second build would leak
    // the first pair and connect the new one as well.
    if (m_mathMenu)
        return;
    // The constructor has already called this; the repeat costs nothing and keeps this method from
    // depending on that.
    BuildPalette();
    MBiggerIconProxyStyle* style = MBiggerIconProxyStyle::Shared();
    m_symbolMenu = new QMenu;
    m_mathMenu = new QMenu;
    m_symbolMenu->setStyle(style);
    m_mathMenu->setStyle(style);
    for (const PaletteEntry& entry : MathPalette().symbols)
        AddSymbolMenuEntry(entry);
    for (const PaletteMenu& menu : MathPalette().math) {
        // addMenu does not take ownership of a menu passed to it, so the editor is made the parent
        // and deletes the submenu.
        auto* submenu = new QMenu(menu.title, this);
        // A style set on a widget is not handed on to other widgets, so each submenu needs it too
        // or its pictures appear at the normal small size.
        submenu->setStyle(style);
        for (const PaletteEntry& entry : menu.entries)
            AddPaletteEntry(submenu, entry);
        m_mathMenu->addMenu(submenu);
    }
    ui->insertSymbol->setMenu(m_symbolMenu);
    ui->insertMath->setMenu(m_mathMenu);
    connect(m_symbolMenu, &QMenu::triggered, this, &MCustomQuestionOptions::insertMathAction);
    // A top-level menu also emits triggered for actions chosen in its submenus, so this one
    // connection covers the whole Math menu.
    connect(m_mathMenu, &QMenu::triggered, this, &MCustomQuestionOptions::insertMathAction);
}

void MCustomQuestionOptions::AddSymbolMenuEntry(const PaletteEntry& entry)
{
    const QString& snippet = entry.second;
    // Markup in square brackets is drawn as math, the rest as plain text. The present symbol rows,
    // such as the arrows, have no brackets and take the text path; an entry like "[PI]" would take
    // the other.
    const bool math = snippet.startsWith(QLatin1Char('[')) && snippet.endsWith(QLatin1Char(']'));
    const QSize size(32, 32);
    const QIcon icon = math ? MakeMathIcon(snippet, size, m_pixelRatio) : MakeTextIcon(snippet, size, m_pixelRatio);
    QAction* action = m_symbolMenu->addAction(icon, entry.first);
    // insertMathAction reads the snippet back from here; the label is for display and may be
    // translated or occur twice.
    action->setData(snippet);
}

void MCustomQuestionOptions::AddPaletteEntry(QMenu* submenu, const PaletteEntry& entry)
{
    // No test for brackets as in AddSymbolMenuEntry: every row of the Math table has them.
    QAction* action = submenu->addAction(MakeMathIcon(entry.second, QSize(32, 32), m_pixelRatio), entry.first);
    action->setData(entry.second);
}

// ---- Inserting

bool MCustomQuestionOptions::eventFilter(QObject* watched, QEvent* event)
{
    // Going to an insert button or opening its menu can take the focus from the field, so the
    // field is noted as it loses it. Other widgets losing the focus leave the target as it was.
    if (event->type() == QEvent::FocusOut) {
        for (QWidget* control : {static_cast<QWidget*>(ui->questionText), static_cast<QWidget*>(ui->answerText),
                                 static_cast<QWidget*>(ui->choiceAText), static_cast<QWidget*>(ui->choiceBText),
                                 static_cast<QWidget*>(ui->choiceCText), static_cast<QWidget*>(ui->choiceDText),
                                 static_cast<QWidget*>(ui->directions)}) {
            if (watched == control)
                m_insertTarget = control;
        }
    }
    // The event is observed and not consumed; returning true would keep the field from handling
    // its own loss of focus.
    return false;
}

void MCustomQuestionOptions::insertMathAction(QAction* action)
{
    // The target is null until one of the watched fields has lost the focus, and the QPointer goes
    // null again if the field is deleted. There is then nowhere to insert.
    if (!m_insertTarget || !action)
        return;
    const QString text = action->data().toString();
    // The directions are a QLineEdit and the six texts are MResizingPlainTextEdit, with no shared
    // insert method, hence the two casts. Either way the snippet goes in at the cursor and
    // replaces selected text.
    if (auto* line = qobject_cast<QLineEdit*>(m_insertTarget.data()))
        line->insert(text);
    else if (auto* edit = qobject_cast<MResizingPlainTextEdit*>(m_insertTarget.data()))
        edit->insertPlainText(text);
    // Gives the focus back, so the user can go on typing behind the snippet.
    m_insertTarget->setFocus(Qt::OtherFocusReason);
}

// ---- Pictures

QIcon MCustomQuestionOptions::MakeTextIcon(const QString& text, const QSize& size, int ratio)
{
    const QSize s = size * ratio;
    QFont font = QApplication::font();
    // Enlarged with the canvas, so the text takes the same share of the icon at every ratio.
    font.setPointSizeF(font.pointSizeF() * ratio);
    const int w = QFontMetrics(font).horizontalAdvance(text);
    // Only the width is checked. At ratio 2 s is 64 x 64; a text 96 wide needs a canvas of 96 x
    // 96, the smallest of the same shape that covers it, and IconOf brings that back to 64 x 64.
    const QSize canvas = w <= s.width() ? s : s.scaled(QSize(w, s.height()), Qt::KeepAspectRatioByExpanding);
    QPixmap pixmap(canvas);
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is copied and scaled; the same holds
        // for the blocks in MakeMathIcon.
        QPainter painter(&pixmap);
        painter.setFont(font);
        painter.drawText(QRect(QPoint(0, 0), canvas), Qt::AlignCenter, text);
    }
    return MCustomQuestionOptionsPalette::IconOf(pixmap, s, ratio);
}

QIcon MCustomQuestionOptions::MakeMathIcon(const QString& snippet, const QSize& size, int ratio)
{
    const QSize s = size * ratio;
    MMathList list;
    list.SetMarkup(CString(snippet), 8640);
    // Twips, relative to the pen, y up.
    const CRect ink = list.InkRect(ratio);
    // With y up, top is the larger value, so top minus bottom gives a positive height.
    CPoint inkSize(ink.right - ink.left, ink.top - ink.bottom);
    {
        // The conversion needs a prepared painter, but the real picture cannot exist yet because
        // its size depends on the result. A tiny pixmap lends its painter instead; its own size
        // does not matter.
        QPixmap scratch(5, 5);
        QPainter converting(&scratch);
        // The arguments must equal those used for the real painter below, or the measured size
        // would not match what is painted.
        PreparePainter(&converting, 0, ratio);
        LogicalToDeviceSize(&converting, inkSize);
    }
    const QSize device(inkSize.x, inkSize.y);
    // Both sides are checked here. Ink of 40 x 80 on a 64 x 64 picture gives a canvas of 80 x 80,
    // which IconOf scales by 0.8, so tall formulas such as matrices are made smaller and not cut
    // off.
    const QSize canvas = device.width() <= s.width() && device.height() <= s.height()
                             ? s
                             : s.scaled(device, Qt::KeepAspectRatioByExpanding);
    QPixmap pixmap(canvas);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        PreparePainter(&painter, 0, ratio);
        CPoint logical(canvas.width(), canvas.height());
        // The pen works in logical units, so the canvas size is converted back before the
        // centring.
        DeviceToLogicalSize(&painter, logical);
        // The painted rectangle's centre on the picture's centre (y up: the picture spans 0 to -height).
        MPenPosition pen(logical.x / 2 - (ink.left + ink.right) / 2, -logical.y / 2 - (ink.top + ink.bottom) / 2);
        // Example for the pen: with a logical width of 1000 and ink from 100 to 500, x is 500 -
        // 300 = 200, and the ink covers 300 to 700. With height 1000 and ink from 300 down to
        // -100, y is -500 - 100 = -600, and the ink covers -300 to -700. Both are centred.
        list.print(&painter, &pen, 0);
    }
    return MCustomQuestionOptionsPalette::IconOf(pixmap, s, ratio);
}
