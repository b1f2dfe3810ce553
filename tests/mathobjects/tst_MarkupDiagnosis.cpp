// Tests of the markup diagnosis: which part of a text it names first, where, and how much it quotes; every
// part of a text in order; and the first part of a plain math text.
#include "TestMain.h"
#include "MarkupDiagnosis.h"

#include <QtTest/QtTest>

#include <chrono>

namespace MarkupDiagnosisTest {

class TestMarkupDiagnosis : public QObject
{
    Q_OBJECT

private slots:
    void firstProblem_data();
    void firstProblem();
    void everyProblemInOrder();
    void firstUnreadableMath_data();
    void firstUnreadableMath();
    void longTextsStayQuick();
};

void TestMarkupDiagnosis::firstProblem_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("part");

    const int none = MarkupProblem::None;
    QTest::newRow("plain text") << QByteArray("just words") << none << -1 << 0 << QByteArray();
    QTest::newRow("readable math") << QByteArray("Solve [x^2 - 4 = 0] for [x].") << none << -1 << 0 << QByteArray();
    QTest::newRow("escaped brackets are text") << QByteArray("cost \\[in dollars] and \\[x]") << none << -1 << 0
                                               << QByteArray();
    QTest::newRow("tab and line breaks are fine") << QByteArray("a\tb\r\nc\n[x]") << none << -1 << 0 << QByteArray();
    QTest::newRow("unclosed") << QByteArray("see [x + (1") << int(MarkupProblem::UnclosedBracket) << 4 << 1
                              << QByteArray("[x + (1");
    QTest::newRow("stray closer") << QByteArray("a ] b") << int(MarkupProblem::StrayClosingBracket) << 2 << 1
                                  << QByteArray("]");
    QTest::newRow("unreadable") << QByteArray("x [)(] y") << int(MarkupProblem::UnreadableMath) << 2 << 1
                                << QByteArray("[)(]");
    QTest::newRow("missing term at the end") << QByteArray("[x +]") << int(MarkupProblem::MissingTerm) << 0 << 1
                                             << QByteArray("[x +]");
    QTest::newRow("missing term between operators") << QByteArray("is [2 + * 3]") << int(MarkupProblem::MissingTerm)
                                                    << 3 << 1 << QByteArray("[2 + * 3]");
    QTest::newRow("missing term before a comma") << QByteArray("[( 1 +, 2 )]") << int(MarkupProblem::MissingTerm)
                                                 << 0 << 1 << QByteArray("[( 1 +, 2 )]");
    QTest::newRow("relation with one side") << QByteArray("[x = ]") << int(MarkupProblem::MissingTerm) << 0 << 1
                                            << QByteArray("[x = ]");
    QTest::newRow("signs are no missing terms") << QByteArray("[-x + -2] [x*-1] [2^-3] [(-2, 10)]") << none << -1
                                                << 0 << QByteArray();
    QTest::newRow("control byte") << QByteArray("ok\x01") << int(MarkupProblem::ControlCharacter) << 2 << 1
                                  << QByteArray("\x01");
    // The quoted part cannot hold a NUL; the code names it.
    QTest::newRow("nul byte") << QByteArray("ab\0c", 4) << int(MarkupProblem::ControlCharacter) << 2 << 1
                              << QByteArray();
    QTest::newRow("the earliest wins") << QByteArray("first [)(] then \x02") << int(MarkupProblem::UnreadableMath)
                                       << 6 << 1 << QByteArray("[)(]");
    // The group that holds the byte starts first, and the reader cannot read it either.
    QTest::newRow("a control byte inside a group") << QByteArray("[x\x03]") << int(MarkupProblem::UnreadableMath)
                                                   << 0 << 1 << QByteArray("[x\x03]");
    QTest::newRow("third line") << QByteArray("a\nb\nc [x +]") << int(MarkupProblem::MissingTerm) << 6 << 3
                                << QByteArray("[x +]");
    QTest::newRow("quoted excerpt is cut at a character") << "[" + QByteArray("\xC3\xA9").repeated(30)
                                                          << int(MarkupProblem::UnclosedBracket) << 0 << 1
                                                          << "[" + QByteArray("\xC3\xA9").repeated(19);
    QTest::newRow("long line") << "[x] " + QByteArray(MarkupLongLine, 'w') << int(MarkupProblem::LongLine) << 0 << 1
                               << "[x] " + QByteArray(MarkupExcerpt - 4, 'w');
    QTest::newRow("long second line") << "short\n" + QByteArray(MarkupLongLine + 5, 'w')
                                      << int(MarkupProblem::LongLine) << 6 << 2 << QByteArray(MarkupExcerpt, 'w');
    QTest::newRow("a line at the limit is fine") << QByteArray(MarkupLongLine, 'w') << none << -1 << 0 << QByteArray();
}

void TestMarkupDiagnosis::firstProblem()
{
    QFETCH(QByteArray, text);
    QFETCH(int, kind);
    QFETCH(int, offset);
    QFETCH(int, line);
    QFETCH(QByteArray, part);
    // Through the editor's text: a NUL stays in the markup.
    const MarkupProblem p = FirstUnreadablePart(CString(QString::fromUtf8(text.constData(), text.size())));
    QCOMPARE(int(p.kind), kind);
    QCOMPARE(p.offset, offset);
    QCOMPARE(p.line, line);
    QCOMPARE(QByteArray(p.part.GetString(), p.part.GetLength()), part);
    if (kind == MarkupProblem::ControlCharacter)
        QCOMPARE(p.code, int(static_cast<unsigned char>(text.at(offset))));
}

