// Tests of the graphing and graph paper utility: opened from the main window, its start state and length
// unit, the redraw cycle, keys and help, the examples, and printing one graph or a page of copies.
#include "TestMain.h"
#include "CapturedLog.h"
#include "CurveSamples.h"
#include "LookAt.h"
#include "PdfTools.h"
#include "PropertyScale.h"
#include "ScriptedBrowser.h"
#include "ScriptedPrintDialogs.h"
#include "ScriptedPrompts.h"
#include "app/ShellFixtures.h"

#include "MGraphDialog.h"
#include "MUserGraphElementListWidget.h"
#include "MUserGraphElementWidget.h"
#include "SupplyCustomDialogs.h"
#include "UserGraphColors.h"

#include "MPrintableWidget.h"
#include "OpenHelpPage.h"

#include "MGeometryGraph.h"
#include "MMathList.h"
#include "MPrintExtent.h"

#include "ui_MGraphDialog.h"
#include "ui_MUserGraphElementWidget.h"
#include "ui_MainWindow.h"

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPageLayout>
#include <QtTest/QtTest>
#include <QtWidgets/QMenu>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace MGraphDialogTest {

using namespace UserGraphPalette;

// One expected row of the graph list. The text is UTF-8 and must match the element's command
// character for character, spaces included, since both CheckExample and Shown compare it as a
// string.
struct Row
{
    const char* text;
    int32_t colour;
    double thickness;
};

// What an example leaves; sizes in twips, the five options in record order (labelAxes, drawGrid,
// squareAspectRatio, labelScale, noFractionalGridlines).
struct Example
{
    // Rows in window order, the first at the top. The first row's text also identifies the example
    // for Shown, so it has to differ from the first row of the other examples in the same list.
    QVector<Row> rows;
    // 5760 twips are 4 inches at 1440 twips to the inch, the size a new window starts with.
    double width = 5760, height = 5760;
    // The order is xMin, xMax, yMin, yMax; CheckExample builds its list from the settings in the
    // same order and reads index 0 and 3 for the panel.
    QVector<int> ranges{ -10, 10, -10, 10 };
    // Counted from 1, one more than the index of the panel's xUnits box: 1 is Decimal, 2 Degrees,
    // 3 Radians.
    int xUnits = 1;
    QVector<int> options{ 1, 1, 0, 1, 0 };
};

// Expects everything but the rows at Example's defaults, so a simple example is also required to
// put back the size, ranges and options that an earlier one changed.
Example Plain(QVector<Row> rows)
{
    Example e;
    e.rows = std::move(rows);
    return e;
}

Example Sized(QVector<Row> rows, double w, double h, QVector<int> ranges, int xUnits, QVector<int> options)
{
    Example e;
    e.rows = std::move(rows);
    e.width = w;
    e.height = h;
    e.ranges = std::move(ranges);
    e.xUnits = xUnits;
    e.options = std::move(options);
    return e;
}

// The position in this list is the example's number: Shown returns index + 1 and everyExample
// looks the expectation up again with n - 1. Built once on the first call, so the returned
// reference stays valid for the whole run.
const QVector<Example>& SimpleExamples()
{
    static const QVector<Example> examples = {
        Plain({ { "xx - 2", DarkBlue, 1.0 } }),
        Plain({ { "x = (y+2)(y-1)(y-3)/2", DarkBlue, 1.0 } }),
        Plain({ { "y < -x/2 + 1", DarkBlue, 1.0 } }),
        Plain({ { "circle(2, 1, 3)", DarkBlue, 1.5 } }),
        Plain({ { "triangle(4, 4, 5, -5, -3, 3)", DarkBlue, 1.5 } }),
        Plain({ { "(1, 1)", DarkBlue, 1.0 }, { "(2, 1)", Green, 1.0 }, { "(3, 2)", Purple, 1.0 }, { "(4, 2)", Red, 1.0 } }),
        Plain({ { "line(-5, -4, 7, 3)", DarkBlue, 1.0 } }),
        Plain({ { "rectangle(-1, -1, 3, 5)", DarkBlue, 1.5 } }),
        Plain({ { "ellipse(2, 2, 4, 2)", DarkBlue, 1.0 } }),
        Plain({ { "system(y < x+1, y >= -2x)", DarkBlue, 1.0 } }),
        Plain({ { "arc(2, 2, 5, 180, 270)", DarkBlue, 1.0 } }),
    };
    return examples;
}

