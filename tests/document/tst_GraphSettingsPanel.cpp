// Tests of the graph settings panel: each user action stores its members and reports once, showing a
// record reports nothing, the length unit converts only what is shown, and the preset menu.
#include "TestMain.h"

#include "MGraphSettings.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>

#include <functional>

namespace GraphSettingsPanelTest {

constexpr double Cm = 1440.0 / 2.54;

// The eighteen controls as the graph dialogs' forms set them up.
struct Panel
{
    // Parent of the controls created below, which frees them. It is declared before c, so it
    // exists by the time the constructor body hands it out as a parent.
    QWidget form;
    GraphSettingsControls c;

    Panel()
    {
        // Size boxes keep two decimals and stop at 0.2 and 12.0 whatever the unit. Rounding and
        // clamping therefore happen in the box, and several rows below depend on the value it ends
        // up with.
        auto size = [&] {
            auto* box = new QDoubleSpinBox(&form);
            box->setRange(0.2, 12.0);
            box->setSingleStep(0.1);
            box->setDecimals(2);
            box->setValue(2.0);
            return box;
        };
        // A low end can't rise above 0 and a high end can't fall below it, so the two ends of an
        // axis can't cross. The starting values must lie inside the given range or the box would
        // clamp them.
        auto end = [&](int low, int high, int value) {
            auto* box = new QSpinBox(&form);
            box->setRange(low, high);
            box->setValue(value);
            return box;
        };
        // The order matters: the tests expect the record to hold the index plus one, so Decimal is
        // 1, Degrees 2 and Radians 3.
        auto units = [&] {
            auto* combo = new QComboBox(&form);
            combo->addItems({ "Decimal", "Degrees", "Radians" });
            return combo;
        };
        c.physicalWidth = size();
        c.physicalHeight = size();
        c.physicalUnits = new QComboBox(&form);
        // Index 0 is inches and index 1 is centimetres. The unit argument of Bound and the unit of
        // an ActionRow are these indexes.
        c.physicalUnits->addItems({ "inches", "cm" });
        c.bigger = new QToolButton(&form);
        c.smaller = new QToolButton(&form);
        c.resetPhysicalSize = new QPushButton("Reset", &form);
        c.xMin = end(-1000000, 0, -8);
        c.xMax = end(0, 1000000, 8);
        c.xUnits = units();
        c.yMin = end(-1000000, 0, -8);
        c.yMax = end(0, 1000000, 8);
        c.yUnits = units();
        // Created without a menu. One is there only after the settings have been bound, so
        // Preset() must not be called on a bare Panel.
        c.logicalSizePresets = new QPushButton("Preset ranges", &form);
        c.labelAxes = new QCheckBox(&form);
        c.labelScale = new QCheckBox(&form);
        c.drawGrid = new QCheckBox(&form);
        c.fractionalGridlines = new QCheckBox(&form);
        c.squareAspectRatio = new QCheckBox(&form);
    }

    // An index outside the menu, such as the -1 of the unknown-data row, gives a null pointer
    // instead of an assertion, because QList::value() falls back to a default.
    QAction* Preset(int i) const { return c.logicalSizePresets->menu()->actions().value(i); }
};

// A record bound to a panel as a graph dialog binds it: standard size 2 x 2 inches, shown.
struct Bound
{
    // The order of these three members matters: the spy needs settings to exist already, and
    // destruction runs backwards, so settings goes away before the widgets it is bound to.
    Panel panel;
    MGraphSettings settings;
    QSignalSpy spy{ &settings, &MGraphSettings::changedByUser };