void TestMarkupDiagnosis::everyProblemInOrder()
{
    // The group of the second line closes after the control byte inside it: still listed by offset.
    const QByteArray text = "[x^^2 +] and [x +* 3]\nthen \x01 [)(] and [ok] ] end [y";
    const std::vector<MarkupProblem> all = UnreadableParts(CString(text.constData(), text.size()));
    QList<int> kinds, offsets, lines;
    for (const MarkupProblem& p : all) {
        kinds << int(p.kind);
        offsets << p.offset;
        lines << p.line;
    }
    QCOMPARE(kinds, QList<int>({MarkupProblem::MissingTerm, MarkupProblem::MissingTerm, MarkupProblem::ControlCharacter,
                                MarkupProblem::UnreadableMath, MarkupProblem::StrayClosingBracket,
                                MarkupProblem::UnclosedBracket}));
    QCOMPARE(offsets, QList<int>({0, 13, 27, 29, 43, 49}));
    QCOMPARE(lines, QList<int>({1, 1, 2, 2, 2, 2}));
    QCOMPARE(QByteArray(all[1].part.GetString()), QByteArray("[x +* 3]"));
    // The first of them is the one named first.
    const MarkupProblem first = FirstUnreadablePart(CString(text.constData(), text.size()));
    QCOMPARE(first.offset, all.front().offset);
    QVERIFY(UnreadableParts(CString("Solve [x^2 = 4].")).empty());
}

void TestMarkupDiagnosis::firstUnreadableMath_data()
{
    QTest::addColumn<QByteArray>("math");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("part");
    const int none = MarkupProblem::None;
    QTest::newRow("readable") << QByteArray("y = 3sin(x) + (x - 1)^2") << none << QByteArray();
    QTest::newRow("readable with a term put in") << QByteArray("y = x +") << none << QByteArray();
    QTest::newRow("never closed") << QByteArray("y = (x +") << int(MarkupProblem::UnclosedBracket)
                                  << QByteArray("(x +");
    QTest::newRow("outermost of two never closed") << QByteArray("y = 2(x + (1") << int(MarkupProblem::UnclosedBracket)
                                                   << QByteArray("(x + (1");
    QTest::newRow("closes nothing") << QByteArray("x)") << int(MarkupProblem::StrayClosingBracket) << QByteArray(")");
    QTest::newRow("closes the other kind") << QByteArray("(x]") << int(MarkupProblem::StrayClosingBracket)
                                           << QByteArray("]");
    QTest::newRow("the group's own brackets") << QByteArray("[y = (x +]") << int(MarkupProblem::UnclosedBracket)
                                              << QByteArray("(x +");
    QTest::newRow("foreign character") << QByteArray("y = 2 @ x") << int(MarkupProblem::ForeignCharacter)
                                       << QByteArray("@");
    QTest::newRow("a letter beyond ASCII, whole") << QByteArray("y = \xCF\x80x") << int(MarkupProblem::ForeignCharacter)
                                                  << QByteArray("\xCF\x80");
    QTest::newRow("control character") << QByteArray("y = x\x02") << int(MarkupProblem::ControlCharacter)
                                       << QByteArray("\x02");
    QTest::newRow("the piece inside its parentheses") << QByteArray("y = 2 + sin(x) * (1 + sin())")
                                                      << int(MarkupProblem::UnreadableMath) << QByteArray("sin()");
    QTest::newRow("the side that does not read") << QByteArray("y = foo(1, 2)") << int(MarkupProblem::UnreadableMath)
                                                 << QByteArray("foo(1, 2)");
}

void TestMarkupDiagnosis::firstUnreadableMath()
{
    QFETCH(QByteArray, math);
    QFETCH(int, kind);
    QFETCH(QByteArray, part);
    const MarkupProblem p = FirstUnreadableMath(CString(math.constData(), math.size()));
    QCOMPARE(int(p.kind), kind);
    QCOMPARE(QByteArray(p.part.GetString(), p.part.GetLength()), part);
    if (kind != MarkupProblem::None)
        QCOMPARE(QByteArray(math.constData() + p.offset, p.part.GetLength()), part);
}

void TestMarkupDiagnosis::longTextsStayQuick()
{
    // A megabyte on one line, of math groups and of one unclosed group; and many short lines of math.
    const QByteArray texts[] = {QByteArray("[x + 1] ").repeated(1 << 17), "[" + QByteArray("x+").repeated(1 << 19),
                                QByteArray("[x]\n").repeated(2000)};
    for (const QByteArray& text : texts) {
        const auto start = std::chrono::steady_clock::now();
        const MarkupProblem p = FirstUnreadablePart(CString(text.constData(), text.size()));
        QVERIFY(std::chrono::steady_clock::now() - start < std::chrono::seconds(10));
        QVERIFY(p.kind != MarkupProblem::None || text.size() < MarkupLongLine);
    }
}

} // namespace MarkupDiagnosisTest

WS_TEST_GUILESS_MAIN(MarkupDiagnosisTest::TestMarkupDiagnosis)
#include "tst_MarkupDiagnosis.moc"
