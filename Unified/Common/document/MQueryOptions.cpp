// MQueryOptions: the base of every topic's option dialog: standard controls, presets and four live samples.
#include "MQueryOptions.h"

#include "MGenerator.h"
#include "MPreviewWidget.h"
#include "MQuestion.h"
#include "MQuestionWidget.h"
#include "MTypesetDirections.h"
#include "MWaitCursor.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtGui/QValidator>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {

// Wires up the controls a topic's form provides and keeps the sample questions in step with the
// options. A changed option reaches optionsChanged, which has UpdateData bring the controls into
// the fields and then calls updateExamples to rebuild the samples and the directions line. Events
// run between samples, so a refresh that arrives meanwhile only sets m_refreshAgain, and a
// QPointer tells whether the dialog still exists. connectStandardControls must run once the form
// is built and before the dialog is shown, as it fills the control pointers and creates the
// preview.
QString OptionsTr(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("MQueryOptions", text, disambiguation);
}

// Searches the whole tree below the dialog; a missing name or a control of another class gives
// null, which callers take as "this form has no such control".
template <typename T>
T* Child(QObject* dialog, const char* name)
{
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

template <typename T>
void SetTextOf(QObject* dialog, const char* name, const QString& text)
{
    if (T* control = Child<T>(dialog, name))
        control->setText(text);
}

void SetTitleOf(QObject* dialog, const char* name, const QString& title)
{
    if (auto* group = Child<QGroupBox>(dialog, name))
        group->setTitle(title);
}

} // namespace

MQueryOptions::MQueryOptions(QWidget* parent)
    : MMFCDialog(parent)
    , m_samples{}
    , m_sampleCount(kMaxSamples)
    , m_allowAddContinue(0)
    , m_addContinueLabel(OptionsTr("Add && Continue"))
    , m_generator(nullptr)
    , m_quantity(0)
    , m_useCustomDirections(false)
    , m_quantityEdit(nullptr)
    , m_okButton(nullptr)
    , m_addContinueButton(nullptr)
    , m_cancelButton(nullptr)
    , m_moreExamples(nullptr)
    , m_directionsEdit(nullptr)
    , m_typesetDirections(nullptr)
    , m_preview(nullptr)
    , m_firstFillDone(false)
    , m_refreshing(false)
    , m_refreshAgain(false)
{
}

MQueryOptions::~MQueryOptions()
{
    // The set may outlive its dialog (the dialog's parent window closed first).
    if (m_generator)
        m_generator->ForgetOptionDialog(this);
    // The preview's widgets go with the form right after; they are not painted again.
    for (MQuestion*& sample : m_samples) {
        delete sample;
        sample = nullptr;
    }
}

