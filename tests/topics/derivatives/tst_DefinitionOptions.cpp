// The definition of the derivative's options: the form and its controls, the stored record byte for
// byte, its versions, the exchange of every field, the repair of values no control offers, the rule
// that one function kind stays checked, and the presets.
#include "TestMain.h"
#include "RuleOptionChecks.h"
#include "TopicOptionsChecks.h"
#include "TopicChecks.h"

#include "MDifferentiationDefinitionGenerator.h"
#include "MDifferentiationDefinitionOptions.h"

#include "MLoadingFutureVersionException.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>

#include <cstdlib>

namespace definition_options_test {

using G = MDifferentiationDefinitionGenerator;
using namespace rule_option_checks;

const int kKindFields[] = {G::LinearField, G::SquareField, G::FullQuadraticField, G::SquareRootField,
                           G::RationalField};

// The record after the set's common fields: version, then the eight fields.
QByteArray RecordBytes(int32_t version, const QList<int32_t>& eight)
{
    return IntRecordBytes(version, eight);
}

const QList<int32_t> kDefaults{0, 0, 0, 1, 0, 0, 0, 0};

QByteArray CommonPart()
{
    return TopicOptionsChecks::CommonPartOf<G>(RecordBytes(1, kDefaults));
}

class TestDefinitionOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void form();
    void controls_data();
    void controls();
    void storedRecord();
    void versionsOfTheRecord_data();
    void versionsOfTheRecord();
    void everyFieldIsExchanged();
    void valuesNoControlOffersAreRepaired_data();
    void valuesNoControlOffersAreRepaired();
    void oneKindStaysChecked_data();
    void oneKindStaysChecked();
    void presets_data();
    void presets();
};

void TestDefinitionOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestDefinitionOptions::form()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    QVERIFY(dynamic_cast<MDifferentiationDefinitionOptions*>(d));
    QCOMPARE(d->windowTitle(), QString("Differentiation -  Definition of the Derivative"));
    QCOMPARE(d->objectName(), QString("MDifferentiationDefinitionOptions"));
    QVERIFY2(d->width() >= 897 && d->height() >= 617, qPrintable(QString("%1 x %2").arg(d->width()).arg(d->height())));
    QCOMPARE(d->findChild<QScrollArea*>("preview")->minimumSize(), QSize(450, 550));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Options")->title(), QString("Options"));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Complexity")->title(), QString("Complexity"));
    auto* group = d->findChild<QButtonGroup*>("buttonGroup14");
    QVERIFY(group);
    QStringList names;
    for (QAbstractButton* b : group->buttons())
        names << b->objectName();
    QCOMPARE(names, (QStringList{"IDC_FORMATY", "IDC_FORMATFX", "IDC_FORMATBOTH"}));
    // The five kinds in one column, in the table's order.
    int previousTop = -1;
    d->show();
    for (int f : kKindFields) {
        QCheckBox* box = d->CheckBox(f);
        QVERIFY(box);
        QVERIFY(box->y() > previousTop);
        previousTop = box->y();
        QCOMPARE(box->x(), d->CheckBox(G::LinearField)->x());
    }
    d->hide();
}

void TestDefinitionOptions::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* rows[][2] = {{"label_38", "Notation:"},
                             {"IDC_FORMATY", "Leibniz"},
                             {"IDC_FORMATFX", "Lagrange"},
                             {"IDC_FORMATBOTH", "Either"},
                             {"IDC_CHECK_LETTERS", "Vary letters for functions and variables"},
                             {"label_39", "Functions:"},
                             {"IDC_CHECK_LINEAR", "Linear"},
                             {"IDC_CHECK_SQUARE", "Quadratic (ax\u00B2+c)"},
                             {"IDC_CHECK_FULL_QUADRATIC", "Quadratic (ax\u00B2+bx+c)"},
                             {"IDC_CHECK_ROOT", "Square root: Requires rationalizing numerator"},
                             {"IDC_CHECK_QUOTIENT", "Rational: Requires adding expressions with unlike denominators"}};
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString(row[0]) << QString::fromUtf8(row[1]);
}

void TestDefinitionOptions::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    G set;
    TopicOptionsChecks::CheckFormControl(*set.TopicOptions(), name, text, "MDifferentiationDefinitionOptions",
                                         "Differentiation -  Definition of the Derivative");
}

void TestDefinitionOptions::storedRecord()
{
    G set;
    const QByteArray common = CommonPart();
    QCOMPARE(StoredSet(set), common + RecordBytes(1, kDefaults));
    const QList<int32_t> values{1, 2, 1, 0, 1, 1, 0, 1};
    for (int i = 0; i < 8; ++i)
        set.m_settings.SetInt(i, values[i]);
    const QByteArray bytes = common + RecordBytes(1, values);
    QCOMPARE(StoredSet(set), bytes);
    auto loaded = LoadedSet<G>(bytes);
    QVERIFY(loaded->m_settings == set.m_settings);
    QVERIFY(loaded->TopicOptions()->m_settings == set.m_settings);
    QCOMPARE(StoredSet(*loaded), bytes);
}

