// Tests of the graph element list editor: the rows, their colour swatch and thickness pictures, the list
// with its "Add another" link, and the redraw cycle with an owner that draws the list.
#include "TestMain.h"
#include "LookAt.h"
#include "ScriptedColorDialogs.h"

#include "MColorPickerWidget.h"
#include "MPixmapComboBox.h"
#include "MPixmapItemDelegate.h"
#include "MUserGraphElementListWidget.h"
#include "MUserGraphElementWidget.h"
#include "UserGraphColors.h"

#include "MGeometryGraph.h"
#include "MUserGraphElement.h"

#include "ui_MUserGraphElementListWidget.h"
#include "ui_MUserGraphElementWidget.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace UserGraphElementEditorTest {

// The owner's side of the redraw cycle: every user edit draws the list on a fresh plane, then the rows
// show their outcome.
struct Owner
{
    MUserGraphElementListWidget list;
    int redraws = 0;

    Owner()
    {
        // The list is also the connection's context object, so the lambda, which holds a bare
        // pointer to this Owner, is disconnected when the list goes.
        QObject::connect(&list, &MUserGraphElementListWidget::changedByUser, [this] { Redraw(); });
    }
    // Runs inside the signal, so when an edit returns the rows already show its outcome. Drawing
    // comes before updateControls because it settles the error texts that the rows then display.
    // The plane is local: what matters afterwards is what drawing left on the elements.
    void Redraw()
    {
        ++redraws;
        MGeometryGraph plane(-10, 10, -10, 10, 2880, 2880, true, true, false, true, "Plane", 1, 1, false);
        list.elementList.DrawAll(plane);
        list.updateControls();
    }
    // An index past the last row gives a null pointer, which callers here dereference at once, so
    // the row must exist.
    MUserGraphElementWidget* Row(int i) const { return list.elementWidgets().value(i); }
};

bool ShowsDot(MUserGraphElementWidget* row)
{
    // A label without a picture returns a null pixmap, and that is how a row without a warning
    // looks.
    return !row->form()->warningLabel->pixmap(Qt::ReturnByValue).isNull();
}

// The colour is packed with red in the low byte, then green, then blue: 0xFF is red and 0xFF0000
// is blue.
MUserGraphElement Element(const char* command, int32_t colour, double thickness)
{
    MUserGraphElement e;
    e.SetCommand(command);
    e.SetColour(colour);
    e.SetThickness(thickness);
    return e;
}

// QtTest runs the private slots in declaration order and feeds a test from the slot of the same
// name ending in _data. The tests share no members, so each builds its own widgets. Q_OBJECT in a
// source file is why the .moc is included at the end.
class TestUserGraphElementEditor : public QObject
{
    Q_OBJECT

private slots:
    void colourPacking_data();
    void colourPacking();
    void thicknessPictures_data();
    void thicknessPictures();
    void newRow();
    void userEditsReportOnce();
    void colourDialog();
    void listStartsWithTwoRows();
    void addAnother();
    void setElements();
    void setAllColors();
    void redrawShowsTheDotAndKeepsTheCaret();
    void pictureItems();
    void lookAtTheEditor();
};

void TestUserGraphElementEditor::colourPacking_data()
{
    QTest::addColumn<int>("packed");
    QTest::addColumn<QColor>("color");
    QTest::newRow("dark blue") << 0xAA0000 << QColor(0, 0, 170);
    QTest::newRow("red") << 0x0505F0 << QColor(240, 5, 5);
    // Three different bytes show a swapped channel: 0xBF is 191 for blue, 0x19 is 25 for green,
    // 0x7F is 127 for red. Dark blue would catch red and blue trading places but says nothing
    // about green.
    QTest::newRow("purple") << 0xBF197F << QColor(127, 25, 191);
    QTest::newRow("white") << 0xFFFFFF << QColor(255, 255, 255);
    QTest::newRow("black") << 0 << QColor(0, 0, 0);
}

void TestUserGraphElementEditor::colourPacking()
{
    QFETCH(int, packed);
    QFETCH(QColor, color);
    QCOMPARE(ColorFromElement(packed), color);
    QCOMPARE(ColorFromElement(packed).alpha(), 255);
    QCOMPARE(ElementColorFrom(color), packed);
    // Alpha never reaches the element; bits above blue are not colour.
    QColor translucent = color;
    translucent.setAlpha(40);
    QCOMPARE(ElementColorFrom(translucent), packed);
    // 0x7F fills the top byte except for the sign bit, so the packed value stays a positive int.
    QCOMPARE(ColorFromElement(packed | int(0x7F000000)), color);
}

