// MPrintOptionsDlg: the "Printing Options" dialog: what to print, the answers' form and the versions.
#pragma once

#include "MFixedSizeDialog.h"

#include <cstdint>

namespace Ui {
class MPrintOptionsDlg;
}

// Only collects the choices; the print command reads them through the accessors after OK. The choices
// but the number of versions and the save box are kept in the settings group "PrintOptions".
class MPrintOptionsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MPrintOptionsDlg(QWidget* parent = nullptr);
    ~MPrintOptionsDlg() override;

    // The number typed, or 1 when the field holds no integer.
    int32_t NumVersions() const;
    // 0 answer sheet, 1 answer sheet of the odd questions, 2 answers in context, 3 no answers.
    int32_t AnswerMode() const;
    bool PrintsAssignment() const;
    bool SaveEachVersion() const;
    // 1 regenerate; else 2 scramble the questions plus 4 scramble the choices.
    int32_t VariationFlags() const;

public slots:
    void loadOptions();
    void storeOptions();

private slots:
    void on_toPrint_currentIndexChanged(int index);
    void on_numVersions_textChanged(const QString& text);

private:
    Ui::MPrintOptionsDlg* m_form;
};