// Order matters here beyond the numbering: firstAdvancedExampleIsNotSix names the sixth entry, the
// one that starts with "ellipse(50, 60, 40, 50)", by its number. An entry inserted before it would
// make that test watch a different example.
const QVector<Example>& AdvancedExamples()
{
    // The same five values as Example's default options, spelled out because Sized takes every
    // setting explicitly. squareWhole differs in the third and fifth: square aspect ratio and no
    // fractional gridlines.
    static const QVector<int> reset{ 1, 1, 0, 1, 0 };
    static const QVector<int> squareWhole{ 1, 1, 1, 1, 1 };
    static const QVector<Example> examples = {
        Sized({ { "e^-xx", DarkBlue, 1.0 }, { "shadebetween(e^-xx, 0, -3, 0)", BrightRed, 1.0 },
                { "shadebetween(e^-xx, 0, 0, 1)", Yellow, 1.0 }, { "shadebetween(e^-xx, 0, 1, 3)", Green, 1.0 } },
              10368, 3456, { -3, 3, 0, 2 }, 1, reset),
        Sized({ { "x(x+1)(x-2)", DarkBlue, 1.5 }, { "circle(11/4, -5/4, 10^(3/2)/8)", Green, 0.65 },
                { "3(x+1)", BrightRed, 1.0 }, { "(-1, 0)", DarkBlue, 1.5 } },
              5760, 5760, { -4, 8, -7, 6 }, 1, squareWhole),
        Sized({ { "arc(0, 0, 8, 45, 135)", DarkBlue, 1.0 }, { "line(0, 0, 4sqrt(2), 4sqrt(2))", DarkBlue, 1.0 },
                { "line(0, 0, -4sqrt(2), 4sqrt(2))", DarkBlue, 1.0 },
                { "shadebetween(sqrt(64-xx), abs(x), -4sqrt(2), 4sqrt(2))", Yellow, 1.0 } },
              5760, 5760, { -10, 10, -10, 10 }, 1, squareWhole),
        Sized({ { "system(y <= sqrt(64-xx), y >= sqrt(36 -xx), y > 7x/8, y > -7x/8)", DarkBlue, 1.0 },
                { "system(y >= -sqrt(64-xx), y <= -sqrt(36 -xx), y < 7x/8, y < -7x/8)", DarkBlue, 1.0 } },
              5760, 5760, { -10, 10, -10, 10 }, 1, reset),
        Sized({ { "sin(2x)/x", DarkBlue, 1.0 } }, 8640, 5760, { -12, 12, -1, 3 }, 3, reset),
        Sized({ { "ellipse(50, 60, 40, 50)", Green, 1.5 }, { "circle(35, 70, 7)", Green, 1.5 },
                { "circle(65, 70, 7)", Green, 1.5 }, { "arc(50, 50, 20, 235, 330)", Green, 1.5 } },
              5760, 6336, { 0, 100, 0, 110 }, 1, { 0, 0, 0, 0, 1 }),
        Sized({ { "1/(1+e^-1.9x)", BrightRed, 1.5 }, { "1/(1+e^-2.0x)", Rose, 1.5 }, { "1/(1+e^-2.1x)", Magenta, 1.5 },
                { "1/(1+e^-2.2x)", Violet, 1.5 } },
              8640, 5760, { -4, 4, 0, 1 }, 1, reset),
        Sized({ { "sin(x)", Black, 1.5 }, { "x - (x^3)/6 + (x^5)/120", DarkBlue, 1.0 },
                { "x - (x^3)/6 + (x^5)/120 - (x^7)/5040", Green, 1.0 },
                { "x - (x^3)/6 + (x^5)/120 - (x^7)/5040 + (x^9)/362880", Red, 1.0 } },
              8640, 5760, { -8, 8, -3, 3 }, 3, reset),
        Sized({ { "triangle(1, 0, 1, 2,   4, 2)", Red, 1.5 }, { "triangle(4, 2, 4, 4,   7, 4)", Red, 1.5 },
                { "triangle(7, 4, 7, 6, 10, 6)", Red, 1.5 }, { "(2/3)(x-1)", DarkBlue, 1.5 } },
              7200, 6192, { -2, 12, -4, 8 }, 1, squareWhole),
    };
    return examples;
}

// Reads the command from the element and not from the text box, which lets CheckExample compare
// the two and notice a box that was not refreshed.
QString Command(MUserGraphElementWidget* row)
{
    return QString::fromUtf8(row->element.GetCommand().GetString());
}

// The number (1-based) of the example whose first row the window shows, or 0.
int Shown(MGraphDialog& d, const QVector<Example>& examples)
{
    // Needs a window with at least one row, because value(0) on an empty list gives a null pointer
    // and Command dereferences it. The dialogs here start with three.
    const QString first = Command(d.graphElements()->elementWidgets().value(0));
    for (int i = 0; i < examples.size(); ++i) {
        if (first == QString::fromUtf8(examples[i].rows[0].text))
            return i + 1;
    }
    return 0;
}

// Takes a row index counted from 0. The first three colours are those of a new window's rows, the
// fourth is its defaultColor, and index 4 and up give DarkGrey: in a window of seven rows, rows 4,
// 5 and 6.
int32_t ResetColour(int row)
{
    const int32_t colours[] = { DarkBlue, Green, Purple, Red };
    return row < 4 ? colours[row] : DarkGrey;
}

// Every row and setting as the example leaves them, the rows it does not name empty in their reset colours.
void CheckExample(MGraphDialog& d, const Example& e)
{
    // A failed QVERIFY or QCOMPARE returns from this helper only, not from the test function that
    // called it. A caller that goes on to do more work has to ask QTest::currentTestFailed()
    // itself, as everyExample does.
    const QList<MUserGraphElementWidget*> rows = d.graphElements()->elementWidgets();
    // The window may hold more rows than the example names, but not fewer. The loop then runs over
    // the window's rows, so the surplus ones are checked for being empty, in their reset colour
    // and at thickness 1.
    QVERIFY(rows.size() >= e.rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const MUserGraphElement& element = rows[i]->element;
        const bool named = i < e.rows.size();
        QCOMPARE(Command(rows[i]), named ? QString::fromUtf8(e.rows[i].text) : QString());
        QCOMPARE(rows[i]->form()->text->text(), Command(rows[i]));
        QCOMPARE(element.GetColour(), named ? e.rows[i].colour : ResetColour(i));
        QCOMPARE(element.GetThickness(), named ? e.rows[i].thickness : 1.0);
    }
    const MGraphSettings& s = d.graphSettings;
    QCOMPARE(s.physicalWidth, e.width);
    QCOMPARE(s.physicalHeight, e.height);
    // The round brackets around the braces are needed: the preprocessor would otherwise split the
    // macro's arguments at the commas of the list.
    QCOMPARE(QVector<int>({ s.xMin, s.xMax, s.yMin, s.yMax }), e.ranges);
    QCOMPARE(s.xUnits, e.xUnits);
    QCOMPARE(s.yUnits, 1);
    QCOMPARE(QVector<int>({ s.labelAxes, s.drawGrid, s.squareAspectRatio, s.labelScale, s.noFractionalGridlines }),
             e.options);
    // The panel shows the example.
    QCOMPARE(d.form()->xMin->value(), e.ranges[0]);
    QCOMPARE(d.form()->yMax->value(), e.ranges[3]);
    // The box counts from 0 and the setting from 1, so Radians is xUnits 3 and index 2.
    QCOMPARE(d.form()->xUnits->currentIndex(), e.xUnits - 1);
    QCOMPARE(d.form()->squareAspectRatio->isChecked(), e.options[2] != 0);
}

// The same margin on all four sides, so the paint rectangle is w - 2 * margin by h - 2 * margin.
// InchLayout(5, 5, 1.5) leaves 2 by 2 inches.
QPageLayout InchLayout(double w, double h, double margin)
{
    return QPageLayout(QPageSize(QSizeF(w, h), QPageSize::Inch), QPageLayout::Portrait,
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Inch);
}

