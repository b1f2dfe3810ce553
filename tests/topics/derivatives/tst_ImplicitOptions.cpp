// Implicit differentiation's options beyond the options table's row: version 1 read as "in general"
// and stored back as version 2, and the rules as click sequences.
#include "TestMain.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MDifferentiationImplicitGenerator.h"
#include "MDifferentiationImplicitOptions.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <cstdlib>

namespace implicit_options_test {

using G = MDifferentiationImplicitGenerator;

// Index 0 has to stay the "no additional rules" box: secondDerivativeLeavesThreeChoices starts its
// loop at 1 and expects the other five to be cleared and disabled.
const int kRuleFields[] = {G::NoAdditionalRulesField, G::ProductRuleField, G::QuotientRuleField,
                           G::ChainRulePowerField,    G::ChainRuleTrigField, G::ChainRuleExpLogField};

// version, type, the two sizes, fields 4 to 17 and, from version 2, the find mode.
QByteArray RecordBytes(int32_t version, int32_t type, const char* c, const char* e, const QList<int32_t>& fourteen,
                       int find)
{
    // Values are written in the order a stored record holds them, so the list must keep the order
    // of fields 4 to 17 and have fourteen entries.
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        ar.WriteInt32(type);
        ar.WriteString(c);
        ar.WriteString(e);
        for (int32_t v : fourteen)
            ar.WriteInt32(v);
        // For versions 0 and 1 the find argument is dropped, so the 1 that
        // olderVersionsAskInGeneral passes does not reach the bytes.
        if (version >= 2)
            ar.WriteInt32(find);
    });
}

// Entry i is field i + 4, so the two ones set fields 7 and 12.
const QList<int32_t> kDefaults{0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};

// These bytes stand before the topic's own record in a stored set. They are put in front of the
// hand-made records so that loading and comparing both work on a whole set.
QByteArray CommonPart()
{
    return TopicOptionsChecks::CommonPartOf<G>(RecordBytes(2, 0, "5", "3", kDefaults, 0));
}

// Each test builds its own generator, so clicks made in one test do not carry over to the next.
class TestImplicitOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void olderVersionsAskInGeneral_data();
    void olderVersionsAskInGeneral();
    void atAPointShutsOffTrigonometry();
    void secondDerivativeLeavesThreeChoices();
    void productAndQuotientNeedFourTerms();
    void twoYClearsTheChainRules();
};

// QtTest runs this before every test function and every data row, so each starts from default
// preferences and the same random sequence.
void TestImplicitOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestImplicitOptions::olderVersionsAskInGeneral_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("version 1 asks in general") << 1;
    QTest::newRow("version 0 reads as 1") << 0;
}

void TestImplicitOptions::olderVersionsAskInGeneral()
{
    QFETCH(int, version);
    // Fields 4, 6 and 17 differ from kDefaults, and so do both sizes below. A reader that kept its
    // defaults, or lost the last field, would fail the comparison.
    const QList<int32_t> fourteen{1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    auto loaded = LoadedSet<G>(CommonPart() + RecordBytes(version, 0, "10", "5", fourteen, 1));
    QCOMPARE(loaded->m_settings.Int(G::FindDerivativeField), 0);
    // Comparing the whole stored set shows that the version becomes 2, a find mode of 0 is
    // appended and the other values come back unchanged.
    QCOMPARE(StoredSet(*loaded), CommonPart() + RecordBytes(2, 0, "10", "5", fourteen, 0));
}

void TestImplicitOptions::atAPointShutsOffTrigonometry()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    QCheckBox* trig = d->CheckBox(G::ChainRuleTrigField);
    // click() does nothing on a disabled button, so the 1 read next also shows that the box was
    // available before the point was chosen.
    trig->click();
    QCOMPARE(d->m_settings.Int(G::ChainRuleTrigField), 1);
    d->RadioButton(G::FindDerivativeField, 1)->click();
    QVERIFY(!trig->isChecked() && !trig->isEnabled());
    QCOMPARE(d->m_settings.Int(G::ChainRuleTrigField), 0);
    d->RadioButton(G::FindDerivativeField, 0)->click();
    // Going back makes the box available but does not bring its tick back.
    QVERIFY(trig->isEnabled() && !trig->isChecked());
    d->hide();
}

