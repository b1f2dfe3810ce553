// Tests of the address scan of feedback messages: a table of cases, the literal steps on random text, speed.
#include "TestMain.h"
#include "PropertyScale.h"

#include "CString.h"
#include "CStringArray.h"
#include "ExtractEmailAddresses.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QtTest>

#include <random>
#include <string>

namespace tst_ExtractEmailAddresses {

// The ranges are tested by hand, so only ASCII counts, whatever the locale. The bytes of a UTF-8
// letter such as 0xC3 0xA9 lie outside all three ranges, even where char is signed and they are
// negative, and so they end a run.
bool Alnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The scan exactly as its steps read: find the first "@", look left and right, cut, and start again from
// the beginning. Quadratic; only for short texts.
QStringList LiteralSteps(std::string w)
{
    QStringList found;
    std::size_t p;
    // Each round erases at least the "@" it found, so the loop ends after at most as many rounds
    // as the text has "@".
    while ((p = w.find('@')) != std::string::npos) {
        std::size_t s = p;
        while (s > 0 && (Alnum(w[s - 1]) || w[s - 1] == '.' || w[s - 1] == '_' || w[s - 1] == '-'))
            --s;
        // e is the index of the domain's last character, not one past it. An underscore is
        // accepted in the loop to the left but not in this one.
        std::size_t e = p;
        while (e + 1 < w.size() && (Alnum(w[e + 1]) || w[e + 1] == '.' || w[e + 1] == '-'))
            ++e;
        // An "@" with an empty run on either side leaves s or e equal to p and goes straight to
        // the last branch.
        if (s < p && p < e) {
            std::string local = w.substr(s, p - s);
            // Leading dots are dropped rather than refused, so ".sam" becomes "sam". A run of dots
            // alone has no first other character (npos) and is erased whole, which localOk then
            // refuses as empty.
            local.erase(0, local.find_first_not_of('.') == std::string::npos ? local.size()
                                                                           : local.find_first_not_of('.'));
            std::string domain = w.substr(p + 1, e - p);
            while (!domain.empty() && domain.back() == '.')
                domain.pop_back();
            // Trailing dots are already cut here, so a dot that is found has something after it,
            // and dot > 0 asks for something before it. The size limit makes "b.c" the shortest
            // domain and refuses "bc".
            const std::size_t dot = domain.find('.');
            const bool localOk = !local.empty() && local.find("..") == std::string::npos && local.back() != '.';
            const bool domainOk = domain.size() > 2 && domain.find("..") == std::string::npos &&
                                  dot != std::string::npos && dot > 0;
            if (localOk && domainOk) {
                found << QString::fromStdString(local + '@' + domain);
                // The whole run from s to e goes, with the dots that were trimmed from the copies,
                // so no part of a found address can join a later one.
                w.erase(s, e - s + 1);
            } else {
                w.erase(p, 1);
            }
        } else {
            w.erase(p, 1);
        }
    }
    return found;
}

QStringList Extract(const QByteArray& text)
{
    CStringArray addresses;
    // The entry put in beforehand must be gone from the result: the scan has to replace the
    // array's content, not append to it. If it stayed, every comparison with the expected list
    // would fail.
    addresses.Add("left over from before");
    ExtractEmailAddresses(CString(text.constData(), text.size()), addresses);
    return addresses.ToQStringList();
}

} // namespace tst_ExtractEmailAddresses

using namespace tst_ExtractEmailAddresses;

class TestExtractEmailAddresses : public QObject
{
    Q_OBJECT

private slots:
    void cases_data();
    void cases();
    void sameAsTheLiteralSteps();
    void megabyteOfAtSigns_data();
    void megabyteOfAtSigns();
};

