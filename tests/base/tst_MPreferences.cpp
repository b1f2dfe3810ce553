// Tests of MPreferences: defaults, the load rules, saving and the round trip through the group "Defaults".
#include "TestMain.h"
#include "MPreferences.h"
#include "ProgramInfo.h"

#include <QtTest/QtTest>

// Exercises MPreferences against a real QSettings store kept under test-only organisation and
// application names. initTestCase sets those names and registers the product record that the
// subtitle default and the saved version come from; init then empties the store before each test.
// A test plants raw values with Store, or writes them through Save, loads them into an object and
// compares single members or the whole list that Fields returns. The store is the only thing tests
// share besides the product record, so a test that needs a second starting state clears it itself.
class TestMPreferences : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void defaults();
    void emptyStoreGivesDefaults();
    void missingKeyGivesDefaultNotPrevious();
    void loadRules();
    void lineThickness();
    void tightLayoutIsABoolean();
    void useHttpsNotChosenKeepsStoredValue();
    void lastRunVersionIsTheRunningVersion();
    void roundTrip();
    void toolbarIconSize_data();
    void toolbarIconSize();

private:
    static QVariantList Fields(const MPreferences& p);
    static void Store(const char* key, const QVariant& value);

    // SetCurrent gets the address of this record, so it is a member that lives through all the
    // tests, and cleanupTestCase unregisters it before it goes.
    ProgramInfo m_info;
};

// Flattens the members into one list so that two objects compare in a single QCOMPARE. A member
// left out here goes unnoticed by the comparisons in defaults, emptyStoreGivesDefaults and
// roundTrip, so a new preference has to be added to the list.
QVariantList TestMPreferences::Fields(const MPreferences& p)
{
    // CString and CRect are turned into QString and QRect, types that QVariant holds and compares
    // itself.
    return {p.m_greatIntStyle,
            p.m_combinatoricsStyle,
            p.m_vectorStyle,
            p.m_lineThickness,
            p.m_letters.ToQString(),
            p.m_tightLayout,
            p.m_scramble,
            p.m_showReadOnlyNotice,
            p.m_mergeMethod,
            p.m_autoCheckForUpdates,
            p.m_showNotifications,
            p.m_showTips,
            p.m_multiThreaded,
            p.m_warnOnHeadingClick,
            p.m_sortBy,
            p.m_useHttps,
            p.m_largeToolbarIcons,
            p.m_defaultPageSize,
            p.m_defaultPageOrientation,
            p.m_margins.ToQRect(),
            p.m_subtitle.ToQString(),
            p.m_title.ToQString(),
            p.m_nameLineLabel.ToQString(),
            p.m_dateLineLabel.ToQString(),
            p.m_periodLineLabel.ToQString(),
            p.m_additionalLineLabel.ToQString(),
            p.m_nameLine,
            p.m_dateLine,
            p.m_periodLine,
            p.m_versionLine,
            p.m_additionalLine,
            p.m_numChoices,
            p.m_noneOfThese,
            p.m_showPunchHoles,
            p.m_pageNum,
            p.m_lastRunVersion.ToQString(),
            p.m_lastUpdateCheck,
            p.m_nextNotificationCheck};
}

// Writes one raw value past Save, so a test can plant values such as "abc" for a number. The group
// belongs to the local QSettings object and ends with it.
void TestMPreferences::Store(const char* key, const QVariant& value)
{
    QSettings settings;
    settings.beginGroup("Defaults");
    settings.setValue(key, value);
}

void TestMPreferences::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // A default-constructed QSettings finds its store by these two names. They must be set before
    // init first clears the store, or the clear would reach for some other one.
    QCoreApplication::setOrganizationName("WS Test Organisation");
    QCoreApplication::setApplicationName("tst_MPreferences");
    // The subtitle default and the saved version come from the product description.
    m_info.m_subjectTr = "Subject";
    // The saved text for this version is "2.16.20", without the last 0, as
    // lastRunVersionIsTheRunningVersion expects.
    m_info.m_version.Set(2, 16, 20, 0);
    ProgramInfo::SetCurrent(&m_info);
}

// QtTest calls this before each test function and each row of toolbarIconSize, so no test sees
// keys left by an earlier one.
void TestMPreferences::init()
{
    QSettings().clear();
}