void TestImplicitOptions::secondDerivativeLeavesThreeChoices()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    // Choices that the second derivative forbids are made first, so the checks below see them
    // being reset and not just disabled.
    d->RadioButton(G::NumTermsField, 1)->click();
    d->CheckBox(G::TwoYField)->click();
    d->RadioButton(G::DerivativeOrderField, 1)->click();
    // A reference, so the reads below see the record as it stands after later clicks.
    const MTopicRecord& s = d->m_settings;
    QCOMPARE(s.Int(G::NumTermsField), 0);
    for (int i = 0; i < 3; ++i)
        QVERIFY(!d->RadioButton(G::NumTermsField, i)->isEnabled());
    QVERIFY(d->CheckBox(G::OneYField)->isChecked() && d->CheckBox(G::OneYField)->isEnabled());
    QVERIFY(d->CheckBox(G::NoAdditionalRulesField)->isChecked() && d->CheckBox(G::NoAdditionalRulesField)->isEnabled());
    for (int f : {G::TwoYField, G::OneMixedXYField, G::TwoMixedXYField, G::OneYOneMixedXYField})
        QVERIFY(!d->CheckBox(f)->isChecked() && !d->CheckBox(f)->isEnabled());
    // Starts at 1 because kRuleFields[0], checked above, stays ticked and enabled.
    for (int i = 1; i < 6; ++i)
        QVERIFY(!d->CheckBox(kRuleFields[i])->isChecked() && !d->CheckBox(kRuleFields[i])->isEnabled());
    QCOMPARE(s.Int(G::TwoYField), 0);
    // Back to the first derivative: available again, still unchecked, as the other rules allow.
    d->RadioButton(G::DerivativeOrderField, 0)->click();
    for (int i = 0; i < 3; ++i)
        QVERIFY(d->RadioButton(G::NumTermsField, i)->isEnabled());
    QVERIFY(d->CheckBox(G::TwoYField)->isEnabled() && !d->CheckBox(G::TwoYField)->isChecked());
    QVERIFY(d->CheckBox(G::ChainRulePowerField)->isEnabled());
    // The number of terms was reset to index 0 and stays there, and the product rule needs index
    // 1, so this box remains disabled although the order is back to the first.
    QVERIFY(!d->CheckBox(G::ProductRuleField)->isEnabled());
    d->hide();
}

void TestImplicitOptions::productAndQuotientNeedFourTerms()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    QCheckBox* product = d->CheckBox(G::ProductRuleField);
    QCheckBox* quotient = d->CheckBox(G::QuotientRuleField);
    QVERIFY(!product->isEnabled() && !quotient->isEnabled());
    d->RadioButton(G::NumTermsField, 1)->click();
    QVERIFY(product->isEnabled() && quotient->isEnabled());
    product->click();
    QCOMPARE(d->m_settings.Int(G::ProductRuleField), 1);
    // Leaving index 1 must clear the tick as well as disable the box, or the record would keep a
    // rule that the dialog no longer allows.
    d->RadioButton(G::NumTermsField, 2)->click();
    QVERIFY(!product->isEnabled() && !product->isChecked());
    // With the terms back at index 1, which enabled both boxes earlier, the disabling checked
    // below comes from the y choice alone.
    d->RadioButton(G::NumTermsField, 1)->click();
    d->CheckBox(G::OneYOneMixedXYField)->click();
    QVERIFY(!product->isEnabled() && !quotient->isEnabled());
    d->hide();
}

void TestImplicitOptions::twoYClearsTheChainRules()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    d->CheckBox(G::ChainRulePowerField)->click();
    // This box is still ticked after the power rule is chosen, so the click unticks it. The power
    // rule is then the one rule left for "Two y" to clear, which brings this box back below.
    d->CheckBox(G::NoAdditionalRulesField)->click();
    QCOMPARE(d->m_settings.Int(G::NoAdditionalRulesField), 0);
    d->CheckBox(G::TwoYField)->click();
    for (int f : {G::ChainRulePowerField, G::ChainRuleTrigField, G::ChainRuleExpLogField})
        QVERIFY(!d->CheckBox(f)->isChecked() && !d->CheckBox(f)->isEnabled());
    // Every rule box clear: "No additional rules" again.
    QVERIFY(d->CheckBox(G::NoAdditionalRulesField)->isChecked());
    QCOMPARE(d->m_settings.Int(G::NoAdditionalRulesField), 1);
    // Every y box clear: "One y" again.
    d->CheckBox(G::OneYField)->click();
    d->CheckBox(G::TwoYField)->click();
    QVERIFY(d->CheckBox(G::OneYField)->isChecked());
    // The chain rules become available again once "Two y" is unticked.
    QVERIFY(d->CheckBox(G::ChainRulePowerField)->isEnabled());
    d->hide();
}

} // namespace implicit_options_test

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it.
WS_TEST_MAIN(implicit_options_test::TestImplicitOptions)
#include "tst_ImplicitOptions.moc"