void TestExtractEmailAddresses::cases_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("addresses");

    QTest::newRow("one address in a sentence")
        << QByteArray("Please write to sam.teacher@school.example about it.") << QStringList{"sam.teacher@school.example"};
    QTest::newRow("none") << QByteArray("Love your software guys!") << QStringList{};
    QTest::newRow("only @ followed by a blank") << QByteArray("meet me @ noon") << QStringList{};
    QTest::newRow("shortest domain: letter, dot, letter") << QByteArray("a@b.c") << QStringList{"a@b.c"};
    QTest::newRow("domain of two characters") << QByteArray("a@bc") << QStringList{};
    QTest::newRow("domain without a dot") << QByteArray("a@localhost") << QStringList{};
    QTest::newRow("domain starting with a dot") << QByteArray("a@.example") << QStringList{};
    QTest::newRow("domain with two dots") << QByteArray("a@b..example") << QStringList{};
    QTest::newRow("local part ending with a dot") << QByteArray("a.@b.example") << QStringList{};
    QTest::newRow("local part with two dots") << QByteArray("a..b@c.example") << QStringList{};
    QTest::newRow("dots around, as in a sentence") << QByteArray("Mail .sam@school.example. Thanks")
                                                   << QStringList{"sam@school.example"};
    QTest::newRow("underscore in the local part") << QByteArray("first_last@x.example") << QStringList{"first_last@x.example"};
    // The domain run stops before the underscore, and "mail.ex" is good by itself. In the next row
    // the same cut leaves just "a", which is too short.
    QTest::newRow("underscore ends the domain") << QByteArray("me@mail.ex_ample") << QStringList{"me@mail.ex"};
    QTest::newRow("underscore cuts the domain too short") << QByteArray("me@a_b.example") << QStringList{};
    QTest::newRow("two addresses in order") << QByteArray("b@y.example, a@x.example")
                                            << QStringList{"b@y.example", "a@x.example"};
    QTest::newRow("a refused @ joins its neighbours") << QByteArray("a@b@c.example") << QStringList{"ab@c.example"};
    // The first "@" has another "@" to its right, so its domain run is empty and it is removed.
    // The second then stands between "a" and "b.example".
    QTest::newRow("double @") << QByteArray("a@@b.example") << QStringList{"a@b.example"};
    // Left of the first "@" lies the byte 0xA9, so its local run is empty. Of the second word only
    // the "n" after the accented letter belongs to the address.
    QTest::newRow("non-ASCII letters end the runs")
        << QByteArray("caf\xC3\xA9@b\xC3\xA9.example r\xC3\xA9n@x.example") << QStringList{"n@x.example"};
}

void TestExtractEmailAddresses::cases()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, addresses);
    QCOMPARE(Extract(text), addresses);
    QCOMPARE(LiteralSteps(text.toStdString()), addresses);
}

void TestExtractEmailAddresses::sameAsTheLiteralSteps()
{
    // Texts over the characters that matter, with many "@": the one pass finds what the steps find.
    const char alphabet[] = {'a', 'b', 'x', '1', '.', '.', '_', '-', '@', '@', ' ', ','};
    // The seed is fixed and the generator's sequence is set by the standard, so a failing text
    // comes up again in the next run.
    std::mt19937 random(20260301);
    const int cases = PropertyCount(4000);
    for (int n = 0; n < cases; ++n) {
        const int length = 1 + int(random() % 40);
        std::string text;
        // The array has no terminating zero, so sizeof is 12, its number of characters. The dot
        // and the "@" are in it twice and each make up about one character in six.
        for (int i = 0; i < length; ++i)
            text += alphabet[random() % sizeof alphabet];
        QCOMPARE(Extract(QByteArray::fromStdString(text)), LiteralSteps(text));
    }
}

void TestExtractEmailAddresses::megabyteOfAtSigns_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("addresses");
    const int mb = 1024 * 1024;
    QTest::newRow("1 MB of @") << QByteArray(mb, '@') << QStringList{};
    // A long local run before many refused "@": each would scan the run again.
    QTest::newRow("long run, then @ and short domains") << QByteArray(mb / 2, 'a') + QByteArray("@x").repeated(mb / 4)
                                                        << QStringList{};
    // The closing "@b.example" is 10 characters long, so the text is exactly 1 MB. Every "@" but
    // the last has nothing usable to its right. Once they are gone, the whole run of "a" is the
    // local part of the one address.
    QByteArray joined = QByteArray(mb / 2, 'a') + QByteArray(mb / 2 - 10, '@') + "@b.example";
    QTest::newRow("run, 0.5 MB of @, then a domain") << joined << QStringList{QString(mb / 2, 'a') + "@b.example"};
    // The first "@" is refused for the two dots in "a..b". Its removal gives "a..bab.c", which
    // still holds them, so the refusal passes on to each later "@" although all the domains are
    // good.
    QTest::newRow("a..b before many good domains")
        << QByteArray("a..b") + QByteArray("@ab.c").repeated(mb / 5) << QStringList{};
}

// LiteralSteps is left out here because its quadratic time would not end soon on a megabyte. The
// expected lists are written out in the data instead.
void TestExtractEmailAddresses::megabyteOfAtSigns()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, addresses);
    QElapsedTimer watch;
    watch.start();
    const QStringList found = Extract(text);
    QVERIFY2(watch.elapsed() < 1000, qPrintable(QString::number(watch.elapsed())));
    QCOMPARE(found, addresses);
}

WS_TEST_GUILESS_MAIN(TestExtractEmailAddresses)
#include "tst_ExtractEmailAddresses.moc"