// Takes the ascent, while the constructor is given the rest of the height as its third argument:
// Extent(2880, 2880, 1500) passes 1380. The tables below can then state the ascent that the
// expected origins subtract.
MPrintExtent Extent(int w, int h, int ascent)
{
    return MPrintExtent(w, h, h - ascent);
}

// QtTest runs the private slots in the order they are declared and feeds each one from the slot of
// the same name ending in _data, if there is one. The declaration order therefore matters for
// firstAdvancedExampleIsNotSix, which has to stay ahead of the other tests that show examples.
class TestMGraphDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void firstAdvancedExampleIsNotSix();
    void openedByTheMainWindow();
    void startState();
    void lengthUnitIsKept_data();
    void lengthUnitIsKept();
    void redrawCycle();
    void unreadableRowIsMarked();
    void trigonometryFollowsTheXUnits_data();
    void trigonometryFollowsTheXUnits();
    void keysAndHelp();
    void examplesNeverRepeatWithinThree_data();
    void examplesNeverRepeatWithinThree();
    void everyExample();
    void exampleClearsAddedRows();
    void copyOrigins_data();
    void copyOrigins();
    void printableRect_data();
    void printableRect();
    void printing_data();
    void printing();
    void printToFileGetsItsExtension_data();
    void printToFileGetsItsExtension();
    void landscapeForWideLowGraphs_data();
    void landscapeForWideLowGraphs();
    void badPrintableAreas();

private:
    // Shared by all the printing tests and kept until the test object goes, so files of one data
    // row are still there for the next. Tests that check whether a file exists use a name or
    // folder of their own for each row.
    QTemporaryDir m_dir;
};

void TestMGraphDialog::initTestCase()
{
    StartShellGlobals();
    SupplyCustomDialogs();
}

void TestMGraphDialog::init()
{
    // Runs before every test function and every data row. lengthUnitIsKept leaves a changed unit
    // in the settings, and with centimetres still stored startState would read a width of 10.16 in
    // place of 4.
    QSettings().remove("Defaults/MarginUnits");
}

// First in this class: nothing else may have shown an advanced example in this process before.
void TestMGraphDialog::firstAdvancedExampleIsNotSix()
{
    // Twelve windows draw 72 later examples: a six among them is all but certain.
    const int runs = PropertyCount(12);
    // Counts the sixes after the first press of each window. Without this count the test would
    // also pass if the sixth example could not come up at all.
    int sixLater = 0;
    for (int seed = 1; seed <= runs; ++seed) {
        // A different fixed seed for each window varies the sequence of std::rand between windows
        // while keeping each run of the test repeatable.
        std::srand(unsigned(seed));
        MGraphDialog d;
        // A window of a run starts with what the run showed; a new run has shown nothing.
        if (seed > 1)
            MGraphDialog::ForgetExamples();
        // Invoked by name through the meta-object. Dialog and caller share a thread, so the slot
        // runs directly and the example is in place when the call returns. The first window relies
        // on the untouched state of the process, the later ones on ForgetExamples to restore it.
        QMetaObject::invokeMethod(&d, "on_actionAdvanced_example_triggered");
        QVERIFY(Shown(d, AdvancedExamples()) != 6);
        for (int i = 0; i < 6; ++i) {
            QMetaObject::invokeMethod(&d, "on_actionAdvanced_example_triggered");
            sixLater += Shown(d, AdvancedExamples()) == 6 ? 1 : 0;
        }
    }
    QVERIFY(sixLater > 0);
}

void TestMGraphDialog::openedByTheMainWindow()
{
    MainWindow* window = nullptr;
    QVERIFY(OpenFreshWindow(window, QSize(900, 700)));
    QAction* command = window->form()->actionGraphAndGraphPaper;
    QVERIFY(command->isEnabled());
    // Triggered twice on purpose: each trigger has to open a window of its own and not bring the
    // first one forward.
    command->trigger();
    command->trigger();
    const QList<MGraphDialog*> open = window->findChildren<MGraphDialog*>();
    QCOMPARE(open.size(), 2);
    for (MGraphDialog* d : open) {
        QVERIFY(d->isVisible());
        QVERIFY(!d->isModal());
        QVERIFY(d->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(d->parentWidget(), static_cast<QWidget*>(window));
    }
    // Each has its own state.
    open[0]->form()->xMax->setValue(3);
    QCOMPARE(open[1]->graphSettings.xMax, 10);
    // WA_DeleteOnClose deletes the dialog from the event loop after close(), so the pointer turns
    // null a little later and QTRY_VERIFY waits for it. From then on open[0] dangles and must not
    // be used.
    QPointer<MGraphDialog> first = open[0];
    first->close();
    QTRY_VERIFY(!first);
    QCOMPARE(window->findChildren<MGraphDialog*>().size(), 1);
    CloseFreshWindow(window);
}

void TestMGraphDialog::startState()
{
    MGraphDialog d;
    Ui::MGraphDialog* f = d.form();
    QCOMPARE(d.windowTitle(), QString("Graphing and Graph Paper Utility"));
    QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(d.size(), QSize(800, 658));
    // Bound by reference, so the checks after the clicks at the end read the changed settings and
    // not a copy of the start state.
    const MGraphSettings& s = d.graphSettings;
    QCOMPARE(s.physicalWidth, 5760.0);
    QCOMPARE(QList<int>({ s.xMin, s.xMax, s.yMin, s.yMax }), QList<int>({ -10, 10, -10, 10 }));
    QCOMPARE(f->physicalWidth->value(), 4.0);
    QCOMPARE(f->physicalWidth->maximum(), 90.0);
    QCOMPARE(f->xMin->minimum(), -100000);
    QCOMPARE(f->xMax->value(), 10);
    QCOMPARE(f->logicalSizePresets->text(), QString("Presets"));
    QVERIFY(f->logicalSizePresets->menu());
    // The doubled ampersand is how Qt writes a literal one in a label; a single one would mark a
    // keyboard shortcut. text() returns it still doubled.
    QCOMPARE(f->labelAxes->text(), QString("Label axes x && y"));
    QVERIFY(f->labelAxes->isChecked() && f->fractionalGridlines->isChecked() && !f->squareAspectRatio->isChecked());
    // U+2212, the true minus sign, not the hyphen of the keyboard.
    QCOMPARE(f->smaller->text(), QString::fromUtf8("\u2212"));
    QCOMPARE(f->sizeLabel->size(), QSize(16, 16));
    QCOMPARE(f->sizeLabel->pixmap(Qt::ReturnByValue).size(), QSize(16, 16));
    QCOMPARE(f->actionPrint_one_graph->text(), QString("Print one graph..."));
    QVERIFY(!f->actionPrint_as_many_as_possible->icon().isNull());

    const QList<MUserGraphElementWidget*> rows = d.graphElements()->elementWidgets();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0]->element.GetColour(), DarkBlue);
    QCOMPARE(rows[1]->element.GetColour(), Green);
    QCOMPARE(rows[2]->element.GetColour(), Purple);
    // The fourth of the reset colours, following the three that the start rows have taken; it
    // equals ResetColour(3).
    QCOMPARE(d.graphElements()->defaultColor, Red);
    QVERIFY(d.graphPreview()->shownObject());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The layout's geometry is settled only once the window has been laid out, hence the wait for
    // exposure before it is read.
    const QRect panel = f->verticalLayout_2->geometry();
    QVERIFY(!SaveLookAt(d.centralWidget()->grab(panel).toImage(), "graph-panel-ratio-1.png").isEmpty());

    // "Reset" gives the 4-inch standard size.
    f->bigger->click();
    // One click takes 4 inches to 4.4, which is 6336 twips.
    QCOMPARE(s.physicalWidth, 4.4 * 1440);
    f->resetPhysicalSize->click();
    QCOMPARE(s.physicalWidth, 5760.0);
    QCOMPARE(f->physicalHeight->value(), 4.0);
}

