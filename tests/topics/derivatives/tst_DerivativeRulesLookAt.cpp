// Pictures to look at: the dialogs of the definition of the derivative, higher-order derivatives, the
// product rule and the quotient rule with their samples; a question of each function kind, of each
// order, and of each product and quotient structure with its answer in both forms. The widest
// structures (two x three, three over two) carry a run of blanks: their pictures frame the question
// row's measured width, so the blanks show as room after the function.
#include "TestMain.h"
#include "RuleAnswerChecks.h"
#include "TopicPictures.h"

#include "MDifferentiationDefinitionGenerator.h"
#include "MDifferentiationHigherOrderGenerator.h"
#include "MDifferentiationProductRuleGenerator.h"
#include "MDifferentiationQuotientRuleGenerator.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>

#include <cstdlib>
#include <memory>

namespace derivative_rules_look_at {

// Twips a picture pixel shows (TopicPictures::DrawQuestion), and where the question starts.
constexpr int kTwipsPerPixel = 15;
constexpr int kQuestionLeft = 150;

// Counts each pixel that is not exactly opaque white, so faint grey edges of letters count too; an
// all-white picture gives 0.
int InkedPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

// The question with its answer; with framed, a grey frame around the question row's measured extent.
void SaveQuestion(MExpQuestion& q, const QString& fileName, bool framed = false)
{
    QImage image = TopicPictures::DrawQuestion(q, true, 1100, 460, true);
    // This check comes before the frame is drawn: the frame's own pixels would otherwise count as
    // ink and could hide an empty picture. A failing QVERIFY leaves this helper only; the test
    // slot that called it is marked failed but runs on.
    QVERIFY(InkedPixels(image) > 500);
    if (framed) {
        MMathList row = q.GetQuestionList();
        const MPrintExtent extent = row.Measure();
        QPainter painter(&image);
        painter.setPen(QColor(160, 160, 160));
        // The extent is in twips and the painter works in pixels, hence the divisions: the left
        // edge is 150 / 15 = 10, and a row 3000 twips wide gets a frame 200 pixels wide.
        painter.drawRect(kQuestionLeft / kTwipsPerPixel, 4, int(extent.Width()) / kTwipsPerPixel,
                         int(extent.Height()) / kTwipsPerPixel + 8);
    }
    QVERIFY(!SaveLookAt(image, fileName).isEmpty());
}

// The set's next question, drawn afresh until its structure is the one asked for (at most 50 draws).
template <class G>
std::unique_ptr<MQuestion> QuestionOfStructure(G& set, int structure)
{
    // The caller owns the result. When none of the 50 draws has the structure, the last question
    // drawn is returned all the same, so this is not null merely because the search failed.
    std::unique_ptr<MQuestion> q;
    for (int i = 0; i < 50; ++i) {
        // The reset deletes the rejected question. LastStructure is read right after the draw
        // because it tells of the latest question only.
        q.reset(set.CreateQuestion());
        if (set.LastStructure() == structure)
            break;
    }
    return q;
}

// Qt Test pairs each slot with the _data slot of the same name and runs it once per row, with init
// before each run.
class TestDerivativeRulesLookAt : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dialogs_data();
    void dialogs();
    void definitionOfEachKind_data();
    void definitionOfEachKind();
    void higherOrderOfEachOrder_data();
    void higherOrderOfEachOrder();
    void productOfEachStructure_data();
    void productOfEachStructure();
    void quotientOfEachStructure_data();
    void quotientOfEachStructure();
    void blanksWidenTheWidestRows();
};

void TestDerivativeRulesLookAt::init()
{
    MPreferences::Current()->SetDefaults();
    // Seeding again before each row makes std::rand start the same, whether a row runs alone or
    // after others.
    std::srand(21);
}

void TestDerivativeRulesLookAt::dialogs_data()
{
    // The number picks the generator in the switch of dialogs and also indexes its file names, so
    // the rows, the cases and the names must keep one order.
    QTest::addColumn<int>("topic");
    QTest::newRow("definition") << 0;
    QTest::newRow("higher order") << 1;
    QTest::newRow("product rule") << 2;
    QTest::newRow("quotient rule") << 3;
}

