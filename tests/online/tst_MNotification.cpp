// Tests of the notification record: its fields as elements name them, its dates, its check codes and each
// test of eligibility failing on its own.
#include "TestMain.h"

#include "MNotification.h"
#include "UrlCheckCode.h"

#include <QtTest/QtTest>

namespace tst_MNotification {

// A fixed day handed to each check, so the results do not change with the clock. The dates in the
// rows below are chosen around it.
const QDate kNoticeDay(2026, 3, 10);
const char* const kImage = "https://www.veskor-software.example/notices/spring.png";
const char* const kImage2x = "https://www.veskor-software.example/notices/spring@2x.png";
const char* const kClick = "https://www.veskor-software.example/spring";

// One element as SetField() takes it: name and content both as text, so a row can also hold
// content that cannot be read.
struct Field
{
    QString element;
    QString text;
};

// A notification that passes every test at version 2.49 on the notice day with 3 shown last; the fields of
// the row are then set over it.
MNotification Eligible(const QList<Field>& changes)
{
    MNotification n;
    // The start date is in month-day-year form and the end date in Qt's text form, so both
    // readings are used in every row that keeps them. Each address comes with its matching code.
    const QList<Field> base{{"ID", "7"},
                            {"ImageURL", kImage},
                            {"hURL", UrlCheckCode(QUrl(kImage))},
                            {"Image2xResURL", kImage2x},
                            {"hImage2xResURL", UrlCheckCode(QUrl(kImage2x))},
                            {"ClickURL", kClick},
                            {"hClickURL", UrlCheckCode(QUrl(kClick))},
                            {"StartDate", "3-1-2026"},
                            {"EndDate", "Tue Mar 31 2026"}};
    // The changes come after the base, and a later SetField() overwrites an earlier one. A row
    // that changes only an address keeps the code of the old one, so it must set both when the
    // code is to match.
    for (const Field& f : base + changes)
        n.SetField(f.element, f.text);
    return n;
}

} // namespace tst_MNotification

using namespace tst_MNotification;

// QFETCH and addColumn need the list known to Qt's type system. The macro has to stand outside any
// namespace and before the first use of the type.
Q_DECLARE_METATYPE(QList<tst_MNotification::Field>)

class TestMNotification : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void eachTestFailsAlone_data();
    void eachTestFailsAlone();
    void elementNamesIgnoreCase();
    void dates_data();
    void dates();
    void checkCode();
};

// Pins what a notification means when its file leaves elements out: a wide date and version range,
// all licenses and all platforms. An image is the one thing without a usable default.
void TestMNotification::defaults()
{
    const MNotification n;
    QCOMPARE(n.ID, 0);
    QVERIFY(n.ImageURL.isEmpty());
    QCOMPARE(n.StartDate, QDate(2000, 1, 1));
    QCOMPARE(n.EndDate, QDate(2050, 1, 1));
    QCOMPARE(n.ForLicenseTypes, QString("all"));
    QCOMPARE(n.ForProducts, 2047);
    QCOMPARE(n.MinVersion.print(2).ToQString(), QString("1.00"));
    QCOMPARE(n.MaxVersion.print(2).ToQString(), QString("10.00"));
    // With -1 as the ID shown last, the default ID 0 gets past test 1, so the last check of this
    // function reaches test 2.
    QCOMPARE(n.Platform, QString("all"));
    // Past the ID test, a notification without an image is not eligible.
    QCOMPARE(n.FailedTest(-1, kNoticeDay, MVersion(2, 49)), 2);
}

