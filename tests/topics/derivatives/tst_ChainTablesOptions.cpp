// The rules with tables' options: the form and its controls, the record byte for byte and its
// versions, the exchange of every field, the repair of stored point counts, the set's defaults shown
// in place of the dialog's own, the rule that one rule stays checked, and the presets.
#include "TestMain.h"
#include "RuleOptionChecks.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MDifferentiationChainTablesGenerator.h"
#include "MDifferentiationChainTablesOptions.h"

#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>

#include <cstdlib>

namespace tables_options_test {

using G = MDifferentiationChainTablesGenerator;
using namespace rule_option_checks;

const int kRuleFields[] = {G::RuleSumField,      G::RuleDifferenceField,  G::RuleProductField,
                           G::RuleQuotientField, G::RuleChainSquareField, G::RuleChainCompositeField};

// version, question type, the point count, the setup flag and the six rules.
QByteArray RecordBytes(int32_t version, int32_t type, const char* points, const QList<int32_t>& seven)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        ar.WriteInt32(type);
        ar.WriteString(points);
        for (int32_t v : seven)
            ar.WriteInt32(v);
    });
}

const QList<int32_t> kDefaults{0, 1, 1, 0, 0, 0, 0};

QByteArray CommonPart()
{
    return TopicOptionsChecks::CommonPartOf<G>(RecordBytes(1, 0, "4", kDefaults));
}

class TestChainTablesOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void form();
    void controls_data();
    void controls();
    void showsTheSetsDefaults();
    void storedRecord();
    void versionsOfTheRecord_data();
    void versionsOfTheRecord();
    void everyFieldIsExchanged();
    void storedValuesAreRepaired_data();
    void storedValuesAreRepaired();
    void oneRuleStaysChecked();
    void presets_data();
    void presets();
};

void TestChainTablesOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestChainTablesOptions::form()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    QVERIFY(dynamic_cast<MDifferentiationChainTablesOptions*>(d));
    QVERIFY2(d->width() >= 1116 && d->height() >= 685, qPrintable(QString("%1 x %2").arg(d->width()).arg(d->height())));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Options")->title(), QString("Options"));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Complexity")->title(), QString("Complexity"));
    QComboBox* combo = d->ComboBox(G::DataPointsField);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, (QStringList{"3", "4", "5", "6"}));
    QCOMPARE(combo->width(), 40);
    // The two chain rules span two columns each, on the grid's second row.
    d->show();
    QVERIFY(d->CheckBox(G::RuleChainSquareField)->y() > d->CheckBox(G::RuleSumField)->y());
    QCOMPARE(d->CheckBox(G::RuleChainSquareField)->x(), d->CheckBox(G::RuleSumField)->x());
    QCOMPARE(d->CheckBox(G::RuleChainCompositeField)->x(), d->CheckBox(G::RuleProductField)->x());
    d->hide();
}

void TestChainTablesOptions::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* rows[][2] = {{"label_13", "Number of data points"},
                             {"IDC_CHECK_ANSWER_SETUP", "Answers include setup"},
                             {"label_14", "Differentiation rules needed for each problem:"},
                             {"IDC_CHECK_RULE_SUM", "Sum"},
                             {"IDC_CHECK_RULE_DIFFERENCE", "Difference"},
                             {"IDC_CHECK_RULE_PRODUCT", "Product"},
                             {"IDC_CHECK_RULE_QUOTIENT", "Quotient"},
                             {"IDC_CHECK_RULE_CHAIN", "Chain, h(x)=f(x)^2"},
                             {"IDC_CHECK_RULE_CHAIN2", "Chain, h(x) = f(g(x))"}};
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
}

void TestChainTablesOptions::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    G set;
    TopicOptionsChecks::CheckFormControl(*set.TopicOptions(), name, text, "MDifferentiationChainTablesOptions",
                                         "Differentiation - Rules, using Tables");
}

void TestChainTablesOptions::showsTheSetsDefaults()
{
    // The dialog alone holds "5" points; the set's "4" replace them before it is shown.
    MDifferentiationChainTablesOptions own;
    QCOMPARE(own.m_settings.Text(G::DataPointsField), CString("5"));
    G set;
    MTopicOptions* d = set.TopicOptions();
    QCOMPARE(d->m_settings.Text(G::DataPointsField), CString("4"));
    d->show();
    QCOMPARE(d->ComboBox(G::DataPointsField)->currentText(), QString("4"));
    QVERIFY(d->CheckBox(G::RuleSumField)->isChecked() && d->CheckBox(G::RuleDifferenceField)->isChecked());
    QVERIFY(!d->CheckBox(G::RuleProductField)->isChecked());
    d->hide();
}

