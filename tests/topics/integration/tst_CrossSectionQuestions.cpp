// Known cross sections, over seeded questions of every base, cross section, axis and statement: the
// right choice states K times the integral of s² with the chord s worked out from the base as the text
// states it, no other choice is right by value, reads like another or is blank, and the figures and
// spaces follow the options. Then the five radii as the five choices, refusal by value across set-ups,
// damaged records and bounded loops.
#include "TestMain.h"
#include "AccumulationChecks.h"
#include "ChoiceChecks.h"
#include "CrossSectionReading.h"
#include "PropertyScale.h"
#include "TopicChecks.h"

#include "MIntegrationVolumeKnownCrossSectionsGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"
#include "MTerm.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace cross_section_questions {

using G = MIntegrationVolumeKnownCrossSectionsGenerator;
using CrossSectionReading::ReadProblem;

const char* const kBases[] = {"semicircle", "circle", "ellipse", "parabola"};
const char* const kCrosses[] = {"square", "rectangle", "semicircle", "equilateral", "hypotenuse", "leg"};

// Only the base, the cross section and the axis given.
void Restrict(MTopicRecord& o, int base, int cross, int axis)
{
    for (int i = 0; i < 4; ++i)
        o.SetInt(G::BaseSemicircleField + i, i == base ? 1 : 0);
    for (int i = 0; i < 6; ++i)
        o.SetInt(G::CrossSquareField + i, i == cross ? 1 : 0);
    o.SetInt(G::PerpendicularToField, axis);
}

// The choices' values by the reader of their set-ups or value rows.
std::vector<double> ChoiceValues(const MExpQuestion& q, int find)
{
    std::vector<double> values;
    for (int i = 0; i < q.GetAvailableChoices(); ++i) {
        MMathList row;
        q.GetChoice(i, row);
        double v = std::nan("");
        if (find == 1)
            AccumulationChecks::StatedValue(row, v);
        else
            AccumulationChecks::SetUpValue(row, v);
        values.push_back(v);
    }
    return values;
}

class TestCrossSectionQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void fiveRadiiAreTheFiveChoices_data();
    void fiveRadiiAreTheFiveChoices();
    void equalVolumeByAnotherSetUpIsRefused();
    void damagedRecords_data();
    void damagedRecords();
    void exhaustedChoicesMakeTheQuestionInvalid();
};

void TestCrossSectionQuestions::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestCrossSectionQuestions::seededQuestions_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("cross");
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("statement");
    for (int base = 0; base < 4; ++base)
        for (int cross = 0; cross < 6; ++cross)
            for (int axis = 0; axis < 2; ++axis)
                for (int statement = 0; statement < (base == 3 ? 1 : 2); ++statement)
                    QTest::addRow("%s, %s, across %c, %s", kBases[base], kCrosses[cross], axis ? 'y' : 'x',
                                  statement ? "described" : "by formula")
                        << base << cross << axis << statement;
}

