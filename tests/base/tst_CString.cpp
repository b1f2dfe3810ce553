// Tests of CString: construction, search, editing, tokens, buffers and legacy repair.
#include "TestMain.h"
#include "CString.h"

#include <QtTest/QtTest>

#include <cstring>

// Checks a byte string class against fixed results: what is stored, what is returned and how large
// the buffer is. Tests build their own strings, so no state passes between them; within a test,
// though, steps often continue on the same string and depend on their order. Where a test has a
// twin ending in _data, QtTest runs that first and then calls the test once per row. Lengths count
// bytes, and capacity includes the terminator.
class TestCString : public QObject
{
    Q_OBJECT

private slots:
    void emptyStringsAllocateNothing();
    void midAndFind();
    void tokenize_data();
    void tokenize();
    void replace_data();
    void replace();
    void editing();
    void trimming();
    void bufferLock();
    void format();
    void utf8SequenceLength_data();
    void utf8SequenceLength();
    void legacyRepair();
    void qStringRoundTrip();
    void hashAndEquality();
};

void TestCString::emptyStringsAllocateNothing()
{
    CString fromNull(static_cast<const char*>(nullptr));
    CString fromEmpty("");
    CString fromNul('\0');
    CString fromCount("abc", 0);
    for (const CString* s : {&fromNull, &fromEmpty, &fromNul, &fromCount}) {
        QVERIFY(s->IsEmpty());
        QCOMPARE(s->GetCapacity(), 0);
    }
    CString copy(fromEmpty);
    // A copy of an empty string holds one byte, the terminator, where its source has capacity 0.
    QCOMPARE(copy.GetCapacity(), 1);
    QCOMPARE(CString("abcdef", 3), CString("abc"));
    // The count is only an upper limit. Text ends at the first NUL, so the five bytes offered here
    // give length 2.
    QCOMPARE(CString("ab\0cd", 5).GetLength(), 2);
    CString one('x');
    QCOMPARE(one.GetCapacity(), 2);
}

void TestCString::midAndFind()
{
    CString s("abcd");
    QCOMPARE(s.Mid(-3), CString("abcd"));
    QCOMPARE(s.Mid(2, 100), CString("cd"));
    QVERIFY(s.Mid(4, 1).IsEmpty());
    QCOMPARE(s.Find("", 3), 3);
    QCOMPARE(s.Find("cd", 4), -1);
    QCOMPARE(s.Find("cd", 5), -1);
    QCOMPARE(s.Find("cd", 1), 2);
    QCOMPARE(s.FindNoCase("BC"), 1);
    QCOMPARE(s.FindChar('d', 3), 3);
    QCOMPARE(s.FindChar('d', 4), -1);
    QCOMPARE(s.ReverseFind('a'), 0);
    // The lowest position in the string wins, not the order of the set: 'c' at 2 comes before 'd'
    // at 3.
    QCOMPARE(s.FindOneOf("xdc"), 2);
    QCOMPARE(s.GetAt(4), '\0');
    QCOMPARE(s.GetAt(-1), '\0');
    QVERIFY(s.StartsWith(""));
    QVERIFY(!s.StartsWith(nullptr));
    QVERIFY(s.EndsWith("cd"));
    QVERIFY(!s.EndsWith("xabcd"));
    QCOMPARE(s.Left(10), CString("abcd"));
    QCOMPARE(s.Right(2), CString("cd"));
    QVERIFY(s.Left(-1).IsEmpty());
    QVERIFY(s.CompareNoCase("ABCD") == 0);
    // Writing a NUL cuts the string there, and the stored length must follow, from 4 to 2.
    s.SetAt(2, '\0');
    QCOMPARE(s, CString("ab"));
    QCOMPARE(s.GetLength(), 2);
}

void TestCString::tokenize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tokens");
    QTest::addColumn<QList<int>>("positions");
    // After "a" the position is 2, just past the comma that ended the token. The next call skips
    // the second comma, reads "b" to the end and sets -1.
    QTest::newRow("runs of delimiters") << "a,,b," << QStringList{"a", "b"} << QList<int>{2, -1};
    QTest::newRow("delimiter tail") << "a,," << QStringList{"a", ""} << QList<int>{2, -1};
    QTest::newRow("empty") << "" << QStringList{""} << QList<int>{-1};
    QTest::newRow("leading delimiters") << ",,x" << QStringList{"x"} << QList<int>{-1};
}

void TestCString::tokenize()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tokens);
    QFETCH(QList<int>, positions);
    CString s(text);
    int pos = 0;
    QStringList got;
    QList<int> gotPositions;
    // Tokenize moves pos itself. The token that comes with -1 is still collected, since the sign
    // is tested only before the next call.
    while (pos >= 0) {
        got << s.Tokenize(",", pos).ToQString();
        gotPositions << pos;
    }
    QCOMPARE(got, tokens);
    QCOMPARE(gotPositions, positions);
}

