// MQueryOptions: the base of every topic's option dialog: standard controls, presets and four live samples.
#pragma once

#include "CString.h"
#include "MMFCDialog.h"

#include <QtCore/QPointer>

#include <cstdint>

class MGenerator;
class MPreviewWidget;
class MQuestion;
class MTypesetDirections;
class QLabel;
class QLineEdit;
class QPushButton;

// What the dialog ends with.
enum OptionsDialogResult { OptionsCancelled = 0, OptionsAccepted = 1, OptionsAddAndContinue = 909 };

// A topic builds its form and option fields, then calls connectStandardControls, which finds the
// shared controls by object name. The option values live in the topic's fields; the set copies them
// in and out. The dialog makes only samples, never the set's questions.
class MQueryOptions : public MMFCDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxSamples = 4;
    // Candidates a sample slot may try before it stays empty rather than repeat an earlier sample.
    static constexpr int kSampleCandidates = 20;

    explicit MQueryOptions(QWidget* parent = nullptr);
    ~MQueryOptions() override;

    void connectStandardControls();
    void retranslateStandardControls();
    // The plain-text editors' textChanged() to optionsChanged(), made or taken away again; a failed
    // removal is logged.
    void disconnectPlainTextEdits();
    void connectPlainTextEdits();
    // At most four.
    void SetSampleCount(int n);
    int GetSampleCount() const { return m_sampleCount; }
    MQuestion* GetSample(int index) const;
    MPreviewWidget* GetPreview() const { return m_preview; }
    // What covers the directions line while it is not edited; null without the line.
    MTypesetDirections* GetTypesetDirections() const { return m_typesetDirections; }

    // ---- Virtual operations after UpdateData and DoDataExchange
    // Run once, after the first sample fill.
    virtual void onFirstExamplesShown();
    // Run at the end of every show; the base makes the first samples.
    virtual void initialUpdate();
    // Set the preset's option fields; empty here.
    virtual void setEasyOptions();
    virtual void setMediumOptions();
    virtual void setHardOptions();

public slots:
    void updateExamples();
    void addAndContinue();
    void onQuantityChanged();
    void onDirectionsChanged(const QString& text);
    // Topics apply their enable rules first, then call this.
    virtual void optionsChanged();
    void onSliderAction(int action);
    void debugSignals();
    virtual void onEasyClicked();
    virtual void onMediumClicked();
    virtual void onHardClicked();

protected:
    void showEvent(QShowEvent* event) override;

public:
    MQuestion* m_samples[kMaxSamples];  // owned
    int32_t m_sampleCount;
    int32_t m_allowAddContinue;
    CString m_addContinueLabel;
    MGenerator* m_generator;  // not owned; cleared when the set goes
    int32_t m_quantity;
    CString m_customDirections;
    bool m_useCustomDirections;

    // Children of the form; missing ones stay null.
    QLineEdit* m_quantityEdit;
    QPushButton* m_okButton;
    QPushButton* m_addContinueButton;
    QPushButton* m_cancelButton;
    QLabel* m_moreExamples;
    QLineEdit* m_directionsEdit;
    MTypesetDirections* m_typesetDirections;
    MPreviewWidget* m_preview;
    bool m_firstFillDone;

private:
    // One pass over the samples; it stops early when a refresh is asked for meanwhile or the set
    // goes. The caller checks that the dialog itself is still there.
    void MakeSamples(const QPointer<MQueryOptions>& alive);
    // True when one of the first samples is the same question by the set's rule.
    bool RepeatsSample(const MQuestion& candidate, int before) const;
    void ClearSamples();
    // Repaints the preview and lets pending events through, user input excepted.
    void ShowProgress();
    void ApplyPreset(void (MQueryOptions::*preset)());

    // Samples are made with events flowing, so a queued refresh can arrive during a pass: it asks
    // for another pass instead of running inside this one.
    bool m_refreshing;
    bool m_refreshAgain;
};
