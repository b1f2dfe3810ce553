// MQueryNumQuestionsDlg: asks for the total number of questions the worksheet is scaled to.
#pragma once

#include "MFixedSizeDialog.h"

#include <cstdint>

class QIntValidator;

namespace Ui {
class MQueryNumQuestionsDlg;
}

// OK is enabled only for a whole number within the range; once a number below the range has been
// typed, the minimum stays on show.
class MQueryNumQuestionsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MQueryNumQuestionsDlg(QWidget* parent = nullptr);
    ~MQueryNumQuestionsDlg() override;

    // The field shows current, all selected.
    void SetQuestionRange(int32_t minimum, int32_t current, int32_t maximum);
    // 0 when the field holds no base-10 integer.
    int32_t GetRequestedCount() const;

private slots:
    void on_numQuestions_textChanged(const QString& text);

private:
    Ui::MQueryNumQuestionsDlg* m_form;
    QIntValidator* m_validator;
    bool m_minimumShown;
};