// The number is the first test that fails, and 0 means that all pass. Rows that expect 0 mark the
// edge of a test: a value that looks close to failing but must not.
void TestMNotification::eachTestFailsAlone_data()
{
    QTest::addColumn<QList<Field>>("changes");
    QTest::addColumn<QString>("running");
    QTest::addColumn<int>("failed");

    const QString file = "file:///home/teacher/notes.txt";
    QTest::newRow("every test passes") << QList<Field>{} << "2.49" << 0;
    QTest::newRow("1: the ID shown last") << QList<Field>{{"ID", "3"}} << "2.49" << 1;
    QTest::newRow("1: an ID that is no number") << QList<Field>{{"ID", "seven"}} << "2.49" << 1;
    QTest::newRow("2: no image address") << QList<Field>{{"ImageURL", ""}} << "2.49" << 2;
    // The code matches the changed address, so the row shows that a right code does not make up
    // for a scheme that is not allowed. The file and script rows further down work the same way.
    QTest::newRow("2: an ftp image address, its code matching")
        << QList<Field>{{"ImageURL", "ftp://files.veskor-software.example/a.png"},
                        {"hURL", UrlCheckCode(QUrl("ftp://files.veskor-software.example/a.png"))}}
        << "2.49" << 2;
    QTest::newRow("2: a local file as image, its code matching")
        << QList<Field>{{"ImageURL", file}, {"hURL", UrlCheckCode(QUrl(file))}} << "2.49" << 2;
    QTest::newRow("3: starts tomorrow") << QList<Field>{{"StartDate", "3-11-2026"}} << "2.49" << 3;
    QTest::newRow("3: ended yesterday") << QList<Field>{{"EndDate", "3-9-2026"}} << "2.49" << 3;
    // Ending on the notice day itself still counts, so the last day is included.
    QTest::newRow("3: ends today") << QList<Field>{{"EndDate", "3-10-2026"}} << "2.49" << 0;
    // An invalid QDate sorts before every valid one. As an end date it is already past, although
    // 2030 was meant; as a start date, in the next row, it holds nothing back.
    QTest::newRow("3: a year-first end date is read by neither form")
        << QList<Field>{{"EndDate", "2030-12-31"}} << "2.49" << 3;
    QTest::newRow("3: an unreadable start sets no lower bound") << QList<Field>{{"StartDate", "soon"}} << "2.49" << 0;
    QTest::newRow("4: for trial licenses") << QList<Field>{{"ForLicenseTypes", "trial"}} << "2.49" << 4;
    QTest::newRow("4: Retail with a capital") << QList<Field>{{"ForLicenseTypes", "Retail"}} << "2.49" << 0;
    QTest::newRow("4: ALL") << QList<Field>{{"ForLicenseTypes", "ALL"}} << "2.49" << 0;
    // ForProducts is a set of bits, and the one that counts here is 16: 15 is 01111 and lacks it,
    // while 16 and 31 (11111) have it. The default 2047 has the lowest eleven bits set.
    QTest::newRow("5: products 15") << QList<Field>{{"ForProducts", "15"}} << "2.49" << 5;
    QTest::newRow("5: products 16") << QList<Field>{{"ForProducts", "16"}} << "2.49" << 0;
    QTest::newRow("5: products 31") << QList<Field>{{"ForProducts", "31"}} << "2.49" << 0;
    QTest::newRow("5: products not a number") << QList<Field>{{"ForProducts", "many"}} << "2.49" << 5;
    // Both ends of the default range belong to it; this row and the next run at exactly the
    // minimum and the maximum.
    QTest::newRow("6: 1.00 inside the default range") << QList<Field>{} << "1.00" << 0;
    QTest::newRow("6: 10.00 inside the default range") << QList<Field>{} << "10.00" << 0;
    QTest::newRow("6: minimum above the running version") << QList<Field>{{"MinVersion", "2.50"}} << "2.49" << 6;
    // The third part counts in the comparison: 2.48.9 is still below 2.49.
    QTest::newRow("6: maximum below the running version") << QList<Field>{{"MaxVersion", "2.48.9"}} << "2.49" << 6;
    // Running at 1.00 shows that the minimum is still the default 1.00 and was not raised by the
    // empty text.
    QTest::newRow("6: an unreadable minimum keeps the default") << QList<Field>{{"MinVersion", ""}} << "1.00" << 0;
    QTest::newRow("7: for another platform") << QList<Field>{{"Platform", "mac"}} << "2.49" << 7;
    QTest::newRow("7: WIN in capitals") << QList<Field>{{"Platform", "WIN"}} << "2.49" << 0;
    QTest::newRow("8: no image code") << QList<Field>{{"hURL", ""}} << "2.49" << 8;
    // License and platform names ignore case, but check codes are compared exactly.
    QTest::newRow("8: a code in other case") << QList<Field>{{"hURL", UrlCheckCode(QUrl(kImage)).toLower()}} << "2.49"
                                            << 8;
    QTest::newRow("9: a wrong double-resolution code") << QList<Field>{{"hImage2xResURL", "0000000000000000AA"}}
                                                      << "2.49" << 9;
    // A code is asked for only when there is an address to check. The same holds for the click
    // address in test 10, but not for the image, which is required.
    QTest::newRow("9: no double-resolution image, no code needed")
        << QList<Field>{{"Image2xResURL", ""}, {"hImage2xResURL", ""}} << "2.49" << 0;
    QTest::newRow("9: a double-resolution local file, its code matching")
        << QList<Field>{{"Image2xResURL", file}, {"hImage2xResURL", UrlCheckCode(QUrl(file))}} << "2.49" << 9;
    // The code is a genuine one, but of the image address, so a code has to belong to its own
    // address.
    QTest::newRow("10: a wrong click code") << QList<Field>{{"hClickURL", UrlCheckCode(QUrl(kImage))}} << "2.49" << 10;
    QTest::newRow("10: no click address, no code needed") << QList<Field>{{"ClickURL", ""}, {"hClickURL", ""}}
                                                         << "2.49" << 0;
    QTest::newRow("10: a click that opens a local file, its code matching")
        << QList<Field>{{"ClickURL", file}, {"hClickURL", UrlCheckCode(QUrl(file))}} << "2.49" << 10;
    QTest::newRow("10: a script click, its code matching")
        << QList<Field>{{"ClickURL", "javascript:alert(1)"}, {"hClickURL", UrlCheckCode(QUrl("javascript:alert(1)"))}}
        << "2.49" << 10;
    QTest::newRow("10: a plain http click") << QList<Field>{{"ClickURL", "http://www.veskor-software.example/x"},
                                                           {"hClickURL", UrlCheckCode(QUrl("http://www.veskor-software.example/x"))}}
                                           << "2.49" << 0;
}

