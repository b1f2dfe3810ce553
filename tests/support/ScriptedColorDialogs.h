// ScriptedColorDialogs: a colour dialog that answers with prepared colours or cancels.
#pragma once

#include "MColorDialogs.h"

#include <QtCore/QList>
#include <QtGui/QColor>

class QWidget;

// Installs itself as MColorDialogs::Current for its lifetime and puts the previous instance back
// afterwards. A dialog with no answer prepared is counted and cancelled.
class ScriptedColorDialogs : public MColorDialogs
{
public:
    ScriptedColorDialogs();
    ~ScriptedColorDialogs() override;

    ScriptedColorDialogs(const ScriptedColorDialogs&) = delete;
    ScriptedColorDialogs& operator=(const ScriptedColorDialogs&) = delete;

    // The user picks this colour (its alpha too) and presses OK.
    void AnswerColor(const QColor& color) { m_answers.append({ true, color }); }
    void AnswerCancel() { m_answers.append({ false, QColor() }); }

    // The colour and the parent each dialog opened with, in order.
    const QList<QColor>& Initial() const { return m_initial; }
    const QList<QWidget*>& Parents() const { return m_parents; }
    int Unanswered() const { return m_unanswered; }

    bool ChooseColor(QWidget* parent, const QColor& initial, QColor* chosen) override;

private:
    struct Answer
    {
        bool accept;
        QColor color;
    };

    MColorDialogs* m_previous;
    QList<Answer> m_answers;
    QList<QColor> m_initial;
    QList<QWidget*> m_parents;
    int m_unanswered = 0;
};
