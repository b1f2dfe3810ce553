// MDiffAppCurveSketchingOptions: the option dialog of curve sketching: notation, blank graph and its
// size, the seven find items with "Select all" and "Deselect all", and the seven function kinds.
#pragma once

#include "MAnalysisOptions.h"

class MDiffAppCurveSketchingOptions : public MAnalysisOptions
{
    Q_OBJECT

public:
    explicit MDiffAppCurveSketchingOptions(QWidget* parent = nullptr);

    void UpdateControls() override;

public slots:
    void on_IDC_BUTTON_SELECT_ALL_clicked();
    void on_IDC_BUTTON_DESELECT_ALL_clicked();

private:
    // Every find item to the value; the count typed in "quantity" is kept.
    void SetAllFindItems(int32_t value);
};
