// MGraphSettings: the settings panel: binding the controls, showing the members and the user's edits.
#include "MGraphSettings.h"

#include "CDataExchange.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include <iterator>

namespace MGraphSettingsPanel {

// Ties the settings panel's widgets to the members of the graph settings, in both directions.
// BindControls comes first, because the rest reaches the widgets through m_controls; a widget that
// is null is skipped and its member keeps its value. ShowInControls carries members to widgets
// through the quiet setters, while the slots carry user edits back and emit changedByUser, except
// for a change of physical units. Sizes are held in twips and shown in inches or centimetres, so
// every conversion depends on the unit selected at that moment.
constexpr double Growth = 1.1;
constexpr double CentimetresPerInch = 2.54;

// Menu order is the action's data; units are codes.
struct Preset
{
    const char* text;
    int32_t xMin, xMax, xUnits, yMin, yMax, yUnits;
};

// Literals are split after "\xB1" where a digit follows, since a hex escape would otherwise
// swallow that digit. The texts are UTF-8 and must be decoded as such for the menu.
const Preset Presets[] = {
    { "\xC2\xB1" "5", -5, 5, 1, -5, 5, 1 },
    { "\xC2\xB1" "8", -8, 8, 1, -8, 8, 1 },
    { "\xC2\xB1" "180\xC2\xB0", -180, 180, 2, -2, 2, 1 },
    { "\xC2\xB1" "360\xC2\xB0", -360, 360, 2, -2, 2, 1 },
    // Whole-number windows holding +-pi and +-2pi, labelled in multiples of pi.
    { "\xC2\xB1\xCF\x80", -4, 4, 3, -2, 2, 1 },
    { "\xC2\xB1" "2\xCF\x80", -7, 7, 3, -2, 2, 1 },
};
// A position in Presets, now the row from -8 to 8; it has to follow that row if the table is
// reordered.
constexpr int FallbackPreset = 1;

int32_t Flag(bool checked)
{
    return checked ? 1 : 0;
}

// Unit codes run from 1 to 3 and combo indices from 0 to 2, so code 3 selects index 2. A code
// outside that range leaves the selection alone.
void SetUnitsQuietly(QComboBox* combo, int32_t code)
{
    if (combo && code >= 1 && code <= 3)
        SetComboIndexQuietly(combo, code - 1);
}

void SetCheck(QCheckBox* box, bool checked)
{
    if (box)
        box->setChecked(checked);
}

// The inverse of SetUnitsQuietly: index 0 gives code 1. With nothing selected the index is -1, and
// the code keeps its old value instead of becoming 0.
void ReadUnits(QComboBox* combo, int32_t& code)
{
    if (!combo)
        return;
    const int index = combo->currentIndex();
    if (index >= 0 && index <= 2)
        code = index + 1;
}

} // namespace MGraphSettingsPanel

