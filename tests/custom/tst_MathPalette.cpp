// Tests of the snippet palette: its table, the editor's Symbol and Math menus and their pictures,
// inserting at the control left last, and that every snippet and example reads without a note. Also
// run at device pixel ratio 2.
#include "TestMain.h"
#include "LookAt.h"
#include "app/ShellFixtures.h"

#include "MBiggerIconProxyStyle.h"
#include "MCustomQuestionOptions.h"
#include "MResizingPlainTextEdit.h"
#include "SupplyCustomDialogs.h"

#include "MCustomQuestionGenerator.h"

#include "MarkupDiagnosis.h"

#include "ui_MCustomQuestionOptions.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <memory>

namespace MathPaletteTest {

// Gives a test an editor that is on screen and active. The generator is declared before the
// pointer because members are initialized in declaration order and the pointer comes from
// set.Editor().
struct ShownEditor
{
    MCustomQuestionGenerator set;
    MCustomQuestionOptions* editor = dynamic_cast<MCustomQuestionOptions*>(set.Editor());

    ShownEditor()
    {
        editor->show();
        // QApplication::focusWidget() and real focus changes need an active window, so the tests
        // about inserting depend on this. A timeout only warns: tests that don't use the focus can
        // still pass.
        editor->activateWindow();
        if (!QTest::qWaitForWindowActive(editor))
            qWarning("the editor was not activated");
    }
    // The destructor's body runs before the members are destroyed, so the editor is hidden while
    // its generator still exists.
    ~ShownEditor() { editor->hide(); }
};

// Searches depth first and returns the first action with this label, or nullptr. An action that
// opens a submenu is searched through but not matched by its own title, so a menu title can't be
// mistaken for a snippet.
QAction* Entry(QMenu* menu, const QString& label)
{
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            if (QAction* inner = Entry(action->menu(), label))
                return inner;
        } else if (action->text() == label) {
            return action;
        }
    }
    return nullptr;
}

// Flattens the menu tree in display order. Actions that open submenus are left out, so the list's
// size can be compared with the number of palette entries.
QList<QAction*> AllEntries(QMenu* menu)
{
    QList<QAction*> entries;
    for (QAction* action : menu->actions()) {
        if (action->menu())
            entries += AllEntries(action->menu());
        else
            entries << action;
    }
    return entries;
}

// Pixels that are not fully transparent.
int InkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    }
    return n;
}

QImage MenuPicture(QMenu* menu)
{
    // The menu is not shown here, so its style and size must be settled by hand before it is
    // grabbed.
    menu->ensurePolished();
    menu->adjustSize();
    return menu->grab().toImage();
}

// The ratio as a whole number, for multiplying pixel sizes and building file names.
int Ratio()
{
    return qRound(qApp->devicePixelRatio());
}

class TestMathPalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void paletteTable();
    void menusOnTheFirstShow();
    void picturesAtTheRatio();
    void wideSnippetIsScaledDown();
    void insertingAtTheLastControl();
    void directionsSelectionIsReplaced();
    void snippetsAndExamplesRead();
    void lookAtTheMathMenu();
};

void TestMathPalette::initTestCase()
{
    StartShellGlobals();
    SupplyCustomDialogs();
    // Without this attribute QIcon::pixmap(QSize(32, 32)) would return 32 device pixels even at
    // ratio 2, and picturesAtTheRatio() expects 64 there.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
}