    explicit Bound(int unit = 0)
    {
        // The unit is chosen before the controls are bound, so this change is not taken for a user
        // action, and ShowInControls() below already converts to it.
        panel.c.physicalUnits->setCurrentIndex(unit);
        // Given in inches. The members come out as 2 * 1440 = 2880 twips, which the size boxes
        // show as 2.00 in or 5.08 cm.
        settings.SetStandardSize(2.0, 2.0);
        settings.BindControls(panel.c);
        settings.ShowInControls();
    }
};

using Action = std::function<void(Panel&)>;

// What one action leaves: a member by name and what a control shows.
struct ActionRow
{
    Action act;
    // Index of the length unit the panel starts with; it affects only how the size boxes are read
    // and shown.
    int unit;
    const char* member;
    // Expected member value in the record's own terms: twips for sizes, the code for units, 0 or 1
    // for flags.
    double stored;
    // Reads the control apart from the member, since the two may rightly differ: radians is stored
    // as 3 but shown at index 2.
    std::function<double(const Panel&)> shown;
    double shownValue;
};

// Looks a member up by name so that one table can cover lengths, range ends, unit codes and flags;
// the integers are widened to double for the comparison.
double Member(const MGraphSettings& s, const QString& name)
{
    const QMap<QString, double> values = {
        { "physicalWidth", s.physicalWidth }, { "physicalHeight", s.physicalHeight },
        { "xMin", s.xMin }, { "xMax", s.xMax }, { "yMin", s.yMin }, { "yMax", s.yMax },
        { "xUnits", s.xUnits }, { "yUnits", s.yUnits }, { "labelAxes", s.labelAxes },
        { "labelScale", s.labelScale }, { "drawGrid", s.drawGrid },
        { "noFractionalGridlines", s.noFractionalGridlines }, { "squareAspectRatio", s.squareAspectRatio },
    };
    // No row expects -12345, so a misspelled member name fails the comparison instead of matching
    // a genuine 0.
    return values.value(name, -12345);
}

} // namespace GraphSettingsPanelTest

// Lets ActionRow travel through a test data column and QFETCH. The macro has to stand at global
// scope after the complete type, which is why the namespace is closed and reopened around it.
Q_DECLARE_METATYPE(GraphSettingsPanelTest::ActionRow)

namespace GraphSettingsPanelTest {

class TestGraphSettingsPanel : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the slots in the order declared here, and a slot whose name ends in _data
    // supplies the rows for the one without the suffix.
    void userActions_data();
    void userActions();
    void showingEmitsNothing();
    void unitSwitchConvertsOnlyTheShownSize();
    void unitsComboReadsEveryRangeBox();
    void presets_data();
    void presets();
    void typingReportsEveryValue();
    void copiesKeepTheTargetsPanelAndStandardSize();
};