void TestUserGraphElementEditor::thicknessPictures_data()
{
    QTest::addColumn<double>("thickness");
    QTest::addColumn<int>("index");
    QTest::newRow("thin") << 0.65 << 0;
    QTest::newRow("thin within 1e-13") << 0.65 + 1e-14 << 0;
    QTest::newRow("normal") << 1.0 << 1;
    QTest::newRow("thick") << 1.5 << 2;
    QTest::newRow("thick within 1e-13") << 1.5 - 5e-14 << 2;
    QTest::newRow("0.66 is not offered") << 0.66 << 1;
    QTest::newRow("just outside") << 0.65 + 2e-13 << 1;
    // Comparisons with NaN are false, so it matches no offered thickness and lands on the
    // fallback.
    QTest::newRow("not a number") << std::nan("") << 1;
}

void TestUserGraphElementEditor::thicknessPictures()
{
    QFETCH(double, thickness);
    QFETCH(int, index);
    QCOMPARE(ThicknessIndex(thickness), index);
    MUserGraphElementWidget row;
    // Attached before setElement, so a report caused by loading the element would be counted.
    QSignalSpy spy(&row, &MUserGraphElementWidget::changedByUser);
    MUserGraphElement e = Element("x", 0xAA0000, thickness);
    row.setElement(e);
    QCOMPARE(row.form()->thicknessCombo->currentIndex(), index);
    // What is shown never rewrites a thickness the user did not pick.
    if (std::isnan(thickness))
        QVERIFY(std::isnan(row.element.GetThickness()));
    else
        QCOMPARE(row.element.GetThickness(), thickness);
    QCOMPARE(spy.count(), 0);
}

void TestUserGraphElementEditor::newRow()
{
    MUserGraphElementWidget row;
    QComboBox* combo = row.form()->thicknessCombo;
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->minimumWidth(), 60);
    QCOMPARE(combo->toolTip(), QString("The thickness of the curve"));
    for (int i = 0; i < 3; ++i) {
        // The pictures travel in the item's user role. Text and icon stay empty, so there is
        // nothing for a standard combo box to draw beside them.
        QVERIFY(combo->itemText(i).isEmpty());
        QVERIFY(combo->itemIcon(i).isNull());
        QVERIFY(!PixmapFromVariant(combo->itemData(i, Qt::UserRole)).isNull());
    }
    // Filling the combo went through index 0; the element kept its thickness.
    QCOMPARE(row.element.GetThickness(), 1.0);
    // Index 1 agrees with the thickness 1.0 checked above, so control and element start out in
    // step.
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(row.element.GetColour(), 0xAA0000);
    QVERIFY(row.element.GetCommand().IsEmpty());
    QVERIFY(!ShowsDot(&row));
    // The element's 0xAA0000 unpacked: blue 0xAA is 170, green and red are 0.
    QCOMPARE(row.form()->color->colorValue(), QColor(0, 0, 170));
    QCOMPARE(row.form()->color->size(), QSize(20, 20));
}