void TestMathPalette::paletteTable()
{
    MCustomQuestionOptions::BuildPalette();
    const MCustomQuestionOptions::Palette& palette = MCustomQuestionOptions::MathPalette();
    QCOMPARE(palette.symbols.size(), 10);
    QCOMPARE(palette.symbols[0], MCustomQuestionOptions::PaletteEntry("Division", QString::fromUtf8("\u00f7")));
    QCOMPARE(palette.symbols[2], MCustomQuestionOptions::PaletteEntry("Multiplication", QString::fromUtf8("\u00b7")));
    QCOMPARE(palette.symbols[9], MCustomQuestionOptions::PaletteEntry("Down Arrow", QString::fromUtf8("\u2193")));
    QStringList titles;
    QList<int> sizes;
    // Titles and sizes are collected in step, so the same index in both lists below means the same
    // menu: index 4 is Matrices with 4 entries, the last of them at entries[3].
    for (const MCustomQuestionOptions::PaletteMenu& menu : palette.math) {
        titles << menu.title;
        sizes << menu.entries.size();
    }
    QCOMPARE(titles, QStringList({"Relations", "Standard", "Points", "Roots", "Matrices", "Logarithms", "Functions",
                                  "Trigonometry", "Limits", "Derivatives", "Integrals", "Special symbols"}));
    // These sizes add up to 53, the number of entries menusOnTheFirstShow() expects in the Math
    // menu. A snippet added to or taken from the table changes both tests.
    QCOMPARE(sizes, QList<int>({5, 3, 2, 3, 4, 3, 9, 12, 3, 2, 2, 5}));
    // Exact spacing, two blanks after the matrices' commas.
    QCOMPARE(palette.math[4].entries[3].second, QString("[det([[ 1,  2,  3 ], [ 4,  5,  6 ], [ 7,  8,  9 ]])]"));
    QCOMPARE(palette.math[1].entries[2].second, QString("[[sum from [ n = 1 ] to [ 6 ] of [ x ]]]"));
    QCOMPARE(palette.math[11].entries[2], MCustomQuestionOptions::PaletteEntry("Pi", "[PI]"));
    // Twice filled is once filled.
    MCustomQuestionOptions::BuildPalette();
    // If the second call appended to the shared table instead of leaving it as it was, this would
    // be 20.
    QCOMPARE(MCustomQuestionOptions::MathPalette().symbols.size(), 10);
}

void TestMathPalette::menusOnTheFirstShow()
{
    // Built without ShownEditor, which shows the editor at once: the menus must be seen to be null
    // before the first show.
    MCustomQuestionGenerator first;
    auto* editor = dynamic_cast<MCustomQuestionOptions*>(first.Editor());
    QVERIFY(!editor->mathMenu() && !editor->symbolMenu());
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QMenu* math = editor->mathMenu();
    QVERIFY(math);
    QCOMPARE(editor->form()->insertMath->menu(), math);
    QCOMPARE(editor->form()->insertSymbol->menu(), editor->symbolMenu());
    // The two top menus have no QObject parent that would delete them, while the submenus checked
    // below are children of the editor.
    QVERIFY(!math->parent() && !editor->symbolMenu()->parent());
    // The casts give both sides of QCOMPARE the same type, which its template needs. The
    // comparison is of pointers, so every menu must use the one shared style object.
    QCOMPARE(math->style(), static_cast<QStyle*>(MBiggerIconProxyStyle::Shared()));
    QCOMPARE(math->actions().size(), 12);
    for (QAction* action : math->actions()) {
        QVERIFY(action->menu());
        QCOMPARE(action->menu()->parent(), static_cast<QObject*>(editor));
        QCOMPARE(action->menu()->style(), static_cast<QStyle*>(MBiggerIconProxyStyle::Shared()));
    }
    QCOMPARE(AllEntries(math).size(), 53);
    // The action's text is the label and its data is the snippet, so the label can change without
    // touching what is inserted.
    QCOMPARE(Entry(math, "Piecewise function")->data().toString(),
             QString("[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]"));
    QCOMPARE(editor->symbolMenu()->actions().size(), 10);
    // A second show keeps the menus.
    editor->hide();
    editor->show();
    QCOMPARE(editor->mathMenu(), math);

    // Each editor has its own.
    ShownEditor second;
    QVERIFY(second.editor->mathMenu() && second.editor->mathMenu() != math);
    editor->hide();
}

