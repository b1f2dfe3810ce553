// Pictures to look at: the introduction's and the separable topic's dialogs with their samples, a
// question of each introduction family and of each group of separable families (602 with its y axis
// in multiples of pi), each drawn with and without its answers.
#include "TestMain.h"
#include "TopicPictures.h"

#include "MDiffEqIntroductionGenerator.h"
#include "MDiffEqIntroductionOptions.h"
#include "MDiffEqSeparationGenerator.h"
#include "MDiffEqSeparationOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace diffeq_look_at {

using I = MDiffEqIntroductionGenerator;
using S = MDiffEqSeparationGenerator;

// Counts the pixels that differ at all from opaque white, so the pale edge pixels of smoothed
// lines count as fully as black ones.
int InkedPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// The question without answers and with them: the answers add red.
void SaveBoth(MExpQuestion& q, const QString& name)
{
    const QImage plain = TopicPictures::DrawQuestion(q, false, 640, 480);
    const QImage answered = TopicPictures::DrawQuestion(q, true, 640, 480, true);
    // A 640 by 480 picture has 307200 pixels, so 2000 is about 0.65% of them: enough to catch a
    // blank or nearly blank drawing, not to judge its content.
    QVERIFY(InkedPixels(plain) > 2000);
    // Only the difference counts, so red already in the plain picture does no harm; a question
    // whose answers add no red fails here, before either picture is saved.
    QVERIFY(TopicPictures::CountCurveColour(answered, true) > TopicPictures::CountCurveColour(plain, true));
    QVERIFY(!SaveLookAt(plain, name + ".png").isEmpty());
    QVERIFY(!SaveLookAt(answered, name + "-answers.png").isEmpty());
}

// Qt Test runs each private slot as a test, feeds it the rows of the slot with the same name plus
// _data, and calls init() before every row.
class TestDiffEqLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialogs();
    void introductionFamily_data();
    void introductionFamily();
    void separableGroup_data();
    void separableGroup();
};

void TestDiffEqLookAt::init()
{
    // The preferences are reached through a shared object, so they are reset here to keep one
    // test's changes out of the next.
    MPreferences::Current()->SetDefaults();
    std::srand(21);
}

void TestDiffEqLookAt::dialogs()
{
    I introduction;
    // The graph is switched on after setHardOptions(), so the explicit value holds whatever that
    // call chose.
    introduction.TopicOptions()->setHardOptions();
    introduction.TopicOptions()->m_settings.SetInt(I::BlankGraphField, 1);
    TopicPictures::CheckDialogPicture(introduction.TopicOptions(), "diffeq-introduction-dialog.png", 1016, 635);
    S separable;
    separable.TopicOptions()->setHardOptions();
    separable.TopicOptions()->m_settings.SetInt(S::BlankGraphField, 1);
    TopicPictures::CheckDialogPicture(separable.TopicOptions(), "diffeq-separable-dialog.png", 1016, 701);
}

void TestDiffEqLookAt::introductionFamily_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("solution");
    QTest::newRow("100 quadratic") << 100 << int(I::LinearField) << 1;
    QTest::newRow("101 logarithm") << 101 << int(I::RationalField) << 1;
    QTest::newRow("102 power") << 102 << int(I::RationalField) << 2;
    QTest::newRow("103 shifted logarithm") << 103 << int(I::RationalSubstitutionField) << 1;
    QTest::newRow("104 shifted power") << 104 << int(I::RationalSubstitutionField) << 1;
    QTest::newRow("105 trigonometric") << 105 << int(I::TrigField) << 1;
}

void TestDiffEqLookAt::introductionFamily()
{
    QFETCH(int, family);
    QFETCH(int, kind);
    QFETCH(int, solution);
    I set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    // Leaves exactly one of the four kinds on: for the row of 105, TrigField gets 1 and the other
    // three 0.
    for (int f : {I::LinearField, I::RationalField, I::RationalSubstitutionField, I::TrigField})
        o.SetInt(f, f == kind);
    o.SetInt(I::SolutionKindField, solution);
    o.SetInt(I::BlankGraphField, 1);
    // Odd families (101, 103, 105) get the slope field and even ones don't, so the pictures show
    // both forms.
    o.SetInt(I::SlopeFieldField, family % 2);
    o.SetInt(I::ShowExcludedField, 1);
    o.SetInt(I::NotationField, family == 103);
    // The family isn't forced here, only narrowed by the kind: 101 and 102 both use RationalField.
    // Seeds 1 to 99 are therefore tried until the wanted family is drawn, and questions of other
    // families are freed on the way.
    for (unsigned seed = 1; seed < 100; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        if (set.LastProblem().family != family)
            continue;
        SaveBoth(*static_cast<MExpQuestion*>(q.get()), QString("diffeq-introduction-%1").arg(family));
        return;
    }
    QFAIL("the family never came up");
}

void TestDiffEqLookAt::separableGroup_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("solution");
    // Every row has a nonzero solution kind, the case in which SeparationProperties::Expected
    // looks for an answer curve.
    for (int family : {100, 201, 301, 400, 501, 602, 701, 801, 900})
        QTest::addRow("%d", family) << family << (family == 400 ? 2 : 1);
}

void TestDiffEqLookAt::separableGroup()
{
    QFETCH(int, family);
    QFETCH(int, solution);
    S set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(S::SolutionKindField, solution);
    o.SetInt(S::BlankGraphField, 1);
    o.SetInt(S::SlopeFieldField, family % 2);
    o.SetInt(S::ShowExcludedField, 1);
    // By the reckoning in SeparationProperties::Expected, "1/3" means 12 steps across x, each 4.0
    // / 12, and "1/2" means 8 steps of 0.5.
    o.SetText(S::IntervalField, family == 602 ? "1/3" : "1/2");
    // Forcing the family makes one question enough, drawn from the seed set in init().
    set.ForceFamily(family);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = static_cast<MExpQuestion*>(q.get());
    QVERIFY(!question->IsInvalid());
    SaveBoth(*question, QString("diffeq-separable-%1").arg(family));
}

} // namespace diffeq_look_at

WS_TEST_MAIN(diffeq_look_at::TestDiffEqLookAt)
#include "tst_DiffEqLookAt.moc"