void TestCrossSectionQuestions::seededQuestions()
{
    QFETCH(int, base);
    QFETCH(int, cross);
    QFETCH(int, axis);
    QFETCH(int, statement);
    ReadableLog log;
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    Restrict(o, base, cross, axis);
    o.SetInt(G::BaseGivenAsField, statement);
    const int count = PropertyCount(1);
    for (int k = 0; k < count; ++k) {
        const unsigned seed = unsigned((((base * 6 + cross) * 2 + axis) * 2 + statement) * 100003 + k);
        std::srand(seed);
        // The answer form, format and graphs cycle, from a start that differs between rows.
        const int v = k + base * 5 + cross * 7 + axis * 3 + statement;
        const int find = v % 3;
        o.SetInt(G::FindField, find);
        o.SetInt(G::QuestionTypeField, (v / 3) % 2);
        o.SetInt(G::BlankGraphField, (v / 2) % 2);
        o.SetInt(G::FunctionGraphField, (v / 4) % 2 && (v / 2) % 2);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        if (!question)
            return;
        const QString at = QString("seed %1").arg(seed);
        QVERIFY2(!question->IsInvalid(), qPrintable(at + "\n" + log.Text()));

        const ReadProblem read = CrossSectionReading::Read(question->GetQuestionList());
        QVERIFY2(read.fault.isEmpty(), qPrintable(at + ": " + read.fault + " in " + read.words));
        QCOMPARE(read.base, base);
        QCOMPARE(read.axis, axis);
        QCOMPARE(read.byFormula, statement == 0 || base == 3);
        QCOMPARE(set.LastProblem().cross, cross);

        MMathList answer;
        question->GetChoice(question->GetCorrectChoice(), answer);
        QVERIFY2(AccumulationChecks::StatesValue(answer, find, read.volume),
                 qPrintable(at + QString(": volume %1 by the text, answer ").arg(read.volume, 0, 'g', 12)
                            + ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice()) + " for " + read.words));
        if (find != 0) {
            for (int i = 0; i < question->GetAvailableChoices(); ++i) {
                MMathList row;
                question->GetChoice(i, row);
                QVERIFY2(DefiniteChecks::DecimalAgrees(*AccumulationChecks::RowsOf(row).back()), qPrintable(at));
            }
        }
        const QString fault = ChoiceChecks::ChoiceFault(
            *question, [&](const MMathList& row) { return AccumulationChecks::StatesValue(row, find, read.volume); });
        QVERIFY2(fault.isEmpty(), qPrintable(at + ": " + fault));
        QCOMPARE(question->GetAvailableChoices(), 5);
        const std::vector<double> values = ChoiceValues(*question, find);
        for (size_t i = 0; i < values.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                QVERIFY2(!DefiniteChecks::SameNumber(values[i], values[j]), qPrintable(at + ": two choices of one value"));

        // Figures and space as the options say.
        const bool graph = o.Int(G::BlankGraphField), onQuestion = o.Int(G::FunctionGraphField);
        QCOMPARE(question->GetShape() != nullptr, graph);
        QCOMPARE(question->GetAnswerShape() != nullptr, graph && !onQuestion);
        MMathList measured(answer);
        const int32_t space = o.Int(G::QuestionTypeField) ? 400 : measured.Measure().Height() + (graph ? 600 : 1000);
        QCOMPARE(question->GetSpaceAfter(), space);
    }
}

void TestCrossSectionQuestions::fiveRadiiAreTheFiveChoices_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("find");
    QTest::newRow("semicircle across x, values") << 0 << 0 << 1;
    QTest::newRow("semicircle across y, set-ups") << 0 << 1 << 0;
    QTest::newRow("circle across x, both") << 1 << 0 << 2;
}

void TestCrossSectionQuestions::fiveRadiiAreTheFiveChoices()
{
    // Squares only: the volume is c·r³ (4/3 for the semicircle across x, 8/3 across y, 16/3 for the
    // circle), so the five choices are the five radii 3 to 7, each once.
    QFETCH(int, base);
    QFETCH(int, axis);
    QFETCH(int, find);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    Restrict(o, base, 0, axis);
    o.SetInt(G::FindField, find);
    const double c = base == 1 ? 16.0 / 3 : (axis ? 8.0 / 3 : 4.0 / 3);
    for (unsigned seed = 1; seed <= unsigned(PropertyCount(3)); ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        QVERIFY(question && !question->IsInvalid());
        std::set<int> radii;
        for (double v : ChoiceValues(*question, find)) {
            const double r = std::cbrt(v / c);
            QVERIFY2(std::fabs(r - std::round(r)) < 1e-9, qPrintable(QString("value %1").arg(v)));
            radii.insert(int(std::lround(r)));
        }
        QCOMPARE(radii, (std::set<int>{3, 4, 5, 6, 7}));
    }
}

