// Pictures to look at: the power rule's dialog with its samples, a question of each exponent kind with
// its answer in both forms, a question of each answer form, and a multiple-choice question.
#include "TestMain.h"
#include "TopicPictures.h"

#include "MDifferentiationPowerRuleGenerator.h"
#include "MDifferentiationPowerRuleOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace power_rule_look_at {

using G = MDifferentiationPowerRuleGenerator;

// Turns sample questions and the options dialog into picture files for a person to look at. The
// question tests write fields into the generator's settings record, create one question and hand
// it to SaveQuestion, which draws it, requires some ink and saves it. Correct mathematics is not
// checked here, only that something was drawn and stored. Since init reseeds before each test and
// each data row, a picture does not depend on the rows that ran before it.
const int kExponentFields[] = {G::ExpPositiveField, G::ExpNegativeField, G::ExpDenominatorField, G::ExpRationalField,
                               G::ExpRadicalField, G::ExpZeroField, G::ExpConstantField};
// Runs parallel to kExponentFields: index 3 is "rational" here and ExpRationalField there. The
// name becomes both the row's name and part of the picture's file name, so the two arrays must
// keep one order.
const char* const kExponentNames[] = {"positive", "negative", "denominator", "rational", "radical", "zero", "letter"};

// Pixels that are not white: a drawn question has some.
int InkedPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

void SaveQuestion(MExpQuestion& q, const QString& fileName)
{
    const QImage image = TopicPictures::DrawQuestion(q, true, 900, 420, true);
    // A failing QVERIFY returns from this helper only, not from the test that called it, so
    // callers make this their last step.
    QVERIFY(InkedPixels(image) > 500);
    QVERIFY(!SaveLookAt(image, fileName).isEmpty());
}

class TestPowerRuleLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialog();
    void questionOfEachExponentKind_data();
    void questionOfEachExponentKind();
    void questionOfEachAnswerForm_data();
    void questionOfEachAnswerForm();
    void multipleChoice();
};

void TestPowerRuleLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(21);
}

void TestPowerRuleLookAt::dialog()
{
    G set;
    auto* d = set.TopicOptions();
    // The preset goes first, so that the two fields set after it keep their values whatever the
    // preset chose.
    d->setMediumOptions();
    d->m_settings.SetInt(G::AnswersField, 2);
    d->m_settings.SetInt(G::NotationField, 2);
    TopicPictures::CheckDialogPicture(d, "power-rule-dialog.png", 1016, 635);
}

void TestPowerRuleLookAt::questionOfEachExponentKind_data()
{
    QTest::addColumn<int>("kind");
    // The bound 7 is the length of both arrays and has to grow with them.
    for (int k = 0; k < 7; ++k)
        QTest::newRow(kExponentNames[k]) << k;
}

void TestPowerRuleLookAt::questionOfEachExponentKind()
{
    QFETCH(int, kind);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    // Writes 1 to the chosen field and 0 to the other six, so the defaults cannot mix in a second
    // kind.
    for (int f : kExponentFields)
        o.SetInt(f, f == kExponentFields[kind]);
    o.SetInt(G::CoefRationalField, 1);
    o.SetInt(G::NumTermsField, 2);
    o.SetInt(G::AnswersField, 2);
    // Even kinds get notation 0 and odd kinds notation 1, which shows both notations without
    // doubling the pictures.
    o.SetInt(G::NotationField, kind % 2);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    SaveQuestion(*static_cast<MExpQuestion*>(q.get()), QString("power-rule-%1.png").arg(kExponentNames[kind]));
}

void TestPowerRuleLookAt::questionOfEachAnswerForm_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("unsimplified") << 0;
    QTest::newRow("simplified") << 1;
    QTest::newRow("both") << 2;
}

void TestPowerRuleLookAt::questionOfEachAnswerForm()
{
    QFETCH(int, form);
    // Indexed by form, so the order must match the rows of the data function.
    const char* names[] = {"unsimplified", "simplified", "both"};
    G set;
    set.TopicOptions()->setHardOptions();
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::AnswersField, form);
    o.SetInt(G::NotationField, 1);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    SaveQuestion(*static_cast<MExpQuestion*>(q.get()), QString("power-rule-answer-%1.png").arg(names[form]));
}

void TestPowerRuleLookAt::multipleChoice()
{
    G set;
    set.TopicOptions()->setMediumOptions();
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::QuestionTypeField, 1);
    o.SetInt(G::AnswersField, 2);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    SaveQuestion(*static_cast<MExpQuestion*>(q.get()), "power-rule-multiple-choice.png");
}

} // namespace power_rule_look_at

WS_TEST_MAIN(power_rule_look_at::TestPowerRuleLookAt)
#include "tst_PowerRuleLookAt.moc"