void TestMGraphDialog::lengthUnitIsKept_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("shownWidth");
    QTest::newRow("none stored") << QVariant() << 0 << 4.0;
    QTest::newRow("inches") << QVariant(0) << 0 << 4.0;
    // 4 inches times 2.54 is 10.16 cm.
    QTest::newRow("centimetres") << QVariant(1) << 1 << 10.16;
    // A stored number that is no index of the unit box falls back to inches.
    QTest::newRow("unknown unit") << QVariant(7) << 0 << 4.0;
}

void TestMGraphDialog::lengthUnitIsKept()
{
    QFETCH(QVariant, stored);
    QFETCH(int, index);
    QFETCH(double, shownWidth);
    // An invalid QVariant stands for no stored value: the key then stays absent, as init() left
    // it.
    if (stored.isValid())
        QSettings().setValue("Defaults/MarginUnits", stored);
    // Held by pointer so that the dialog can be destroyed in the middle of the test, before the
    // settings are read back.
    auto d = std::make_unique<MGraphDialog>();
    QCOMPARE(d->form()->physicalUnits->currentIndex(), index);
    QCOMPARE(d->form()->physicalWidth->value(), shownWidth);
    // The unit affects only what the box shows. The size itself stays in twips, 5760, whether it
    // reads 4 or 10.16.
    QCOMPARE(d->graphSettings.physicalWidth, 5760.0);
    // Changed and closed: the next window starts with it.
    d->form()->physicalUnits->setCurrentIndex(1 - index);
    // Destroying the dialog has to be enough to store the unit, since it is neither shown nor
    // closed here. 1 - index swaps inches and centimetres, so each row stores the unit it did not
    // start with.
    d.reset();
    QCOMPARE(QSettings().value("Defaults/MarginUnits").toInt(), 1 - index);
    MGraphDialog next;
    QCOMPARE(next.form()->physicalUnits->currentIndex(), 1 - index);
}

void TestMGraphDialog::redrawCycle()
{
    MGraphDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    MUserGraphElementWidget* row = d.graphElements()->elementWidgets()[1];
    const QSize before = d.graphPreview()->sizeHint();
    QTest::keyClicks(row->form()->text, "circle(1, 2");
    QVERIFY(!row->element.GetErrorText().IsEmpty());
    QVERIFY(!row->form()->warningLabel->pixmap(Qt::ReturnByValue).isNull());
    // "circle(1, 2" has 11 characters, so the cursor stands at the end. If the redraw after a key
    // moved it, the rest typed below would land in the wrong place and not complete "circle(1, 2,
    // 3)".
    QCOMPARE(row->form()->text->cursorPosition(), 11);
    QTest::keyClicks(row->form()->text, ", 3)");
    QVERIFY(row->element.GetErrorText().IsEmpty());
    QVERIFY(row->form()->warningLabel->pixmap(Qt::ReturnByValue).isNull());
    // A settings change redraws too: a bigger plane, a bigger preview.
    d.form()->bigger->click();
    QVERIFY(d.graphPreview()->sizeHint().width() > before.width());
    // "Add another" redraws nothing until the new row is edited.
    d.graphElements()->addElementWidget();
    QCOMPARE(d.graphElements()->elementWidgets().size(), 4);
}