// Each row starts from a fresh Bound, so the expected numbers are worked out from 2 x 2 inches and
// a range of -8 to 8 on both axes.
void TestGraphSettingsPanel::userActions_data()
{
    QTest::addColumn<ActionRow>("row");
    auto width = [](const Panel& p) { return p.c.physicalWidth->value(); };
    auto height = [](const Panel& p) { return p.c.physicalHeight->value(); };
    // 3.0 in * 1440 = 4320 twips.
    QTest::newRow("width typed") << ActionRow{ [](Panel& p) { p.c.physicalWidth->setValue(3.0); }, 0,
                                               "physicalWidth", 4320.0, width, 3.0 };
    QTest::newRow("height typed in cm") << ActionRow{ [](Panel& p) { p.c.physicalHeight->setValue(4.0); }, 1,
                                                      "physicalHeight", 4.0 * Cm, height, 4.0 };
    // One step multiplies by 1.1: 2.0 becomes 2.2 in, stored as 3168 twips.
    QTest::newRow("bigger") << ActionRow{ [](Panel& p) { p.c.bigger->click(); }, 0, "physicalWidth", 2.2 * 1440,
                                          width, 2.2 };
    // The same click has to scale the height too; a row can name only one member, so this needs a
    // row of its own.
    QTest::newRow("bigger, height") << ActionRow{ [](Panel& p) { p.c.bigger->click(); }, 0, "physicalHeight",
                                                  3168.0, height, 2.2 };
    // 2.0 / 1.1 is 1.818..., which the two-decimal box rounds to 1.82. The member must be 1.82 *
    // 1440 = 2620.8, taken from the box, not the unrounded 2618.2.
    QTest::newRow("smaller stores the rounded value") << ActionRow{ [](Panel& p) { p.c.smaller->click(); }, 0,
                                                                    "physicalWidth", 1.82 * 1440, width, 1.82 };
    QTest::newRow("bigger clamps to the range") << ActionRow{
        [](Panel& p) {
            // With signals blocked, 11.5 reaches the box but not the record, so the click is the
            // only action the spy can count. Then 11.5 * 1.1 = 12.65 is cut to the box's maximum
            // of 12.0.
            p.c.physicalWidth->blockSignals(true);
            p.c.physicalWidth->setValue(11.5);
            p.c.physicalWidth->blockSignals(false);
            p.c.bigger->click();
        },
        0, "physicalWidth", 12.0 * 1440, width, 12.0 };
    QTest::newRow("reset in inches") << ActionRow{
        [](Panel& p) {
            // Moves the box away from the standard size unreported, so that Reset has something to
            // undo and still accounts for the single signal.
            p.c.physicalWidth->blockSignals(true);
            p.c.physicalWidth->setValue(5.0);
            p.c.physicalWidth->blockSignals(false);
            p.c.resetPhysicalSize->click();
        },
        0, "physicalWidth", 2880.0, width, 2.0 };
    // The standard size is kept independently of the unit: 2 inches show as 5.08 cm, and 5.08 * Cm
    // gives back 2880 twips.
    QTest::newRow("reset in cm") << ActionRow{ [](Panel& p) { p.c.resetPhysicalSize->click(); }, 1,
                                               "physicalHeight", 5.08 * Cm, height, 5.08 };
    // Builds a reader for any of the range boxes from a pointer to member. The inner lambda copies
    // that pointer, so it stays valid after this function returns.
    auto spin = [](QSpinBox* GraphSettingsControls::*box) {
        return [box](const Panel& p) { return double((p.c.*box)->value()); };
    };
    QTest::newRow("xMin") << ActionRow{ [](Panel& p) { p.c.xMin->setValue(-3); }, 0, "xMin", -3.0,
                                        spin(&GraphSettingsControls::xMin), -3.0 };
    QTest::newRow("xMax") << ActionRow{ [](Panel& p) { p.c.xMax->setValue(12); }, 0, "xMax", 12.0,
                                        spin(&GraphSettingsControls::xMax), 12.0 };
    // Zero is the top of the box's range and must be accepted as an ordinary value.
    QTest::newRow("yMin") << ActionRow{ [](Panel& p) { p.c.yMin->setValue(0); }, 0, "yMin", 0.0,
                                        spin(&GraphSettingsControls::yMin), 0.0 };
    QTest::newRow("yMax") << ActionRow{ [](Panel& p) { p.c.yMax->setValue(1000000); }, 0, "yMax", 1000000.0,
                                        spin(&GraphSettingsControls::yMax), 1000000.0 };
    // The spin box cuts 2000000 to its maximum before it signals, so the record sees 1000000 and
    // nothing larger.
    QTest::newRow("yMax clamped") << ActionRow{ [](Panel& p) { p.c.yMax->setValue(2000000); }, 0, "yMax",
                                                1000000.0, spin(&GraphSettingsControls::yMax), 1000000.0 };
    auto index = [](QComboBox* GraphSettingsControls::*box) {
        return [box](const Panel& p) { return double((p.c.*box)->currentIndex()); };
    };
    // Index 2 is stored as code 3; the next row maps index 1 to code 2.
    QTest::newRow("x in radians") << ActionRow{ [](Panel& p) { p.c.xUnits->setCurrentIndex(2); }, 0, "xUnits", 3.0,
                                                index(&GraphSettingsControls::xUnits), 2.0 };
    QTest::newRow("y in degrees") << ActionRow{ [](Panel& p) { p.c.yUnits->setCurrentIndex(1); }, 0, "yUnits", 2.0,
                                                index(&GraphSettingsControls::yUnits), 1.0 };
    auto box = [](QCheckBox* GraphSettingsControls::*b) {
        return [b](const Panel& p) { return (p.c.*b)->isChecked() ? 1.0 : 0.0; };
    };
    // A click toggles, so this row also proves that the option starts switched on; a box that
    // began unchecked would end up storing 1.
    QTest::newRow("label axes off") << ActionRow{ [](Panel& p) { p.c.labelAxes->click(); }, 0, "labelAxes", 0.0,
                                                  box(&GraphSettingsControls::labelAxes), 0.0 };
    QTest::newRow("label scale off") << ActionRow{ [](Panel& p) { p.c.labelScale->click(); }, 0, "labelScale", 0.0,
                                                   box(&GraphSettingsControls::labelScale), 0.0 };
    QTest::newRow("grid off") << ActionRow{ [](Panel& p) { p.c.drawGrid->click(); }, 0, "drawGrid", 0.0,
                                            box(&GraphSettingsControls::drawGrid), 0.0 };
    // The member has the opposite sense to the box: unticking it stores 1.
    QTest::newRow("fractional gridlines off") << ActionRow{ [](Panel& p) { p.c.fractionalGridlines->click(); }, 0,
                                                            "noFractionalGridlines", 1.0,
                                                            box(&GraphSettingsControls::fractionalGridlines), 0.0 };
    // The one option that starts switched off, so a single click turns it on.
    QTest::newRow("square aspect on") << ActionRow{ [](Panel& p) { p.c.squareAspectRatio->click(); }, 0,
                                                    "squareAspectRatio", 1.0,
                                                    box(&GraphSettingsControls::squareAspectRatio), 1.0 };
}

