// MSuppliedDialogs: the editors and windows of the layers above the shell, which those layers hand in.
#pragma once

class MQuestion;
class QWidget;

// The custom-question editor, the graph utility and the feedback form belong to the custom-question
// and online layers, which link the shell; they supply these hooks at start-up. Until a hook is
// supplied the command behind it is disabled and the calls below do nothing.
struct MSuppliedDialogs
{
    // True when the editor can take the question's texts (a math question).
    bool (*canEditAsCustomQuestion)(const MQuestion* question) = nullptr;
    // Runs the editor modally on the question's texts; on acceptance they are written back into the same
    // question. True when the user accepted.
    bool (*editAsCustomQuestion)(MQuestion* question, QWidget* parent) = nullptr;
    // A new graph utility window with the parent, not yet shown; the caller shows it without waiting.
    QWidget* (*makeGraphDialog)(QWidget* parent) = nullptr;
    // Runs the feedback form modally; its result does not matter.
    void (*runFeedbackDlg)(QWidget* parent) = nullptr;

    static MSuppliedDialogs& Current();
};

// False without the editor's hooks.
bool CanEditAsCustomQuestion(const MQuestion* question);
bool EditAsCustomQuestion(MQuestion* question, QWidget* parent);