void TestMGraphDialog::unreadableRowIsMarked()
{
    MGraphDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    const QList<MUserGraphElementWidget*> rows = d.graphElements()->elementWidgets();
    rows[0]->form()->text->setText("y = 3sin(x)");
    rows[1]->form()->text->setText("y = (x +");
    rows[2]->form()->text->setText("circle(2, 1, 3)");
    // The row that cannot be read shows the dot with the part named; the others draw.
    QVERIFY(!rows[1]->form()->warningLabel->pixmap(Qt::ReturnByValue).isNull());
    // The message quotes only the part from the open bracket on, not the "y = " in front of it.
    QCOMPARE(rows[1]->form()->warningLabel->toolTip(), QString("Cannot read \"(x +\": the \"(\" is never closed"));
    for (MUserGraphElementWidget* row : {rows[0], rows[2]}) {
        QVERIFY(row->form()->warningLabel->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(row->element.GetErrorText().IsEmpty());
    }
    // CreateGraph hands over a new object that the caller has to delete, hence the unique_ptr.
    std::unique_ptr<MGeometryGraph> plane(d.graphSettings.CreateGraph());
    // Three rows less the unreadable one give 2: a bad row is passed over and does not stop the
    // rows after it.
    QCOMPARE(d.graphElements()->elementList.DrawAll(*plane), 2);
    QVERIFY(!CurveSamples(*plane, *plane).empty());
    // Lets pending layout and paint work finish so that the picture shows the warning dot.
    QCoreApplication::processEvents();
    QVERIFY(!SaveLookAt(&d, "graph-utility-unreadable-row.png").isEmpty());
    // Mended, the dot goes.
    rows[1]->form()->text->setText("y = (x + 1)");
    QVERIFY(rows[1]->form()->warningLabel->pixmap(Qt::ReturnByValue).isNull());
}

void TestMGraphDialog::trigonometryFollowsTheXUnits_data()
{
    QTest::addColumn<int>("unitIndex"); // of xUnits: Decimal, Degrees, Radians
    QTest::addColumn<QString>("command");
    QTest::newRow("Decimal, sin") << 0 << "y = 3sin(x)";
    QTest::newRow("Decimal, cos") << 0 << "y = 3cos(x)";
    QTest::newRow("Degrees, sin") << 1 << "y = 3sin(x)";
    QTest::newRow("Degrees, cos") << 1 << "y = 3cos(x)";
    QTest::newRow("Radians, sin") << 2 << "y = 3sin(x)";
    QTest::newRow("Radians, cos") << 2 << "y = 3cos(x)";
}

void TestMGraphDialog::trigonometryFollowsTheXUnits()
{
    QFETCH(int, unitIndex);
    QFETCH(QString, command);
    const bool degrees = unitIndex == 1;
    MGraphDialog d;
    d.form()->xUnits->setCurrentIndex(unitIndex);
    if (degrees) {
        // The default range of -10 to 10 would cover only 20 degrees. The known points checked
        // below lie at 90 and 180, so the axis has to reach them; in the other two units pi / 2
        // and pi are already inside the default range.
        d.form()->xMin->setValue(-360);
        d.form()->xMax->setValue(360);
    }
    d.graphElements()->elementWidgets()[0]->form()->text->setText(command);
    QCOMPARE(d.graphSettings.xUnits, unitIndex + 1);
    // The plane the preview shows, drawn again.
    std::unique_ptr<MGeometryGraph> plane(d.graphSettings.CreateGraph());
    d.graphElements()->elementList.DrawAll(*plane);
    const std::vector<MPoint> samples = CurveSamples(*plane, *plane);
    QVERIFY(samples.size() > 20);
    // The length of a full turn in the axis's unit. Decimal and Radians share 2 pi, so sin(x) must
    // draw the same curve in both.
    const double turn = degrees ? 360 : 2 * M_PI;
    const bool cosine = command.contains("cos");
    // Brings x to radians before calling the library: at 90 degrees, 90 * 2 pi / 360 is pi / 2 and
    // the sine curve gives 3. For the other units the factor is 1.
    auto f = [&](double x) { return cosine ? 3 * std::cos(x * 2 * M_PI / turn) : 3 * std::sin(x * 2 * M_PI / turn); };
    QVERIFY2(LargestMiss(samples, f) < 1e-6, qPrintable(QString::number(LargestMiss(samples, f))));
    // At the known points of the axis's unit: 3 sin of a quarter turn is 3, 3 cos of a half turn is -3.
    const double x = cosine ? turn / 2 : turn / 4;
    // Finds the sample whose x lies closest to the known point, since the drawing need not place a
    // sample exactly there.
    double nearest = 1e9, y = 0;
    for (const MPoint& p : samples) {
        if (std::fabs(p.x - x) < nearest) {
            nearest = std::fabs(p.x - x);
            y = p.y;
        }
    }
    QVERIFY(nearest < turn / 60);
    // The tolerance allows for a sample beside the known point. The curve is flat there: turn / 60
    // away, or 6 degrees, it has moved by 3 * (1 - cos 6°), about 0.016, well under 0.05.
    QVERIFY2(std::fabs(y - (cosine ? -3.0 : 3.0)) < 0.05, qPrintable(QString("%1 at %2").arg(y).arg(x)));
}

void TestMGraphDialog::keysAndHelp()
{
    QWidget parent;
    // On the heap because WA_DeleteOnClose deletes it, which a dialog on the stack would not
    // survive. If a check fails before Escape is sent, the parent deletes it instead.
    auto* d = new MGraphDialog(&parent);
    d->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<MGraphDialog> guard(d);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d));
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(d, &other);
    // QWidget's own key handler ignores a key it has no use for, so an event still marked accepted
    // shows that the dialog took it.
    QVERIFY(other.isAccepted());
    QVERIFY(d->isVisible());

    ScriptedBrowser browser;
    d->form()->actionHelp->trigger();
    QCOMPARE(browser.Opened(), QList<QUrl>{ HelpPageUrl(4) });

    QTest::keyClick(d, Qt::Key_Escape);
    // The deletion is deferred to the event loop, so the guard is polled and not read once.
    QTRY_VERIFY(!guard);
}

void TestMGraphDialog::examplesNeverRepeatWithinThree_data()
{
    QTest::addColumn<bool>("advanced");
    QTest::newRow("simple") << false;
    QTest::newRow("advanced") << true;
}

void TestMGraphDialog::examplesNeverRepeatWithinThree()
{
    QFETCH(bool, advanced);
    const QVector<Example>& examples = advanced ? AdvancedExamples() : SimpleExamples();
    const char* slot = advanced ? "on_actionAdvanced_example_triggered" : "on_actionSimple_example_triggered";
    std::srand(11);
    const int presses = PropertyCount(40);
    // Filled by both windows, so the comparisons below run across the change of window too: the
    // first two examples of the second are checked against the last two of the first.
    QList<int> shown;
    {
        // The inner block destroys the first dialog before the second is made, so what it
        // remembered cannot come from a window that is still open.
        MGraphDialog d;
        for (int i = 0; i < presses; ++i) {
            QMetaObject::invokeMethod(&d, slot);
            shown << Shown(d, examples);
        }
    }
    // The memories live on into the next window of the run.
    MGraphDialog next;
    for (int i = 0; i < presses; ++i) {
        QMetaObject::invokeMethod(&next, slot);
        shown << Shown(next, examples);
    }
    QSet<int> seen;
    for (int i = 0; i < shown.size(); ++i) {
        // Shown gives 0 when the first row matches no entry of the list.
        QVERIFY(shown[i] >= 1 && shown[i] <= examples.size());
        seen << shown[i];
        if (i >= 1)
            QVERIFY(shown[i] != shown[i - 1]);
        if (i >= 2)
            QVERIFY(shown[i] != shown[i - 2]);
    }
    // Comparing with the two presses before would be satisfied by a cycle of just three examples;
    // this requires that every one of them comes up.
    QCOMPARE(seen.size(), examples.size());
}