// Meant to run once per dialog: a second call would connect the signals again and build another
// preview.
void MQueryOptions::connectStandardControls()
{
    m_quantityEdit = Child<QLineEdit>(this, "quantity");
    m_okButton = Child<QPushButton>(this, "ok");
    m_addContinueButton = Child<QPushButton>(this, "addContinue");
    m_cancelButton = Child<QPushButton>(this, "cancel");
    m_moreExamples = Child<QLabel>(this, "moreExamples");
    m_directionsEdit = Child<QLineEdit>(this, "directions");

    if (m_okButton)
        connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    if (m_cancelButton)
        connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    if (m_addContinueButton)
        connect(m_addContinueButton, &QPushButton::clicked, this, &MQueryOptions::addAndContinue);
    if (m_directionsEdit) {
        connect(m_directionsEdit, &QLineEdit::textChanged, this, &MQueryOptions::onDirectionsChanged);
        m_typesetDirections = new MTypesetDirections(m_directionsEdit);
    }
    if (m_quantityEdit) {
        connect(m_quantityEdit, &QLineEdit::textChanged, this, &MQueryOptions::onQuantityChanged);
        // The validator lets 0 be typed, but onQuantityChanged keeps the buttons disabled for it.
        m_quantityEdit->setValidator(new QIntValidator(0, 99, m_quantityEdit));
    }
    if (m_moreExamples)
        connect(m_moreExamples, &QLabel::linkActivated, this, &MQueryOptions::updateExamples);

    if (auto* range = Child<QLabel>(this, "rangeLabel")) {
        // Room for the widest range text, so that the form does not jump as the range changes.
        const QString own = range->text();
        range->setText(QString::fromUtf8("(\u00b1100)"));
        range->setMinimumSize(range->sizeHint());
        range->setText(own);
    }

    if (auto* easy = Child<QPushButton>(this, "easy"))
        connect(easy, &QPushButton::clicked, this, &MQueryOptions::onEasyClicked);
    if (auto* medium = Child<QPushButton>(this, "medium"))
        connect(medium, &QPushButton::clicked, this, &MQueryOptions::onMediumClicked);
    if (auto* hard = Child<QPushButton>(this, "hard"))
        connect(hard, &QPushButton::clicked, this, &MQueryOptions::onHardClicked);

    m_preview = new MPreviewWidget;
    // One widget for each entry of m_samples, in the same order, so that an index means the same
    // slot in both.
    for (int i = 0; i < kMaxSamples; ++i)
        m_preview->addWidget(new MQuestionWidget);
    // The stretching spacer takes the spare height and keeps the questions together at the top.
    m_preview->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    if (auto* area = Child<QScrollArea>(this, "preview")) {
        area->setWidgetResizable(true);
        area->setWidget(m_preview);
        m_preview->fitWidthTo(area->viewport());
    } else {
        // A form without its preview area still owns the preview, out of sight.
        qWarning("%s: the form has no \"preview\" area", metaObject()->className());
        m_preview->setParent(this);
        m_preview->hide();
    }

    retranslateStandardControls();
    // Comes after the texts are set, so that the size allows for their translated lengths.
    adjustSize();

    const QList<QSlider*> sliders = findChildren<QSlider*>();
    for (QSlider* slider : sliders) {
        slider->setPageStep(2);
        connect(slider, &QSlider::actionTriggered, this, &MQueryOptions::onSliderAction);
    }
    // Unlike toggled, clicked is not emitted when code calls setChecked, so filling the boxes from
    // the fields starts no refresh.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        connect(box, &QCheckBox::clicked, this, &MQueryOptions::optionsChanged);
    for (QRadioButton* radio : findChildren<QRadioButton*>())
        connect(radio, &QRadioButton::clicked, this, &MQueryOptions::optionsChanged);
    for (QSlider* slider : sliders)
        connect(slider, &QSlider::sliderReleased, this, &MQueryOptions::optionsChanged);
    for (QComboBox* combo : findChildren<QComboBox*>())
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MQueryOptions::optionsChanged);
    for (QPlainTextEdit* edit : findChildren<QPlainTextEdit*>())
        connect(edit, &QPlainTextEdit::textChanged, this, &MQueryOptions::optionsChanged);
}

void MQueryOptions::retranslateStandardControls()
{
    SetTextOf<QLabel>(this, "numQuestionsLabel", OptionsTr("Number of questions:"));
    // The text has to be a link, because linkActivated is the signal that asks for new samples.
    SetTextOf<QLabel>(this, "moreExamples", QStringLiteral("<a href=\"More\">") + OptionsTr("More samples") + "</a>");
    SetTitleOf(this, "presetsGroup", OptionsTr("Preset choices"));
    SetTitleOf(this, "typeGroup", OptionsTr("Question type"));
    SetTextOf<QPushButton>(this, "ok", OptionsTr("OK"));
    // The doubled ampersand shows as one; a single one would mark a shortcut key. showEvent
    // replaces this text with m_addContinueLabel when the button is allowed.
    SetTextOf<QPushButton>(this, "addContinue", OptionsTr("Add && Continue"));
    SetTextOf<QPushButton>(this, "cancel", OptionsTr("Cancel"));
    SetTextOf<QPushButton>(this, "easy", OptionsTr("Easy", "Difficulty"));
    SetTextOf<QPushButton>(this, "medium", OptionsTr("Medium", "Difficulty"));
    SetTextOf<QPushButton>(this, "hard", OptionsTr("Hard", "Difficulty"));
    SetTextOf<QRadioButton>(this, "freeResponse", OptionsTr("Free response"));
    SetTextOf<QRadioButton>(this, "multipleChoice", OptionsTr("Multiple choice"));
}

void MQueryOptions::disconnectPlainTextEdits()
{
    const QList<QPlainTextEdit*> edits = findChildren<QPlainTextEdit*>();
    int failures = 0;
    for (QPlainTextEdit* edit : edits) {
        // disconnect also returns false when there is no such connection, so a second call in a
        // row counts each editor as a failure.
        if (!disconnect(edit, &QPlainTextEdit::textChanged, this, &MQueryOptions::optionsChanged))
            ++failures;
    }
    if (failures > 0)
        qWarning("Failed to disconnect signal for %i out of %i plain text edits", failures, int(edits.size()));
}

void MQueryOptions::connectPlainTextEdits()
{
    // The unique connection keeps an editor that is still connected from running optionsChanged
    // twice for one change.
    for (QPlainTextEdit* edit : findChildren<QPlainTextEdit*>())
        connect(edit, &QPlainTextEdit::textChanged, this, &MQueryOptions::optionsChanged, Qt::UniqueConnection);
}

