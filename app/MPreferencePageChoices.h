// MPreferencePageChoices: the defaults of multiple-choice questions: choices shown, "None of these", letters, scrambling.
#pragma once

#include "MPreferencePage.h"

class QRegExpValidator;

namespace Ui {
class MPreferencePageChoices;
}

// The one page that can refuse OK: custom letters must be five or ten letters.
class MPreferencePageChoices : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageChoices(MPreferences* workingCopy, QWidget* parent = nullptr);
    // Remembers which letter button was chosen, also when the dialog was cancelled.
    ~MPreferencePageChoices() override;

    Ui::MPreferencePageChoices* form() const { return m_ui; }

public slots:
    void restoreDefaults() override;
    bool okToAccept() override;

private slots:
    void on_numChoices_currentIndexChanged(int index);
    void on_noneOfThese_currentIndexChanged(int index);
    void on_alwaysChangeAnswers_clicked(bool checked);
    void on_presetLettersRadio_clicked(bool checked);
    void on_letterChoices_currentIndexChanged(int index);
    void on_customLettersRadio_clicked(bool checked);
    void on_customLetters_textEdited(const QString& text);

private:
    void fillControls();

    Ui::MPreferencePageChoices* m_ui;
    QRegExpValidator* m_validator; // child of the page
};