void TestMNotification::eachTestFailsAlone()
{
    QFETCH(QList<Field>, changes);
    QFETCH(QString, running);
    QFETCH(int, failed);
    MVersion version;
    // Parsing is checked first, or a misread version could make a row fail under the wrong test
    // number.
    QVERIFY(version.Parse(CString(running)));
    const MNotification n = Eligible(changes);
    QCOMPARE(n.FailedTest(3, kNoticeDay, version), failed);
    // IsEligible() must agree with FailedTest() in every row, so a test added to one must take
    // effect in the other.
    QCOMPARE(n.IsEligible(3, kNoticeDay, version), failed == 0);
}

void TestMNotification::elementNamesIgnoreCase()
{
    MNotification n;
    QVERIFY(n.SetField("imageurl", kImage));
    QCOMPARE(n.ImageURL, QUrl(kImage));
    QVERIFY(n.SetField("FORLICENSETYPES", "retail"));
    QCOMPARE(n.ForLicenseTypes, QString("retail"));
    // Blanks around a number are ignored, as they can occur around the text of an element.
    QVERIFY(n.SetField("id", " 12 "));
    QCOMPARE(n.ID, 12);
    // False tells the caller that the name is not a field; this includes "Notification".
    QVERIFY(!n.SetField("Title", "Spring"));
    QVERIFY(!n.SetField("Notification", ""));
}

// An invalid QDate stands for text that neither form can read. "31-12-2030" fails because there is
// no month 31, but a day up to 12 would be taken for the month: "1-2-2027" is January 2.
void TestMNotification::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("default text form") << "Wed Dec 31 2030" << QDate(2030, 12, 31);
    QTest::newRow("month-day-year") << "12-31-2030" << QDate(2030, 12, 31);
    QTest::newRow("month-day-year, one digit") << "1-2-2027" << QDate(2027, 1, 2);
    QTest::newRow("year first") << "2030-12-31" << QDate();
    QTest::newRow("day-month-year") << "31-12-2030" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestMNotification::dates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(MNotification::ReadDate(text), date);
}

// The other tests compute their codes with UrlCheckCode() itself and would still pass if its
// result changed. Only the fixed texts here would show that published codes no longer match.
void TestMNotification::checkCode()
{
    // The publisher of the file computes the same 18 characters.
    QCOMPARE(UrlCheckCode(QUrl("https://www.veskor-software.example/notices/spring.png")),
             QString("RHNF9S4GVDFMY5PPDH"));
    QCOMPARE(UrlCheckCode(QUrl("http://127.0.0.1:8080/n/a.png")), QString("SVJNWKX2H7MJT5SEHK"));
    QVERIFY(UrlCheckCode(QUrl("http://127.0.0.1:8080/n/b.png")) != UrlCheckCode(QUrl("http://127.0.0.1:8080/n/a.png")));
}

WS_TEST_GUILESS_MAIN(TestMNotification)
#include "tst_MNotification.moc"