void TestDerivativeRulesLookAt::dialogs()
{
    QFETCH(int, topic);
    std::unique_ptr<MTopicGenerator> set;
    switch (topic) {
    case 0: set = std::make_unique<MDifferentiationDefinitionGenerator>(); break;
    case 1: set = std::make_unique<MDifferentiationHigherOrderGenerator>(); break;
    case 2: set = std::make_unique<MDifferentiationProductRuleGenerator>(); break;
    default: set = std::make_unique<MDifferentiationQuotientRuleGenerator>(); break;
    }
    MTopicOptions* d = set->TopicOptions();
    d->setHardOptions();
    const char* names[] = {"definition-dialog.png", "higher-order-dialog.png", "product-rule-dialog.png",
                           "quotient-rule-dialog.png"};
    // The definition's dialog has its own pair of numbers, 897 and 617; the other three topics
    // share 1016 and 685.
    TopicPictures::CheckDialogPicture(d, names[topic], topic == 0 ? 897 : 1016, topic == 0 ? 617 : 685);
}

void TestDerivativeRulesLookAt::definitionOfEachKind_data()
{
    QTest::addColumn<int>("kind");
    const char* names[] = {"linear", "square", "full-quadratic", "square-root", "rational"};
    // The row number is the offset from LinearField, so these names must follow the order of the
    // kind fields.
    for (int k = 0; k < 5; ++k)
        QTest::newRow(names[k]) << k;
}

void TestDerivativeRulesLookAt::definitionOfEachKind()
{
    using G = MDifferentiationDefinitionGenerator;
    QFETCH(int, kind);
    const char* names[] = {"linear", "square", "full-quadratic", "square-root", "rational"};
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    // Leaves exactly one kind checked. It relies on the five kind fields having consecutive
    // numbers: kind 3 sets LinearField + 3 to 1 and the other four to 0.
    for (int f = G::LinearField; f <= G::RationalField; ++f)
        o.SetInt(f, f == G::LinearField + kind);
    // Kinds 1 and 3 get notation 1 and the others 0, while only kind 4 gets question type 1, so
    // the five pictures together show both values of each field.
    o.SetInt(G::NotationField, kind % 2);
    o.SetInt(G::QuestionTypeField, kind == 4);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    SaveQuestion(*static_cast<MExpQuestion*>(q.get()), QString("definition-%1.png").arg(names[kind]));
}

void TestDerivativeRulesLookAt::higherOrderOfEachOrder_data()
{
    QTest::addColumn<int>("order");
    // The row holds the field's stored value, which is the order less 2: 0 for the second
    // derivative, 2 for the fourth.
    QTest::newRow("second") << 0;
    QTest::newRow("third") << 1;
    QTest::newRow("fourth") << 2;
}

void TestDerivativeRulesLookAt::higherOrderOfEachOrder()
{
    using G = MDifferentiationHigherOrderGenerator;
    QFETCH(int, order);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::DerivativeOrderField, order);
    o.SetInt(G::NumTermsField, 2);
    // Only the second derivative keeps this at 0. Below, notation 1 falls to the third alone and
    // question type 1 to the fourth alone.
    o.SetInt(G::OtherExponentsField, order != 0);
    o.SetInt(G::NotationField, order % 2);
    o.SetInt(G::QuestionTypeField, order == 2);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    SaveQuestion(*static_cast<MExpQuestion*>(q.get()), QString("higher-order-%1.png").arg(order + 2));
}

void TestDerivativeRulesLookAt::productOfEachStructure_data()
{
    QTest::addColumn<int>("structure");
    // These are structure numbers as LastStructure reports them, 3 above the value of the terms
    // field: "two x two" is 4 and is stored as 1.
    QTest::newRow("one x two") << 3;
    QTest::newRow("two x two") << 4;
    QTest::newRow("two x three") << 5;
}

