// Tests of the heading dialog and its preview widget, and the pictures of a heading to look at.
#include "TestMain.h"
#include "HeadingRecorder.h"
#include "LookAt.h"
#include "MHeading.h"
#include "MHeadingOptions.h"
#include "MHeadingWidget.h"
#include "MathFonts.h"
#include "PainterUtilities.h"
#include "ScriptedPrompts.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>

namespace MHeadingOptionsTest {

// Builds MHeadingOptions dialogs over a sample heading, works their controls by object name, and
// compares the results with the dialog's public working copy m_heading and with the texts its
// preview draws. Each test makes its own dialog, so the tests share no state and can run alone.
// PreviewTexts() catches the drawn strings without a window on screen; lookAtIt() saves pictures
// for a person to judge. The prompt test adds the caller's part: the document heading is replaced
// after OK with a changed copy, and not after Cancel.
class TestMHeadingOptions : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void formAndFilling();
    void withoutDocumentStartsEmpty();
    void editsGoToTheWorkingCopy();
    void okWithoutChangeKeepsTheHeading();
    void previewFollowsTheEdits();
    void versionStaysAtOneOrMore();
    void runThroughThePrompts_data();
    void runThroughThePrompts();
    void widgetSizeAndEmptyPaint();
    void lookAtIt();
};

// The additional line gets a label but its include flag is not set here, so tests can switch it
// on. Version 2 differs from the 1 that an empty dialog shows, so a value that was not filled in
// is noticed.
MHeading SampleHeading()
{
    MHeading h;
    h.m_subtitle = "AP Calculus";
    h.m_title = "Derivatives Quiz";
    h.m_nameLabel = "Name";
    h.m_dateLabel = "Date";
    h.m_periodLabel = "Period";
    h.m_additionalLabel = "Score";
    h.m_version = 2;
    h.m_includeName = h.m_includeDate = h.m_includePeriod = h.m_includeVersion = true;
    return h;
}

// Searches the whole object tree below the dialog. A missing control, or one of another type, ends
// the run through qFatal(), so callers can use the result without a null check.
template <class T>
T* Child(QWidget* dialog, const char* name)
{
    T* child = dialog->findChild<T*>(name);
    if (!child)
        qFatal("no control %s", name);
    return child;
}

// The texts the preview draws.
QStringList PreviewTexts(MHeadingOptions& dialog)
{
    auto* preview = Child<MHeadingWidget>(&dialog, "preview");
    // The dialog has not been shown, so no layout can be relied on for the preview's size; it gets
    // the size it asks for by hand.
    preview->resize(preview->sizeHint());
    TextRecordingDevice device;
    // render() paints a hidden widget too. The device is new on each call, so the list holds the
    // strings of this painting alone.
    preview->render(&device);
    QStringList texts;
    for (const DrawnText& d : device.Drawn())
        texts.append(d.text);
    return texts;
}

void TestMHeadingOptions::cleanupTestCase()
{
    // Runs once after the last test function, so no test here draws after the font is released.
    ReleaseDefaultMathFont();
}

