// Seeded curve-sketching questions, each kind of function alone with the find items, notation, graph
// size and blank graph in turn: the intercepts, asymptotes, points, intervals and extrema hold
// numerically, each "No ..." line stands exactly where nothing is found, and the graph choices hold
// one right answer and no two alike.
#include "TestMain.h"
#include "CurveSketchingChecks.h"
#include "PropertyScale.h"

#include "MPreferences.h"
#include "MTopicOptions.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace curve_sketching_properties {

using namespace CurveSketchingChecks;

const int kFindFields[] = {C::FindInterceptsField,       C::FindAsymptotesField, C::FindCriticalPointsField,
                           C::FindIncDecField,           C::FindInflectionPointsField,
                           C::FindConcavityField,        C::FindExtremaField};

// The find items of the question's number: all, none, each alone and the defaults in turn.
void SetFindItems(MTopicRecord& r, int i)
{
    const int pick = i % 10;
    for (int k = 0; k < 7; ++k) {
        int on = 0;
        if (pick == 0)
            on = 1;
        else if (pick <= 7)
            on = k == pick - 1;
        else if (pick == 8)
            on = k != 1;
        r.SetInt(kFindFields[k], on);
    }
}

class TestCurveSketchingProperties : public QObject
{
    Q_OBJECT

private slots:
    void propertiesHoldOverSeeds_data();
    void propertiesHoldOverSeeds();
};

void TestCurveSketchingProperties::propertiesHoldOverSeeds_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("quadratic") << int(C::SketchQuadraticField);
    QTest::newRow("cubic") << int(C::SketchCubicField);
    QTest::newRow("quartic") << int(C::SketchQuarticField);
    QTest::newRow("rational easy") << int(C::SketchRationalEasyField);
    QTest::newRow("rational hard") << int(C::SketchRationalHardField);
    QTest::newRow("rational exponent easy") << int(C::SketchExponentEasyField);
    QTest::newRow("rational exponent hard") << int(C::SketchExponentHardField);
}

void TestCurveSketchingProperties::propertiesHoldOverSeeds()
{
    QFETCH(int, kind);
    MPreferences::Current()->SetDefaults();
    C set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    const int count = PropertyCount(4);
    int invalid = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned seed = 9000u + 1000u * unsigned(kind) + unsigned(i);
        for (int f = C::SketchQuadraticField; f <= C::SketchExponentHardField; ++f)
            r.SetInt(f, f == kind);
        SetFindItems(r, i);
        r.SetInt(C::NotationField, i % 3);
        r.SetInt(C::SketchBlankGraphField, (i / 2) % 2);
        r.SetInt(C::GraphSizeField, r.Int(C::SketchBlankGraphField) ? (i / 4) % 2 : 0);
        r.SetInt(C::QuestionTypeField, (i / 3) % 2);
        std::srand(seed);
        std::unique_ptr<MQuestion> q;
        MExpQuestion* question = nullptr;
        // Five functions, each with its seven analysis lines and a sampled curve: three times the usual
        // processor time.
        ChoiceChecks::MakeQuestionWithin(set, seed, q, question, 3 * ChoiceChecks::kSlowSeconds);
        if (!question)
            return;
        if (question->IsInvalid()) {
            ++invalid;
            continue;
        }
        const QString what = QString("seed %1, f = %2, rows %3")
                                 .arg(seed)
                                 .arg(QString::fromUtf8(set.LastSketch().f.ToText().GetString()))
                                 .arg(RowsText(set.LastRows()));
        // The question's own function passed the window test unless its form is exempt.
        QVERIFY2(set.LastSketch().exempt || C::PassesWindowTest(set.LastSketch().f, set.LastKind() == 1),
                 qPrintable(what));
        const QString fault = AnalysisFault(set);
        QVERIFY2(fault.isEmpty(), qPrintable(what + ": " + fault));
        const QString choices = ChoicesFault(*question, set.LastRows().GetRowCount() > 0);
        QVERIFY2(choices.isEmpty(), qPrintable(what + ": " + choices));
        QCOMPARE(question->GetSignature(0), 626);
        QCOMPARE(question->GetSignature(1), set.LastSketch().f.HashCode());
        const bool blank = r.Int(C::SketchBlankGraphField) != 0;
        QCOMPARE(question->GetShape() != nullptr, blank);
        QVERIFY(question->GetAnswerShape());
        QCOMPARE(question->GetSpaceAfter(), r.Int(C::QuestionTypeField) ? 400 : (blank ? 100 : 3000));
    }
    QVERIFY2(invalid * 50 <= count, qPrintable(QString("%1 of %2 questions invalid").arg(invalid).arg(count)));
}

} // namespace curve_sketching_properties

WS_TEST_MAIN(curve_sketching_properties::TestCurveSketchingProperties)
#include "tst_CurveSketchingProperties.moc"
