// MPreferencePageHeading: the default heading of new worksheets: title lines, the labelled lines, the version.
#pragma once

#include "MPreferencePage.h"

namespace Ui {
class MPreferencePageHeading;
}

// Until the user clicks a line's box, that line is shown exactly when its label is not empty.
class MPreferencePageHeading : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageHeading(MPreferences* workingCopy, QWidget* parent = nullptr);
    ~MPreferencePageHeading() override;

    Ui::MPreferencePageHeading* form() const { return m_ui; }

public slots:
    void restoreDefaults() override;

private slots:
    void on_subtitleLineEdit_textEdited(const QString& text);
    void on_titleLineEdit_textEdited(const QString& text);
    void on_showNameLine_clicked(bool checked);
    void on_showDateLine_clicked(bool checked);
    void on_showPeriodLine_clicked(bool checked);
    void on_showAdditionalLine_clicked(bool checked);
    void on_showVersionNumber_clicked(bool checked);
    void on_nameLineEdit_textEdited(const QString& text);
    void on_dateLineEdit_textEdited(const QString& text);
    void on_periodLineEdit_textEdited(const QString& text);
    void on_additionalLineEdit_textEdited(const QString& text);

private:
    void fillControls();

    Ui::MPreferencePageHeading* m_ui;
    // Whether the user has clicked each line's box since the page was built.
    bool m_nameClicked = false;
    bool m_dateClicked = false;
    bool m_periodClicked = false;
    bool m_additionalClicked = false;
};