void TestGraphSettingsPanel::userActions()
{
    QFETCH(ActionRow, row);
    Bound b(row.unit);
    row.act(b.panel);
    // Exactly one report, even for actions such as bigger and reset that change two boxes at once.
    QCOMPARE(b.spy.count(), 1);
    // Twips come from floating-point products, hence the small tolerance. On failure the value is
    // printed with 17 digits, enough to see a difference that a shorter form would round away.
    QVERIFY2(qAbs(Member(b.settings, row.member) - row.stored) < 1e-9,
             qPrintable(QString::number(Member(b.settings, row.member), 'g', 17)));
    QCOMPARE(row.shown(b.panel), row.shownValue);
}

void TestGraphSettingsPanel::showingEmitsNothing()
{
    Bound b;
    // Chosen to show exactly at two decimals: 1872 / 1440 = 1.30 and 4320 / 1440 = 3.00.
    b.settings.SetPhysicalSize(1872, 4320);
    b.settings.SetRanges(-5, 6, -7, 8);
    b.settings.SetUnits(3, 2);
    b.settings.SetAxisOptions(0, 1, 1, 0, 1);
    b.settings.ShowInControls();
    QCOMPARE(b.spy.count(), 0);
    const GraphSettingsControls& c = b.panel.c;
    QCOMPARE(c.physicalWidth->value(), 1.30);
    QCOMPARE(c.physicalHeight->value(), 3.0);
    QCOMPARE(QList<int>({ c.xMin->value(), c.xMax->value(), c.yMin->value(), c.yMax->value() }),
             QList<int>({ -5, 6, -7, 8 }));
    // Codes 3 and 2 show at indexes 2 and 1.
    QCOMPARE(c.xUnits->currentIndex(), 2);
    QCOMPARE(c.yUnits->currentIndex(), 1);
    // The last box shows the inverse of noFractionalGridlines, so it is unchecked when that member
    // is 1.
    QCOMPARE(QList<bool>({ c.labelAxes->isChecked(), c.drawGrid->isChecked(), c.squareAspectRatio->isChecked(),
                           c.labelScale->isChecked(), c.fractionalGridlines->isChecked() }),
             QList<bool>({ false, true, true, false, false }));
    // Nothing was stored back from the controls either.
    QCOMPARE(b.settings.physicalWidth, 1872.0);

    // An unknown unit code leaves its combo alone; a choice graph reads 3.30 in centimetres.
    b.settings.SetUnits(7, 0);
    // Switched with signals blocked, so that the conversion checked below is the work of
    // ShowInControls() and not of the unit switch: 1872 * 2.54 / 1440 = 3.302, shown as 3.30.
    b.panel.c.physicalUnits->blockSignals(true);
    b.panel.c.physicalUnits->setCurrentIndex(1);
    b.panel.c.physicalUnits->blockSignals(false);
    b.settings.ShowInControls();
    // Still the indexes left by codes 3 and 2. Neither 7 nor 0 has an entry; taking 0 as index -1
    // would have emptied the y combo.
    QCOMPARE(c.xUnits->currentIndex(), 2);
    QCOMPARE(c.yUnits->currentIndex(), 1);
    QCOMPARE(c.physicalWidth->value(), 3.30);
    QCOMPARE(b.spy.count(), 0);
}

