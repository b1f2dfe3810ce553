// MDiffAppOptimizationOptions: the option dialog of the optimization word problems.
#pragma once

#include "MAnalysisOptions.h"

class QLabel;

// The illustration box goes with the sketch box; a blue note warns that set-up answers beside a box or
// a graph may leave fewer multiple-choice answers room on the page.
class MDiffAppOptimizationOptions : public MAnalysisOptions
{
    Q_OBJECT

public:
    explicit MDiffAppOptimizationOptions(QWidget* parent = nullptr);

    void UpdateControls() override;

    // The note's text as the label shows it.
    static const char* NoteText();

private:
    QLabel* m_note = nullptr;
};
