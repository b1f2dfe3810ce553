// MPreferencePageMargins: the paper size, orientation and margins new worksheets start with.
#pragma once

#include "MPreferencePage.h"

class QDoubleSpinBox;

namespace Ui {
class MPreferencePageMargins;
}

// Margins are kept in twips and edited in inches or centimetres; the units are the page's own setting.
class MPreferencePageMargins : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageMargins(MPreferences* workingCopy, QWidget* parent = nullptr);
    // Remembers the units, also when the dialog was cancelled.
    ~MPreferencePageMargins() override;

    Ui::MPreferencePageMargins* form() const { return m_ui; }

public slots:
    void restoreDefaults() override;

private slots:
    void on_leftMargin_valueChanged(double value);
    void on_topMargin_valueChanged(double value);
    void on_rightMargin_valueChanged(double value);
    void on_bottomMargin_valueChanged(double value);
    void on_paperSize_currentIndexChanged(int index);
    void on_pageOrientation_currentIndexChanged(int index);
    void on_unitsCombo_currentIndexChanged(const QString& text);

private:
    void fillControls();
    double UnitFactor() const;
    int32_t ToTwips(double value) const;

    Ui::MPreferencePageMargins* m_ui;
};