void TestMathPalette::picturesAtTheRatio()
{
    ShownEditor s;
    const int r = Ratio();
    QCOMPARE(s.editor->devicePixelRatioAtStart(), r);
    // The icon is asked for in logical pixels and compared in device pixels: 32 becomes 64 at
    // ratio 2.
    const QSize device(32 * r, 32 * r);
    for (QMenu* menu : {s.editor->symbolMenu(), s.editor->mathMenu()}) {
        for (QAction* action : AllEntries(menu)) {
            const QList<QSize> sizes = action->icon().availableSizes();
            // One available size means the icon holds a single picture, so Qt has no other size to
            // choose from.
            QCOMPARE(sizes.size(), 1);
            const QPixmap picture = action->icon().pixmap(QSize(32, 32));
            QCOMPARE(picture.size(), device);
            QCOMPARE(picture.devicePixelRatio(), qreal(r));
            // A blank picture would still pass the size checks. The label in the message tells
            // which entry failed.
            QVERIFY2(InkPixels(picture.toImage()) > 0, qPrintable(action->text()));
        }
    }
    // The graph buttons' icons at ratio 2 are drawn 15 pixels wide.
    const QSize buttonIcon = r == 2 ? QSize(15, 15) : QSize(16, 16);
    QCOMPARE(s.editor->form()->choiceDConfigGraph->iconSize(), buttonIcon);
    QCOMPARE(s.editor->form()->addGraph->iconSize(), buttonIcon);
}

void TestMathPalette::wideSnippetIsScaledDown()
{
    const int r = Ratio();
    const QSize s(32 * r, 32 * r);
    const QString wide = "[det([[ 1,  2,  3 ], [ 4,  5,  6 ], [ 7,  8,  9 ]])]";
    // The size is passed in logical pixels with the ratio beside it, and the picture comes back in
    // device pixels.
    const QImage picture = MCustomQuestionOptions::MakeMathIcon(wide, QSize(32, 32), r).pixmap(QSize(32, 32)).toImage();
    QCOMPARE(picture.size(), s);
    // Scaled to fit: ink reaches both sides, and is centred top to bottom.
    int left = s.width(), right = -1, top = s.height(), bottom = -1;
    // Finds the bounding box of the ink. The limits start inside out, so a picture without ink
    // leaves right at -1 and left at the full width, and the first check below fails.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Higher than the threshold in InkPixels(), so that faint antialiased edges don't
            // widen the box.
            if (qAlpha(picture.pixel(x, y)) > 32) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    QVERIFY(right > left);
    // Allows a margin of two logical pixels on each side. At ratio 1 left may be at most 2 and
    // right at least 29; at ratio 2 the limits are 4 and 59.
    QVERIFY(left <= 2 * r && right >= s.width() - 1 - 2 * r);
    // Compares the empty rows above the ink with those below it. At ratio 1, ink from row 12 to
    // row 19 leaves 12 rows on both sides.
    QVERIFY(qAbs(top - (s.height() - 1 - bottom)) <= 2 * r);
    // A symbol that fits is drawn at its size, in the middle.
    const QImage small = MCustomQuestionOptions::MakeTextIcon("x", QSize(32, 32), r).pixmap(QSize(32, 32)).toImage();
    QCOMPARE(small.size(), s);
    QVERIFY(qAlpha(small.pixel(0, 0)) == 0 && InkPixels(small) > 0);
    // Wider text than the picture is scaled down to it.
    const QImage long_ = MCustomQuestionOptions::MakeTextIcon("a long label", QSize(32, 32), r).pixmap(QSize(32, 32)).toImage();
    QCOMPARE(long_.size(), s);
}

void TestMathPalette::insertingAtTheLastControl()
{
    ShownEditor s;
    Ui::MCustomQuestionOptions* ui = s.editor->form();
    // The tests emit the top menu's triggered signal with an entry from a submenu. No popup opens,
    // so the focus changes only where the test moves it.
    QAction* pi = Entry(s.editor->mathMenu(), "Pi");
    QVERIFY(pi);
    // Nothing has lost the focus yet: nothing is inserted anywhere.
    s.editor->mathMenu()->triggered(pi);
    QVERIFY(ui->questionText->toPlainText().isEmpty());

    ui->questionText->setFocus();
    QTest::keyClicks(ui->questionText, "Area is r");
    // Puts the cursor before the final r, so the snippet must land in the middle of the text.
    // Appending it at the end would fail the comparison below.
    QTest::keyClick(ui->questionText, Qt::Key_Left);
    // Moving the focus to the button makes the question text the control left last, which is what
    // insertTarget() reports.
    ui->insertMath->setFocus();
    QCOMPARE(s.editor->insertTarget(), static_cast<QWidget*>(ui->questionText));
    s.editor->mathMenu()->triggered(pi);
    QCOMPARE(ui->questionText->toPlainText(), QString("Area is [PI]r"));
    // Inserting gives the focus back to the text, so the user can go on typing.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui->questionText));
    // The text changed, so the preview follows.
    QCOMPARE(s.editor->record.questionText, CString("Area is [PI]r"));

    // The Symbol menu inserts into the answer left last.
    ui->answerText->setFocus();
    // The focus goes from the question to the answer and then to the button, so the answer is now
    // the control left last and replaces the question as target.
    ui->insertSymbol->setFocus();
    s.editor->symbolMenu()->triggered(Entry(s.editor->symbolMenu(), "Degrees"));
    QCOMPARE(ui->answerText->toPlainText(), QString::fromUtf8("\u00b0"));
}

