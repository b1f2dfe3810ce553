// MCustomQuestionOptions: the ten example questions of the Example button.
#include "MCustomQuestionOptions.h"

#include "MUserGraphElement.h"

#include "RandomNumbers.h"

#include "ui_MCustomQuestionOptions.h"

namespace MCustomQuestionOptionsExamples {

// Holds ten ready-made questions and loads one into the editor, replacing its texts, graph flags
// and directions. A click draws a number that differs from the last two, then loadExample fills
// the record, copies it to the controls and announces the change. The last two numbers are shared
// by all editors, so opening another one does not restart the sequence.
struct Example
{
    const char* question;
    const char* entries[5];
};

// Texts exactly as shown, double blanks included.
const Example Examples[10] = {
    {"If today were Friday, then what day would it be in 100 days?",
     {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday"}},
    {"A group of friends goes to a baseball game.  They sit in seats 57 through 70.  How many are in the group?",
     {"14", "11", "12", "13", "15"}},
    {"[-2] is an example of a whole number.", {"False", "True", "", "", ""}},
    {"Mr. Smith's old-fashioned clock is broken and the hands don't move at all.  How many times does it show "
     "the correct time each day?",
     {"2", "0", "1", "3", "4"}},
    {"When rounding to the nearest whole number, what is the smallest number that rounds to 82?",
     {"81.5", "81", "82.4", "82.49999", "81.9"}},
    {"What are the odd coefficients of [2xxx + 9y + 7 + x]", {"9, 1", "2, 9, 7, 1", "9, 7, 1", "3", "9, 3"}},
    {"Is the following an expression, equation, or inequality: [2x-8 >= 0]",
     {"Inequality", "Expression", "Equation", "", ""}},
    {"[4] is between [-sqrt(9)] and [3^2]", {"True", "False", "", "", ""}},
    {"In what quadrant is [(-2, 10)]?", {"Second", "First", "Third", "Fourth", ""}},
    {"Draw the image of the circle after relecting it across the line given.", {"", "", "", "", ""}},
};

// Shared by every editor of the run: no example comes twice within three clicks.
int& LastExample()
{
    // Examples are numbered from 1, so 0 matches no draw and means that none has been shown.
    static int last = 0;
    return last;
}

int& PreviousExample()
{
    static int previous = 0;
    return previous;
}

} // namespace MCustomQuestionOptionsExamples

void MCustomQuestionOptions::ForgetExamples()
{
    MCustomQuestionOptionsExamples::LastExample() = 0;
    MCustomQuestionOptionsExamples::PreviousExample() = 0;
}

void MCustomQuestionOptions::on_example_clicked()
{
    using namespace MCustomQuestionOptionsExamples;
    int r = 0;
    // At most two of the ten numbers are refused, so the loop ends soon. After 3 and then 7, the
    // next may be neither; once 5 has followed, 3 is possible again.
    do {
        r = RandomInt(1, 10);
    } while (r == LastExample() || r == PreviousExample());
    // Must come before the next line, which overwrites the number being kept here.
    PreviousExample() = LastExample();
    LastExample() = r;
    loadExample(r);
}

void MCustomQuestionOptions::loadExample(int r)
{
    using namespace MCustomQuestionOptionsExamples;
    if (r < 1 || r > 10)
        return;
    // Clears graphs attached by the user or by example 10, which would otherwise stay with a
    // question they do not belong to. The question type and the wrapping are left as chosen.
    record.questionHasGraph = 0;
    for (int e = 0; e < 5; ++e) {
        record.EntryHasGraph(e) = 0;
        record.EntryText(e) = CString();
    }
    // Equal to the set's own directions, which switches custom directions off.
    ui->directions->setText(QString());

    const Example& example = Examples[r - 1];
    record.questionText = example.question;
    // Entry 0 is the answer and 1 to 4 the choices; the empty strings of a shorter example leave
    // those fields blank.
    for (int e = 0; e < 5; ++e)
        record.EntryText(e) = example.entries[e];
    if (r == 10) {
        // Drops earlier graph settings, and the GetAt calls below rely on the defaults holding at
        // least two question elements and one answer element.
        record.questionGraph.ResetToDefaults();
        for (int e = 0; e < 5; ++e)
            record.EntryGraph(e).ResetToDefaults();
        MUserQuestionGraph& graph = record.questionGraph;
        graph.settings.squareAspectRatio = 0;
        graph.partOfQuestion = 0;
        graph.alwaysShown = 1;
        record.questionHasGraph = 1;
        graph.questionElements.GetAt(0)->SetCommand("circle(-1, 4, 3)");
        graph.questionElements.GetAt(1)->SetCommand("x/4");
        // The mirror image in the line y = x/4: the centres (-1, 4) and (1, -4) have their
        // midpoint (0, 0) on the line, and the slope between them, -4, is perpendicular to 1/4.
        // The radius stays 3.
        graph.answerElements.GetAt(0)->SetCommand("circle(1, -4, 3)");
    }
    // The controls are filled before the change is announced; a handler that reads them back would
    // otherwise put the old texts over the example.
    UpdateData(false);
    optionsChanged();
}