void MQueryOptions::SetSampleCount(int n)
{
    // 7 becomes 4 and -1 becomes 0. Samples already made stay until the next refresh.
    m_sampleCount = qBound(0, n, int(kMaxSamples));
}

MQuestion* MQueryOptions::GetSample(int index) const
{
    return index >= 0 && index < kMaxSamples ? m_samples[index] : nullptr;
}

void MQueryOptions::onFirstExamplesShown()
{
}

void MQueryOptions::initialUpdate()
{
    // Goes through the virtual optionsChanged, so a topic's enable rules also apply on show.
    optionsChanged();
}

void MQueryOptions::setEasyOptions()
{
}

void MQueryOptions::setMediumOptions()
{
}

void MQueryOptions::setHardOptions()
{
}

void MQueryOptions::ClearSamples()
{
    for (int i = 0; i < kMaxSamples; ++i) {
        // The preview lets go of the question first, since its widget does not own it and would be
        // left pointing at freed memory.
        if (m_preview)
            m_preview->setQuestion(i, nullptr);
        delete m_samples[i];
        m_samples[i] = nullptr;
    }
}

void MQueryOptions::ShowProgress()
{
    if (m_preview)
        m_preview->repaint();
    // Timers and posted events run here and may ask for a refresh or remove the dialog, so a
    // caller has to check again before it touches a member.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool MQueryOptions::RepeatsSample(const MQuestion& candidate, int before) const
{
    // Looks only at the slots before the one being filled and skips those left empty.
    for (int k = 0; k < before; ++k) {
        if (m_samples[k] && candidate.IsSameQuestion(*m_samples[k]))
            return true;
    }
    return false;
}

void MQueryOptions::MakeSamples(const QPointer<MQueryOptions>& alive)
{
    ClearSamples();
    ShowProgress();
    // Counts filled slots, which may be fewer than i because a slot can stay empty. The loop below
    // tests alive first, as its other conditions read members.
    int held = 0;
    // After every event pass: nothing of the dialog is touched once it is gone.
    for (int i = 0; alive && !m_refreshAgain && m_generator && i < m_sampleCount; ++i) {
        MGenerator* set = m_generator;
        // The options allow no more different questions: the other slots stay empty.
        const int bound = set->DistinctQuestionBound();
        // A negative bound sets no limit. With a bound of 2 the pass ends once two slots are
        // filled, and the rest stay null from ClearSamples.
        if (bound >= 0 && held >= bound)
            break;
        // A topic may store its own spacing in the set while it makes a question; a sample must not
        // leave it there.
        const int32_t space = set->GetSpacePerQuestion();
        // The preview shows the set's own rule at work: no two samples are the same question. A slot
        // whose candidates all repeat an earlier sample stays empty.
        MQuestion* sample = nullptr;
        // Stops at the first candidate that repeats nothing; a null candidate uses up a try as
        // well.
        for (int k = 0; k < kSampleCandidates && !sample; ++k) {
            MQuestion* candidate = set->CreateUniqueQuestion();
            if (candidate && !RepeatsSample(*candidate, i))
                sample = candidate;
            else
                delete candidate;
        }
        set->SetSpacePerQuestion(space);
        // Stored before events run again, so that the destructor can free the sample if the dialog
        // goes meanwhile.
        m_samples[i] = sample;
        if (sample) {
            ++held;
            // The number follows the slot, not the count: with slot 1 empty, slots 0 and 2 show 1
            // and 3.
            sample->SetNumber(i + 1);
            sample->SetAnswersShown(true);
        }
        if (m_preview)
            m_preview->setQuestion(i, sample);
        ShowProgress();
    }
}

void MQueryOptions::updateExamples()
{
    // A fill is already running further up the call stack. The flag ends its pass before the next
    // slot, and the loop below then starts over from the first slot.
    if (m_refreshing) {
        m_refreshAgain = true;
        return;
    }
    // Events flow while the samples are made: the dialog may be deleted meanwhile.
    QPointer<MQueryOptions> alive(this);
    // Without a set there are no samples to make, but the first-fill hook and the directions below
    // still get their turn.
    if (m_generator) {
        MWaitCursor cursor;
        m_refreshing = true;
        do {
            m_refreshAgain = false;
            MakeSamples(alive);
            // Returns without resetting m_refreshing, because that member went with the dialog.
            if (!alive)
                return;
        } while (m_refreshAgain && m_generator);
        m_refreshing = false;
    }

    if (!m_firstFillDone) {
        // Set before the hook runs, so that a refresh started from within the hook does not call
        // it again.
        m_firstFillDone = true;
        onFirstExamplesShown();
        if (!alive)
            return;
    }

    if (m_directionsEdit) {
        // Typed directions survive a refresh; otherwise the line follows the set's default, which
        // is asked for anew each time. A changed text also runs onDirectionsChanged, where the
        // default compares as not custom.
        if (m_useCustomDirections)
            m_directionsEdit->setText(m_customDirections.ToQString());
        else if (m_generator)
            m_directionsEdit->setText(m_generator->GetDefaultDirections().ToQString());
        m_directionsEdit->deselect();
        // The markup, when the line is edited, from its beginning.
        m_directionsEdit->setCursorPosition(0);
    }
}

void MQueryOptions::addAndContinue()
{
    // The fields must hold what the controls show before done ends the dialog. The separate result
    // code lets the caller tell this from OK and Cancel.
    UpdateData(true);
    done(OptionsAddAndContinue);
}

void MQueryOptions::onQuantityChanged()
{
    bool enable = true;
    if (m_quantityEdit) {
        bool ok = false;
        const int n = m_quantityEdit->text().toInt(&ok, 10);
        // "5" enables both buttons; "0" and an empty field disable them. A form without a quantity
        // field keeps them enabled.
        enable = ok && n > 0;
    }
    if (m_okButton)
        m_okButton->setEnabled(enable);
    if (m_addContinueButton)
        m_addContinueButton->setEnabled(enable);
}

void MQueryOptions::onDirectionsChanged(const QString& text)
{
    const CString typed(text);
    const CString standard = m_generator ? m_generator->GetDefaultDirections() : CString();
    // Typing the default text again clears the flag, and the line goes back to following the set.
    // Without a set the standard is empty, so any text counts as custom.
    m_useCustomDirections = typed != standard;
    QString style;
    QColor background;
    if (m_useCustomDirections) {
        m_customDirections = typed;
        background = QColor(255, 250, 224);
        style = QStringLiteral("QLineEdit{background:") + background.name() + ";}";
    }
    // For the default text the style is empty and the colour invalid, which takes the tint away
    // again.
    if (m_directionsEdit)
        m_directionsEdit->setStyleSheet(style);
    if (m_typesetDirections)
        m_typesetDirections->setBackground(background);
}

void MQueryOptions::optionsChanged()
{
    // Must come before the samples, because the option values live in the fields and not in the
    // controls.
    UpdateData(true);
    updateExamples();
}

// actionTriggered is emitted before the slider takes its new value, hence the zero timer. The
// range leaves out SliderNoAction and SliderMove. Giving this as context drops the call if the
// dialog is gone by then.
void MQueryOptions::onSliderAction(int action)
{
    // Discrete steps refresh once the slider holds its new value; a drag refreshes on release.
    if (action >= QAbstractSlider::SliderSingleStepAdd && action <= QAbstractSlider::SliderToMaximum)
        QTimer::singleShot(0, this, &MQueryOptions::optionsChanged);
}

void MQueryOptions::debugSignals()
{
    optionsChanged();
}

void MQueryOptions::ApplyPreset(void (MQueryOptions::*preset)())
{
    // Reads the controls first, so that fields the preset leaves alone keep what the user entered
    // when UpdateData(false) writes the fields back.
    UpdateData(true);
    (this->*preset)();
    UpdateData(false);
    optionsChanged();
}

void MQueryOptions::onEasyClicked()
{
    ApplyPreset(&MQueryOptions::setEasyOptions);
}

void MQueryOptions::onMediumClicked()
{
    ApplyPreset(&MQueryOptions::setMediumOptions);
}

void MQueryOptions::onHardClicked()
{
    ApplyPreset(&MQueryOptions::setHardOptions);
}

void MQueryOptions::showEvent(QShowEvent* event)
{
    MMFCDialog::showEvent(event);
    UpdateData(false);
    // Called directly, since filling the field with the text it already has emits no textChanged
    // and would leave the buttons as they were.
    onQuantityChanged();
    if (m_addContinueButton) {
        if (m_allowAddContinue)
            m_addContinueButton->setText(m_addContinueLabel.ToQString());
        m_addContinueButton->setVisible(m_allowAddContinue != 0);
    }
    if (m_quantityEdit) {
        // A quantity is selected so that typing replaces it; zero or less shows as an empty field,
        // which keeps OK disabled until a number is typed.
        if (m_quantity > 0)
            m_quantityEdit->selectAll();
        else
            m_quantityEdit->clear();
        m_quantityEdit->setFocus();
    }
    // Comes last: the controls already hold the field values that optionsChanged reads back, and
    // events run during the fill, so no member is touched afterwards.
    initialUpdate();
}
