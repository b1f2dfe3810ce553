// MPreferencesDlg: the six pages of the user's defaults, edited on a working copy that only OK hands over.
#pragma once

#include "MPreferences.h"

#include <QtWidgets/QDialog>

class MPreferencePage;

namespace Ui {
class MPreferencesDlg;
}

// The pages never touch the application's record; after OK the dialog copies the working copy over
// it, carries heading, choices, letters and layout over to the open worksheet and saves.
class MPreferencesDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MPreferencesDlg(QWidget* parent = nullptr);
    ~MPreferencesDlg() override;

    MPreferences& workingCopy() { return m_workingCopy; }
    Ui::MPreferencesDlg* form() const { return m_ui; }
    MPreferencePage* page(int index) const;

public slots:
    void accept() override;
    void onRestoreDefaults_clicked();
    void wasAccepted();

private:
    MPreferences m_workingCopy;
    Ui::MPreferencesDlg* m_ui;
};