void TestMGraphDialog::everyExample()
{
    for (const bool advanced : { false, true }) {
        const QVector<Example>& examples = advanced ? AdvancedExamples() : SimpleExamples();
        const char* slot = advanced ? "on_actionAdvanced_example_triggered" : "on_actionSimple_example_triggered";
        MGraphDialog d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QSet<int> checked;
        std::srand(5);
        // The examples come in random order, so the loop presses until each has been seen. The
        // limit of 400 ends it if one cannot come up, and the count after the loop then fails.
        for (int tries = 0; tries < 400 && checked.size() < examples.size(); ++tries) {
            QMetaObject::invokeMethod(&d, slot);
            const int n = Shown(d, examples);
            QVERIFY(n > 0);
            if (checked.contains(n))
                continue;
            checked << n;
            CheckExample(d, examples[n - 1]);
            // A failure inside CheckExample returns only from there; without this the loop would
            // go on and save pictures of a wrong state.
            if (QTest::currentTestFailed())
                return;
            QVERIFY(d.graphPreview()->shownObject());
            const QString name = QString("graph-utility-%1-%2.png").arg(advanced ? "advanced" : "simple").arg(n);
            // Rows added to a shown list appear once the event loop runs.
            QCoreApplication::processEvents();
            QVERIFY(!SaveLookAt(&d, name).isEmpty());
        }
        QCOMPARE(checked.size(), examples.size());
    }
}

void TestMGraphDialog::exampleClearsAddedRows()
{
    MGraphDialog d;
    for (int i = 0; i < 4; ++i)
        d.graphElements()->addElementWidget();
    const QList<MUserGraphElementWidget*> rows = d.graphElements()->elementWidgets();
    // The three start rows and the four just added.
    QCOMPARE(rows.size(), 7);
    for (MUserGraphElementWidget* row : rows) {
        // Each row gets a command, a thickness and a colour that the example has to undo. The
        // elements are changed directly, without typing in the text boxes.
        row->element.SetCommand("x");
        row->element.SetThickness(0.65);
        row->setColor(QColor(1, 1, 1));
    }
    // The option is off in a new window, so this click turns it on; the simple example has to turn
    // it off again.
    d.form()->squareAspectRatio->click();
    QMetaObject::invokeMethod(&d, "on_actionSimple_example_triggered");
    const int n = Shown(d, SimpleExamples());
    QVERIFY(n > 0);
    CheckExample(d, SimpleExamples()[n - 1]);
    // Checked against the literal colour as well, independent of ResetColour. The list dates from
    // before the example, so this also relies on the example reusing the row widgets and not
    // replacing them.
    QCOMPARE(rows[4]->element.GetColour(), DarkGrey);
    QCOMPARE(rows[6]->element.GetColour(), DarkGrey);
    QCOMPARE(d.graphElements()->elementWidgets().size(), 7);
}

// P and Q are the width and height of the printable area in twips. An origin lies on the copy's
// baseline at its left edge, with y counted upward from the top of the area, so the expected y is
// minus the distance to the copy's top, minus the ascent A.
void TestMGraphDialog::copyOrigins_data()
{
    QTest::addColumn<int>("P");
    QTest::addColumn<int>("Q");
    QTest::addColumn<QList<int>>("extent"); // W, H, A
    QTest::addColumn<bool>("many");
    QTest::addColumn<QVector<QPoint>>("origins");
    const int A = 1500;
    // Four copies across would need 4 * 2880 + 3 * 200 = 12120 of the 11520 available, so three
    // fit. The 2880 left over give each copy 960, half on either side: the first starts at 480,
    // the next 3840 further. Downward four fit, 720 for each: 360 above the first and a step of
    // 3600.
    QVector<QPoint> grid;
    // Columns outside, rows inside: the expected list goes down the first column before it starts
    // the second, and the comparison depends on that order.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 4; ++r)
            grid << QPoint(c * 3840 + 480, -r * 3600 - 360 - A);
    QTest::newRow("2 inches on 8 x 10: 3 by 4") << 11520 << 14400 << QList<int>{ 2880, 2880, A } << true << grid;
    QTest::newRow("4 inches on 8 x 10: 1 by 2")
        << 11520 << 14400 << QList<int>{ 5760, 5760, A } << true
        << QVector<QPoint>{ QPoint(2880, -720 - A), QPoint(2880, -7920 - A) };
    QTest::newRow("larger than the area: one, centred, overhanging")
        << 11520 << 14400 << QList<int>{ 13520, 15400, A } << true << QVector<QPoint>{ QPoint(-1000, -(-500) - A) };
    QTest::newRow("exactly two across with 200 between")
        << 2 * 1000 + 200 << 1000 << QList<int>{ 1000, 1000, 0 } << true
        << QVector<QPoint>{ QPoint(50, 0), QPoint(1150, 0) };
    QTest::newRow("one graph centred") << 11520 << 14400 << QList<int>{ 2880, 2880, A } << false
                                       << QVector<QPoint>{ QPoint(4320, 1440 - 7200 - A) };
    // Each half truncated toward zero on its own: 1440 - 7200, not (2881 - 14400) / 2.
    QTest::newRow("one graph, halves truncated") << 11521 << 14400 << QList<int>{ 2881, 2881, A } << false
                                                 << QVector<QPoint>{ QPoint(5760 - 1440, 1440 - 7200 - A) };
    QTest::newRow("one graph larger than the area") << 11520 << 14400 << QList<int>{ 20000, 20000, 0 } << false
                                                    << QVector<QPoint>{ QPoint(5760 - 10000, 10000 - 7200) };
}

void TestMGraphDialog::copyOrigins()
{
    QFETCH(int, P);
    QFETCH(int, Q);
    QFETCH(QList<int>, extent);
    QFETCH(bool, many);
    QFETCH(QVector<QPoint>, origins);
    // Compares the whole vector, order included. printing() takes its expected positions from the
    // same function, so the arithmetic itself is pinned down only here.
    QCOMPARE(MGraphDialog::CopyOrigins(P, Q, Extent(extent[0], extent[1], extent[2]), many), origins);
}

