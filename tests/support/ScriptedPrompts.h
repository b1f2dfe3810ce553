// ScriptedPrompts: answers message boxes, input boxes and modal dialogs from a queue and records each one.
#pragma once

#include "MPrompts.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <deque>
#include <functional>

class QDialog;

// Installs itself as MPrompts::Current for its lifetime and puts the previous instance back afterwards.
// A prompt that finds no answer of its kind at the front of the queue is counted in Unanswered and gets
// NoButton, Rejected or Cancel.
class ScriptedPrompts : public MPrompts
{
public:
    struct Record
    {
        QString kind;  // "information", "warning", "critical", "question", "dialog", "text", "int"
        QString title; // a dialog's window title
        QString text;  // a box's text or label; a dialog's object name
    };

    ScriptedPrompts();
    ~ScriptedPrompts() override;

    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    void AnswerButton(QMessageBox::StandardButton button);
    // The driver may fill the dialog's controls; the dialog then ends with its result, so accepted()
    // fires as on a real OK.
    void AnswerDialog(std::function<int(QDialog*)> driver);
    void AnswerDialog(int result);
    void AnswerText(const QString& text, bool ok = true);
    void AnswerInt(int value, bool ok = true);

    const QList<Record>& Seen() const { return m_seen; }
    int Unanswered() const { return m_unanswered; }
    int Pending() const { return static_cast<int>(m_answers.size()); }

    QMessageBox::StandardButton MessageBox(Kind kind, QWidget* parent, const QString& title, const QString& text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) override;
    int ExecDialog(QDialog* dialog) override;
    QString GetText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                    bool* ok) override;
    int GetInt(QWidget* parent, const QString& title, const QString& label, int value, int minimum, int maximum,
               int step, bool* ok) override;

private:
    enum class AnswerKind { Button, Dialog, Text, Int };
    struct Answer
    {
        explicit Answer(AnswerKind k)
            : kind(k)
        {
        }
        AnswerKind kind;
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        std::function<int(QDialog*)> driver;
        QString text;
        int value = 0;
        bool ok = true;
    };

    // The front answer when it is of the kind asked; otherwise counts the prompt as unanswered.
    bool Take(AnswerKind kind, Answer* answer);

    MPrompts* m_previous;
    std::deque<Answer> m_answers;
    QList<Record> m_seen;
    int m_unanswered = 0;
};
