// ScriptedColorDialogs: a colour dialog that answers with prepared colours or cancels.
#include "ScriptedColorDialogs.h"

// Each request logs its starting colour and parent before the queue is looked at, so cancelled and
// unanswered dialogs appear in both lists too.
ScriptedColorDialogs::ScriptedColorDialogs()
    : m_previous(MColorDialogs::Current())
{
    MColorDialogs::SetCurrent(this);
}

ScriptedColorDialogs::~ScriptedColorDialogs()
{
    MColorDialogs::SetCurrent(m_previous);
}

bool ScriptedColorDialogs::ChooseColor(QWidget* parent, const QColor& initial, QColor* chosen)
{
    m_initial.append(initial);
    m_parents.append(parent);
    if (m_answers.isEmpty()) {
        ++m_unanswered;
        return false;
    }
    const Answer answer = m_answers.takeFirst();
    // A prepared cancel has already left the queue here, and *chosen stays as the caller had it.
    if (!answer.accept)
        return false;
    if (chosen)
        *chosen = answer.color;
    return true;
}
