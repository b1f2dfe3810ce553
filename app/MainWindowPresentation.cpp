// MainWindow: opening the presentation view.
#include "MainWindow.h"

#include "MDocument.h"
#include "MPresentationView.h"
#include "MQuestion.h"
#include "MScreenAssignment.h"

MPresentationView* MainWindow::openPresentationView(int firstNumber)
{
    auto* view = new MPresentationView(this, firstNumber);
    view->setAttribute(Qt::WA_DeleteOnClose);
    // Modal from every opener: a view beside the worksheet could draw questions the worksheet deleted.
    view->setWindowModality(Qt::ApplicationModal);
    view->show();
    return view;
}

void MainWindow::on_actionPresentation_View_triggered()
{
    const MDocument* doc = MDocument::Current();
    MScreenAssignment* pages = screenAssignment();
    const QList<MQuestion*> selected = pages->selectedQuestions();
    if (!selected.isEmpty() && pages->holdsQuestion(selected.first())) {
        openPresentationView(selected.first()->GetNumber());
        return;
    }
    if (doc->FindQuestionByNumber(doc->GetStartNumber()))
        openPresentationView(doc->GetStartNumber());
}