void TestCrossSectionQuestions::equalVolumeByAnotherSetUpIsRefused()
{
    // A circle with square cross sections has one volume across x and across y: under "Unevaluated
    // integral" and "Both" the other set-up reads differently but is right as well, so no wrong choice
    // may have the answer's volume.
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    Restrict(o, 1, 0, 2);
    for (int find : {0, 2}) {
        o.SetInt(G::FindField, find);
        for (unsigned seed = 1; seed <= unsigned(PropertyCount(5)); ++seed) {
            std::srand(seed);
            std::unique_ptr<MQuestion> q;
            MExpQuestion* question = nullptr;
            ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
            QVERIFY(question && !question->IsInvalid());
            const std::vector<double> values = ChoiceValues(*question, find);
            const double right = values[size_t(question->GetCorrectChoice())];
            QVERIFY(DefiniteChecks::SameNumber(right, set.LastProblem().value));
            for (size_t i = 0; i < values.size(); ++i)
                if (int(i) != question->GetCorrectChoice())
                    QVERIFY2(!DefiniteChecks::SameNumber(values[i], right),
                             qPrintable(ChoiceChecks::ChoiceText(*question, int(i))));
        }
    }
}

void TestCrossSectionQuestions::damagedRecords_data()
{
    // Records no dialog leaves: the questions resolve them as drawn.
    QTest::addColumn<QList<int>>("bases");
    QTest::addColumn<QList<int>>("crosses");
    QTest::addColumn<int>("givenAs");
    QTest::addColumn<int>("graphs");  // blankGraph + 2 functionGraph
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("cross");
    QTest::addColumn<bool>("byFormula");
    QTest::newRow("no base: the semicircle") << QList<int>{0, 0, 0, 0} << QList<int>{0, 1, 0, 0, 0, 0} << 0 << 0 << 0 << 1 << true;
    QTest::newRow("no cross section: squares") << QList<int>{0, 0, 1, 0} << QList<int>{0, 0, 0, 0, 0, 0} << 0 << 0 << 2 << 0 << true;
    QTest::newRow("a described parabola: by its equations")
        << QList<int>{0, 0, 0, 1} << QList<int>{0, 0, 0, 1, 0, 0} << 1 << 0 << 3 << 3 << true;
    QTest::newRow("the base graph without a blank graph: no figure")
        << QList<int>{1, 0, 0, 0} << QList<int>{1, 0, 0, 0, 0, 0} << 1 << 2 << 0 << 0 << false;
}

void TestCrossSectionQuestions::damagedRecords()
{
    QFETCH(QList<int>, bases);
    QFETCH(QList<int>, crosses);
    QFETCH(int, givenAs);
    QFETCH(int, graphs);
    QFETCH(int, base);
    QFETCH(int, cross);
    QFETCH(bool, byFormula);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    for (int i = 0; i < 4; ++i)
        o.SetInt(G::BaseSemicircleField + i, bases[i]);
    for (int i = 0; i < 6; ++i)
        o.SetInt(G::CrossSquareField + i, crosses[i]);
    o.SetInt(G::BaseGivenAsField, givenAs);
    o.SetInt(G::BlankGraphField, graphs & 1);
    o.SetInt(G::FunctionGraphField, graphs >> 1);
    for (unsigned seed = 1; seed <= 3; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        QVERIFY(question && !question->IsInvalid());
        const ReadProblem read = CrossSectionReading::Read(question->GetQuestionList());
        QVERIFY2(read.fault.isEmpty(), qPrintable(read.fault));
        QCOMPARE(read.base, base);
        QCOMPARE(set.LastProblem().cross, cross);
        QCOMPARE(read.byFormula, byFormula);
        QCOMPARE(question->GetShape() != nullptr, (graphs & 1) != 0);
    }
}

void TestCrossSectionQuestions::exhaustedChoicesMakeTheQuestionInvalid()
{
    // One candidate per wrong choice: among five volumes some draws repeat, and those questions are
    // marked invalid (the generation loop drops them) with a log line, within the watchdog.
    ReadableLog log;
    G set;
    set.SetRedrawBound(1);
    Restrict(set.TopicOptions()->m_settings, 0, 0, 0);
    int invalid = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question);
        QVERIFY(question);
        invalid += question->IsInvalid() ? 1 : 0;
    }
    QVERIFY(invalid > 0);
    QVERIFY2(log.Text().contains("the wrong choices found nothing fitting after 1 draws"), qPrintable(log.Text()));
}

} // namespace cross_section_questions

WS_TEST_MAIN(cross_section_questions::TestCrossSectionQuestions)
#include "tst_CrossSectionQuestions.moc"
