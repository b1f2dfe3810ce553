// MCustomQuestionOptions: construction, the data exchange, showing, the graph buttons and the markup note.
#include "MCustomQuestionOptions.h"

#include "MAddGraphToChoiceDlg.h"
#include "MAddGraphToQuestionDlg.h"
#include "MMathTextSyntaxHighlighter.h"
#include "MResizingPlainTextEdit.h"
#include "OpenHelpPage.h"

#include "MarkupDiagnosis.h"

#include "MCustomQuestionGenerator.h"

#include "MPrompts.h"
#include "ProgramInfo.h"

#include "ui_MCustomQuestionOptions.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QShowEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

namespace MCustomQuestionOptionsForm {

// Keeps the form and the base's record in step and tells the user in a note what will not come out
// as typed. DoDataExchange moves texts, type and graph flags; optionsChanged lets the base act and
// then rebuilds the note from the record and the generator's entry fates. The graphs go another
// way: a dialog is loaded from the record and written back on acceptance. The constructor leaves
// the text signals disconnected, and the first show builds the insert menus and connects them.
// Entry 0 is the answer and entries 1 to 4 are choices A to D.
QString EditorTr(const char* text)
{
    return QCoreApplication::translate("MCustomQuestionOptions", text);
}

// The excerpt as one line of plain text.
QString Shown(const MarkupProblem& problem)
{
    QString text = problem.part.ToQString();
    // Tabs, line breaks and other control characters become blanks one for one, because the note
    // gives each problem a single line and a break inside the excerpt would split it.
    for (QChar& c : text) {
        if (c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char(' ');
    }
    if (problem.shortened)
        text += QString::fromUtf8("\u2026");
    return text;
}

QString Describe(const QString& field, const MarkupProblem& problem)
{
    // Chained arg calls are fine here, as the field is a fixed name and the line a number. The
    // messages below that also hold user text pass their values in one call, so a "%2" typed by
    // the user is not taken for a place marker.
    const QString where = EditorTr("%1, line %2").arg(field).arg(problem.line);
    switch (problem.kind) {
    case MarkupProblem::ControlCharacter:
        // The code is shown as at least four upper-case hex digits: 11 gives "b", then "000b",
        // then "000B", and the note reads U+000B.
        return EditorTr("%1: the control character U+%2 cannot be read.")
            .arg(where, QString::number(problem.code, 16).rightJustified(4, QLatin1Char('0')).toUpper());
    case MarkupProblem::LongLine:
        return EditorTr("%1: the line beginning \"%2\" is longer than %3 characters; break it into shorter lines.")
            .arg(where, Shown(problem), QString::number(MarkupLongLine));
    case MarkupProblem::UnclosedBracket:
        return EditorTr("%1: the bracket of \"%2\" is never closed, so the rest is read as math.")
            .arg(where, Shown(problem));
    case MarkupProblem::StrayClosingBracket:
        return EditorTr("%1: a \"]\" closes no bracket; it is printed as typed.").arg(where);
    case MarkupProblem::UnreadableMath:
        return EditorTr("%1: the math \"%2\" cannot be read; it is printed as typed.").arg(where, Shown(problem));
    case MarkupProblem::MissingTerm:
        return EditorTr("%1: the math \"%2\" is missing a term; 0 is read in its place.").arg(where, Shown(problem));
    case MarkupProblem::ForeignCharacter:
        return EditorTr("%1: math has no character \"%2\".").arg(where, Shown(problem));
    case MarkupProblem::None:
        break;
    }
    // Reached for None: an empty string stands for nothing to report.
    return QString();
}

// A choice as the note names it: by its text as typed, on one line and shortened, or, with no text,
// by its graph's row in the Choices group. The preview letters its choices in another order than the
// fields, and the sheet shuffles them, so a letter would name another choice there.
QString ChoiceName(const MCustomQuestionRecord& record, int entry, bool startsSentence)
{
    // The record's text is used rather than the control's, so the name matches what the generator
    // judged. A text of blanks is not empty and is quoted as such.
    QString text = record.EntryText(entry).ToQString();
    if (text.isEmpty()) {
        return (startsSentence ? EditorTr("The graph in row %1 of Choices")
                               : EditorTr("the graph in row %1 of Choices"))
            .arg(entry);
    }
    for (QChar& c : text) {
        if (c.unicode() < 32 || c.unicode() == 127)
            c = QLatin1Char(' ');
    }
    if (text.size() > MarkupExcerpt) {
        // A character outside the basic plane takes two QChars. If the last one kept is the first
        // half of such a pair, it is dropped too, so the text is cut one QChar shorter rather than
        // ending in half a character.
        int cut = MarkupExcerpt;
        if (text.at(cut - 1).isHighSurrogate())
            --cut;
        text = text.left(cut) + QString::fromUtf8("\u2026");
    }
    return (startsSentence ? EditorTr("The choice \"%1\"") : EditorTr("the choice \"%1\"")).arg(text);
}

// Why a choice the user filled in will not be printed, for the note; empty when it will be.
QString DescribeLeftOut(const MCustomQuestionGenerator& set, const MCustomQuestionRecord& record, int entry,
                        const MCustomQuestionGenerator::EntryFate& fate)
{
    using LeftOut = MCustomQuestionGenerator::EntryLeftOut;
    // The name opens every message below, hence the capitalised form; an earlier choice named
    // inside a sentence gets the lower-case one.
    const QString choice = ChoiceName(record, entry, true);
    switch (fate.leftOut) {
    case LeftOut::PastShownCount:
        // The limit is the same number in both messages; they differ in where the user is told it
        // comes from, the question itself or the preferences.
        if (set.KeepsEditedQuestionsCount())
            return EditorTr("%1 will not be printed: the question shows %2 choices.")
                .arg(choice, QString::number(set.ShownChoicesLimit()));
        return EditorTr("%1 will not be printed: the preferences show %2 choices (Number of Choices).")
            .arg(choice, QString::number(set.ShownChoicesLimit()));
    case LeftOut::SameAsEarlier:
        // Entry 0 is the answer, so 0 or less names the answer and 1 to 4 an earlier choice. If
        // entry 3 has sameAs 1 and both texts are 12, the line reads: The choice "12" will not be
        // printed: it equals the choice "12".
        if (fate.sameAs <= 0)
            return EditorTr("%1 will not be printed: it equals the answer.").arg(choice);
        return EditorTr("%1 will not be printed: it equals %2.").arg(choice, ChoiceName(record, fate.sameAs, false));
    case LeftOut::PastPageHeight:
        return EditorTr("%1 will not be printed: the choices would not fit on the page.").arg(choice);
    case LeftOut::TooFewChoices:
        return EditorTr("%1 will not be printed: with fewer than two entries the question is free response.")
            .arg(choice);
    case LeftOut::No:
        break;
    }
    return QString();
}

} // namespace MCustomQuestionOptionsForm

// ---- Construction

MCustomQuestionOptions::MCustomQuestionOptions(QWidget* parent)
    : MCustomQuestionEditor(parent)
    , ui(std::make_unique<Ui::MCustomQuestionOptions>())
{
    // Creates the controls, so it must come before the first use of any ui member.
    ui->setupUi(this);
    SetSampleCount(1);

    const qreal ratio = devicePixelRatioF();
    // The pictures are made for a whole-number ratio: 1.25 is taken as 1 and 1.5 as 2. A ratio of
    // zero or less falls back to 1, which keeps the picture sizes from becoming zero or negative.
    m_pixelRatio = ratio <= 0 ? 1 : qRound(ratio);
    if (m_pixelRatio == 2) {
        for (QToolButton* button : {ui->addGraph, ui->configGraph, ui->answerHasGraph, ui->answerConfigGraph,
                                    ui->choiceAHasGraph, ui->choiceAConfigGraph, ui->choiceBHasGraph,
                                    ui->choiceBConfigGraph, ui->choiceCHasGraph, ui->choiceCConfigGraph,
                                    ui->choiceDHasGraph, ui->choiceDConfigGraph})
            button->setIconSize(QSize(15, 15));
    }
    ui->questionText->setMinimumLines(5);
    ui->questionText->setMaximumLines(8);

    BuildPalette();
    // The filter remembers which of these fields lost the focus last; that field receives what the
    // insert menus insert. A field left out here could not become the target.
    for (QWidget* watched : {static_cast<QWidget*>(ui->questionText), static_cast<QWidget*>(ui->answerText),
                             static_cast<QWidget*>(ui->choiceAText), static_cast<QWidget*>(ui->choiceBText),
                             static_cast<QWidget*>(ui->choiceCText), static_cast<QWidget*>(ui->choiceDText),
                             static_cast<QWidget*>(ui->directions)})
        watched->installEventFilter(this);

    // A configure button works exactly while its graph is attached.
    const QPair<QToolButton*, QToolButton*> graphButtons[] = {
        {ui->addGraph, ui->configGraph},           {ui->answerHasGraph, ui->answerConfigGraph},
        {ui->choiceAHasGraph, ui->choiceAConfigGraph}, {ui->choiceBHasGraph, ui->choiceBConfigGraph},
        {ui->choiceCHasGraph, ui->choiceCConfigGraph}, {ui->choiceDHasGraph, ui->choiceDConfigGraph}};
    // toggled is also emitted when code changes the check state, so loading a record or an example
    // enables the right configure buttons as well as a click does.
    for (const auto& pair : graphButtons)
        connect(pair.first, &QToolButton::toggled, pair.second, &QToolButton::setEnabled);

    ui->questionText->setPlaceholderText(MCustomQuestionOptionsForm::EditorTr("Question"));
    ui->answerText->setPlaceholderText(MCustomQuestionOptionsForm::EditorTr("Answer"));
    ui->choiceAText->setPlaceholderText(MCustomQuestionOptionsForm::EditorTr("Choices"));
    for (MResizingPlainTextEdit* edit : TextEditors())
        m_highlighters.append(new MMathTextSyntaxHighlighter(edit->document()));

    connectStandardControls();
    // The standard texts are not this form's: its question type texts are fixed.
    ui->typeGroup->setTitle(QStringLiteral("Question Type"));
    ui->freeResponse->setText(QStringLiteral("&Free response"));
    ui->multipleChoice->setText(QStringLiteral("Multiple &choice"));
    // The texts remake the preview only from the first show on.
    disconnectPlainTextEdits();
    // clicked, unlike toggled, comes from the user's action and not from setChecked, so filling
    // the controls from the record does not announce a change for each button.
    for (const auto& pair : graphButtons)
        connect(pair.first, &QToolButton::clicked, this, &MCustomQuestionOptions::optionsChanged);

    resize(800, 700);
    ui->questionText->setFocus();
}

MCustomQuestionOptions::~MCustomQuestionOptions()
{
    // Both are null if the editor was never shown, and deleting null does nothing. The submenus
    // are children of this editor and are not deleted by these two lines.
    delete m_symbolMenu;
    delete m_mathMenu;
}

// The fields that get a highlighter. The directions are absent because they are not math markup
// and sit in a line edit, not in a MResizingPlainTextEdit.
QList<MResizingPlainTextEdit*> MCustomQuestionOptions::TextEditors() const
{
    return {ui->questionText, ui->answerText, ui->choiceAText, ui->choiceBText, ui->choiceCText, ui->choiceDText};
}

// ---- The data exchange and showing

void MCustomQuestionOptions::DoDataExchange(CDataExchange* dx)
{
    // The same list serves both directions, with dx deciding whether the record or the controls
    // are written. The graphs themselves are not exchanged, just the flags that say whether they
    // are attached; a control added to the form needs its line here or its value never reaches the
    // record.
    ExchangeRadioIndex(dx, ui->freeResponse, record.multipleChoice);
    ExchangeComboIndex(dx, ui->wrapping, record.wrapping);
    ExchangePlainText(dx, ui->questionText, record.questionText);
    ExchangePlainText(dx, ui->answerText, record.answerText);
    ExchangePlainText(dx, ui->choiceAText, record.choiceAText);
    ExchangePlainText(dx, ui->choiceBText, record.choiceBText);
    ExchangePlainText(dx, ui->choiceCText, record.choiceCText);
    ExchangePlainText(dx, ui->choiceDText, record.choiceDText);
    ExchangeCheckBox(dx, ui->addGraph, record.questionHasGraph);
    ExchangeCheckBox(dx, ui->answerHasGraph, record.answerHasGraph);
    ExchangeCheckBox(dx, ui->choiceAHasGraph, record.choiceAHasGraph);
    ExchangeCheckBox(dx, ui->choiceBHasGraph, record.choiceBHasGraph);
    ExchangeCheckBox(dx, ui->choiceCHasGraph, record.choiceCHasGraph);
    ExchangeCheckBox(dx, ui->choiceDHasGraph, record.choiceDHasGraph);
}

void MCustomQuestionOptions::showEvent(QShowEvent* event)
{
    // Comes with every show, but the menus are built on the first one only.
    BuildInsertMenus();
    if (!record.lastModifiedDateTime.isNull())
        setWindowTitle(tr("%1 (Modified)").arg(ProgramInfo::Current()->m_productNameTr));
    // A widget can be hidden and shown again many times. Without the flag each show would connect
    // the texts once more, and one keystroke would then be handled several times.
    if (!m_shownOnce) {
        m_shownOnce = true;
        connectPlainTextEdits();
    }
    MQueryOptions::showEvent(event);
}

void MCustomQuestionOptions::initialUpdate()
{
    // The set always makes one question.
    m_quantity = 1;
    ui->questionText->setFocus();
    const bool editing = editingExistingQuestion == 1;
    // The quiet setter is used because the form is still being prepared and this is not a change
    // by the user.
    if (editing)
        SetComboIndexQuietly(ui->wrapping, 1);
    // While an existing question is edited, the example, directions, wrapping and graph controls
    // are hidden, which leaves its texts and type. Visibility is set in both cases, so an editor
    // used again for a new question gets them back.
    for (QWidget* control : {static_cast<QWidget*>(ui->example), static_cast<QWidget*>(ui->directions),
                             static_cast<QWidget*>(ui->wrapping), static_cast<QWidget*>(ui->addGraph),
                             static_cast<QWidget*>(ui->configGraph), static_cast<QWidget*>(ui->answerHasGraph),
                             static_cast<QWidget*>(ui->answerConfigGraph), static_cast<QWidget*>(ui->choiceAHasGraph),
                             static_cast<QWidget*>(ui->choiceAConfigGraph), static_cast<QWidget*>(ui->choiceBHasGraph),
                             static_cast<QWidget*>(ui->choiceBConfigGraph), static_cast<QWidget*>(ui->choiceCHasGraph),
                             static_cast<QWidget*>(ui->choiceCConfigGraph), static_cast<QWidget*>(ui->choiceDHasGraph),
                             static_cast<QWidget*>(ui->choiceDConfigGraph)})
        control->setVisible(!editing);
    // Runs last, so the base finds the quantity, the wrapping and the visible controls already
    // settled.
    MQueryOptions::initialUpdate();
}

// Empty, like the two below: a difficulty level has nothing to set when the user writes the
// question.
void MCustomQuestionOptions::setEasyOptions()
{
}

void MCustomQuestionOptions::setMediumOptions()
{
}

void MCustomQuestionOptions::setHardOptions()
{
}

void MCustomQuestionOptions::optionsChanged()
{
    // The base goes first because the note reads the record and the set's entry fates; in the
    // other order it would describe the state before this edit.
    MQueryOptions::optionsChanged();
    UpdateMarkupNote();
}

// ---- The markup note

void MCustomQuestionOptions::UpdateMarkupNote()
{
    using namespace MCustomQuestionOptionsForm;
    const QString fields[] = {EditorTr("Question"), EditorTr("Answer"), EditorTr("Choice A"),
                              EditorTr("Choice B"), EditorTr("Choice C"), EditorTr("Choice D")};
    // Runs parallel to fields: index i must mean the same text in both arrays, or a problem is
    // reported under the wrong name.
    const CString* texts[] = {&record.questionText, &record.answerText, &record.choiceAText,
                              &record.choiceBText,  &record.choiceCText, &record.choiceDText};
    // Every part is named, up to a handful; past that the note says how many more there are.
    constexpr int named = 5;
    QStringList lines;
    int more = 0;
    for (int i = 0; i < 6; ++i) {
        for (const MarkupProblem& problem : UnreadableParts(*texts[i])) {
            // At this point lines holds nothing but problems, so its size is the count of those
            // named. Seven problems give five lines and "and 2 more"; the choice lines added later
            // are outside this limit.
            if (lines.size() < named)
                lines.append(Describe(fields[i], problem));
            else
                ++more;
        }
    }
    if (more > 0)
        lines.append(EditorTr("\u2026and %1 more.").arg(more));
    // The choices that will not be printed, as the set decides when it makes the question.
    if (const auto* set = dynamic_cast<const MCustomQuestionGenerator*>(m_generator)) {
        const MCustomQuestionGenerator::EntryFates fates = set->WorkingEntryFates();
        // Starts at 1 because entry 0 is the answer, and these messages speak of choices. The
        // index is the one DescribeLeftOut and the fates use.
        for (int entry = 1; entry < 5; ++entry) {
            const QString line = DescribeLeftOut(*set, record, entry, fates[size_t(entry)]);
            if (!line.isEmpty())
                lines.append(line);
        }
    }
    const QString note = lines.join(QLatin1Char('\n'));
    ui->markupNote->setText(note);
    // An empty note is hidden, so that it takes no room in the layout.
    ui->markupNote->setVisible(!note.isEmpty());
}

QString MCustomQuestionOptions::markupNote() const
{
    return ui->markupNote->text();
}

// ---- The graph buttons and help

void MCustomQuestionOptions::on_configGraph_clicked()
{
    MAddGraphToQuestionDlg dialog(this);
    dialog.setGraph(record.questionGraph);
    // Cancelling returns before the record is touched; the dialog worked on its own graph.
    if (MPrompts::Current()->ExecDialog(&dialog) != QDialog::Accepted)
        return;
    record.questionGraph = dialog.graph();
    updateExamples();
}

void MCustomQuestionOptions::ConfigureEntryGraph(int entry)
{
    MAddGraphToChoiceDlg dialog(this);
    dialog.setGraph(record.EntryGraph(entry));
    if (MPrompts::Current()->ExecDialog(&dialog) != QDialog::Accepted)
        return;
    // EntryGraph gives access to the graph inside the record, so this assignment changes the
    // record itself, for the answer or a choice alike.
    record.EntryGraph(entry) = dialog.graph();
    updateExamples();
}

void MCustomQuestionOptions::on_answerConfigGraph_clicked()
{
    ConfigureEntryGraph(0);
}

void MCustomQuestionOptions::on_choiceAConfigGraph_clicked()
{
    ConfigureEntryGraph(1);
}

void MCustomQuestionOptions::on_choiceBConfigGraph_clicked()
{
    ConfigureEntryGraph(2);
}

void MCustomQuestionOptions::on_choiceCConfigGraph_clicked()
{
    ConfigureEntryGraph(3);
}

void MCustomQuestionOptions::on_choiceDConfigGraph_clicked()
{
    ConfigureEntryGraph(4);
}

void MCustomQuestionOptions::on_help_clicked()
{
    OpenHelpPage(1, this);
}