void TestChainTablesOptions::storedRecord()
{
    G set;
    QCOMPARE(StoredSet(set), CommonPart() + RecordBytes(1, 0, "4", kDefaults));
    set.m_settings.SetInt(G::QuestionTypeField, 1);
    set.m_settings.SetText(G::DataPointsField, "6");
    const QList<int32_t> seven{1, 0, 1, 1, 0, 1, 1};
    for (int i = 0; i < 7; ++i)
        set.m_settings.SetInt(G::AnswersIncludeSetupField + i, seven[i]);
    const QByteArray bytes = CommonPart() + RecordBytes(1, 1, "6", seven);
    QCOMPARE(StoredSet(set), bytes);
    auto loaded = LoadedSet<G>(bytes);
    QVERIFY(loaded->m_settings == set.m_settings);
    QVERIFY(loaded->TopicOptions()->m_settings == set.m_settings);
    QCOMPARE(StoredSet(*loaded), bytes);
}

void TestChainTablesOptions::versionsOfTheRecord_data()
{
    AddVersionRows();
}

void TestChainTablesOptions::versionsOfTheRecord()
{
    QFETCH(int, version);
    QFETCH(bool, refused);
    const QList<int32_t> seven{0, 0, 0, 1, 1, 0, 0};
    bool thrown = false;
    try {
        auto loaded = LoadedSet<G>(CommonPart() + RecordBytes(version, 1, "3", seven));
        QCOMPARE(StoredSet(*loaded), CommonPart() + RecordBytes(1, 1, "3", seven));
    } catch (MLoadingFutureVersionException&) {
        thrown = true;
    }
    QCOMPARE(thrown, refused);
}

void TestChainTablesOptions::everyFieldIsExchanged()
{
    G set;
    MTopicRecord values = set.m_settings;
    values.SetInt(G::QuestionTypeField, 1);
    values.SetText(G::DataPointsField, "3");
    for (int f = G::AnswersIncludeSetupField; f <= G::RuleChainCompositeField; ++f)
        values.SetInt(f, 1 - values.Int(f));
    CheckEveryFieldIsExchanged(set.TopicOptions(), values);
}

void TestChainTablesOptions::storedValuesAreRepaired_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("loaded");
    QTest::addColumn<QString>("logged");
    QTest::newRow("7 points") << int(G::DataPointsField) << QVariant("7") << QVariant("4") << "dataPoints \"7\"";
    QTest::newRow("1 point") << int(G::DataPointsField) << QVariant("1") << QVariant("4") << "dataPoints \"1\"";
    QTest::newRow("no points") << int(G::DataPointsField) << QVariant("") << QVariant("4") << "dataPoints \"\"";
    QTest::newRow("no rule") << int(G::RuleSumField) << QVariant(0) << QVariant(1) << "ruleSum 0 becomes 1";
}

void TestChainTablesOptions::storedValuesAreRepaired()
{
    QFETCH(int, field);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, loaded);
    QFETCH(QString, logged);
    G model;
    MTopicRecord v = model.m_settings;
    SetStored(v, field, stored);
    if (field == G::RuleSumField)
        v.SetInt(G::RuleDifferenceField, 0);
    CheckRepairedOnLoad<G>(CommonPart(), v, field, loaded, logged);
}

void TestChainTablesOptions::oneRuleStaysChecked()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->m_settings.SetInt(G::RuleSumField, 0);
    d->show();
    // Difference alone, then unchecked: Sum comes back.
    d->CheckBox(G::RuleDifferenceField)->click();
    QVERIFY(d->CheckBox(G::RuleSumField)->isChecked());
    QCOMPARE(d->m_settings.Int(G::RuleSumField), 1);
    QCOMPARE(d->m_settings.Int(G::RuleDifferenceField), 0);
    d->CheckBox(G::RuleChainCompositeField)->click();
    d->CheckBox(G::RuleSumField)->click();
    QVERIFY(!d->CheckBox(G::RuleSumField)->isChecked());
    d->hide();
}

void TestChainTablesOptions::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("rules");
    QTest::newRow("easy") << "easy" << QList<int>{1, 1, 0, 0, 0, 0};
    QTest::newRow("medium") << "medium" << QList<int>{0, 0, 1, 1, 0, 0};
    QTest::newRow("hard") << "hard" << QList<int>{1, 1, 1, 1, 1, 1};
}

void TestChainTablesOptions::presets()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, rules);
    G set;
    MTopicOptions* d = set.TopicOptions();
    MTopicRecord& s = d->m_settings;
    s.SetInt(G::QuestionTypeField, 1);
    s.SetText(G::DataPointsField, "6");
    s.SetInt(G::AnswersIncludeSetupField, 1);
    d->m_quantity = 7;
    d->show();
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE(s.Int(G::QuestionTypeField), 1);
    QCOMPARE(s.Text(G::DataPointsField), CString("6"));
    QCOMPARE(s.Int(G::AnswersIncludeSetupField), 1);
    QCOMPARE(d->m_quantity, 7);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(s.Int(kRuleFields[i]), rules[i]);
        QCOMPARE(d->CheckBox(kRuleFields[i])->isChecked(), rules[i] != 0);
    }
    QVERIFY(d->GetSample(0));
    d->hide();
}

} // namespace tables_options_test

WS_TEST_MAIN(tables_options_test::TestChainTablesOptions)
#include "tst_ChainTablesOptions.moc"
