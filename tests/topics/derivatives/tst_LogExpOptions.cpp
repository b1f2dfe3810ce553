// The logarithm, exponential and logarithmic differentiation options beyond the options table's rows:
// the strategy rules and the mutual disabling of the logarithmic forms and kinds as sequences of clicks.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "TopicChecks.h"

#include "MDifferentiationExponentialGenerator.h"
#include "MDifferentiationExponentialOtherBaseGenerator.h"
#include "MDifferentiationLogGenerator.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

namespace log_exp_options_test {

using L = MLogExpDerivativeGenerator;
using N = MDifferentiationExponentialGenerator;
using O = MDifferentiationExponentialOtherBaseGenerator;
using G = MDifferentiationLogGenerator;

std::unique_ptr<L> NewSet(bool otherBase)
{
    if (otherBase)
        return std::make_unique<O>();
    return std::make_unique<N>();
}

void AddBaseRows()
{
    QTest::addColumn<bool>("otherBase");
    QTest::newRow("base e") << false;
    QTest::newRow("other base") << true;
}

class TestLogExpOptions : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(52);
    }

    void functionAndRuleBoxesComeBack_data() { AddBaseRows(); }
    void functionAndRuleBoxesComeBack();
    void strategiesGateTheBoxes_data() { AddBaseRows(); }
    void strategiesGateTheBoxes();

    void logarithmicFormsAndKindsExcludeEachOther();
    void logarithmicStoredKindsStayAsTheyAre();
};

void TestLogExpOptions::functionAndRuleBoxesComeBack()
{
    QFETCH(bool, otherBase);
    auto set = NewSet(otherBase);
    MTopicOptions* d = set->TopicOptions();
    // Every click refreshes the samples; one shows the refresh ran, the rules are the boxes'.
    d->SetSampleCount(1);
    d->show();
    QCheckBox* logs = d->CheckBox(L::LogarithmsField);
    QCheckBox* exps = d->CheckBox(L::ExponentialsField);
    // Unchecking both function boxes checks the logarithms again.
    exps->click();
    logs->click();
    QVERIFY(logs->isChecked() && !exps->isChecked());
    QCOMPARE(d->m_settings.Int(L::LogarithmsField), 1);
    exps->click();
    logs->click();
    QVERIFY(!logs->isChecked() && exps->isChecked());
    // Unchecking all three rule boxes checks "No additional rules" again.
    d->CheckBox(L::QuotientRuleField)->click();
    d->CheckBox(L::NoAdditionalRulesField)->click();
    QVERIFY(!d->CheckBox(L::NoAdditionalRulesField)->isChecked());
    d->CheckBox(L::QuotientRuleField)->click();
    QVERIFY(d->CheckBox(L::NoAdditionalRulesField)->isChecked());
    QCOMPARE(d->m_settings.Int(L::NoAdditionalRulesField), 1);
    // With the chain rule once the layer boxes are clear and disabled.
    for (int f : {L::PositiveIntegerExponentsField, L::RootsField, L::TrigFunctionsField})
        QVERIFY(!d->CheckBox(f)->isEnabled() && !d->CheckBox(f)->isChecked());
    d->hide();
}