void TestUserGraphElementEditor::userEditsReportOnce()
{
    MUserGraphElementWidget row;
    QSignalSpy spy(&row, &MUserGraphElementWidget::changedByUser);
    // Setting the index on the control itself counts as a user edit, unlike the row's own setters
    // below. A combo box signals a change of index only, and a new row starts at 1, so going to 2
    // and then to 0 gives two reports.
    row.form()->thicknessCombo->setCurrentIndex(2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(row.element.GetThickness(), 1.5);
    row.form()->thicknessCombo->setCurrentIndex(0);
    QCOMPARE(row.element.GetThickness(), 0.65);
    QCOMPARE(spy.count(), 2);
    // Typed text is stored as UTF-8, one report per keystroke.
    row.form()->text->setText(QString::fromUtf8("sin(\u03B8)"));
    QCOMPARE(spy.count(), 3);
    // Theta, U+03B8, is the two bytes CE B8 in UTF-8. The closing parenthesis is no hex digit, so
    // it ends the escape.
    QCOMPARE(row.element.GetCommand(), CString("sin(\xCE\xB8)"));
    QTest::keyClicks(row.form()->text, "+1");
    // The whole setText made one report, the third; the two typed characters add one each, giving
    // 5.
    QCOMPARE(spy.count(), 5);
    QCOMPARE(row.element.GetCommand(), CString("sin(\xCE\xB8)+1"));
    // Setting from code reports nothing.
    row.setColor(QColor(1, 2, 3));
    // Red 1 goes to the low byte and blue 3 to the third, hence 0x030201.
    QCOMPARE(row.element.GetColour(), 0x030201);
    row.setElement(Element("y = 1", 0xFF, 1.0));
    QCOMPARE(row.form()->text->text(), QString("y = 1"));
    // setElement replaced the text in the line edit, yet the count stays at 5: the row must keep
    // its controls' change signals from passing as edits while it loads.
    QCOMPARE(spy.count(), 5);
}

void TestUserGraphElementEditor::colourDialog()
{
    MUserGraphElementWidget row;
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QSignalSpy spy(&row, &MUserGraphElementWidget::changedByUser);
    MColorPickerWidget* swatch = row.form()->color;
    QSignalSpy swatchSpy(swatch, &MColorPickerWidget::changedByUser);
    ScriptedColorDialogs dialogs;
    // The answers are queued before the first click, because the checks right after a click
    // already expect the outcome. They are used in order: a colour, a cancel, another colour.
    dialogs.AnswerColor(QColor(10, 200, 30, 90));
    dialogs.AnswerCancel();
    dialogs.AnswerColor(QColor(255, 0, 128));
    QTest::mouseClick(swatch, Qt::LeftButton);
    // The dialog opens on the row's current colour, here the default 0xAA0000.
    QCOMPARE(dialogs.Initial().value(0), QColor(0, 0, 170));
    // QCOMPARE needs both sides to have the same type, hence the cast to QWidget.
    QCOMPARE(dialogs.Parents().value(0), static_cast<QWidget*>(swatch));
    // Picked with transparency, stored opaque.
    QCOMPARE(row.element.GetColour(), PackedColor(10, 200, 30));
    QCOMPARE(swatch->colorValue(), QColor(10, 200, 30));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(swatchSpy.count(), 1);
    // A cancelled dialog changes nothing; any button opens it.
    QTest::mouseClick(swatch, Qt::RightButton);
    QCOMPARE(row.element.GetColour(), PackedColor(10, 200, 30));
    QCOMPARE(spy.count(), 1);
    QTest::mouseClick(swatch, Qt::MiddleButton);
    QCOMPARE(row.element.GetColour(), PackedColor(255, 0, 128));
    QCOMPARE(spy.count(), 2);
    // Three clicks opened three dialogs, the cancelled one included, and used up the three
    // answers.
    QCOMPARE(dialogs.Initial().size(), 3);
    QCOMPARE(dialogs.Unanswered(), 0);
}

void TestUserGraphElementEditor::listStartsWithTwoRows()
{
    MUserGraphElementListWidget list;
    const QList<MUserGraphElementWidget*> rows = list.elementWidgets();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0]->objectName(), QString("questionElement_1"));
    QCOMPARE(list.elementList.GetCount(), 2);
    // The list holds pointers to the elements inside the row widgets, not copies. Drawing
    // elementList therefore leaves its error texts where the rows read them, and an edit in a row
    // is seen by the next drawing.
    QCOMPARE(list.elementList.GetAt(0), &rows[0]->element);
    QCOMPARE(list.elementList.GetAt(1), &rows[1]->element);
    QCOMPARE(list.form()->addQuestionElement->text(), QString("<a href=\"1\">Add another</a>"));
    auto* layout = qobject_cast<QVBoxLayout*>(list.layout());
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 2);
}

void TestUserGraphElementEditor::addAnother()
{
    MUserGraphElementListWidget list;
    // Set once the first two rows exist, so what is tested is the row added later. Red differs
    // from a new row's own dark blue, so a missed default would show.
    list.defaultColor = PackedColor(240, 5, 5);
    QSignalSpy spy(&list, &MUserGraphElementListWidget::changedByUser);
    // Emitting the label's signal takes the same path as a click on the link without having to aim
    // at its text.
    emit list.form()->addQuestionElement->linkActivated(QStringLiteral("1"));
    const QList<MUserGraphElementWidget*> rows = list.elementWidgets();
    QCOMPARE(rows.size(), 3);
    // An empty row draws nothing new, so adding one is not reported as an edit.
    QCOMPARE(spy.count(), 0);
    MUserGraphElementWidget* added = rows[2];
    QVERIFY(added->element.GetCommand().IsEmpty());
    QCOMPARE(added->element.GetThickness(), 1.0);
    QCOMPARE(added->element.GetColour(), PackedColor(240, 5, 5));
    QCOMPARE(list.elementList.GetCount(), 3);
    QCOMPARE(list.elementList.GetAt(2), &added->element);
    // Placed after the last row, before the link.
    auto* layout = qobject_cast<QVBoxLayout*>(list.layout());
    // The two starting rows hold places 0 and 1, the new one 2 and the link 3, which makes the
    // count 4.
    QCOMPARE(layout->indexOf(added), 2);
    QCOMPARE(layout->count(), 4);
    // Its edits pass through the list.
    added->form()->text->setText("x");
    QCOMPARE(spy.count(), 1);

    // Without a vertical box layout nothing is added.
    MUserGraphElementListWidget odd;
    // A widget takes a new layout only when it has none. Deleting the layout leaves the rows alive
    // as children of the list, so they are still counted below.
    delete odd.layout();
    new QHBoxLayout(&odd);
    odd.addElementWidget();
    QCOMPARE(odd.elementWidgets().size(), 2);
    QCOMPARE(odd.elementList.GetCount(), 2);
}