void TestGraphSettingsPanel::unitSwitchConvertsOnlyTheShownSize()
{
    Bound b;
    b.panel.c.physicalUnits->setCurrentIndex(1);
    QCOMPARE(b.panel.c.physicalWidth->value(), 5.08);
    QCOMPARE(b.panel.c.physicalHeight->value(), 5.08);
    // The member is still 2880 and nothing was reported: the unit is a way of viewing the size,
    // not a part of the record.
    QCOMPARE(b.settings.physicalWidth, 2880.0);
    QCOMPARE(b.spy.count(), 0);
    b.panel.c.physicalUnits->setCurrentIndex(0);
    QCOMPARE(b.panel.c.physicalWidth->value(), 2.0);
    QCOMPARE(b.spy.count(), 0);

    // A size beyond what centimetres can show is clamped on screen; the member keeps its twips.
    b.settings.SetPhysicalSize(8640, 8640);
    b.settings.ShowInControls();
    b.panel.c.physicalUnits->setCurrentIndex(1);
    // 8640 twips are 6 in or 15.24 cm, more than the box's 12.0.
    QCOMPARE(b.panel.c.physicalWidth->value(), 12.0);
    QCOMPARE(b.settings.physicalWidth, 8640.0);
    // The next size action stores what is shown.
    b.panel.c.bigger->click();
    // 12.0 * 1.1 is cut back to 12.0, so the click changes nothing on screen, yet the member drops
    // from 8640 to about 6803 twips.
    QCOMPARE(b.settings.physicalWidth, 12.0 * Cm);
}

void TestGraphSettingsPanel::unitsComboReadsEveryRangeBox()
{
    Bound b;
    const GraphSettingsControls& c = b.panel.c;
    // Puts values in the boxes that the record has not heard of. These four stay blocked to the
    // end of the test, so the record can learn them only by reading the boxes itself.
    for (QSpinBox* box : { c.xMin, c.xMax, c.yMin, c.yMax })
        box->blockSignals(true);
    c.xMin->setValue(-1);
    c.xMax->setValue(2);
    c.yMin->setValue(-3);
    c.yMax->setValue(4);
    c.yUnits->blockSignals(true);
    c.yUnits->setCurrentIndex(2);
    c.yUnits->blockSignals(false);
    // The only unblocked change. It has to collect the four ends and both unit combos, not just
    // its own index, and still report once.
    c.xUnits->setCurrentIndex(1);
    QCOMPARE(b.spy.count(), 1);
    const MGraphSettings& s = b.settings;
    QCOMPARE(QList<int>({ s.xMin, s.xMax, s.yMin, s.yMax, s.xUnits, s.yUnits }), QList<int>({ -1, 2, -3, 4, 2, 3 }));
}

void TestGraphSettingsPanel::presets_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("values"); // xMin, xMax, x index, yMin, yMax, y index
    QTest::newRow("+-5") << 0 << QString::fromUtf8("\u00B15") << QList<int>{ -5, 5, 0, -5, 5, 0 };
    QTest::newRow("+-8") << 1 << QString::fromUtf8("\u00B18") << QList<int>{ -8, 8, 0, -8, 8, 0 };
    QTest::newRow("+-180 degrees") << 2 << QString::fromUtf8("\u00B1180\u00B0") << QList<int>{ -180, 180, 1, -2, 2, 0 };
    QTest::newRow("+-360 degrees") << 3 << QString::fromUtf8("\u00B1360\u00B0") << QList<int>{ -360, 360, 1, -2, 2, 0 };
    // The range boxes hold whole numbers, so pi (3.14) is widened to 4 and 2 pi (6.28), in the
    // next row, to 7.
    QTest::newRow("+-pi") << 4 << QString::fromUtf8("\u00B1\u03C0") << QList<int>{ -4, 4, 2, -2, 2, 0 };
    QTest::newRow("+-2pi") << 5 << QString::fromUtf8("\u00B12\u03C0") << QList<int>{ -7, 7, 2, -2, 2, 0 };
    // The -1 makes presets() build an action of its own; its data matches no preset and must fall
    // back to -8 to 8.
    QTest::newRow("unknown data is +-8") << -1 << QString() << QList<int>{ -8, 8, 0, -8, 8, 0 };
}