// The second rectangle is preferred, then the first, then a fixed 8 by 10 inches. The rows put the
// limit at 3 inches for both sides: 3 by 3 is accepted, 2.9 by 9 is refused for its width and 9 by
// 1 for its height.
void TestMGraphDialog::printableRect_data()
{
    QTest::addColumn<QRectF>("first");
    QTest::addColumn<QRectF>("second");
    QTest::addColumn<QRectF>("used");
    QTest::addColumn<QString>("warning");
    const QRectF letter(0.25, 0.25, 8, 10.5);
    const QRectF landscape(0.25, 0.25, 10.5, 8);
    QTest::newRow("second usable") << letter << landscape << landscape << QString();
    QTest::newRow("3 inches is usable") << letter << QRectF(0, 0, 3, 3) << QRectF(0, 0, 3, 3) << QString();
    QTest::newRow("second too narrow") << letter << QRectF(0, 0, 2.9, 9) << letter
                                       << "Printer returned a bad paint rect.  Using original value.";
    QTest::newRow("both bad") << QRectF(0, 0, 2, 2) << QRectF(0, 0, 9, 1) << QRectF(0.25, 0.25, 8, 10)
                              << "Printer returned two bad paint rects.  Using generic value.";
}

void TestMGraphDialog::printableRect()
{
    QFETCH(QRectF, first);
    QFETCH(QRectF, second);
    QFETCH(QRectF, used);
    QFETCH(QString, warning);
    // Has to exist before the call so that the warning is caught. Without an expected warning the
    // log must be entirely empty.
    CapturedLog log;
    QCOMPARE(MGraphDialog::ChoosePrintableRect(first, second), used);
    if (warning.isEmpty())
        QCOMPARE(log.Text(), QString());
    else
        QCOMPARE(log.Text(), "(W) MGraphDialog::printGraphs() - " + warning + "\n");
}

void TestMGraphDialog::printing_data()
{
    QTest::addColumn<bool>("many");
    QTest::addColumn<double>("inches");
    QTest::newRow("one graph") << false << 3.0;
    QTest::newRow("as many as possible") << true << 2.0;
}

void TestMGraphDialog::printing()
{
    QFETCH(bool, many);
    QFETCH(double, inches);
    // Separate names, because the check after the cancelled dialog needs a file that an earlier
    // row has not already written.
    const QString pdf = m_dir.filePath(many ? "many.pdf" : "one.pdf");
    MGraphDialog d;
    // Size and commands go straight into the settings and elements, past the panel and the text
    // boxes, so printing has to work from those records.
    d.graphSettings.SetPhysicalSize(inches * 1440, inches * 1440);
    d.graphElements()->elementWidgets()[0]->element.SetCommand("circle(2, 1, 3)");
    d.graphElements()->elementWidgets()[1]->element.SetCommand("xx/4 - 3");
    d.graphElements()->elementWidgets()[2]->element.SetCommand("y < -x/2 + 1");
    ScriptedPrintDialogs dialogs(pdf);
    // A cancelled dialog prints nothing.
    dialogs.AnswerCancel();
    d.form()->actionPrint_one_graph->trigger();
    QVERIFY(!QFile::exists(pdf));
    dialogs.AnswerPrint();
    (many ? d.form()->actionPrint_as_many_as_possible : d.form()->actionPrint_one_graph)->trigger();
    // The cancelled dialog counts as an offer too, which is why the checks below look at index 1.
    QCOMPARE(dialogs.Offers().size(), 2);
    QVERIFY(!dialogs.Offers()[1].offerRange);
    QCOMPARE(dialogs.PrintLayoutsOffered()[1].orientation(), QPageLayout::Portrait);
    QCOMPARE(dialogs.Unanswered(), 0);
    // Placed after the dialog checks so that they still run on a machine that cannot turn the PDF
    // into a picture.
    if (!PdfToolsPresent())
        QSKIP("poppler tools missing");
    QCOMPARE(PdfPages(pdf), 1);
    // At 72 dots to the inch one pixel is 20 twips.
    const int dpi = 72;
    const QStringList pictures = PdfPagePictures(pdf, LookAtPath(many ? "graph-paper-many" : "graph-paper-one"), dpi);
    QCOMPARE(pictures.size(), 1);

    // Each copy lies where the layout arithmetic puts it: ink at the centre of every copy.
    std::unique_ptr<MGeometryGraph> graph(d.graphSettings.CreateGraph());
    // The graph is drawn before it is measured, with the rows that were printed, so that its
    // extent is that of the printed copy.
    d.graphElements()->elementList.DrawAll(*graph);
    MMathList list;
    // release() gives the graph up to the list; keeping it in the unique_ptr as well would delete
    // it twice.
    list.AddShape(graph.release());
    const MPrintExtent extent = list.Measure();
    const QRectF area = dialogs.PrintLayoutsOffered()[1].paintRect(QPageLayout::Inch);
    const QVector<QPoint> origins =
        MGraphDialog::CopyOrigins(qRound(area.width() * 1440), qRound(area.height() * 1440), extent, many);
    QCOMPARE(origins.size(), many ? 12 : 1);
    const QImage page(pictures[0]);
    QVERIFY(!page.isNull());
    // Turns a position in the printable area into a pixel of the whole page, hence the added left
    // and top margins. y is subtracted because twips count upward and picture rows downward. With
    // a left margin of 0.25 inch, 1440 twips land at 1.25 * 72 = pixel 90. The search 3 pixels
    // either way absorbs rounding.
    auto inkNear = [&](double xTwips, double yTwips) {
        const int px = qRound((area.left() + xTwips / 1440) * dpi);
        const int py = qRound((area.top() - yTwips / 1440) * dpi);
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (page.valid(px + dx, py + dy) && qGray(page.pixel(px + dx, py + dy)) < 160)
                    return true;
        return false;
    };
    // The origin lies on the baseline, so adding the ascent gives the copy's top and taking off
    // half the height gives its middle. With a height of 2880 and an origin at -360 - 1500, the
    // top is at -360 and the middle at -1800.
    for (const QPoint& o : origins)
        QVERIFY2(inkNear(o.x() + extent.Width() / 2.0, o.y() + extent.Ascent() - extent.Height() / 2.0),
                 qPrintable(QString("copy at %1, %2").arg(o.x()).arg(o.y())));
}

