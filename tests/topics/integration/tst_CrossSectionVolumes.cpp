// Known cross sections, over seeded problems of every base, cross section, axis and statement: the
// problem read back from its text names the base and cross section drawn; the exact volume, and the
// answer rows of each answer form, are K times the integral of s² with the chord s worked out from the
// base as the text states it; the base the figure shades is that base. Then known volumes and both
// parabola forms giving one volume.
#include "TestMain.h"
#include "AccumulationChecks.h"
#include "ChoiceChecks.h"
#include "CrossSectionReading.h"
#include "PropertyScale.h"

#include "MIntegrationVolumeKnownCrossSectionsGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>

namespace cross_section_volumes {

using G = MIntegrationVolumeKnownCrossSectionsGenerator;
using CrossSectionReading::ReadProblem;

// Checks the topic's volumes against a second calculation that starts from the words of the
// question. BuildProblem draws a problem from the current seed and option record and gives its
// text, answer, curves and ends; CrossSectionReading reads the text back and works out the volume
// on its own. The builder's numbers are then compared with the reader's. Two hand-worked volumes
// and a comparison of the two parabola forms guard against an error shared by both sides. Options
// and seed must be set before each build, since both decide what is drawn.
const char* const kBaseNames[] = {"semicircle", "circle", "ellipse", "parabola"};
const char* const kCrossNames[] = {"square", "rectangle", "semicircle", "equilateral", "hypotenuse", "leg"};

// Leaves the generator one base and one cross section to draw from. The loops count up from the
// first field, so the base fields and the cross section fields must each stay consecutive and in
// the order of the name tables above. Axis 0 is across x and 1 across y.
void OnlyThese(MTopicRecord& o, int base, int cross, int axis)
{
    for (int i = 0; i < 4; ++i)
        o.SetInt(G::BaseSemicircleField + i, i == base ? 1 : 0);
    for (int i = 0; i < 6; ++i)
        o.SetInt(G::CrossSquareField + i, i == cross ? 1 : 0);
    o.SetInt(G::PerpendicularToField, axis);
}

// Gives NaN when the expression has no number, so that a failed reading is not mistaken for a
// volume of 0.
double ValueOf(const MExpression& e)
{
    double v = 0;
    return DefiniteChecks::NumberOf(e, v) ? v : std::nan("");
}

class TestCrossSectionVolumes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void seededVolumes_data();
    void seededVolumes();
    void knownVolumes_data();
    void knownVolumes();
    void parabolaFormsAgree();
};

void TestCrossSectionVolumes::init()
{
    MPreferences::Current()->SetDefaults();
}

void TestCrossSectionVolumes::seededVolumes_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("cross");
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("statement");
    // The parabola has no described statement, so it gets one statement where the others get two:
    // 3 * 6 * 2 * 2 + 6 * 2 = 84 rows.
    for (int base = 0; base < 4; ++base)
        for (int cross = 0; cross < 6; ++cross)
            for (int axis = 0; axis < 2; ++axis)
                for (int statement = 0; statement < (base == 3 ? 1 : 2); ++statement)
                    QTest::addRow("%s, %s, across %c, %s", kBaseNames[base], kCrossNames[cross], axis ? 'y' : 'x',
                                  statement ? "described" : "by formula")
                        << base << cross << axis << statement;
}

void TestCrossSectionVolumes::seededVolumes()
{
    QFETCH(int, base);
    QFETCH(int, cross);
    QFETCH(int, axis);
    QFETCH(int, statement);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    OnlyThese(o, base, cross, axis);
    o.SetInt(G::BaseGivenAsField, statement);
    const int count = PropertyCount(10);
    for (int k = 0; k < count; ++k) {
        // Gives each row its own block of seeds. Ellipse, equilateral, across y, by formula is ((2
        // * 6 + 3) * 2 + 1) * 2 + 0 = 62, so its seeds start at 62 * 100019 = 6201178. Blocks stay
        // apart while count is below 100019.
        const unsigned seed = unsigned((((base * 6 + cross) * 2 + axis) * 2 + statement) * 100019 + k);
        std::srand(seed);
        // Cycles the answer form: 0 is the integral left unevaluated, 1 the value, 2 both.
        const int find = k % 3;
        o.SetInt(G::FindField, find);
        MMathList question, answer;
        MExpression upper, lower, left, right;
        MCrossSectionProblem p;
        const QString at = QString("seed %1").arg(seed);
        QVERIFY2(set.BuildProblem(&question, answer, upper, lower, left, right, p), qPrintable(at));
        const ReadProblem read = CrossSectionReading::Read(question);
        QVERIFY2(read.fault.isEmpty(), qPrintable(at + ": " + read.fault + " in " + read.words));
        QVERIFY2(read.base == base && p.base == base, qPrintable(at + ": " + read.words));
        QVERIFY2(read.axis == axis && p.axis == axis, qPrintable(at + ": " + read.words));
        // A parabola is stated by its equations whatever the setting.
        QVERIFY2(read.byFormula == (statement == 0 || base == 3), qPrintable(at + ": " + read.words));
        QCOMPARE(p.cross, cross);
        // The volume is held three ways, and each is compared with the reader's: the plain number
        // p.value here, then the exact expression p.volume, then the rows of the answer.
        QVERIFY2(DefiniteChecks::SameNumber(p.value, read.volume),
                 qPrintable(at + QString(": %1 by the builder, %2 by the text ").arg(p.value, 0, 'g', 12)
                                     .arg(read.volume, 0, 'g', 12) + read.words));
        QVERIFY2(DefiniteChecks::SameNumber(ValueOf(p.volume), read.volume), qPrintable(at));
        QVERIFY2(AccumulationChecks::StatesValue(answer, find, read.volume), qPrintable(at + ": " + read.words));
        // An unevaluated integral has no closing decimal to compare, so form 0 is left out.
        if (find != 0)
            QVERIFY2(DefiniteChecks::DecimalAgrees(*AccumulationChecks::RowsOf(answer).back()), qPrintable(at));
        // The figure's curves bound the base the text names, between its ends.
        QVERIFY2(DefiniteChecks::SameNumber(ValueOf(left), read.xLow) && DefiniteChecks::SameNumber(ValueOf(right), read.xHigh),
                 qPrintable(at));
        // Seven inner points at the eighths of the base: ends of -3 and 3 would give -2.25, -1.5
        // and so on up to 2.25. The ends themselves were compared just above.
        for (int i = 1; i < 8; ++i) {
            double x = read.xLow + (read.xHigh - read.xLow) * i / 8.0, u = 0, l = 0;
            QVERIFY2(upper.EvaluateAt(&x, u, 'x') && lower.EvaluateAt(&x, l, 'x'), qPrintable(at));
            QVERIFY2(std::fabs(u - read.top(x)) < 1e-9 && std::fabs(l - read.bottom(x)) < 1e-9,
                     qPrintable(at + QString(": at %1 the curves give %2 and %3").arg(x).arg(u).arg(l)));
        }
    }
}