void TestMathPalette::directionsSelectionIsReplaced()
{
    ShownEditor s;
    Ui::MCustomQuestionOptions* ui = s.editor->form();
    // A click on the menu button leaves the focus where it is; the menu then takes it as a popup,
    // which keeps the line's selection.
    QCOMPARE(ui->insertMath->focusPolicy(), Qt::TabFocus);
    QCOMPARE(ui->insertSymbol->focusPolicy(), Qt::TabFocus);
    ui->directions->setText("Find the area.");
    ui->directions->setFocus();
    // Position 9 with length 4 selects "area" and leaves out the full stop, which must still
    // follow the snippet afterwards.
    ui->directions->setSelection(9, 4);
    // QLineEdit drops its selection when it loses the focus, except for reasons such as a popup or
    // a window change. The event is sent by hand because emitting triggered opens no menu.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(ui->directions, &popup);
    QCOMPARE(s.editor->insertTarget(), static_cast<QWidget*>(ui->directions));
    s.editor->mathMenu()->triggered(Entry(s.editor->mathMenu(), "Square root"));
    QCOMPARE(ui->directions->text(), QString("Find the [sqrt( x )]."));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui->directions));
}

void TestMathPalette::snippetsAndExamplesRead()
{
    MCustomQuestionOptions::BuildPalette();
    for (const MCustomQuestionOptions::PaletteMenu& menu : MCustomQuestionOptions::MathPalette().math) {
        for (const MCustomQuestionOptions::PaletteEntry& entry : menu.entries) {
            // Reads the inserted text, not the label. The first snippet that can't be read ends
            // the test and is printed.
            const MarkupProblem problem = FirstUnreadablePart(CString(entry.second));
            QVERIFY2(problem.kind == MarkupProblem::None, qPrintable(entry.second));
        }
    }
    ShownEditor s;
    // Examples are numbered from 1. The note is checked after each load, so a failure shows the
    // note of the example just loaded.
    for (int r = 1; r <= 10; ++r) {
        s.editor->loadExample(r);
        QVERIFY2(s.editor->markupNote().isEmpty(), qPrintable(s.editor->markupNote()));
    }
}

void TestMathPalette::lookAtTheMathMenu()
{
    ShownEditor s;
    // Empty at ratio 1 and "-ratio-2" at ratio 2, so runs at different ratios don't overwrite each
    // other's pictures.
    const QString suffix = Ratio() == 1 ? QString() : QString("-ratio-%1").arg(Ratio());
    QVERIFY(!SaveLookAt(MenuPicture(s.editor->mathMenu()), "custom-math-menu" + suffix + ".png").isEmpty());
    QVERIFY(!SaveLookAt(MenuPicture(s.editor->symbolMenu()), "custom-symbol-menu" + suffix + ".png").isEmpty());
    int i = 0;
    for (QAction* action : s.editor->mathMenu()->actions()) {
        // The number is padded to two digits so that files sort in menu order: the first submenu
        // at ratio 2 gives "custom-math-menu-01-ratio-2.png".
        const QString name = QString("custom-math-menu-%1%2.png").arg(++i, 2, 10, QChar('0')).arg(suffix);
        QVERIFY(!SaveLookAt(MenuPicture(action->menu()), name).isEmpty());
    }
}

} // namespace MathPaletteTest

WS_TEST_MAIN(MathPaletteTest::TestMathPalette)
#include "tst_MathPalette.moc"
