// Tests of the shell's small widgets: the change-directions dialog, the math-list widget and the printable widget.
#include "TestMain.h"
#include "ShellFixtures.h"
#include "NumberHelpers.h"
#include "ScriptedPrompts.h"

#include "MChangeDirectionsDlg.h"
#include "MMathListWidget.h"
#include "MPrintableWidget.h"
#include "MSimpleCircle.h"

#include <QtGui/QWheelEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QPlainTextEdit>

// Exercises the shell's small widgets through their public calls and synthetic Qt events, with no
// user present. Qt Test runs the private slots, starting with the set-up slot that starts the
// shell globals, and feeds the rows of each _data slot to the test of the same name. Dialogs run
// through MPrompts::Current(), so each test that executes one queues its scripted answer first.
// Widgets are built afresh in each test, while the shell globals and the current document are
// shared.
class TestShellWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void directionsDialog();
    void directionsPreviewIsBoldAndWrapped();
    void directionsClearedAndAccepted();
    void mathListAlignment_data();
    void mathListAlignment();
    void wheelZoom_data();
    void wheelZoom();
    void panMovesByPageUnits();
    void rightClickWithoutUserBoundingBoxPassesOn();
    void geometryElementIsOwned();
};

void TestShellWidgets::initTestCase()
{
    StartShellGlobals();
}

void TestShellWidgets::directionsDialog()
{
    MChangeDirectionsDlg dialog;
    QCOMPARE(dialog.windowTitle(), QString("Change Directions"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    auto* editor = dialog.findChild<QPlainTextEdit*>("plainTextEdit");
    // The first text differs from the empty start, so it must reach the editor. That makes it the
    // stored text against which the repeated call below is compared.
    dialog.setDirections("Find each limit.");
    QCOMPARE(editor->toPlainText(), QString("Find each limit."));
    // The same text again leaves the editor alone.
    editor->setPlainText("typed but not accepted");
    dialog.setDirections("Find each limit.");
    QCOMPARE(editor->toPlainText(), QString("typed but not accepted"));
    // Cancelling keeps the stored directions.
    ScriptedPrompts prompts;
    // The answer has to be queued before ExecDialog runs. The editor still holds the typed text at
    // this point, so the last check can tell stored directions from editor content.
    prompts.AnswerDialog(0);
    QCOMPARE(MPrompts::Current()->ExecDialog(&dialog), 0);
    QCOMPARE(dialog.directions(), CString("Find each limit."));
}

void TestShellWidgets::directionsPreviewIsBoldAndWrapped()
{
    // The expected width is computed from the current document's usable size, so the document is
    // reset to keep earlier changes to it out of the result.
    MDocument::Current()->Reset();
    MChangeDirectionsDlg dialog;
    dialog.setDirections("Simplify [x^2+1] and explain each step of the work in a sentence or two, as fully as "
                         "you can, without leaving anything out of the explanation.");
    const MMathList& list = dialog.preview()->list();
    QVERIFY(list.GetCount() > 0);
    MMathList copy = list;
    // The preview may take 35/40 of the usable width: a usable width of 8000 would allow 7000.
    const int width = MulDivRounded(MDocument::Current()->GetUsableSize().x, 35, 40);
    QVERIFY(copy.Measure().width <= width);
    // The width check alone would also pass for a short text. Needing several lines shows that the
    // long sentence was really wrapped.
    QVERIFY(copy.IsMultiLine());
    // Bold throughout, as directions print.
    MMathList line = *copy.GetLine(0);
    for (int i = 0; i < line.GetCount(); ++i)
        QCOMPARE(line.GetAt(i)->GetWeight(), 700);
}

void TestShellWidgets::directionsClearedAndAccepted()
{
    MChangeDirectionsDlg dialog;
    dialog.setDirections("Old text.");
    ScriptedPrompts prompts;
    // The callback plays the user: it empties the editor, and its return value 1 becomes the
    // result of ExecDialog. Accepting an empty editor must replace the old text with an empty
    // string, not keep it.
    prompts.AnswerDialog([](QDialog* d) {
        d->findChild<QPlainTextEdit*>("plainTextEdit")->clear();
        return 1;
    });
    QCOMPARE(MPrompts::Current()->ExecDialog(&dialog), 1);
    QCOMPARE(dialog.directions(), CString());
}

void TestShellWidgets::mathListAlignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("padding");
    QTest::addColumn<bool>("centred");
    QTest::newRow("top left, no padding") << 0 << 4 << false;
    QTest::newRow("both centres") << 0x44 << 4 << true;
}

// Renders the widget to an image and finds the bounding box of its dark pixels, so the alignment
// is judged by what is painted and not by stored settings.
void TestShellWidgets::mathListAlignment()
{
    QFETCH(int, alignment);
    QFETCH(int, padding);
    QFETCH(bool, centred);
    MMathListWidget widget;
    MMathList list;
    list.SetMarkup("[x^2]", 10000);
    widget.setList(list);
    widget.setPadding(padding);
    widget.setAlignment(alignment);
    widget.setBackgroundColor(0xFFFFFFFF);
    widget.resize(300, 200);
    const QImage image = widget.grab().toImage();
    // These start values mean that nothing was found. Rows are scanned downwards, so top keeps the
    // first dark row and bottom the last.
    int top = -1, bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() < 128) {
                top = top < 0 ? y : top;
                bottom = y;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // Must come before the position checks. On a blank image 300 wide, (300 + -1) / 2 gives 149,
    // which would pass the horizontal centre check.
    QVERIFY(bottom >= 0);
    if (centred) {
        // The targets 150 and 100 are half of the 300 by 200 widget. The tolerances are needed
        // because the ink of a formula need not fill its measured box evenly.
        QVERIFY(std::abs((left + right) / 2 - 150) <= 6);
        QVERIFY(std::abs((top + bottom) / 2 - 100) <= 12);
    } else {
        // Alignment 0 puts the list's corner at the widget's corner, without padding.
        QVERIFY(left <= 3);
        QVERIFY(top <= 10);
    }
}

void TestShellWidgets::wheelZoom_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("notches");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<int>("zoom");
    // The row needs a Ctrl step of at least 50, since 950 must reach the upper limit of 1000.
    // Without Ctrl, two notches take 100 to 150, and one notch down from 40 stops at 25.
    QTest::newRow("up with Ctrl, clamped") << 950 << 1 << true << 1000;
    QTest::newRow("down, clamped") << 40 << -1 << false << 25;
    QTest::newRow("up") << 100 << 2 << false << 150;
}