void TestMPreferences::cleanupTestCase()
{
    QSettings().clear();
    ProgramInfo::SetCurrent(nullptr);
}

void TestMPreferences::defaults()
{
    MPreferences p;
    p.SetDefaults();
    QCOMPARE(p.m_greatIntStyle, 3);
    QCOMPARE(p.m_lineThickness, 1.0);
    QCOMPARE(p.m_letters, CString("ABCDE"));
    QCOMPARE(p.m_mergeMethod, 2);
    QCOMPARE(p.m_defaultPageSize, 2);
    QCOMPARE(p.m_margins, CRect(972, 576, 720, 432));
    QCOMPARE(p.m_subtitle, CString("Subject"));
    QCOMPARE(p.m_title, CString("Assignment"));
    QCOMPARE(p.m_nameLineLabel, CString("Name"));
    QCOMPARE(p.m_dateLineLabel, CString("Date"));
    QCOMPARE(p.m_periodLineLabel, CString("Period"));
    QVERIFY(p.m_additionalLineLabel.IsEmpty());
    QCOMPARE(p.m_additionalLine, 0);
    QCOMPARE(p.m_numChoices, 4);
    QCOMPARE(p.m_pageNum, 1);
    QVERIFY(p.m_lastUpdateCheck.isNull());
    // The stand-in used while no application record is registered is a defaulted one.
    QCOMPARE(Fields(*MPreferences::Current()), Fields(p));
}

// The loaded object gets no SetDefaults first, so Load alone has to fill each member that Fields
// lists.
void TestMPreferences::emptyStoreGivesDefaults()
{
    MPreferences defaults;
    defaults.SetDefaults();
    MPreferences loaded;
    loaded.Load();
    QCOMPARE(Fields(loaded), Fields(defaults));
}

// Sets members away from their defaults before loading from an empty store. Load must reset them:
// m_scramble goes from 0 back to 1 rather than staying 0.
void TestMPreferences::missingKeyGivesDefaultNotPrevious()
{
    MPreferences p;
    p.SetDefaults();
    p.m_scramble = 0;
    p.m_letters = "VWXYZ";
    p.m_lastUpdateCheck = QDate(2020, 1, 2);
    p.Load();
    QCOMPARE(p.m_scramble, 1);
    QCOMPARE(p.m_letters, CString("ABCDE"));
    QVERIFY(p.m_lastUpdateCheck.isNull());
}

void TestMPreferences::loadRules()
{
    struct Case
    {
        const char* key;
        QVariant stored;
        // A pointer to member lets one loop check a different field in each case.
        int32_t MPreferences::*field;
        int32_t expected;
    };
    // A readable number out of range gives a fallback fixed for its key, which need not be the
    // default: GreatIntStyle 7 loads as 1, while the unreadable "x" gives the default 3. Likewise
    // MergeMethod 7 loads as 1 although its default is 2. The text "99999999999" does not fit an
    // int32 and so counts as unreadable.
    const Case cases[] = {
        {"GreatIntStyle", 7, &MPreferences::m_greatIntStyle, 1},
        {"GreatIntStyle", 2, &MPreferences::m_greatIntStyle, 2},
        {"GreatIntStyle", 0, &MPreferences::m_greatIntStyle, 1},
        {"CombinatoricsStyle", 5, &MPreferences::m_combinatoricsStyle, 1},
        {"VectorStyle", -3, &MPreferences::m_vectorStyle, 1},
        {"NoneOfThese", 9, &MPreferences::m_noneOfThese, 2},
        {"NoneOfThese", 1, &MPreferences::m_noneOfThese, 1},
        {"NoneOfThese", -1, &MPreferences::m_noneOfThese, 2},
        {"UseHttps", 5, &MPreferences::m_useHttps, 0},
        {"UseHttps", 2, &MPreferences::m_useHttps, 2},
        {"UseHttps", 1, &MPreferences::m_useHttps, 1},
        {"MergeMethod", 0, &MPreferences::m_mergeMethod, 0},
        {"MergeMethod", 7, &MPreferences::m_mergeMethod, 1},
        {"MergeMethod", -1, &MPreferences::m_mergeMethod, 1},
        {"Sort By", 4, &MPreferences::m_sortBy, 1},
        {"Scramble", 0, &MPreferences::m_scramble, 0},
        {"Auto check for updates", 0, &MPreferences::m_autoCheckForUpdates, 0},
        {"Version", 0, &MPreferences::m_versionLine, 0},
        {"NumChoices", 5, &MPreferences::m_numChoices, 5},
        // Unreadable values give the default.
        {"NumChoices", "abc", &MPreferences::m_numChoices, 4},
        {"DefaultPageSize", "99999999999", &MPreferences::m_defaultPageSize, 2},
        {"GreatIntStyle", "x", &MPreferences::m_greatIntStyle, 3},
    };
    for (const Case& c : cases) {
        QSettings().clear();
        Store(c.key, c.stored);
        MPreferences p;
        p.Load();
        // The message names key, stored value and result, since a failure inside the loop would
        // not otherwise tell which case it was.
        QVERIFY2(p.*c.field == c.expected,
                 qPrintable(QString("%1 = %2 loads as %3").arg(c.key, c.stored.toString()).arg(p.*c.field)));
    }
}

