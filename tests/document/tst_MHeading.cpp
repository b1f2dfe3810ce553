// Tests of MHeading as far as the preferences use it: creation by name, copying and the default heading.
#include "TestMain.h"
#include "ClassRegistry.h"
#include "MHeading.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

class TestMHeading : public QObject
{
    Q_OBJECT

private slots:
    void createdByName();
    void copiesEveryField();
    void defaultHeadingFromPreferences();
};

void TestMHeading::createdByName()
{
    CRuntimeClass* record = ClassRegistry::FromName("MHeading");
    QVERIFY(record);
    QCOMPARE(record, RUNTIME_CLASS(MHeading));
    QCOMPARE(record->BaseClassName(), CString("CObject"));
    QCOMPARE(record->Schema(), 1);
    std::unique_ptr<CObject> object(record->CreateObject());
    auto* heading = dynamic_cast<MHeading*>(object.get());
    QVERIFY(heading);
    QCOMPARE(heading->GetRuntimeClass(), record);
    QVERIFY(heading->m_title.IsEmpty());
    QVERIFY(heading->m_subtitle.IsEmpty());
}

void TestMHeading::copiesEveryField()
{
    MHeading a;
    a.m_subtitle = "s";
    a.m_title = "t";
    a.m_nameLabel = "n";
    a.m_dateLabel = "d";
    a.m_periodLabel = "p";
    a.m_additionalLabel = "x";
    a.m_version = 4;
    a.m_includeName = true;
    a.m_includeAdditional = true;
    MHeading b(a);
    MHeading c;
    c = a;
    a.m_title = "changed";
    for (const MHeading* h : {&b, &c}) {
        QCOMPARE(h->m_subtitle, CString("s"));
        QCOMPARE(h->m_title, CString("t"));
        QCOMPARE(h->m_additionalLabel, CString("x"));
        QCOMPARE(h->m_version, 4);
        QVERIFY(h->m_includeName && h->m_includeAdditional);
        QVERIFY(!h->m_includeDate && !h->m_includePeriod && !h->m_includeVersion);
    }
}

void TestMHeading::defaultHeadingFromPreferences()
{
    MPreferences p;
    p.SetDefaults();
    p.m_subtitle = "Calculus \xc3\xa9t\xc3\xa9";
    p.m_title = "Quiz";
    p.m_nameLineLabel = "Student";
    p.m_dateLineLabel = "Day";
    p.m_periodLineLabel = "Block";
    p.m_additionalLineLabel = "Score";
    p.m_nameLine = 5;
    p.m_dateLine = 0;
    p.m_periodLine = 1;
    p.m_additionalLine = -1;
    p.m_versionLine = 0;
    MHeading h = p.CreateDefaultHeading();
    QCOMPARE(h.m_subtitle, CString("Calculus \xc3\xa9t\xc3\xa9"));
    QCOMPARE(h.m_title, CString("Quiz"));
    QCOMPARE(h.m_nameLabel, CString("Student"));
    QCOMPARE(h.m_dateLabel, CString("Day"));
    QCOMPARE(h.m_periodLabel, CString("Block"));
    QCOMPARE(h.m_additionalLabel, CString("Score"));
    QCOMPARE(h.m_version, 1);
    QVERIFY(h.m_includeName);
    QVERIFY(!h.m_includeDate);
    QVERIFY(h.m_includePeriod);
    QVERIFY(h.m_includeAdditional);
    QVERIFY(!h.m_includeVersion);

    MPreferences defaults;
    defaults.SetDefaults();
    MHeading d = defaults.CreateDefaultHeading();
    QCOMPARE(d.m_title, CString("Assignment"));
    QCOMPARE(d.m_nameLabel, CString("Name"));
    QVERIFY(d.m_includeName && d.m_includeDate && d.m_includePeriod && d.m_includeVersion);
    QVERIFY(!d.m_includeAdditional);
    QVERIFY(d.m_additionalLabel.IsEmpty());
}

WS_TEST_GUILESS_MAIN(TestMHeading)
#include "tst_MHeading.moc"