void TestCString::replace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<bool>("nullNew");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("count");
    QTest::newRow("grow") << "abab" << "ab" << "xyz" << false << "xyzxyz" << 2;
    QTest::newRow("null deletes") << "banana" << "a" << "" << true << "bnn" << 3;
    // Matches are taken at 0 and 2 of the original text. Searching the result again would shrink
    // "aa" to "a".
    QTest::newRow("non-overlapping") << "aaaa" << "aa" << "a" << false << "aa" << 2;
    QTest::newRow("inserted text not searched") << "aa" << "a" << "aa" << false << "aaaa" << 2;
    QTest::newRow("no match") << "abc" << "x" << "y" << false << "abc" << 0;
    QTest::newRow("empty old") << "abc" << "" << "y" << false << "abc" << 0;
}

void TestCString::replace()
{
    QFETCH(QString, text);
    QFETCH(QString, oldText);
    QFETCH(QString, newText);
    QFETCH(bool, nullNew);
    QFETCH(QString, result);
    QFETCH(int, count);
    CString s(text);
    CString o(oldText);
    CString n(newText);
    QCOMPARE(s.Replace(o.GetString(), nullNew ? nullptr : n.GetString()), count);
    QCOMPARE(s.ToQString(), result);
    QCOMPARE(s.GetLength(), result.size());

    CString upper(text.toUpper());
    // Only the count is compared, because the case of the remaining text differs: "BANANA" becomes
    // "BNN", not "bnn".
    QCOMPARE(upper.ReplaceNoCase(o.GetString(), nullNew ? nullptr : n.GetString()), count);
}

void TestCString::editing()
{
    CString s("ace");
    // Insert returns the new length. Positions outside the text are clamped: 99 appends 'f' and -4
    // puts "_" in front.
    QCOMPARE(s.Insert(1, "b"), 4);
    QCOMPARE(s.Insert(99, 'f'), 5);
    QCOMPARE(s.Insert(-4, "_"), 6);
    QCOMPARE(s, CString("_abcef"));
    QCOMPARE(s.Insert(3, '\0'), 3);
    QCOMPARE(s, CString("_ab"));
    QCOMPARE(s.Delete(0, 100), 0);
    s = "hello";
    QCOMPARE(s.Delete(5, 1), 5);
    QCOMPARE(s.Delete(1, 0), 5);
    // The negative start becomes 0 but the count stays 2, so "he" goes.
    QCOMPARE(s.Delete(-2, 2), 3);
    QCOMPARE(s, CString("llo"));
    s = "a-b-c";
    QCOMPARE(s.Replace('-', '+'), 2);
    QCOMPARE(s, CString("a+b+c"));
    // Both replacements are counted although the first NUL already ends the text.
    QCOMPARE(s.Replace('+', '\0'), 2);
    QCOMPARE(s, CString("a"));
    s = "x1x2x";
    s.Remove('x');
    QCOMPARE(s, CString("12"));
    s = "Mixed 1";
    s.MakeUpper();
    QCOMPARE(s, CString("MIXED 1"));
    s.MakeLower();
    QCOMPARE(s, CString("mixed 1"));
    s += CString(" and");
    s += '!';
    s += " ok";
    QCOMPARE(s, CString("mixed 1 and! ok"));
    QCOMPARE(s.GetCapacity(), s.GetLength() + 1);
    QCOMPARE(CString("a") + "b" + 'c' + CString("d"), CString("abcd"));
    QCOMPARE('z' + CString("y"), CString("zy"));
    QCOMPARE("p" + CString("q"), CString("pq"));
    // Appending a string to itself reads the old bytes.
    CString self("ab");
    self += self;
    QCOMPARE(self, CString("abab"));
}

void TestCString::trimming()
{
    CString s("xxabcxx");
    s.Trim('x');
    QCOMPARE(s, CString("abc"));
    s = "  \tword \n";
    s.Trim(" \t\n");
    QCOMPARE(s, CString("word"));
    s = "..a..";
    s.TrimLeft('.');
    QCOMPARE(s, CString("a.."));
    s.TrimRight(".");
    QCOMPARE(s, CString("a"));
    s.Trim('\0');
    s.TrimLeft(static_cast<const char*>(nullptr));
    QCOMPARE(s, CString("a"));
}