void TestCrossSectionVolumes::knownVolumes_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("cross");
    QTest::addColumn<int>("size");
    QTest::addColumn<double>("exact");
    QTest::addColumn<QString>("shown");
    // Across x the chord is s = √(9 - x²), and the integral of 9 - x² from -3 to 3 is 54 - 18 =
    // 36.
    QTest::newRow("semicircle of radius 3, squares") << 0 << 0 << 3 << 36.0 << "[ 36 ]";
    // Here s = 2√(16 - x²) and a semicircle on s has area πs²/8, so the volume is π/2 times the
    // integral of 16 - x² from -4 to 4: π/2 * 256/3 = 128π/3, about 134.041.
    QTest::newRow("circle of radius 4, semicircles") << 1 << 2 << 4 << 128 * std::acos(-1.0) / 3 << "~= 134.041";
}

void TestCrossSectionVolumes::knownVolumes()
{
    // The value alone, from the first seed that draws the radius.
    QFETCH(int, base);
    QFETCH(int, cross);
    QFETCH(int, size);
    QFETCH(double, exact);
    QFETCH(QString, shown);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    OnlyThese(o, base, cross, 0);
    o.SetInt(G::FindField, 1);
    // The radius is drawn and cannot be set, so seeds are tried until one gives the wanted size.
    for (unsigned seed = 1; seed < 400; ++seed) {
        std::srand(seed);
        MMathList question, answer;
        MExpression upper, lower, left, right;
        MCrossSectionProblem p;
        QVERIFY(set.BuildProblem(&question, answer, upper, lower, left, right, p));
        if (p.r != size)
            continue;
        // BuildProblem has used up random numbers, so the seed is set again to make CreateQuestion
        // draw the same problem. The comparison of r below confirms that it did.
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* made = dynamic_cast<MExpQuestion*>(q.get());
        QVERIFY(made && !made->IsInvalid());
        QCOMPARE(set.LastProblem().r, size);
        const QString text = ChoiceChecks::ChoiceText(*made, made->GetCorrectChoice());
        QVERIFY2(DefiniteChecks::SameNumber(ValueOf(set.LastProblem().volume), exact), qPrintable(text));
        // An integer stands alone; another value keeps its exact form before the decimal.
        QVERIFY2(exact == std::round(exact) ? text == shown : text.contains(shown), qPrintable(text));
        return;
    }
    QFAIL("no seed drew the radius");
}

void TestCrossSectionVolumes::parabolaFormsAgree()
{
    // The same a and b bound congruent regions in both forms: one volume for every cross section and axis.
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    // The key holds the cross section, the axis, a, b and twice, so entries under one key differ
    // only in the form. The inner map goes from form to volume, and a repeated draw of one form
    // just overwrites its entry.
    std::map<std::tuple<int, int, int, int, bool>, std::map<int, double>> volumes;
    int pairs = 0;
    for (int cross = 0; cross < 6; ++cross)
        for (int axis = 0; axis < 2; ++axis) {
            OnlyThese(o, 3, cross, axis);
            for (unsigned seed = 1; seed <= unsigned(PropertyCount(16)); ++seed) {
                // The added term runs from 0 to 11 and the step is 7919, so no two combinations of
                // cross section and axis share a seed.
                std::srand(seed * 7919u + unsigned(cross * 2 + axis));
                MMathList answer;
                MExpression upper, lower, left, right;
                MCrossSectionProblem p;
                // The text is not read in this test, so no list is passed for it.
                QVERIFY(set.BuildProblem(nullptr, answer, upper, lower, left, right, p));
                volumes[{cross, axis, p.a, p.b, p.twice}][p.parabolaForm] = p.value;
            }
        }
    for (const auto& [key, forms] : volumes) {
        // Draws are random, so some keys meet one form only and have nothing to compare.
        if (forms.size() < 2)
            continue;
        ++pairs;
        QVERIFY2(DefiniteChecks::SameNumber(forms.at(1), forms.at(2)),
                 qPrintable(QString("a %1, b %2: %3 and %4").arg(std::get<2>(key)).arg(std::get<3>(key))
                                .arg(forms.at(1)).arg(forms.at(2))));
    }
    // Without a least number of pairs the test could pass having compared nothing.
    QVERIFY2(pairs >= 20, qPrintable(QString("%1 pairs").arg(pairs)));
}

} // namespace cross_section_volumes

WS_TEST_MAIN(cross_section_volumes::TestCrossSectionVolumes)
#include "tst_CrossSectionVolumes.moc"