void TestShellWidgets::wheelZoom()
{
    QFETCH(int, start);
    QFETCH(int, notches);
    QFETCH(bool, ctrl);
    QFETCH(int, zoom);
    MPrintableWidget widget;
    widget.setZoom(start);
    // An angle delta of 120 is one standard wheel notch. User zoom is not enabled yet, so this
    // event must leave the zoom as it was.
    QWheelEvent ignored(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &ignored);
    QCOMPARE(widget.zoom(), start);
    widget.enableUserZoom();
    // Created after the start zoom is set, so it counts only what the second event causes. One
    // event gives one signal, even when it carries two notches.
    QSignalSpy spy(&widget, &MPrintableWidget::zoomChanged);
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      ctrl ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
    QCOMPARE(widget.zoom(), zoom);
    QCOMPARE(spy.count(), 1);
}

void TestShellWidgets::panMovesByPageUnits()
{
    MPrintableWidget widget;
    widget.enableUserDrag();
    widget.resize(400, 300);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.grab();  // paints once, so the resolution is the screen's
    const int dpi = widget.logicalDpiX();
    QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // Dragging by as many pixels as the logical DPI is exactly one inch at any screen resolution:
    // at 96 DPI, 96 pixels become 1440 units.
    QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(100 + dpi, 100 + dpi));
    // One inch right is 1440 page units; one inch down is -1440 (y up).
    QCOMPARE(widget.offset(), QPoint(1440, -1440));
}

void TestShellWidgets::rightClickWithoutUserBoundingBoxPassesOn()
{
    // The parent gives the unhandled right click somewhere to go, and it also deletes the
    // heap-allocated child when it goes out of scope.
    QWidget parent;
    auto* widget = new MPrintableWidget(&parent);
    QSignalSpy spy(widget, &MPrintableWidget::drawBoundingBoxChanged);
    QTest::mouseClick(widget, Qt::RightButton);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!widget->drawsBoundingBox());
    widget->enableUserBoundingBox();
    QTest::mouseClick(widget, Qt::RightButton);
    QCOMPARE(spy.count(), 1);
    QVERIFY(widget->drawsBoundingBox());
}

void TestShellWidgets::geometryElementIsOwned()
{
    // Deleting the previous element and the last one at the end is checked by the leak sanitizer.
    MPrintableWidget widget;
    MNumber n;
    widget.setNumber(n);
    QCOMPARE(widget.shownObject() != nullptr, true);
    MMathList list;
    list.SetMarkup("[y=3x]", 10000);
    widget.setMathList(list);
    const QSize hint = widget.sizeHint();
    QVERIFY(hint.width() > 100 && hint.height() > 100);
    widget.setGeometryElement(new MSimpleCircle(0, 0, 1));
    // The widget takes ownership of each element it is given, so this call must free the first
    // circle. The test keeps no pointer to either.
    widget.setGeometryElement(new MSimpleCircle(0, 0, 2));
    QVERIFY(widget.shownObject());
    widget.setGeometryElement(nullptr);
    QVERIFY(!widget.shownObject());
    // Left in place on purpose, so that the widget's destructor has an element to free.
    widget.setGeometryElement(new MSimpleCircle(0, 0, 3));
}

// The moc output is included below because the Q_OBJECT class is declared in a source file, not in
// a header.
WS_TEST_MAIN(TestShellWidgets)
#include "tst_ShellWidgets.moc"