void TestGraphSettingsPanel::presets()
{
    QFETCH(int, action);
    QFETCH(QString, text);
    QFETCH(QList<int>, values);
    Bound b;
    // Start from a window and options no preset has.
    b.settings.SetRanges(-20, 30, -40, 50);
    b.settings.SetUnits(3, 3);
    b.settings.SetPhysicalSize(4000, 3000);
    b.settings.SetAxisOptions(0, 0, 1, 0, 1);
    b.settings.ShowInControls();
    QMenu* menu = b.panel.c.logicalSizePresets->menu();
    QVERIFY(menu);
    // The button as parent means that the menu is freed together with it.
    QCOMPARE(menu->parent(), b.panel.c.logicalSizePresets);
    QCOMPARE(menu->actions().size(), 6);
    QAction* chosen = b.panel.Preset(action);
    if (action < 0) {
        chosen = new QAction("odd", menu);
        // 17 lies outside the data values 0 to 5 that the menu's own actions carry.
        chosen->setData(17);
        // This action has no connection of its own, so its trigger can reach the record only
        // through the menu it is added to.
        menu->addAction(chosen);
    } else {
        QCOMPARE(chosen->text(), text);
        QCOMPARE(chosen->data().toInt(), action);
    }
    chosen->trigger();
    // A preset sets six controls but is one user action, so the changes in between must not be
    // reported.
    QCOMPARE(b.spy.count(), 1);
    const GraphSettingsControls& c = b.panel.c;
    QCOMPARE(QList<int>({ c.xMin->value(), c.xMax->value(), c.xUnits->currentIndex(), c.yMin->value(),
                          c.yMax->value(), c.yUnits->currentIndex() }),
             values);
    const MGraphSettings& s = b.settings;
    // The rows list unit indexes, so one is subtracted from the stored codes.
    QCOMPARE(QList<int>({ s.xMin, s.xMax, s.xUnits - 1, s.yMin, s.yMax, s.yUnits - 1 }), values);
    // 4000 twips show as 2.78 in, which would read back as 4003.2. An exact 4000 proves that
    // choosing a preset doesn't store the size boxes.
    QCOMPARE(s.physicalWidth, 4000.0);
    QCOMPARE(s.physicalHeight, 3000.0);
    QCOMPARE(QList<int>({ s.labelAxes, s.drawGrid, s.squareAspectRatio, s.labelScale, s.noFractionalGridlines }),
             QList<int>({ 0, 0, 1, 0, 1 }));
    QVERIFY(!c.labelAxes->isChecked() && c.squareAspectRatio->isChecked());
}

void TestGraphSettingsPanel::typingReportsEveryValue()
{
    Bound b;
    b.panel.form.show();
    QSpinBox* box = b.panel.c.xMin;
    box->setFocus();
    // Selecting the old -8 makes the first key replace it instead of adding to it.
    box->selectAll();
    QTest::keyClicks(box, "-12");
    // "-" alone is no value; "-1" and "-12" are.
    QCOMPARE(b.spy.count(), 2);
    QCOMPARE(b.settings.xMin, -12);
    // One step of the spin box counts as one more report, from -12 to -11.
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(b.spy.count(), 3);
    QCOMPARE(b.settings.xMin, -11);
}

void TestGraphSettingsPanel::copiesKeepTheTargetsPanelAndStandardSize()
{
    Bound b;
    MGraphSettings source;
    // Differs from the target's 2 x 2 inches, so the Reset check below can tell whose standard
    // size was used.
    source.SetStandardSize(1.3, 1.3);
    source.SetPhysicalSize(1000, 1000);
    source.SetRanges(-1, 1, -2, 2);
    b.settings = source;
    // Assignment brings over the values but leaves the target bound to its own controls.
    QCOMPARE(b.settings.BoundControls().xMin, b.panel.c.xMin);
    QCOMPARE(b.settings.xMin, -1);
    // The panel is not updated by the copy; the owner shows the record.
    QCOMPARE(b.panel.c.xMin->value(), -8);
    QCOMPARE(b.spy.count(), 0);
    b.settings.ShowInControls();
    QCOMPARE(b.panel.c.xMin->value(), -1);
    // "Reset" restores the target's own standard size, 2 inches, not the source's.
    b.panel.c.resetPhysicalSize->click();
    // 2 * 1440 = 2880; the source's 1.3 inches would have given 1872.
    QCOMPARE(b.settings.physicalWidth, 2880.0);
    // A copy made from a bound record is bound to nothing: its setters and slots touch no control.
    MGraphSettings copy(b.settings);
    QVERIFY(!copy.BoundControls().xMin);
    // The one report comes from the Reset click; neither the assignment nor the copy added any.
    QCOMPARE(b.spy.count(), 1);
}

} // namespace GraphSettingsPanelTest

WS_TEST_MAIN(GraphSettingsPanelTest::TestGraphSettingsPanel)
#include "tst_GraphSettingsPanel.moc"
