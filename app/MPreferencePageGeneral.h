// MPreferencePageGeneral: page numbers, update and notification options, the merge method and line thickness.
#pragma once

#include "MPreferencePage.h"

namespace Ui {
class MPreferencePageGeneral;
}

// The preview draws a coordinate graph at the thickness chosen on the page, before it is saved.
class MPreferencePageGeneral : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageGeneral(MPreferences* workingCopy, QWidget* parent = nullptr);
    ~MPreferencePageGeneral() override;

    Ui::MPreferencePageGeneral* form() const { return m_ui; }
    // Width factor of the preview against the drawing the rest of the program does now.
    double previewScale() const;

public slots:
    void restoreDefaults() override;

private slots:
    void on_printPageNumbers_clicked(bool checked);
    void on_checkForUpdates_clicked(bool checked);
    void on_showNotifications_clicked(bool checked);
    void on_mergeMethodCombo_currentIndexChanged(int index);
    void on_lineBoldness_currentIndexChanged(int index);
    void on_proxySettings_linkActivated(const QString& link);

private:
    void fillControls();
    void updatePreview();

    Ui::MPreferencePageGeneral* m_ui;
};