void TestMGraphDialog::printToFileGetsItsExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written"); // empty: nothing is, and the user is told why
    QTest::newRow("no extension") << "graph_one" << "graph_one.pdf";
    // The extension is appended, not exchanged: ".v2" stays part of the name. The row after it
    // shows that an existing ".PDF" is recognised whatever its case.
    QTest::newRow("another extension") << "graph.v2" << "graph.v2.pdf";
    QTest::newRow("PDF in capitals") << "GRAPH.PDF" << "GRAPH.PDF";
    QTest::newRow("missing folder") << "no such folder/graph_one" << "";
}

// The print dialog's file output, as typed, gets ".pdf" as Print to PDF's name does.
void TestMGraphDialog::printToFileGetsItsExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    // A folder for each data row, named after its tag, so that the listing at the end holds only
    // what this row wrote.
    QDir folder(m_dir.filePath(QString("to-file-%1").arg(QTest::currentDataTag())));
    QVERIFY(folder.mkpath("."));
    MGraphDialog d;
    d.graphSettings.SetPhysicalSize(2880, 2880);
    d.graphElements()->elementWidgets()[0]->element.SetCommand("xx/4 - 3");
    const QString preset = m_dir.filePath("preset.pdf");
    ScriptedPrintDialogs dialogs(preset);
    dialogs.AnswerPrintToFile(folder.filePath(typed));
    ScriptedPrompts prompts;
    // An answer is prepared only for the row that expects a message; the Unanswered check below
    // then also proves that the message came.
    if (written.isEmpty())
        prompts.AnswerButton(QMessageBox::Ok);
    d.form()->actionPrint_one_graph->trigger();
    QCOMPARE(dialogs.Unanswered(), 0);
    QCOMPARE(prompts.Unanswered(), 0);
    // The path given to the dialogs at first must not be written: the name typed in the dialog
    // replaces it.
    QVERIFY(!QFile::exists(preset));
    if (written.isEmpty()) {
        QCOMPARE(prompts.Seen().size(), 1);
        QCOMPARE(prompts.Seen().at(0).kind, QString("critical"));
        QCOMPARE(prompts.Seen().at(0).title, QString("Unable to Write PDF"));
        // Only the beginning is compared, up to the colon, so the reason that follows may vary.
        // The path in the message already carries the added ".pdf".
        QVERIFY2(prompts.Seen().at(0).text.startsWith(
                     QString("The PDF file %1 could not be written: ")
                         .arg(QDir::toNativeSeparators(folder.filePath("no such folder/graph_one.pdf")))),
                 qPrintable(prompts.Seen().at(0).text));
        // The missing folder must not be created, and no partial or hidden file may stay behind.
        QVERIFY(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        return;
    }
    QVERIFY(prompts.Seen().isEmpty());
    // Exactly one file, hidden ones included, so a second copy under the name without its
    // extension would be noticed.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{written});
    if (PdfToolsPresent())
        QCOMPARE(PdfPages(folder.filePath(written)), 1);
}

// Landscape needs both a graph too wide for upright paper and one low enough for the paper turned
// sideways: 7 inches stay upright, and so do 10 by 9 because of the height.
void TestMGraphDialog::landscapeForWideLowGraphs_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("10 x 4 inches") << 10.0 << 4.0 << true;
    QTest::newRow("7 x 4 inches") << 7.0 << 4.0 << false;
    QTest::newRow("10 x 9 inches") << 10.0 << 9.0 << false;
}

void TestMGraphDialog::landscapeForWideLowGraphs()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(bool, landscape);
    MGraphDialog d;
    d.graphSettings.SetPhysicalSize(width * 1440, height * 1440);
    ScriptedPrintDialogs dialogs(m_dir.filePath("wide.pdf"));
    // Cancelling is enough, since the orientation is already set in the layout that the dialog is
    // offered.
    dialogs.AnswerCancel();
    d.printGraphs(true);
    QCOMPARE(dialogs.PrintLayoutsOffered().size(), 1);
    QCOMPARE(dialogs.PrintLayoutsOffered()[0].orientation(), landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void TestMGraphDialog::badPrintableAreas()
{
    MGraphDialog d;
    d.graphSettings.SetPhysicalSize(2880, 2880);
    const QString pdf = m_dir.filePath("bad.pdf");
    {
        // Paper changed in the dialog to something too small: the area read before is used.
        CapturedLog log;
        ScriptedPrintDialogs dialogs(pdf);
        // 2.5 inches without margins stay below the 3-inch limit on both sides. This layout
        // arrives with the dialog's answer, so it is the second rectangle, and the one read before
        // the dialog is still usable.
        dialogs.AnswerPrintOnLayout(InchLayout(2.5, 2.5, 0));
        d.printGraphs(true);
        QVERIFY(log.Text().contains("Printer returned a bad paint rect.  Using original value."));
        // Tells the two warnings apart: the fallback to the earlier area must not go on to the
        // generic one.
        QVERIFY(!log.Text().contains("two bad"));
    }
    {
        // Too small before and after: laid out on 8 x 10 inches.
        CapturedLog log;
        ScriptedPrintDialogs dialogs(pdf);
        // 5 inches less two margins of 1.5 leave 2 by 2, too small. It is set before the dialog
        // and left unchanged by the answer, so both readings are bad.
        dialogs.SetPrinterLayout(InchLayout(5, 5, 1.5));
        dialogs.AnswerPrint();
        d.printGraphs(false);
        QVERIFY(log.Text().contains("Printer returned two bad paint rects.  Using generic value."));
    }
    if (PdfToolsPresent())
        QCOMPARE(PdfPages(pdf), 1);
}

} // namespace MGraphDialogTest

// The .moc include after this line has to stay: the class is declared in a .cpp file, and the
// meta-object code through which QtTest finds its slots is compiled in from there.
WS_TEST_MAIN(MGraphDialogTest::TestMGraphDialog)
#include "tst_MGraphDialog.moc"
