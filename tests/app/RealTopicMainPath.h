// Worksheets end to end with real topics: the topic found in the list, its options confirmed, its
// questions on the pages, saved, reopened and printed to PDF. Each chapter's test class (tst_MainPath*.cpp)
// adds a row per topic and preset, so the chapters run as tests of their own.
#pragma once

#include "ModalDialogDriver.h"
#include "PropertyScale.h"
#include "PrintToPdf.h"
#include "ShellFixtures.h"

#include "MQueryOptions.h"
#include "MTopicCatalogue.h"
#include "MainWindow.h"
#include "TopicClasses.h"
#include "ui_MainWindow.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

#include <algorithm>
#include <initializer_list>

namespace real_topic_main_path {

// One main window for a test class's rows, and a folder for their files.
struct MainPathFixture
{
    MainWindow* window = nullptr;
    QTemporaryDir dir;

    void Start()
    {
        StartShellGlobals();
        QVERIFY(dir.isValid());
        RegisterTopicClasses();
        QVERIFY(OpenFreshWindow(window, QSize(1200, 900)));
    }

    void Stop()
    {
        CloseFreshWindow(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The words typed into the search field, the line's text, its dialog and class, the preset button
// clicked before OK (empty: the defaults) and the number of questions asked for.
inline void AddMainPathColumns()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("quantity");
}

// A row per preset for one topic, tagged "<tag> <preset>" (the tag alone for the defaults). The first
// row asks for five distinct questions (ten in a long run); the others take their preset's record down
// the same road with three, since generating under the sanitizers is most of a row's time.
inline void AddMainPathRows(const char* tag, const char* words, const char* line, const char* dialog,
                            const char* className, std::initializer_list<const char*> presets = {"easy", "medium", "hard"})
{
    int quantity = std::min(10, PropertyCount(5));
    for (const char* preset : presets) {
        if (*preset)
            QTest::addRow("%s %s", tag, preset) << words << line << dialog << className << preset << quantity;
        else
            QTest::addRow("%s", tag) << words << line << dialog << className << preset << quantity;
        quantity = 3;
    }
}

inline void RunMainPath(MainPathFixture& fixture)
{
    QFETCH(QString, words);
    QFETCH(QString, line);
    QFETCH(QString, dialog);
    QFETCH(QString, className);
    QFETCH(QString, preset);
    QFETCH(int, quantity);
    MainWindow* window = fixture.window;
    window->form()->actionNew->trigger();
    QLineEdit* filter = window->form()->searchFilter;
    filter->clear();
    QTest::keyClicks(filter, words);
    // Down from the field walks the visible lines; the topic's comes after its chapter's heading.
    QListWidget* list = window->form()->listWidget;
    auto onTheLine = [&] {
        const QListWidgetItem* item = list->currentItem();
        const CRuntimeClass* record = MTopicCatalogue::LineClass(item);
        return item && item->text().trimmed() == line && record && record->ClassName() == CString(className);
    };
    for (int i = 0; i < 8 && !onTheLine(); ++i)
        QTest::keyClick(filter, Qt::Key_Down);
    QVERIFY(onTheLine());

    ModalDialogDriver driver;
    driver.Expect(dialog);
    if (!preset.isEmpty()) {
        // The form opened with its four samples; the preset's refresh needs only one to show it ran.
        driver.Inspect([](QWidget* form) {
            if (auto* options = qobject_cast<MQueryOptions*>(form))
                options->SetSampleCount(1);
        });
        driver.Click(preset);
    }
    driver.Type("quantity", QString::number(quantity)).Click("ok");
    QTest::keyClick(filter, Qt::Key_Return);
    QCOMPARE(driver.Pending(), 0);

    MDocument* doc = MDocument::Current();
    QCOMPARE(doc->GetSets().GetCount(), 1);
    MGenerator* set = SetAtIndex(doc, 0);
    QCOMPARE(set->GetRuntimeClass()->ClassName(), CString(className));
    QCOMPARE(set->GetQuestionCount(), quantity);
    MScreenAssignment* view = window->screenAssignment();
    QTRY_VERIFY(view->pageCount() >= 1 && view->page(1)->renderCount() > 0);
    for (int i = 0; i < set->GetQuestionCount(); ++i)
        QVERIFY(set->GetQuestionAt(i)->GetHitRecord().page >= 1);

    const QByteArray before = SavedPayload();
    const QString path = fixture.dir.filePath(QString("%1.qz-tb").arg(QTest::currentDataTag()));
    QVERIFY(window->saveFile(path));
    window->form()->actionNew->trigger();
    QCOMPARE(doc->GetQuestionCount(), 0);
    QVERIFY(window->loadFile(path));
    QCOMPARE(SavedPayload(), before);
    QCOMPARE(SetAtIndex(doc, 0)->GetRuntimeClass()->ClassName(), CString(className));

    if (!PdfToolsPresent())
        QSKIP("the poppler tools are not installed");
    CheckPrintToPdfAsOffered(window, driver, fixture.dir.filePath(QString("%1.pdf").arg(QTest::currentDataTag())));
}

} // namespace real_topic_main_path
