// StandInOptions: the stand-in topic's option dialog, a form carrying every standard control by name.
#pragma once

#include "MQueryOptions.h"

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSlider;

// Options: a level 1 to 5 (slider; the presets give 1, 3 and 5), free response or multiple choice,
// exact answers (free response only) and the wording of the questions.
class StandInOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit StandInOptions(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    void onFirstExamplesShown() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

    int32_t m_level = 1;
    int32_t m_multipleChoice = 0;
    int32_t m_exact = 0;
    int32_t m_wording = 0;

    int m_optionsChangedCalls = 0;
    int m_firstShownCalls = 0;

    QSlider* m_levelSlider;
    QLabel* m_rangeLabel;
    QRadioButton* m_freeResponse;
    QRadioButton* m_multipleChoiceButton;
    QCheckBox* m_exactBox;
    QComboBox* m_wordingCombo;
};