// Call once for a set of widgets: the connections are not made unique, so a second call would run
// each slot twice per edit. Binding does not display the members; ShowInControls does that.
void MGraphSettings::BindControls(const GraphSettingsControls& controls)
{
    m_controls = controls;
    const GraphSettingsControls& c = m_controls;
    using Double = void (QDoubleSpinBox::*)(double);
    using Int = void (QSpinBox::*)(int);
    using Index = void (QComboBox::*)(int);
    // The cast names the signal's parameter type, which selects one overload where valueChanged or
    // currentIndexChanged has several.
    if (c.physicalWidth)
        connect(c.physicalWidth, static_cast<Double>(&QDoubleSpinBox::valueChanged), this,
                &MGraphSettings::physicalWidth_valueChanged);
    if (c.physicalHeight)
        connect(c.physicalHeight, static_cast<Double>(&QDoubleSpinBox::valueChanged), this,
                &MGraphSettings::physicalHeight_valueChanged);
    if (c.physicalUnits)
        connect(c.physicalUnits, static_cast<Index>(&QComboBox::currentIndexChanged), this,
                &MGraphSettings::physicalUnits_currentIndexChanged);
    if (c.bigger)
        connect(c.bigger, &QAbstractButton::clicked, this, &MGraphSettings::bigger_clicked);
    if (c.smaller)
        connect(c.smaller, &QAbstractButton::clicked, this, &MGraphSettings::smaller_clicked);
    if (c.resetPhysicalSize)
        connect(c.resetPhysicalSize, &QAbstractButton::clicked, this, &MGraphSettings::resetPhysicalSize_clicked);
    if (c.xMin)
        connect(c.xMin, static_cast<Int>(&QSpinBox::valueChanged), this, &MGraphSettings::xMin_valueChanged);
    if (c.xMax)
        connect(c.xMax, static_cast<Int>(&QSpinBox::valueChanged), this, &MGraphSettings::xMax_valueChanged);
    if (c.xUnits)
        connect(c.xUnits, static_cast<Index>(&QComboBox::currentIndexChanged), this,
                &MGraphSettings::xUnits_currentIndexChanged);
    if (c.yMin)
        connect(c.yMin, static_cast<Int>(&QSpinBox::valueChanged), this, &MGraphSettings::yMin_valueChanged);
    if (c.yMax)
        connect(c.yMax, static_cast<Int>(&QSpinBox::valueChanged), this, &MGraphSettings::yMax_valueChanged);
    if (c.yUnits)
        connect(c.yUnits, static_cast<Index>(&QComboBox::currentIndexChanged), this,
                &MGraphSettings::yUnits_currentIndexChanged);
    // Check boxes report clicks only: checking them from code stores nothing.
    if (c.labelAxes)
        connect(c.labelAxes, &QCheckBox::clicked, this, &MGraphSettings::labelAxes_clicked);
    if (c.labelScale)
        connect(c.labelScale, &QCheckBox::clicked, this, &MGraphSettings::labelScale_clicked);
    if (c.drawGrid)
        connect(c.drawGrid, &QCheckBox::clicked, this, &MGraphSettings::drawGrid_clicked);
    if (c.fractionalGridlines)
        connect(c.fractionalGridlines, &QCheckBox::clicked, this, &MGraphSettings::fractionalGridlines_clicked);
    if (c.squareAspectRatio)
        connect(c.squareAspectRatio, &QCheckBox::clicked, this, &MGraphSettings::squareAspectRatio_clicked);
    if (c.logicalSizePresets) {
        // The button is the menu's parent and so deletes it; setMenu alone does not take
        // ownership. Each action carries its row number in Presets, which
        // LogicalPresetSize_clicked uses to find the row again.
        auto* menu = new QMenu(c.logicalSizePresets);
        int data = 0;
        for (const MGraphSettingsPanel::Preset& preset : MGraphSettingsPanel::Presets)
            menu->addAction(QString::fromUtf8(preset.text))->setData(data++);
        c.logicalSizePresets->setMenu(menu);
        connect(menu, &QMenu::triggered, this, &MGraphSettings::LogicalPresetSize_clicked);
    }
}

bool MGraphSettings::ShowsCentimetres() const
{
    return m_controls.physicalUnits && m_controls.physicalUnits->currentIndex() == 1;
}

// Twips per displayed unit: multiply a shown value by it to store, divide a member by it to show.
// Without a units combo, sizes count as inches.
double MGraphSettings::Factor() const
{
    return ShowsCentimetres() ? TwipsPerCentimetre : TwipsPerInch;
}