void TestDerivativeRulesLookAt::productOfEachStructure()
{
    using G = MDifferentiationProductRuleGenerator;
    QFETCH(int, structure);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::TermsField, structure - 3);
    o.SetInt(G::DifferentTermTypesField, structure == 4);
    o.SetInt(G::NotationField, structure == 5);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    SaveQuestion(*static_cast<MExpQuestion*>(q.get()), QString("product-rule-%1.png").arg(structure), structure == 5);
    if (structure == 5) {
        // Since o refers to the options' own record, the next draw sees this change while the
        // terms and the notation stay as set. The second picture shows a newly drawn question, not
        // the first one in another form.
        o.SetInt(G::QuestionTypeField, 1);
        q.reset(set.CreateQuestion());
        SaveQuestion(*static_cast<MExpQuestion*>(q.get()), "product-rule-5-multiple-choice.png", true);
    }
}

void TestDerivativeRulesLookAt::quotientOfEachStructure_data()
{
    // The quotients use the same structure numbers 3 to 5, so the product's rows serve here too; a
    // row named "two x three" then stands for three over two.
    productOfEachStructure_data();
}

void TestDerivativeRulesLookAt::quotientOfEachStructure()
{
    using G = MDifferentiationQuotientRuleGenerator;
    QFETCH(int, structure);
    G set;
    MTopicRecord& o = set.TopicOptions()->m_settings;
    o.SetInt(G::TermsDividedField, structure - 3);
    o.SetInt(G::DifferentTermTypesField, structure == 4);
    o.SetInt(G::NotationField, structure == 5);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    SaveQuestion(*static_cast<MExpQuestion*>(q.get()), QString("quotient-rule-%1.png").arg(structure), structure == 5);
    if (structure == 5) {
        o.SetInt(G::QuestionTypeField, 1);
        q.reset(set.CreateQuestion());
        SaveQuestion(*static_cast<MExpQuestion*>(q.get()), "quotient-rule-5-multiple-choice.png", true);
    }
}

void TestDerivativeRulesLookAt::blanksWidenTheWidestRows()
{
    // The run of blanks makes the question row wider than its equation by about its length.
    MDifferentiationProductRuleGenerator product;
    // The picture tests store 0 to 2 here to get a given structure; with 3 the wanted one, 5, is
    // found by drawing repeatedly.
    product.TopicOptions()->m_settings.SetInt(MDifferentiationProductRuleGenerator::TermsField, 3);
    MDifferentiationQuotientRuleGenerator quotient;
    quotient.TopicOptions()->m_settings.SetInt(MDifferentiationQuotientRuleGenerator::TermsDividedField, 3);
    const struct {
        MTopicGenerator* set;
        int blanks;
    } cases[] = {{&product, 43}, {&quotient, 73}};
    for (const auto& c : cases) {
        // LastStructure is called on the concrete generator type, so the base pointer only tells
        // which of the two to use. The question passes from release to q, which deletes it.
        std::unique_ptr<MQuestion> q(c.set == &product ? QuestionOfStructure(product, 5).release()
                                                       : QuestionOfStructure(quotient, 5).release());
        MMathList row = static_cast<MExpQuestion*>(q.get())->GetQuestionList();
        QCOMPARE(rule_answer_checks::TrailingBlanks(row), c.blanks);
        // A list holding just the row's first item, so the difference in width comes from what
        // follows the equation.
        MMathList equation(*row.GetAt(0));
        // Asks for more than 40 twips per blank: 43 blanks must add over 1720, and 73 over 2920.
        QVERIFY2(row.Measure().Width() > equation.Measure().Width() + c.blanks * 40,
                 qPrintable(QString("%1 against %2").arg(row.Measure().Width()).arg(equation.Measure().Width())));
    }
}

} // namespace derivative_rules_look_at

WS_TEST_MAIN(derivative_rules_look_at::TestDerivativeRulesLookAt)
#include "tst_DerivativeRulesLookAt.moc"
