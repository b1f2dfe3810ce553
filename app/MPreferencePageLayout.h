// MPreferencePageLayout: spacious or tight question layout, chosen by picture.
#pragma once

#include "MPreferencePage.h"

namespace Ui {
// Declares the page that edits the layout choice in the shared working copy, with its form class
// only forward-declared.
class MPreferencePageLayout;
}

class MPreferencePageLayout : public MPreferencePage
{
    Q_OBJECT

public:
    MPreferencePageLayout(MPreferences* workingCopy, QWidget* parent = nullptr);
    ~MPreferencePageLayout() override;

    Ui::MPreferencePageLayout* form() const { return m_ui; }

public slots:
    void restoreDefaults() override;

private slots:
    void on_spacious_clicked();
    void on_tight_clicked();

private:
    void fillControls();

    // Owned by the page: created in the constructor, deleted in the destructor.
    Ui::MPreferencePageLayout* m_ui;
};