void MGraphSettings::ShowInControls()
{
    using namespace MGraphSettingsPanel;
    const GraphSettingsControls& c = m_controls;
    // Taken once from the current unit, so both sizes are shown in the same one: 7200 twips appear
    // as 5 when inches are selected.
    const double factor = Factor();
    if (c.physicalWidth)
        SetDoubleSpinValueQuietly(c.physicalWidth, physicalWidth / factor);
    if (c.physicalHeight)
        SetDoubleSpinValueQuietly(c.physicalHeight, physicalHeight / factor);
    if (c.xMin)
        SetSpinValueQuietly(c.xMin, xMin);
    if (c.xMax)
        SetSpinValueQuietly(c.xMax, xMax);
    SetUnitsQuietly(c.xUnits, xUnits);
    if (c.yMin)
        SetSpinValueQuietly(c.yMin, yMin);
    if (c.yMax)
        SetSpinValueQuietly(c.yMax, yMax);
    SetUnitsQuietly(c.yUnits, yUnits);
    SetCheck(c.labelAxes, labelAxes != 0);
    SetCheck(c.labelScale, labelScale != 0);
    SetCheck(c.drawGrid, drawGrid != 0);
    // The member holds the negative, so 0 ticks the box; fractionalGridlines_clicked inverts it
    // again on the way back.
    SetCheck(c.fractionalGridlines, noFractionalGridlines == 0);
    SetCheck(c.squareAspectRatio, squareAspectRatio != 0);
}

// Takes the whole window from the widgets at once, so limits and units are stored together as
// displayed.
void MGraphSettings::ReadRangeControls()
{
    const GraphSettingsControls& c = m_controls;
    if (c.xMin)
        xMin = c.xMin->value();
    if (c.xMax)
        xMax = c.xMax->value();
    if (c.yMin)
        yMin = c.yMin->value();
    if (c.yMax)
        yMax = c.yMax->value();
    MGraphSettingsPanel::ReadUnits(c.xUnits, xUnits);
    MGraphSettingsPanel::ReadUnits(c.yUnits, yUnits);
}

// Width and height are in the unit now shown, not in twips. Each is stored only if its box exists,
// so callers may pass 0 for a missing one.
void MGraphSettings::StoreShownSize(double width, double height)
{
    const GraphSettingsControls& c = m_controls;
    if (c.physicalWidth) {
        SetDoubleSpinValueQuietly(c.physicalWidth, width);
        // Read back from the box because a spin box rounds to its decimals and clamps to its
        // range; the member then matches what the user sees. In inches, a shown 5.5 is stored as
        // 7920 twips.
        physicalWidth = c.physicalWidth->value() * Factor();
    }
    if (c.physicalHeight) {
        SetDoubleSpinValueQuietly(c.physicalHeight, height);
        physicalHeight = c.physicalHeight->value() * Factor();
    }
}

// ---------------------------------------------------------------- the user's edits

void MGraphSettings::physicalWidth_valueChanged(double value)
{
    physicalWidth = value * Factor();
    emit changedByUser();
}

void MGraphSettings::physicalHeight_valueChanged(double value)
{
    physicalHeight = value * Factor();
    emit changedByUser();
}

// The combo already has its new index here while the boxes still hold values in the old unit,
// hence the direct rescaling: 5 inches becomes 12.7 centimetres, and index 0 divides again. The
// size itself is meant to stay the same, so changedByUser is not emitted.
void MGraphSettings::physicalUnits_currentIndexChanged(int index)
{
    // Only what is shown changes: the members keep their twips until the next size action.
    const double scale = index != 0 ? MGraphSettingsPanel::CentimetresPerInch : 1 / MGraphSettingsPanel::CentimetresPerInch;
    if (m_controls.physicalWidth)
        SetDoubleSpinValueQuietly(m_controls.physicalWidth, m_controls.physicalWidth->value() * scale);
    if (m_controls.physicalHeight)
        SetDoubleSpinValueQuietly(m_controls.physicalHeight, m_controls.physicalHeight->value() * scale);
}

void MGraphSettings::bigger_clicked()
{
    const GraphSettingsControls& c = m_controls;
    // Grows the displayed value, not the stored twips, so rounding in the box carries into the
    // next click: 5 becomes 5.5, then 6.05.
    StoreShownSize(c.physicalWidth ? c.physicalWidth->value() * MGraphSettingsPanel::Growth : 0,
                   c.physicalHeight ? c.physicalHeight->value() * MGraphSettingsPanel::Growth : 0);
    emit changedByUser();
}