// The first call gives three elements to a list with two rows, so a row has to be created. The
// second gives one element to three rows: the first row is overwritten and the others keep their
// contents, so setElements does not shrink the list.
void TestUserGraphElementEditor::setElements()
{
    MUserGraphElementListWidget list;
    QSignalSpy spy(&list, &MUserGraphElementListWidget::changedByUser);
    MUserGraphElementList three;
    three.Add(new MUserGraphElement(Element("x", 0xFF, 1.5)));
    three.Add(new MUserGraphElement(Element("circle(0, 0, 1)", 0xFF00, 0.65)));
    three.Add(new MUserGraphElement(Element("(1, 1)", 0xFF0000, 1.0)));
    list.setElements(three);
    QCOMPARE(list.elementWidgets().size(), 3);
    QCOMPARE(list.elementList.GetCount(), 3);
    QCOMPARE(list.elementList.GetAt(1)->GetCommand(), CString("circle(0, 0, 1)"));
    QCOMPARE(list.elementWidgets()[1]->form()->thicknessCombo->currentIndex(), 0);
    QCOMPARE(list.elementWidgets()[2]->form()->text->text(), QString("(1, 1)"));
    // Copies: the given list keeps its own elements.
    QVERIFY(list.elementList.GetAt(0) != three.GetAt(0));
    QCOMPARE(three.GetCount(), 3);

    MUserGraphElementList one;
    one.Add(new MUserGraphElement(Element("y = 2", 0xFF, 1.0)));
    list.setElements(one);
    QCOMPARE(list.elementWidgets().size(), 3);
    QCOMPARE(list.elementList.GetAt(0)->GetCommand(), CString("y = 2"));
    QCOMPARE(list.elementList.GetAt(1)->GetCommand(), CString("circle(0, 0, 1)"));
    QCOMPARE(spy.count(), 0);
}

void TestUserGraphElementEditor::setAllColors()
{
    MUserGraphElementListWidget list;
    list.defaultColor = 0x00FF00;
    list.addElementWidget();
    list.setAllColors(0x123456);
    for (MUserGraphElementWidget* row : list.elementWidgets())
        QCOMPARE(row->element.GetColour(), 0x123456);
    // setAllColors recolours the rows that exist and leaves defaultColor alone, so the next row
    // added is green again and not 0x123456.
    QCOMPARE(list.defaultColor, 0x00FF00);
    list.addElementWidget();
    QCOMPARE(list.elementWidgets().last()->element.GetColour(), 0x00FF00);
}

void TestUserGraphElementEditor::redrawShowsTheDotAndKeepsTheCaret()
{
    Owner owner;
    owner.list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner.list));
    // The pointer is kept through the whole test, which relies on a redraw updating the rows in
    // place and not replacing them.
    QLineEdit* edit = owner.Row(0)->form()->text;
    edit->setFocus();
    // Each keystroke: one redraw, the dot exactly while the command cannot be drawn, the caret where typed.
    const QString typed = "circle(1, 2, 3)";
    int dots = 0;
    for (int i = 0; i < typed.size(); ++i) {
        QTest::keyClick(edit, typed[i].toLatin1());
        // Exactly one redraw per key also shows that updateControls does not set off another edit;
        // otherwise the redraw would call itself again.
        QCOMPARE(owner.redraws, i + 1);
        QCOMPARE(edit->cursorPosition(), i + 1);
        QCOMPARE(edit->text(), typed.left(i + 1));
        const QString error = QString::fromUtf8(owner.Row(0)->element.GetErrorText().GetString());
        QCOMPARE(ShowsDot(owner.Row(0)), !error.isEmpty());
        QCOMPARE(owner.Row(0)->form()->warningLabel->toolTip(), error);
        dots += error.isEmpty() ? 0 : 1;
    }
    // Guards the loop's comparison, which would also hold if no prefix ever produced an error.
    QVERIFY(dots > 0);
    QVERIFY(!ShowsDot(owner.Row(0)));
    // Typing in the middle keeps the caret in the middle.
    edit->setCursorPosition(8);
    // Position 8 is just after the 1 in "circle(1, 2, 3)". Backspace leaves "circle(, 2, 3)" with
    // the caret at 7; setting the line edit's text anew would have put it at the end, 14. At the
    // end of the text, as in the loop above, that difference cannot be seen.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->cursorPosition(), 7);
    QVERIFY(ShowsDot(owner.Row(0)));
    QVERIFY(!owner.Row(0)->form()->warningLabel->toolTip().isEmpty());
    QTest::keyClick(edit, '2');
    QCOMPARE(edit->cursorPosition(), 8);
    QVERIFY(!ShowsDot(owner.Row(0)));
    QVERIFY(!ShowsDot(owner.Row(1)));
}