void TestLogExpOptions::strategiesGateTheBoxes()
{
    QFETCH(bool, otherBase);
    auto set = NewSet(otherBase);
    MTopicOptions* d = set->TopicOptions();
    const MTopicRecord& s = d->m_settings;
    // Every click refreshes the samples; one shows the refresh ran, the rules are the boxes'.
    d->SetSampleCount(1);
    d->show();
    auto box = [&](int f) { return d->CheckBox(f); };
    // Twice: everything enabled, nothing checked by the rule.
    d->RadioButton(L::StrategyField, 1)->click();
    for (int f = L::NoAdditionalRulesField; f <= L::TrigFunctionsField; ++f)
        QVERIFY2(box(f)->isEnabled(), qPrintable(box(f)->objectName()));
    QVERIFY(!box(L::PositiveIntegerExponentsField)->isChecked() && !box(L::RootsField)->isChecked());
    box(L::ProductRuleField)->click();
    box(L::TrigFunctionsField)->click();
    box(L::RootsField)->click();
    // The rules of logarithms: logarithms alone, no product, no trigonometric layer; roots stay.
    d->RadioButton(L::StrategyField, 2)->click();
    QVERIFY(box(L::LogarithmsField)->isChecked() && box(L::LogarithmsField)->isEnabled());
    QVERIFY(!box(L::ExponentialsField)->isChecked() && !box(L::ExponentialsField)->isEnabled());
    QVERIFY(!box(L::ProductRuleField)->isChecked() && !box(L::ProductRuleField)->isEnabled());
    QVERIFY(!box(L::QuotientRuleField)->isEnabled());
    QVERIFY(box(L::NoAdditionalRulesField)->isChecked() && box(L::NoAdditionalRulesField)->isEnabled());
    QVERIFY(!box(L::TrigFunctionsField)->isChecked() && !box(L::TrigFunctionsField)->isEnabled());
    QVERIFY(box(L::RootsField)->isChecked() && !box(L::PositiveIntegerExponentsField)->isChecked());
    // Clearing the roots leaves neither layer: powers are checked.
    box(L::RootsField)->click();
    QVERIFY(box(L::PositiveIntegerExponentsField)->isChecked());
    QCOMPARE(s.Int(L::PositiveIntegerExponentsField), 1);
    QCOMPARE(s.Int(L::ExponentialsField), 0);
    QCOMPARE(s.Int(L::ProductRuleField), 0);
    // The rules of exponents: exponentials alone, no layer, no product.
    d->RadioButton(L::StrategyField, 3)->click();
    QVERIFY(!box(L::LogarithmsField)->isChecked() && !box(L::LogarithmsField)->isEnabled());
    QVERIFY(box(L::ExponentialsField)->isChecked() && box(L::ExponentialsField)->isEnabled());
    for (int f : {L::PositiveIntegerExponentsField, L::RootsField, L::TrigFunctionsField, L::ProductRuleField,
                  L::QuotientRuleField})
        QVERIFY2(!box(f)->isChecked() && !box(f)->isEnabled(), qPrintable(box(f)->objectName()));
    QVERIFY(box(L::NoAdditionalRulesField)->isChecked());
    // Back to the chain rule: the boxes come back enabled but stay clear; the logarithms stay off.
    d->RadioButton(L::StrategyField, 1)->click();
    for (int f : {L::PositiveIntegerExponentsField, L::RootsField, L::TrigFunctionsField, L::ProductRuleField,
                  L::QuotientRuleField, L::LogarithmsField})
        QVERIFY2(box(f)->isEnabled() && !box(f)->isChecked(), qPrintable(box(f)->objectName()));
    QCOMPARE(s.Int(L::StrategyField), 1);
    QCOMPARE(s.Int(L::LogarithmsField), 0);
    QCOMPARE(s.Int(L::ExponentialsField), 1);
    // Once: the layer boxes clear and disable, for good.
    box(L::PositiveIntegerExponentsField)->click();
    d->RadioButton(L::StrategyField, 0)->click();
    QVERIFY(!box(L::PositiveIntegerExponentsField)->isChecked() && !box(L::PositiveIntegerExponentsField)->isEnabled());
    d->RadioButton(L::StrategyField, 1)->click();
    QVERIFY(!box(L::PositiveIntegerExponentsField)->isChecked() && box(L::PositiveIntegerExponentsField)->isEnabled());
    QVERIFY(d->GetSample(0));
    d->hide();
}

void TestLogExpOptions::logarithmicFormsAndKindsExcludeEachOther()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    const MTopicRecord& s = d->m_settings;
    // Every click refreshes the samples; one shows the refresh ran, the rules are the boxes'.
    d->SetSampleCount(1);
    d->show();
    auto form = [&](int i) { return d->RadioButton(G::AnswersField, i); };
    auto kind = [&](int i) { return d->RadioButton(G::ComplexityField, i); };
    QVERIFY(form(1)->isEnabled() && kind(3)->isEnabled());
    // Simplified or both grey out three parts, four parts and "Any".
    form(1)->click();
    for (int i : {3, 4, 5})
        QVERIFY(!kind(i)->isEnabled());
    QVERIFY(kind(2)->isEnabled());
    form(2)->click();
    QVERIFY(!kind(4)->isEnabled());
    form(0)->click();
    for (int i : {3, 4, 5})
        QVERIFY(kind(i)->isEnabled());
    // Those kinds grey out the simplified forms; two parts do not.
    for (int i : {3, 4, 5}) {
        kind(i)->click();
        QVERIFY(!form(1)->isEnabled() && !form(2)->isEnabled() && form(0)->isEnabled());
        QCOMPARE(s.Int(G::ComplexityField), i);
    }
    kind(2)->click();
    QVERIFY(form(1)->isEnabled() && form(2)->isEnabled());
    QCOMPARE(s.Int(G::AnswersField), 0);
    QVERIFY(d->GetSample(0));
    d->hide();
}

void TestLogExpOptions::logarithmicStoredKindsStayAsTheyAre()
{
    // A stored record with four parts and both forms shows both selections, each group greyed where the
    // other rules, and makes its questions as stored.
    G stored;
    stored.m_settings.SetInt(G::AnswersField, 2);
    stored.m_settings.SetInt(G::ComplexityField, 4);
    std::unique_ptr<G> set = LoadedSet<G>(StoredSet(stored));
    MTopicOptions* d = set->TopicOptions();
    d->show();
    QVERIFY(d->RadioButton(G::AnswersField, 2)->isChecked() && !d->RadioButton(G::AnswersField, 2)->isEnabled());
    QVERIFY(d->RadioButton(G::ComplexityField, 4)->isChecked() && !d->RadioButton(G::ComplexityField, 4)->isEnabled());
    QCOMPARE(d->m_settings.Int(G::AnswersField), 2);
    QCOMPARE(d->m_settings.Int(G::ComplexityField), 4);
    d->hide();
    std::unique_ptr<MQuestion> q;
    MExpQuestion* question = nullptr;
    ChoiceChecks::MakeQuestionWithin(*set, 4, q, question);
    QVERIFY(question && !question->IsInvalid());
    QCOMPARE(set->LastKind(), 4);
}

} // namespace log_exp_options_test

WS_TEST_MAIN(log_exp_options_test::TestLogExpOptions)
#include "tst_LogExpOptions.moc"