void TestDefinitionOptions::versionsOfTheRecord_data()
{
    AddVersionRows();
}

void TestDefinitionOptions::versionsOfTheRecord()
{
    QFETCH(int, version);
    QFETCH(bool, refused);
    const QList<int32_t> values{0, 1, 1, 0, 0, 1, 1, 0};
    bool thrown = false;
    try {
        auto loaded = LoadedSet<G>(CommonPart() + RecordBytes(version, values));
        QCOMPARE(StoredSet(*loaded), CommonPart() + RecordBytes(1, values));
    } catch (MLoadingFutureVersionException&) {
        thrown = true;
    }
    QCOMPARE(thrown, refused);
}

void TestDefinitionOptions::everyFieldIsExchanged()
{
    G set;
    MTopicRecord values = set.m_settings;
    values.SetInt(G::QuestionTypeField, 1);
    values.SetInt(G::NotationField, 2);
    for (int f = G::VaryLettersField; f <= G::RationalField; ++f)
        values.SetInt(f, 1 - values.Int(f));
    CheckEveryFieldIsExchanged(set.TopicOptions(), values);
}

void TestDefinitionOptions::valuesNoControlOffersAreRepaired_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<QString>("logged");
    QTest::newRow("notation 3") << int(G::NotationField) << 3 << 0 << "notation 3";
    QTest::newRow("question type -1") << int(G::QuestionTypeField) << -1 << 0 << "questionType -1";
    QTest::newRow("no function kind") << int(G::LinearField) << 0 << 1 << "linear 0 becomes 1";
}

void TestDefinitionOptions::valuesNoControlOffersAreRepaired()
{
    QFETCH(int, field);
    QFETCH(int, stored);
    QFETCH(int, loaded);
    QFETCH(QString, logged);
    G model;
    MTopicRecord v = model.m_settings;
    v.SetInt(field, stored);
    CheckRepairedOnLoad<G>(CommonPart(), v, field, loaded, logged);
}

void TestDefinitionOptions::oneKindStaysChecked_data()
{
    QTest::addColumn<int>("last");
    QTest::newRow("linear") << int(G::LinearField);
    QTest::newRow("ax^2+c") << int(G::SquareField);
    QTest::newRow("rational") << int(G::RationalField);
}

void TestDefinitionOptions::oneKindStaysChecked()
{
    // Unchecking the last checked function box checks "Linear" again.
    QFETCH(int, last);
    G set;
    MTopicOptions* d = set.TopicOptions();
    for (int f : kKindFields)
        d->m_settings.SetInt(f, f == last);
    d->show();
    d->CheckBox(last)->click();
    QVERIFY(d->CheckBox(G::LinearField)->isChecked());
    QCOMPARE(d->m_settings.Int(G::LinearField), 1);
    QCOMPARE(d->CheckBox(last)->isChecked(), last == G::LinearField);
    // With another kind left, nothing is added.
    d->CheckBox(G::SquareRootField)->click();
    if (last != G::LinearField) {
        d->CheckBox(G::LinearField)->click();
        QVERIFY(!d->CheckBox(G::LinearField)->isChecked());
    }
    d->hide();
}

void TestDefinitionOptions::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("kinds");
    QTest::newRow("easy") << "easy" << QList<int>{1, 0, 0, 0, 0};
    QTest::newRow("medium") << "medium" << QList<int>{0, 1, 0, 0, 0};
    QTest::newRow("hard") << "hard" << QList<int>{0, 0, 1, 1, 1};
}

void TestDefinitionOptions::presets()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, kinds);
    G set;
    MTopicOptions* d = set.TopicOptions();
    MTopicRecord& s = d->m_settings;
    s.SetInt(G::QuestionTypeField, 1);
    s.SetInt(G::NotationField, 2);
    s.SetInt(G::VaryLettersField, 1);
    d->m_quantity = 7;
    d->show();
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE(s.Int(G::QuestionTypeField), 1);
    QCOMPARE(s.Int(G::NotationField), 2);
    QCOMPARE(s.Int(G::VaryLettersField), 1);
    QCOMPARE(d->m_quantity, 7);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(s.Int(kKindFields[i]), kinds[i]);
        QCOMPARE(d->CheckBox(kKindFields[i])->isChecked(), kinds[i] != 0);
    }
    QVERIFY(d->GetSample(0));
    d->hide();
}

} // namespace definition_options_test

WS_TEST_MAIN(definition_options_test::TestDefinitionOptions)
#include "tst_DefinitionOptions.moc"
