// The first worksheet end to end with a real topic: found in the list, its options confirmed, its
// questions on the pages, saved, reopened and printed to PDF.
#include "TestMain.h"
#include "ModalDialogDriver.h"
#include "PrintToPdf.h"
#include "ShellFixtures.h"

#include "MPreferences.h"
#include "MainWindow.h"
#include "TopicClasses.h"
#include "ui_MainWindow.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

class TestRealTopicMainPath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void limitsAtJumps();

private:
    MainWindow* m_window = nullptr;
    QTemporaryDir m_dir;
};

void TestRealTopicMainPath::initTestCase()
{
    StartShellGlobals();
    QVERIFY(m_dir.isValid());
    RegisterTopicClasses();
    QVERIFY(OpenFreshWindow(m_window, QSize(1200, 900)));
}

void TestRealTopicMainPath::cleanupTestCase()
{
    CloseFreshWindow(m_window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestRealTopicMainPath::limitsAtJumps()
{
    QLineEdit* filter = m_window->form()->searchFilter;
    filter->clear();
    QTest::keyClicks(filter, "kinks");
    // Down from the field walks the visible lines; the topic's comes after its chapter's heading.
    QListWidget* list = m_window->form()->listWidget;
    for (int i = 0; i < 4 && !(list->currentItem() && list->currentItem()->text().contains("kinks")); ++i)
        QTest::keyClick(filter, Qt::Key_Down);
    QVERIFY(list->currentItem() && list->currentItem()->text().contains("kinks"));

    ModalDialogDriver driver;
    driver.Expect("MLimitsAtKinksJumpsOptions").Type("quantity", "10").Click("ok");
    QTest::keyClick(filter, Qt::Key_Return);
    QCOMPARE(driver.Pending(), 0);

    MDocument* doc = MDocument::Current();
    QCOMPARE(doc->GetSets().GetCount(), 1);
    MGenerator* set = SetAtIndex(doc, 0);
    QCOMPARE(set->GetRuntimeClass()->ClassName(), CString("MLimitsAtKinksJumpsGenerator"));
    QCOMPARE(set->GetQuestionCount(), 10);
    MScreenAssignment* view = m_window->screenAssignment();
    QTRY_VERIFY(view->pageCount() >= 1 && view->page(1)->renderCount() > 0);
    for (int i = 0; i < set->GetQuestionCount(); ++i)
        QVERIFY(set->GetQuestionAt(i)->GetHitRecord().page >= 1);

    const QByteArray before = SavedPayload();
    const QString path = m_dir.filePath("limits.qz-tb");
    QVERIFY(m_window->saveFile(path));
    m_window->form()->actionNew->trigger();
    QCOMPARE(doc->GetQuestionCount(), 0);
    QVERIFY(m_window->loadFile(path));
    QCOMPARE(SavedPayload(), before);
    QCOMPARE(SetAtIndex(doc, 0)->GetRuntimeClass()->ClassName(), CString("MLimitsAtKinksJumpsGenerator"));

    if (!PdfToolsPresent())
        QSKIP("the poppler tools are not installed");
    CheckPrintToPdfAsOffered(m_window, driver, m_dir.filePath("limits.pdf"));
}

WS_TEST_MAIN(TestRealTopicMainPath)
#include "tst_RealTopicMainPath.moc"
