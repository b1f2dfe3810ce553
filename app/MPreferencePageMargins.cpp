// MPreferencePageMargins: the paper size, orientation and margins new worksheets start with.
#include "MPreferencePageMargins.h"

#include "ui_MPreferencePageMargins.h"

#include "MPreferences.h"

#include <QtCore/QSettings>

#include <cmath>

namespace {

const double kTwipsPerInch = 1440.0;
const double kTwipsPerCentimetre = 1440.0 / 2.54;

// Combo box rows and the paper size codes they stand for.
const int32_t kPaperCodes[] = { 2, 0, 3 };

void SetQuietly(QDoubleSpinBox* box, double value)
{
    const bool blocked = box->blockSignals(true);
    box->setValue(value);
    box->blockSignals(blocked);
}

} // namespace

MPreferencePageMargins::MPreferencePageMargins(MPreferences* workingCopy, QWidget* parent)
    : MPreferencePage(workingCopy, parent)
    , m_ui(new Ui::MPreferencePageMargins)
{
    m_ui->setupUi(this);
    // A stored index with no row (only an edited settings store gives one) reads as inches.
    const int units = QSettings().value("Defaults/MarginUnits", 0).toInt();
    m_ui->unitsCombo->setCurrentIndex(units == 1 ? 1 : 0);
    fillControls();
}

MPreferencePageMargins::~MPreferencePageMargins()
{
    QSettings().setValue("Defaults/MarginUnits", m_ui->unitsCombo->currentIndex());
    delete m_ui;
}

double MPreferencePageMargins::UnitFactor() const
{
    return m_ui->unitsCombo->currentIndex() != 0 ? kTwipsPerCentimetre : kTwipsPerInch;
}

int32_t MPreferencePageMargins::ToTwips(double value) const
{
    // Truncated toward zero; a product a rounding error short of a whole twip (0.7 inch) is that twip.
    double twips = value * UnitFactor();
    const double nearest = std::round(twips);
    if (std::fabs(twips - nearest) < 1e-6)
        twips = nearest;
    return int32_t(std::trunc(twips));
}

void MPreferencePageMargins::fillControls()
{
    const double factor = UnitFactor();
    SetQuietly(m_ui->leftMargin, m_preferences->m_margins.left / factor);
    SetQuietly(m_ui->topMargin, m_preferences->m_margins.top / factor);
    SetQuietly(m_ui->rightMargin, m_preferences->m_margins.right / factor);
    SetQuietly(m_ui->bottomMargin, m_preferences->m_margins.bottom / factor);
    for (int row = 0; row < 3; ++row) {
        if (m_preferences->m_defaultPageSize == kPaperCodes[row])
            m_ui->paperSize->setCurrentIndex(row);
    }
    const bool blocked = m_ui->pageOrientation->blockSignals(true);
    m_ui->pageOrientation->setCurrentIndex(m_preferences->m_defaultPageOrientation != 0 ? 1 : 0);
    m_ui->pageOrientation->blockSignals(blocked);
}

void MPreferencePageMargins::restoreDefaults()
{
    MPreferences defaults;
    defaults.SetDefaults();
    m_preferences->m_margins = defaults.m_margins;
    m_preferences->m_defaultPageSize = defaults.m_defaultPageSize;
    m_preferences->m_defaultPageOrientation = defaults.m_defaultPageOrientation;
    fillControls();
}

void MPreferencePageMargins::on_leftMargin_valueChanged(double value)
{
    m_preferences->m_margins.left = ToTwips(value);
}

void MPreferencePageMargins::on_topMargin_valueChanged(double value)
{
    m_preferences->m_margins.top = ToTwips(value);
}

void MPreferencePageMargins::on_rightMargin_valueChanged(double value)
{
    m_preferences->m_margins.right = ToTwips(value);
}

void MPreferencePageMargins::on_bottomMargin_valueChanged(double value)
{
    m_preferences->m_margins.bottom = ToTwips(value);
}

void MPreferencePageMargins::on_paperSize_currentIndexChanged(int index)
{
    if (index >= 0 && index < 3)
        m_preferences->m_defaultPageSize = kPaperCodes[index];
}

void MPreferencePageMargins::on_pageOrientation_currentIndexChanged(int index)
{
    // A quarter turn of the page: each read comes before its box is overwritten.
    QDoubleSpinBox* left = m_ui->leftMargin;
    QDoubleSpinBox* top = m_ui->topMargin;
    QDoubleSpinBox* right = m_ui->rightMargin;
    QDoubleSpinBox* bottom = m_ui->bottomMargin;
    const double oldLeft = left->value();
    if (index == 1) {
        left->setValue(bottom->value());
        bottom->setValue(right->value());
        right->setValue(top->value());
        top->setValue(oldLeft);
    } else {
        left->setValue(top->value());
        top->setValue(right->value());
        right->setValue(bottom->value());
        bottom->setValue(oldLeft);
    }
    m_preferences->m_defaultPageOrientation = index != 0 ? 1 : 0;
}

void MPreferencePageMargins::on_unitsCombo_currentIndexChanged(const QString&)
{
    // A lower maximum clips the value shown in the old units; that clipping must not reach the twips.
    const bool centimetres = m_ui->unitsCombo->currentIndex() != 0;
    for (QDoubleSpinBox* box : { m_ui->leftMargin, m_ui->rightMargin, m_ui->topMargin, m_ui->bottomMargin }) {
        const bool across = box == m_ui->leftMargin || box == m_ui->rightMargin;
        const bool blocked = box->blockSignals(true);
        box->setMaximum(across ? (centimetres ? 20 : 8) : (centimetres ? 25 : 10));
        box->blockSignals(blocked);
    }
    fillControls();
}