void TestMHeadingOptions::formAndFilling()
{
    const MHeading h = SampleHeading();
    MHeadingOptions dialog(&h);
    QCOMPARE(dialog.objectName(), QString("MHeadingOptions"));
    QCOMPARE(dialog.windowTitle(), QString("Modify Heading"));
    // Qt 5 gives dialogs a context help button by default, so the dialog has to clear this flag
    // itself.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    auto* preview = Child<MHeadingWidget>(&dialog, "preview");
    QCOMPARE(preview->frameShape(), QFrame::Box);
    QCOMPARE(preview->frameShadow(), QFrame::Sunken);
    QCOMPARE(Child<QLineEdit>(&dialog, "title1")->text(), QString("AP Calculus"));
    QCOMPARE(Child<QLineEdit>(&dialog, "title2")->text(), QString("Derivatives Quiz"));
    QCOMPARE(Child<QLineEdit>(&dialog, "nameLabel")->text(), QString("Name"));
    QCOMPARE(Child<QLineEdit>(&dialog, "additionalLabel")->text(), QString("Score"));
    QVERIFY(Child<QCheckBox>(&dialog, "showName")->isChecked());
    QVERIFY(!Child<QCheckBox>(&dialog, "showAdditional")->isChecked());
    QVERIFY(Child<QCheckBox>(&dialog, "showVersion")->isChecked());
    QCOMPARE(Child<QSpinBox>(&dialog, "version")->value(), 2);
    QCOMPARE(Child<QCheckBox>(&dialog, "showName")->text(), QString("Show name line and label it"));
    QCOMPARE(Child<QCheckBox>(&dialog, "showAdditional")->text(), QString("Show additional line and label it"));
    QCOMPARE(Child<QCheckBox>(&dialog, "showVersion")->text(), QString("Include the version number"));
    QStringList groups;
    // findChildren() follows the order of the object tree, so the comparison below checks the
    // order of the boxes as well as their titles.
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>())
        groups.append(box->title());
    QCOMPARE(groups, QStringList({"Title 1", "Title 2", "Student Information"}));
    auto* buttons = Child<QDialogButtonBox>(&dialog, "buttonBox");
    QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // focusWidget() also answers for a dialog that is not shown yet: it names the child that will
    // get the focus.
    QCOMPARE(dialog.focusWidget(), Child<QLineEdit>(&dialog, "title2"));
    // The whole title is selected, so the first key typed replaces it.
    QCOMPARE(Child<QLineEdit>(&dialog, "title2")->selectedText(), QString("Derivatives Quiz"));
    QCOMPARE(dialog.size(), dialog.sizeHint());
    // Filling the controls can fire their change signals; none of that may alter the working copy.
    QVERIFY(dialog.m_heading.IsEqual(h));
}

void TestMHeadingOptions::withoutDocumentStartsEmpty()
{
    MHeadingOptions dialog(nullptr);
    QVERIFY(dialog.m_heading.m_title.IsEmpty());
    QVERIFY(Child<QLineEdit>(&dialog, "title2")->text().isEmpty());
    // Without a document the version shows the spin box's minimum, 1.
    QCOMPARE(Child<QSpinBox>(&dialog, "version")->value(), 1);
}

void TestMHeadingOptions::editsGoToTheWorkingCopy()
{
    const MHeading h = SampleHeading();
    MHeadingOptions dialog(&h);
    Child<QLineEdit>(&dialog, "title1")->setText("Unit 3 (c) me");
    // The two bytes are the UTF-8 form of one accented letter. QString decodes them, and the
    // working copy must get the same two bytes back.
    Child<QLineEdit>(&dialog, "title2")->setText("Limits \xc3\xa9");
    Child<QLineEdit>(&dialog, "nameLabel")->setText("Student");
    Child<QLineEdit>(&dialog, "dateLabel")->setText("Day");
    Child<QLineEdit>(&dialog, "periodLabel")->setText("Block");
    Child<QLineEdit>(&dialog, "additionalLabel")->setText("Points");
    Child<QSpinBox>(&dialog, "version")->setValue(7);
    // Each box is switched away from its state in the sample heading, because setChecked() with
    // the present state emits no signal and would test nothing.
    Child<QCheckBox>(&dialog, "showName")->setChecked(false);
    Child<QCheckBox>(&dialog, "showDate")->setChecked(false);
    Child<QCheckBox>(&dialog, "showPeriod")->setChecked(false);
    Child<QCheckBox>(&dialog, "showAdditional")->setChecked(true);
    Child<QCheckBox>(&dialog, "showVersion")->setChecked(false);
    // No OK is needed: the edits are already in the working copy when the setters return.
    const MHeading& w = dialog.m_heading;
    // A marked text is kept as typed; only the drawing leaves it out.
    QCOMPARE(w.m_subtitle, CString("Unit 3 (c) me"));
    QCOMPARE(w.m_title, CString("Limits \xc3\xa9"));
    QCOMPARE(w.m_nameLabel, CString("Student"));
    QCOMPARE(w.m_dateLabel, CString("Day"));
    QCOMPARE(w.m_periodLabel, CString("Block"));
    QCOMPARE(w.m_additionalLabel, CString("Points"));
    QCOMPARE(w.m_version, 7);
    QVERIFY(!w.m_includeName && !w.m_includeDate && !w.m_includePeriod && w.m_includeAdditional);
    QVERIFY(!w.m_includeVersion);
    // Switching the name line off leaves its label in the field, ready for switching it on again.
    QCOMPARE(Child<QLineEdit>(&dialog, "nameLabel")->text(), QString("Student"));
}