void TestUserGraphElementEditor::pictureItems()
{
    QPixmap picture(10, 6);
    picture.fill(Qt::black);
    QCOMPARE(PixmapFromVariant(QVariant::fromValue(picture)).size(), QSize(10, 6));
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // An image is accepted as well as a pixmap; other contents, or an empty variant, give a null
    // pixmap.
    QCOMPARE(PixmapFromVariant(QVariant(image)).size(), QSize(4, 3));
    QVERIFY(PixmapFromVariant(QVariant(QStringLiteral("text"))).isNull());
    QVERIFY(PixmapFromVariant(QVariant()).isNull());
    // Inclusive corners, each half truncated.
    QCOMPARE(CentredPixmapOrigin(QRect(0, 0, 20, 10), QSize(10, 6)), QPoint(9 - 4, 4 - 2));
    // The rectangle's right corner is 3 + 7 - 1 = 9, so its centre is (3 + 9) / 2 = 6. The
    // picture's own centre is (7 - 1) / 2 = 3, and 6 - 3 = 3. Vertically, 4 - 3 = 1.
    QCOMPARE(CentredPixmapOrigin(QRect(3, 1, 7, 7), QSize(7, 7)), QPoint(3, 1));
    QCOMPARE(CentredPixmapOrigin(QRect(-10, -10, 5, 5), QSize(1, 1)), QPoint(-8, -8));

    MPixmapItemDelegate delegate;
    delegate.setMargins(3, 4);
    QStandardItemModel model;
    auto* item = new QStandardItem;
    item->setData(QVariant::fromValue(picture), Qt::UserRole);
    model.appendRow(item);
    // The margins count on both sides: 10 + 2 * 3 = 16 wide and 6 + 2 * 4 = 14 high.
    QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 0)), QSize(16, 14));

    // The combo draws its current picture and no text.
    MPixmapComboBox combo;
    combo.resize(80, 24);
    QPixmap bar(30, 8);
    bar.fill(QColor(255, 0, 0));
    // The first item added to an empty combo box becomes the current one, so no index has to be
    // set before drawing.
    combo.addItem(QString(), QVariant::fromValue(bar));
    QImage drawn(combo.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    combo.render(&drawn);
    // The picture's area runs from 4 to 61 across and from 2 to 21 down. Centring the 30 by 8 bar
    // there puts its origin at (18, 8). The samples are then (33, 12), inside the bar, and (15,
    // 12), three pixels left of it.
    const QRect area = QRect(QPoint(0, 0), combo.size()).adjusted(4, 2, -18, -2);
    const QPoint origin = CentredPixmapOrigin(area, bar.size());
    QCOMPARE(QColor(drawn.pixel(origin + QPoint(15, 4))), QColor(255, 0, 0));
    QVERIFY(QColor(drawn.pixel(origin + QPoint(-3, 4))) != QColor(255, 0, 0));
}

void TestUserGraphElementEditor::lookAtTheEditor()
{
    Owner owner;
    owner.list.resize(420, 120);
    owner.list.addElementWidget();
    // The edits work before the list is shown, since the owner redraws on the signal and not on a
    // paint event.
    owner.Row(0)->form()->text->setText("circle(2, 1, 3)");
    // The missing radius and parenthesis make this the row whose dot the picture has to show.
    owner.Row(1)->form()->text->setText("circle(2, 1");
    owner.Row(2)->form()->thicknessCombo->setCurrentIndex(2);
    owner.Row(2)->form()->text->setText("xx - 2");
    owner.list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner.list));
    QVERIFY(ShowsDot(owner.Row(1)));
    QVERIFY(!SaveLookAt(&owner.list, "element-list-editor.png").isEmpty());
}

} // namespace UserGraphElementEditorTest

WS_TEST_MAIN(UserGraphElementEditorTest::TestUserGraphElementEditor)
#include "tst_UserGraphElementEditor.moc"