// The thickness is stored as a whole number of hundredths: 1.4 is saved as 140, and a stored 137
// loads as 1.37.
void TestMPreferences::lineThickness()
{
    MPreferences p;
    p.SetDefaults();
    p.m_lineThickness = 1.4;
    p.Save();
    // This object stays open across the later saves and still sees them, because QSettings objects
    // for the same store within one process share their data.
    QSettings settings;
    QCOMPARE(settings.value("Defaults/LineThickness").toInt(), 140);
    MPreferences loaded;
    loaded.Load();
    QCOMPARE(loaded.m_lineThickness, 1.4);

    Store("LineThickness", 137);
    loaded.Load();
    QCOMPARE(loaded.m_lineThickness, 1.37);

    // Half away from zero, and far out of range without undefined conversion.
    p.m_lineThickness = 0.125;
    // 0.125 is exact in binary, so a hundred times it is exactly 12.5, a true tie. Away from zero
    // gives 13, and -13 for the negative value; rounding half to even would give 12.
    p.Save();
    QCOMPARE(settings.value("Defaults/LineThickness").toInt(), 13);
    p.m_lineThickness = -0.125;
    p.Save();
    QCOMPARE(settings.value("Defaults/LineThickness").toInt(), -13);
    p.m_lineThickness = 1e300;
    // Converting 1e300 or a NaN straight to int32 is undefined in C++. The expected results are
    // the largest int32 for the first and 0 for the NaN.
    p.Save();
    QCOMPARE(settings.value("Defaults/LineThickness").toInt(), INT32_MAX);
    p.m_lineThickness = std::nan("");
    p.Save();
    QCOMPARE(settings.value("Defaults/LineThickness").toInt(), 0);
}

void TestMPreferences::tightLayoutIsABoolean()
{
    MPreferences p;
    p.SetDefaults();
    p.m_tightLayout = 1;
    p.Save();
    QSettings settings;
    QCOMPARE(settings.value("Defaults/TightLayout").toBool(), true);
    MPreferences loaded;
    loaded.Load();
    QCOMPARE(loaded.m_tightLayout, 1);

    // Only some nonzero values count as true: 1 is saved as true but 2 as false, so 2 comes back
    // as 0.
    p.m_tightLayout = 2;
    p.Save();
    QCOMPARE(settings.value("Defaults/TightLayout").toBool(), false);
    loaded.Load();
    QCOMPARE(loaded.m_tightLayout, 0);
}

// A value of 0 means that nothing was chosen, and Save then leaves the key alone: a stored 2
// survives, and in an empty store the key is not created.
void TestMPreferences::useHttpsNotChosenKeepsStoredValue()
{
    Store("UseHttps", 2);
    MPreferences p;
    p.SetDefaults();
    QCOMPARE(p.m_useHttps, 0);
    p.Save();
    QCOMPARE(QSettings().value("Defaults/UseHttps").toInt(), 2);
    MPreferences next;
    next.Load();
    QCOMPARE(next.m_useHttps, 2);

    QSettings().clear();
    p.Save();
    QVERIFY(!QSettings().contains("Defaults/UseHttps"));
}

