// The definition of the derivative's options beyond the options table's row: the function kinds in one
// column, and the rule that one function kind stays checked.
#include "TestMain.h"
#include "TopicChecks.h"

#include "MDifferentiationDefinitionGenerator.h"
#include "MDifferentiationDefinitionOptions.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>

#include <cstdlib>

namespace definition_options_test {

using G = MDifferentiationDefinitionGenerator;

const int kKindFields[] = {G::LinearField, G::SquareField, G::FullQuadraticField, G::SquareRootField,
                           G::RationalField};

class TestDefinitionOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void kindsInOneColumn();
    void oneKindStaysChecked_data();
    void oneKindStaysChecked();
};

void TestDefinitionOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestDefinitionOptions::kindsInOneColumn()
{
    // The five kinds in one column, in the table's order.
    G set;
    MTopicOptions* d = set.TopicOptions();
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

} // namespace definition_options_test

WS_TEST_MAIN(definition_options_test::TestDefinitionOptions)
#include "tst_DefinitionOptions.moc"
