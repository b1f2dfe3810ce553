// MainWindow: the topic list with its search filter and order, and turning an activated topic into question sets.
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "CRuntimeClass.h"
#include "DeepCopy.h"
#include "MDocument.h"
#include "MException.h"
#include "MJustAHeadingDlg.h"
#include "MLogFile.h"
#include "MPreferences.h"
#include "MPrompts.h"
#include "MQueryOptions.h"
#include "TopicListFilter.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

void MainWindow::SetUpTopicList()
{
    m_topicCatalogue.buildTopicLists();
    updateTopicList();
    connect(m_ui->searchFilter, &QLineEdit::textChanged, this, &MainWindow::updateTopicList);
    connect(m_ui->listOrder, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::updateTopicList);
}

void MainWindow::ReleaseTopicList()
{
    TakeTopicLines(m_ui->listWidget);
}

void MainWindow::updateTopicList()
{
    ::updateTopicList(m_topicCatalogue, m_ui->listOrder, m_ui->searchFilter, m_ui->listWidget);
}

void MainWindow::ShowHeadingNotice()
{
    if (MPreferences::Current()->m_warnOnHeadingClick == 0)
        return;
    MJustAHeadingDlg notice(this);
    MPrompts::Current()->ExecDialog(&notice);
}

MGenerator* MainWindow::CreateTopicSet(const QListWidgetItem* item)
{
    CObject* object = MTopicCatalogue::CreateTopicObject(item);
    if (!object)
        return nullptr;
    auto* set = dynamic_cast<MGenerator*>(object);
    if (!set) {
        MLogFile::Current()->log(2, "Topic line \"%s\": class %s makes no question set; treated as a heading",
                                 CString(item->text()).GetString(),
                                 object->GetRuntimeClass()->ClassName().GetString());
        delete object;
    }
    return set;
}

void MainWindow::on_listWidget_itemActivated(QListWidgetItem* item)
{
    MGenerator* set = CreateTopicSet(item);
    if (!set) {
        ShowHeadingNotice();
        return;
    }

    // A set whose option dialog is not there yet can be read from files but not made here.
    if (!set->GetOptionDialog())
        MLogFile::Current()->log(2, "Topic line \"%s\": class %s has no option dialog; nothing is added",
                                 CString(item->text()).GetString(), set->GetRuntimeClass()->ClassName().GetString());

    MDocument* doc = MDocument::Current();
    int32_t presetCount = 0;
    while (set) {
        set->SetAnswersShown(doc->AreAnswersRevealed());
        const int result = set->RunOptionsDialog(false, true, presetCount, "Add && Continue");
        if (result != OptionsAccepted && result != OptionsAddAndContinue) {
            delete set;
            break;
        }
        // The document owns the set from here; its change signal makes this one undo step.
        doc->AddSet(set);
        doc->RenumberQuestions();
        doc->SetModified(true);
        if (result != OptionsAddAndContinue)
            break;

        // The next pass starts from a copy of the set just added: its options, its count preset.
        MGenerator* next = nullptr;
        try {
            CObject* copy = CloneViaArchive(set);
            next = dynamic_cast<MGenerator*>(copy);
            if (!next)
                delete copy;
        } catch (const MException& e) {
            MLogFile::Current()->log(2, "Could not copy the question set to add another: %s", e.what());
        }
        if (!next) {
            MLogFile::Current()->log(2, "Add && Continue stopped: the question set could not be copied");
            break;
        }
        presetCount = next->GetQuestionCount();
        next->DeleteAllListObjects();
        next->StartAsNextSet();
        set = next;
    }
    QCoreApplication::processEvents();
}