void TestMHeadingOptions::okWithoutChangeKeepsTheHeading()
{
    // Values the controls cannot show as they are: a version below 1 and bytes that are not UTF-8.
    MHeading h = SampleHeading();
    h.m_version = 0;
    // Decoding \xff gives the replacement character, which encodes to three bytes. A title rebuilt
    // from the line edit would therefore differ from this one, just as version 0 would come back
    // as 1.
    h.m_title = "Quiz \xff";
    MHeadingOptions dialog(&h);
    // accept() sets the result without an event loop, so exec() is not needed.
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.m_heading.IsEqual(h));
}

void TestMHeadingOptions::previewFollowsTheEdits()
{
    const MHeading h = SampleHeading();
    MHeadingOptions dialog(&h);
    // Label, line and version are drawn as one string: 4 letters, 35 underscores and 7 more
    // characters, 46 in all. contains() on the list compares whole strings, so every character
    // counts.
    const QString nameLine = "Name" + QString(35, '_') + "  ID: 2";
    QStringList texts = PreviewTexts(dialog);
    QVERIFY2(texts.contains("Derivatives Quiz"), qPrintable(texts.join('|')));
    QVERIFY(texts.contains(nameLine));

    Child<QCheckBox>(&dialog, "showName")->setChecked(false);
    texts = PreviewTexts(dialog);
    QVERIFY(!texts.contains(nameLine));
    // With the name line off, the version is drawn by itself and without the two leading blanks.
    QVERIFY(texts.contains("ID: 2"));
    QCOMPARE(Child<QLineEdit>(&dialog, "nameLabel")->text(), QString("Name"));

    Child<QLineEdit>(&dialog, "title2")->setText("Quiz copyright 2024");
    texts = PreviewTexts(dialog);
    // Joining the texts makes this a substring search, so a partly drawn title would be found too.
    // The marked title must vanish whole while the other title stays.
    QVERIFY(!texts.join('|').contains("Quiz"));
    QVERIFY(texts.contains("AP Calculus"));
}

void TestMHeadingOptions::versionStaysAtOneOrMore()
{
    MHeadingOptions dialog(nullptr);
    auto* version = Child<QSpinBox>(&dialog, "version");
    QCOMPARE(version->minimum(), 1);
    // The box already shows 1, so 0 is clamped to the present value.
    version->setValue(0);
    QCOMPARE(version->value(), 1);
    version->setValue(5);
    // 5 - 10 gives -5, which is clamped to 1 and must reach the working copy, where 5 stood
    // before.
    version->stepBy(-10);
    QCOMPARE(version->value(), 1);
    QCOMPARE(dialog.m_heading.m_version, 1);
}

void TestMHeadingOptions::runThroughThePrompts_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("changed");
    QTest::newRow("OK") << int(QDialog::Accepted) << true;
    QTest::newRow("Cancel") << int(QDialog::Rejected) << false;
}

