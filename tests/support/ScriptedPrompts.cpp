// ScriptedPrompts: answers message boxes, input boxes and modal dialogs from a queue and records each one.
#include "ScriptedPrompts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QDialog>

#include <utility>

namespace {

// Every prompt is logged first and then asks Take for the answer at the front of one queue shared
// by all kinds, so answers must be queued in the order the program will ask. Without a fitting
// answer, a message box or dialog ends in a refusal and an input box returns the value the caller
// passed in.
QString KindName(MPrompts::Kind kind)
{
    switch (kind) {
    case MPrompts::Kind::Information:
        return QStringLiteral("information");
    case MPrompts::Kind::Warning:
        return QStringLiteral("warning");
    case MPrompts::Kind::Critical:
        return QStringLiteral("critical");
    // Question shares the return after the switch, which also covers a value outside the listed
    // kinds.
    case MPrompts::Kind::Question:
        break;
    }
    return QStringLiteral("question");
}

} // namespace

ScriptedPrompts::ScriptedPrompts()
    : m_previous(MPrompts::Current())
{
    MPrompts::SetCurrent(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    MPrompts::SetCurrent(m_previous);
}

void ScriptedPrompts::AnswerButton(QMessageBox::StandardButton button)
{
    Answer a(AnswerKind::Button);
    a.button = button;
    m_answers.push_back(std::move(a));
}

void ScriptedPrompts::AnswerDialog(std::function<int(QDialog*)> driver)
{
    Answer a(AnswerKind::Dialog);
    a.driver = std::move(driver);
    m_answers.push_back(std::move(a));
}

void ScriptedPrompts::AnswerDialog(int result)
{
    AnswerDialog([result](QDialog*) { return result; });
}

void ScriptedPrompts::AnswerText(const QString& text, bool ok)
{
    Answer a(AnswerKind::Text);
    a.text = text;
    a.ok = ok;
    m_answers.push_back(std::move(a));
}

void ScriptedPrompts::AnswerInt(int value, bool ok)
{
    Answer a(AnswerKind::Int);
    a.value = value;
    a.ok = ok;
    m_answers.push_back(std::move(a));
}

// A mismatched answer stays at the front and holds back those behind it: with an Int queued before
// a Button, a message box counts as unanswered and the next GetInt still gets its number. On
// false, *answer is untouched.
bool ScriptedPrompts::Take(AnswerKind kind, Answer* answer)
{
    if (m_answers.empty() || m_answers.front().kind != kind) {
        ++m_unanswered;
        return false;
    }
    *answer = std::move(m_answers.front());
    m_answers.pop_front();
    return true;
}

QMessageBox::StandardButton ScriptedPrompts::MessageBox(Kind kind, QWidget*, const QString& title,
                                                        const QString& text, QMessageBox::StandardButtons,
                                                        QMessageBox::StandardButton)
{
    m_seen.append({KindName(kind), title, text});
    Answer a(AnswerKind::Button);
    return Take(AnswerKind::Button, &a) ? a.button : QMessageBox::NoButton;
}

int ScriptedPrompts::ExecDialog(QDialog* dialog)
{
    m_seen.append({QStringLiteral("dialog"), dialog ? dialog->windowTitle() : QString(),
                   dialog ? dialog->objectName() : QString()});
    Answer a(AnswerKind::Dialog);
    int result = QDialog::Rejected;
    // The driver may delete the dialog, as a closing parent window would.
    QPointer<QDialog> alive(dialog);
    // A missing answer or an empty driver leaves the result at Rejected.
    if (Take(AnswerKind::Dialog, &a) && a.driver)
        result = a.driver(dialog);
    // done() closes the dialog and emits its finished signal. The pointer is null when the driver
    // deleted the dialog or none was passed; the result is returned all the same.
    if (alive)
        alive->done(result);
    return result;
}

QString ScriptedPrompts::GetText(QWidget*, const QString& title, const QString& label, const QString& text,
                                 bool* ok)
{
    m_seen.append({QStringLiteral("text"), title, label});
    Answer a(AnswerKind::Text);
    // An answer prepared with ok false is used up without counting as unanswered, and the caller
    // gets its own text back.
    const bool answered = Take(AnswerKind::Text, &a) && a.ok;
    if (ok)
        *ok = answered;
    return answered ? a.text : text;
}

int ScriptedPrompts::GetInt(QWidget*, const QString& title, const QString& label, int value, int minimum,
                            int maximum, int, bool* ok)
{
    m_seen.append({QStringLiteral("int"), title, label});
    Answer a(AnswerKind::Int);
    const bool answered = Take(AnswerKind::Int, &a) && a.ok;
    if (ok)
        *ok = answered;
    // The caller's value goes back as it came; only a prepared one is limited to the range: 150
    // with 0 to 100 gives 100.
    if (!answered)
        return value;
    // The toolkit's box cannot give a value outside its range either.
    return a.value < minimum ? minimum : (a.value > maximum ? maximum : a.value);
}