void MGraphSettings::smaller_clicked()
{
    const GraphSettingsControls& c = m_controls;
    // Divides by the same factor instead of taking off a tenth, so 5.5 goes back to 5 and undoes
    // one enlargement, apart from rounding.
    StoreShownSize(c.physicalWidth ? c.physicalWidth->value() / MGraphSettingsPanel::Growth : 0,
                   c.physicalHeight ? c.physicalHeight->value() / MGraphSettingsPanel::Growth : 0);
    emit changedByUser();
}

void MGraphSettings::resetPhysicalSize_clicked()
{
    // The standard size is in inches, so it needs scaling only when centimetres are shown;
    // StoreShownSize then turns it into twips.
    const double scale = ShowsCentimetres() ? MGraphSettingsPanel::CentimetresPerInch : 1.0;
    StoreShownSize(standardWidth * scale, standardHeight * scale);
    emit changedByUser();
}

void MGraphSettings::xMin_valueChanged(int value)
{
    xMin = value;
    emit changedByUser();
}

void MGraphSettings::xMax_valueChanged(int value)
{
    xMax = value;
    emit changedByUser();
}

void MGraphSettings::xUnits_currentIndexChanged(int)
{
    // The index argument is ignored: the combo already holds the new selection, and
    // ReadRangeControls picks it up with the limits.
    ReadRangeControls();
    emit changedByUser();
}

void MGraphSettings::yMin_valueChanged(int value)
{
    yMin = value;
    emit changedByUser();
}

void MGraphSettings::yMax_valueChanged(int value)
{
    yMax = value;
    emit changedByUser();
}

void MGraphSettings::yUnits_currentIndexChanged(int)
{
    ReadRangeControls();
    emit changedByUser();
}

// Puts the chosen row into the widgets first and then reads the members from them, so the members
// get the values the boxes accepted.
void MGraphSettings::LogicalPresetSize_clicked(QAction* action)
{
    using namespace MGraphSettingsPanel;
    bool ok = false;
    int index = action ? action->data().toInt(&ok) : FallbackPreset;
    // A null action leaves ok false, so it ends up at the fallback just like data that is not a
    // number or lies outside the table.
    if (!ok || index < 0 || index >= int(std::size(Presets)))
        index = FallbackPreset;
    const Preset& p = Presets[index];
    const GraphSettingsControls& c = m_controls;
    if (c.xMin)
        SetSpinValueQuietly(c.xMin, p.xMin);
    if (c.xMax)
        SetSpinValueQuietly(c.xMax, p.xMax);
    SetUnitsQuietly(c.xUnits, p.xUnits);
    if (c.yMin)
        SetSpinValueQuietly(c.yMin, p.yMin);
    if (c.yMax)
        SetSpinValueQuietly(c.yMax, p.yMax);
    SetUnitsQuietly(c.yUnits, p.yUnits);
    ReadRangeControls();
    // One signal for the whole preset, sent after limits and units are all stored, so listeners do
    // not see a half-applied window.
    emit changedByUser();
}

void MGraphSettings::labelAxes_clicked(bool checked)
{
    labelAxes = MGraphSettingsPanel::Flag(checked);
    emit changedByUser();
}

void MGraphSettings::labelScale_clicked(bool checked)
{
    labelScale = MGraphSettingsPanel::Flag(checked);
    emit changedByUser();
}

void MGraphSettings::drawGrid_clicked(bool checked)
{
    drawGrid = MGraphSettingsPanel::Flag(checked);
    emit changedByUser();
}

void MGraphSettings::fractionalGridlines_clicked(bool checked)
{
    // Stored inverted: ticking the box writes 0.
    noFractionalGridlines = MGraphSettingsPanel::Flag(!checked);
    emit changedByUser();
}

void MGraphSettings::squareAspectRatio_clicked(bool checked)
{
    squareAspectRatio = MGraphSettingsPanel::Flag(checked);
    emit changedByUser();
}