void TestMHeadingOptions::runThroughThePrompts()
{
    QFETCH(int, result);
    QFETCH(bool, changed);
    ScriptedPrompts prompts;
    // Both rows make the same edit, so the Cancel row shows that a change in the working copy does
    // not reach the document by itself.
    prompts.AnswerDialog([result](QDialog* d) {
        d->findChild<QLineEdit*>("title2")->setText("Edited");
        return result;
    });
    // What the main window does with the dialog.
    MHeading documentHeading = SampleHeading();
    MHeadingOptions dialog(&documentHeading);
    if (MPrompts::Current()->ExecDialog(&dialog) == QDialog::Accepted && dialog.m_heading.IsNotEqual(documentHeading))
        documentHeading = dialog.m_heading;
    QCOMPARE(documentHeading.m_title == CString("Edited"), changed);
    QCOMPARE(prompts.Seen().size(), 1);
    QCOMPARE(prompts.Seen()[0].title, QString("Modify Heading"));
    QCOMPARE(prompts.Unanswered(), 0);
}

void TestMHeadingOptions::widgetSizeAndEmptyPaint()
{
    MHeadingWidget widget;
    // At 96 dpi the hint is 816 + 48 = 864 wide and 240 high. The checks allow one pixel for
    // rounding.
    const int dpi = widget.logicalDpiX();
    const QSize hint = widget.sizeHint();
    // A Letter page's width and 2.5 inches, at the screen's resolution, and the grey border.
    QVERIFY(qAbs(hint.width() - (qRound(8.5 * dpi) + 48)) <= 1);
    QVERIFY(qAbs(hint.height() - qRound(2.5 * dpi)) <= 1);
    QCOMPARE(widget.minimumSizeHint(), hint);
    // Resized once, before the first picture, so that the later pictures have the same size and
    // differ in content alone.
    widget.resize(hint);
    QImage empty = widget.grab().toImage();
    QVERIFY(!empty.isNull());
    MHeading h = SampleHeading();
    widget.setHeading(&h);
    QImage drawn = widget.grab().toImage();
    QVERIFY(drawn != empty);
    // Taking the heading away must give the first picture again, pixel for pixel.
    widget.setHeading(nullptr);
    QCOMPARE(widget.grab().toImage(), empty);
}

void TestMHeadingOptions::lookAtIt()
{
    // The heading at the top of a Letter page at 96 dpi.
    QImage page(816, 1056, QImage::Format_ARGB32_Premultiplied);
    // 96 / 0.0254 is about 3779.5, stored as 3780 dots per metre. A painter on the image takes its
    // resolution from this; 816 by 1056 pixels are then 8.5 by 11 inches.
    page.setDotsPerMeterX(qRound(96 / 0.0254));
    page.setDotsPerMeterY(qRound(96 / 0.0254));
    page.fill(Qt::white);
    QPainter painter(&page);
    PreparePainter(&painter, 0, 1.0);
    MHeading h = SampleHeading();
    h.m_includeAdditional = true;
    MPenPosition pen(0, 0);
    const MPrintExtent e = h.print(&painter, &pen, 0);
    const CRect r = HeadingPage().printableRect;
    // The measured extent, outlined one pixel wide.
    QPen outline(QColor(150, 150, 255), 1);
    // A cosmetic pen keeps its width of one pixel whatever scale the painter has.
    outline.setCosmetic(true);
    painter.setPen(outline);
    painter.drawRect(r.left, r.top - e.height, r.right - r.left, e.height);
    // The painter must let go of the image before it is saved.
    painter.end();
    const QString pagePath = SaveLookAt(page, "heading-page.png");
    QVERIFY(!pagePath.isEmpty());
    qInfo("%s", qPrintable(pagePath));

    MHeadingOptions dialog(&h);
    dialog.show();
    // A window appears some time after show(); a picture taken earlier could miss its contents.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString dialogPath = SaveLookAt(&dialog, "heading-dialog.png");
    QVERIFY(!dialogPath.isEmpty());
    qInfo("%s", qPrintable(dialogPath));
}

} // namespace MHeadingOptionsTest

// Q_OBJECT in a .cpp file needs the moc output included below, or the class has no meta-object
// code to link.
WS_TEST_MAIN(MHeadingOptionsTest::TestMHeadingOptions)
#include "tst_MHeadingOptions.moc"
