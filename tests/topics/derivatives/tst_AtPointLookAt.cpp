// Pictures to look at: the inverse-function and tangent-line dialogs with their samples, an inverse
// question of each function kind and mode, and a tangent question of each kind and family on a blank
// graph with the answer under it; a vertical normal line is drawn red.
#include "TestMain.h"
#include "TopicPictures.h"

#include "MDifferentiationInverseGenerator.h"
#include "MDifferentiationPowerRuleTangentGenerator.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace at_point_look_at {

using I = MDifferentiationInverseGenerator;
using T = MDifferentiationPowerRuleTangentGenerator;

const char* const kFamilies[] = {"quadratic", "cubic", "rational", "rational-exponent", "trigonometric", "ln-exp"};
const int kFamilyFields[] = {T::QuadraticField,        T::CubicField,         T::RationalField,
                             T::RationalExponentField, T::TrigonometricField, T::LnExpField};

} // namespace at_point_look_at

class TestAtPointLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(41);
    }
    void dialogs();
    void inverseQuestions();
    void tangentQuestions_data();
    void tangentQuestions();
    void verticalNormalIsDrawnRed();
};

void TestAtPointLookAt::dialogs()
{
    using namespace at_point_look_at;
    I inverse;
    inverse.TopicOptions()->setMediumOptions();
    TopicPictures::CheckDialogPicture(inverse.TopicOptions(), "inverse-functions-dialog.png", 1016, 635);
    T tangent;
    tangent.TopicOptions()->setMediumOptions();
    tangent.TopicOptions()->m_settings.SetInt(T::BlankGraphField, 1);
    TopicPictures::CheckDialogPicture(tangent.TopicOptions(), "tangent-lines-dialog.png", 1016, 635);
}

void TestAtPointLookAt::inverseQuestions()
{
    using at_point_look_at::I;
    for (int kind = 0; kind < 3; ++kind) {
        for (int atValue = 0; atValue < 2; ++atValue) {
            I set;
            MTopicRecord& r = set.TopicOptions()->m_settings;
            r.SetInt(I::FunctionKindField, kind);
            r.SetInt(I::FindAtValueField, atValue);
            r.SetInt(I::QuestionTypeField, 1);
            std::unique_ptr<MQuestion> q(set.CreateQuestion());
            auto* question = static_cast<MExpQuestion*>(q.get());
            QVERIFY(!question->IsInvalid());
            const QImage image = TopicPictures::DrawQuestion(*question, true, 900, 300, false);
            QVERIFY(!SaveLookAt(image, QString("inverse-kind%1-%2.png").arg(kind).arg(atValue ? "at-value" : "general"))
                         .isEmpty());
        }
    }
}

void TestAtPointLookAt::tangentQuestions_data()
{
    using namespace at_point_look_at;
    QTest::addColumn<int>("find");
    QTest::addColumn<int>("family");
    for (int find = 0; find < 6; ++find) {
        for (int family = 0; family < 6; ++family) {
            if ((find == 2 && (family == 3 || family == 5)) || (find == 3 && family == 0))
                continue;
            QTest::addRow("find %d, %s", find, kFamilies[family]) << find << family;
        }
    }
}

void TestAtPointLookAt::tangentQuestions()
{
    using namespace at_point_look_at;
    QFETCH(int, find);
    QFETCH(int, family);
    T set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(T::FindField, find);
    for (int f : kFamilyFields)
        r.SetInt(f, f == kFamilyFields[family]);
    r.SetInt(T::BlankGraphField, 1);
    r.SetInt(T::FunctionGraphField, find % 2);
    r.SetInt(T::NotationField, family % 2);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = static_cast<MExpQuestion*>(q.get());
    QVERIFY(!question->IsInvalid());
    QVERIFY(question->GetShape() && question->GetAnswerShape());
    const QImage hidden = TopicPictures::DrawQuestion(*question, false, 900, 520);
    const QImage shown = TopicPictures::DrawQuestion(*question, true, 900, 520, true);
    // The function shows blue with the question when asked, else red with the answers only.
    if (find % 2)
        QVERIFY(TopicPictures::CountCurveColour(hidden, false) > 50);
    else
        QCOMPARE(TopicPictures::CountCurveColour(hidden, true), 0);
    // Red with the answers: the curve on the overlay, the tangent or normal line.
    if (find % 2 == 0 || find >= 4)
        QVERIFY(TopicPictures::CountCurveColour(shown, true) > 50);
    QVERIFY(!SaveLookAt(shown, QString("tangent-find%1-%2.png").arg(find).arg(kFamilies[family])).isEmpty());
}

void TestAtPointLookAt::verticalNormalIsDrawnRed()
{
    using namespace at_point_look_at;
    T set;
    MTopicRecord& r = set.TopicOptions()->m_settings;
    r.SetInt(T::FindField, 5);
    for (int f : kFamilyFields)
        r.SetInt(f, f == T::QuadraticField);
    r.SetInt(T::BlankGraphField, 1);
    r.SetInt(T::FunctionGraphField, 1);
    // A quadratic at its vertex has a vertical normal; draw until one comes.
    for (unsigned seed = 1; seed < 4000; ++seed) {
        std::srand(seed);
        std::unique_ptr<MQuestion> q(set.CreateQuestion());
        auto* question = static_cast<MExpQuestion*>(q.get());
        if (question->IsInvalid() || !set.LastNormalIsVertical())
            continue;
        const QImage shown = TopicPictures::DrawQuestion(*question, true, 900, 520, true);
        // With the curve blue on the question, the only red is the line x = a.
        QVERIFY(TopicPictures::CountCurveColour(shown, true) > 50);
        QVERIFY(!SaveLookAt(shown, "tangent-vertical-normal.png").isEmpty());
        return;
    }
    QFAIL("no vertical normal line drawn");
}

WS_TEST_MAIN(TestAtPointLookAt)
#include "tst_AtPointLookAt.moc"