// Save ignores the member, here "9.99", and writes the version of the registered product record;
// Load then reads that text back.
void TestMPreferences::lastRunVersionIsTheRunningVersion()
{
    MPreferences p;
    p.SetDefaults();
    p.m_lastRunVersion = "9.99";
    p.Save();
    QCOMPARE(QSettings().value("Defaults/LastRunVersion").toString(), QString("2.16.20"));
    MPreferences loaded;
    loaded.Load();
    QCOMPARE(loaded.m_lastRunVersion, CString("2.16.20"));
}

// Wherever the test of defaults pins a member, the value here differs from it, so a member that is
// not saved or not loaded shows up as a difference.
void TestMPreferences::roundTrip()
{
    MPreferences p;
    p.SetDefaults();
    p.m_greatIntStyle = 2;
    p.m_combinatoricsStyle = 1;
    p.m_vectorStyle = 1;
    p.m_lineThickness = 2.0;
    p.m_letters = "FGHJKfghjk";
    p.m_tightLayout = 1;
    p.m_scramble = 0;
    p.m_showReadOnlyNotice = 0;
    p.m_mergeMethod = 1;
    p.m_autoCheckForUpdates = 0;
    p.m_showNotifications = 0;
    p.m_showTips = 0;
    p.m_multiThreaded = 0;
    p.m_warnOnHeadingClick = 0;
    p.m_sortBy = 1;
    p.m_useHttps = 2;
    p.m_largeToolbarIcons = 1;
    p.m_defaultPageSize = 0;
    p.m_defaultPageOrientation = 1;
    p.m_margins = CRect(1, 2, 3, 4);
    // The subtitle holds non-ASCII letters as UTF-8 bytes, to check that they survive the store.
    // Each hex escape ends where it should because l and m are not hex digits.
    p.m_subtitle = "Analyse \xc3\xa9l\xc3\xa9mentaire";
    p.m_title = "Quiz 3";
    p.m_nameLineLabel = "Student";
    p.m_dateLineLabel = "Day";
    p.m_periodLineLabel = "Block";
    p.m_additionalLineLabel = "Score";
    p.m_nameLine = 0;
    p.m_dateLine = 0;
    p.m_periodLine = 0;
    p.m_versionLine = 0;
    p.m_additionalLine = 1;
    p.m_numChoices = 5;
    p.m_noneOfThese = 1;
    p.m_showPunchHoles = 1;
    p.m_pageNum = 0;
    // This must equal the running version, because Save writes that instead of the member and the
    // comparison below would otherwise fail.
    p.m_lastRunVersion = "2.16.20";
    p.m_lastUpdateCheck = QDate(2024, 2, 29);
    p.m_nextNotificationCheck = QDate(2024, 3, 1);
    p.Save();

    MPreferences loaded;
    loaded.SetDefaults();
    loaded.Load();
    QCOMPARE(Fields(loaded), Fields(p));

    // A null date is stored as such and reads back null.
    p.m_lastUpdateCheck = QDate();
    p.Save();
    loaded.Load();
    QVERIFY(loaded.m_lastUpdateCheck.isNull());
    QCOMPARE(loaded.m_nextNotificationCheck, QDate(2024, 3, 1));
}

// The side follows no simple formula: large icons are 30 at ratios 1 and 3 but 40 at ratio 2, and
// small ones shrink from 16 to 15 at ratio 2.
void TestMPreferences::toolbarIconSize_data()
{
    QTest::addColumn<int>("ratio");
    QTest::addColumn<int>("large");
    QTest::addColumn<int>("side");
    QTest::newRow("ratio 1") << 1 << 0 << 16;
    QTest::newRow("ratio 1, large") << 1 << 1 << 30;
    QTest::newRow("ratio 2") << 2 << 0 << 15;
    QTest::newRow("ratio 2, large") << 2 << 1 << 40;
    QTest::newRow("ratio 3, large") << 3 << 1 << 30;
}

void TestMPreferences::toolbarIconSize()
{
    QFETCH(int, ratio);
    QFETCH(int, large);
    QFETCH(int, side);
    MPreferences p;
    p.SetDefaults();
    p.m_largeToolbarIcons = large;
    QCOMPARE(p.ToolbarIconSize(ratio), QSize(side, side));
}

WS_TEST_GUILESS_MAIN(TestMPreferences)
#include "tst_MPreferences.moc"
