// MPreferencePageFunctions: how formulas write the greatest-integer function, combinatorics and vectors.
#pragma once

#include "MPreferencePage.h"

namespace Ui {
// Declares the page that edits three formula styles in the shared working copy; the form class is
// only forward-declared, so files including this header do not need the generated one.
class MPreferencePageFunctions;
}

class MPreferencePageFunctions : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageFunctions(MPreferences* workingCopy, QWidget* parent = nullptr);
    ~MPreferencePageFunctions() override;

    Ui::MPreferencePageFunctions* form() const { return m_ui; }

public slots:
    void restoreDefaults() override;

private slots:
    void on_floor_clicked();
    void on_bracket_clicked();
    void on_hollow_clicked();
    void on_combSubscript_clicked();
    void on_combFunction_clicked();
    void on_vectBold_clicked();
    void on_vectArrow_clicked();

private:
    // Runs at construction and after restoreDefaults, to bring the buttons in line with the
    // working copy.
    void fillControls();

    // Created by the constructor and deleted by the destructor, so a pointer from form() is valid
    // only while the page lives.
    Ui::MPreferencePageFunctions* m_ui;
};