void TestCString::bufferLock()
{
    CString s;
    char* block = s.GetBuffer(0);
    QVERIFY(block);
    // Even a request for 0 gives room for four characters and the terminator, which the strcpy
    // below needs.
    QVERIFY(s.GetCapacity() >= 5);
    // While locked, the string hands out no second buffer and ignores Format, so "abcd" survives
    // until the release.
    QVERIFY(s.GetBuffer(10) == nullptr);
    std::strcpy(block, "abcd");
    s.Format("%d", 42);
    s.ReleaseBuffer(-1);
    QCOMPARE(s, CString("abcd"));
    QVERIFY(!s.IsLocked());

    char* again = s.GetBuffer(10);
    std::strcpy(again, "0123456789");
    s.ReleaseBuffer(3);
    QCOMPARE(s, CString("012"));

    s.GetBuffer(4);
    s = CString("reset");
    QVERIFY(!s.IsLocked());
    // The assignment already ended the lock, so this call must do nothing. Otherwise length 0
    // would wipe "reset".
    s.ReleaseBuffer(0);
    QCOMPARE(s, CString("reset"));
}

void TestCString::format()
{
    CString s;
    s.Format("%s=%02i;%.12g;%c;%lli;%%", "x", 7, 0.1, 'q', 123456789012LL);
    QCOMPARE(s, CString("x=07;0.1;q;123456789012;%"));
    QCOMPARE(s.GetCapacity(), s.GetLength() + 1);
    s.Format("%s", "");
    QVERIFY(s.IsEmpty());
}

void TestCString::utf8SequenceLength_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("expected");
    QTest::newRow("ascii") << QByteArray("\x41", 1) << 0;
    // Only the pattern of lead and following bytes is judged, so C0 80 passes although it is
    // longer than its value needs.
    QTest::newRow("overlong accepted") << QByteArray("\xC0\x80", 2) << 2;
    QTest::newRow("lone continuation") << QByteArray("\x80", 1) << -1;
    QTest::newRow("cut short") << QByteArray("\xE2\x82", 2) << -1;
    QTest::newRow("three bytes") << QByteArray("\xE2\x82\xAC", 3) << 3;
    QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80", 4) << 4;
    QTest::newRow("FE") << QByteArray("\xFE\x80\x80\x80\x80\x80\x80", 7) << -1;
    QTest::newRow("bad follower") << QByteArray("\xC3\x41", 2) << -1;
}

void TestCString::utf8SequenceLength()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, expected);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    QCOMPARE(Utf8SequenceLength(data, 0, bytes.size()), expected);
}

void TestCString::legacyRepair()
{
    CString mixed("\xC9\x74\xC3\xA9");
    QVERIFY(mixed.NeedsLegacyRepair());
    QVERIFY(mixed.RepairLegacyEncoding());
    // C9 lacks a continuation byte, which makes the whole string count as single-byte text. Each
    // high byte is then widened, even in the pair C3 A9 that was valid alone: C3 becomes C3 83 and
    // A9 becomes C2 A9.
    QCOMPARE(QByteArray(mixed.GetString()), QByteArray("\xC3\x89\x74\xC3\x83\xC2\xA9"));
    // The text is valid UTF-8 by now, so a second call must not encode it twice.
    QVERIFY(!mixed.RepairLegacyEncoding());

    CString valid("\xC3\xA9");
    QVERIFY(!valid.RepairLegacyEncoding());
    QCOMPARE(QByteArray(valid.GetString()), QByteArray("\xC3\xA9"));
    CString ascii("plain");
    QVERIFY(!ascii.NeedsLegacyRepair());
}

void TestCString::qStringRoundTrip()
{
    QString text = QString::fromUtf8("π ≤ √x");
    CString s(text);
    // Length is in UTF-8 bytes: 2 + 1 + 3 + 1 + 3 + 1 = 11 for these six characters.
    QCOMPARE(s.GetLength(), text.toUtf8().size());
    QCOMPARE(s.ToQString(), text);
    QCOMPARE(CString("\xE9").ToQStringWithCodec("Windows-1252"), QString::fromUtf8("é"));
    QCOMPARE(CString("abc").ToQStringWithCodec("no such codec"), QString("abc"));
}

void TestCString::hashAndEquality()
{
    CString a("key");
    CString b(QString("key"));
    QVERIFY(a == b);
    QVERIFY(a == "key");
    QVERIFY("key" == a);
    QVERIFY(a != "Key");
    QCOMPARE(qHash(a, 7), qHash(QByteArray("key"), 7));
    QHash<CString, int> table;
    table.insert(a, 1);
    // The keys come from different constructors; the lookup works only if equal strings also hash
    // equally.
    QCOMPARE(table.value(b), 1);
}

WS_TEST_GUILESS_MAIN(TestCString)
#include "tst_CString.moc"
