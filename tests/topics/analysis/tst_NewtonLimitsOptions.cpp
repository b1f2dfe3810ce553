// The option dialogs of Newton's method, the derivative-form limits and L'Hôpital's rule beyond the
// options table's rows: L'Hôpital's version 1 and the enable rules over clicks.
#include "TestMain.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MLHopitalsGenerator.h"
#include "MLimitsDerivativeFormGenerator.h"
#include "MNewtonsMethodGenerator.h"
#include "MTopicFieldTable.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

namespace newton_limits_options {

using N = MNewtonsMethodGenerator;
using D = MLimitsDerivativeFormGenerator;
using L = MLHopitalsGenerator;

QByteArray RecordBytes(int32_t version, const QList<int32_t>& values)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        for (int32_t v : values)
            ar.WriteInt32(v);
    });
}

// questionType, letters, blank, ratio, power, product, difference, applications, can be applied, same, function.
const QList<int32_t> kHopitalDefaults{0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0};

class TestNewtonLimitsOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterTopicClasses(); }
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(19);
    }
    void hopitalFirstVersion_data();
    void hopitalFirstVersion();
    void newtonRules();
    void derivativeFormRules();
    void hopitalRules();
};

void TestNewtonLimitsOptions::hopitalFirstVersion_data()
{
    QTest::addColumn<int>("blank");
    QTest::newRow("blank graph") << 1;
    QTest::newRow("no graph") << 0;
}

void TestNewtonLimitsOptions::hopitalFirstVersion()
{
    QFETCH(int, blank);
    const QByteArray common = TopicOptionsChecks::CommonPartOf<L>(RecordBytes(2, kHopitalDefaults));
    // Version 1 ends after the same-technique flag; the graph of the function follows the blank graph.
    const QList<int32_t> ten{1, 1, blank, 1, 1, 0, 1, 2, 0, 1};
    auto loaded = LoadedSet<L>(common + RecordBytes(1, ten));
    const MTopicRecord& r = loaded->m_settings;
    QCOMPARE(int(r.Int(L::BlankGraphField)), blank);
    QCOMPARE(int(r.Int(L::FunctionGraphField)), blank);
    QCOMPARE(int(r.Int(L::PowerField)), 1);
    QCOMPARE(int(r.Int(L::DifferenceField)), 1);
    QCOMPARE(int(r.Int(L::ApplicationsField)), 2);
    QCOMPARE(int(r.Int(L::CanBeAppliedField)), 0);
    QCOMPARE(int(r.Int(L::SameTechniqueField)), 1);
    QVERIFY(loaded->TopicOptions()->m_settings == r);
    QList<int32_t> eleven = ten;
    eleven << blank;
    QCOMPARE(StoredSet(*loaded), common + RecordBytes(2, eleven));
    TopicOptionsChecks::CheckCloneStoresTheOriginalsBytes(*loaded);
}

void TestNewtonLimitsOptions::newtonRules()
{
    N set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    auto radio = [&](int field, int i) { return d->RadioButton(field, i); };
    QCheckBox* function = d->CheckBox(N::FunctionGraphField);
    QVERIFY(!function->isEnabled());
    QVERIFY(radio(N::IterateField, 0)->isEnabled());
    // Intersections: no iteration choice, the number of zeros stays.
    radio(N::ProblemKindField, 1)->click();
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!radio(N::IterateField, i)->isEnabled());
        QVERIFY(radio(N::NumZerosField, i)->isEnabled());
    }
    // A root: neither.
    radio(N::ProblemKindField, 2)->click();
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!radio(N::IterateField, i)->isEnabled());
        QVERIFY(!radio(N::NumZerosField, i)->isEnabled());
    }
    // Zeros again, but no guess: still no iteration choice, which keeps its button.
    radio(N::ProblemKindField, 0)->click();
    radio(N::IterateField, 2)->click();
    radio(N::ProvideGuessField, 1)->click();
    QVERIFY(!radio(N::IterateField, 2)->isEnabled());
    QVERIFY(radio(N::IterateField, 2)->isChecked());
    QCOMPARE(int(d->m_settings.Int(N::IterateField)), 2);
    QVERIFY(radio(N::NumZerosField, 0)->isEnabled());
    // The graph of the function only with a blank graph, unchecked when it comes back.
    d->CheckBox(N::BlankGraphField)->click();
    QVERIFY(function->isEnabled());
    function->click();
    d->CheckBox(N::BlankGraphField)->click();
    QVERIFY(!function->isChecked() && !function->isEnabled());
    QCOMPARE(int(d->m_settings.Int(N::FunctionGraphField)), 0);
    d->CheckBox(N::BlankGraphField)->click();
    QVERIFY(function->isEnabled() && !function->isChecked());
    d->hide();
}

void TestNewtonLimitsOptions::derivativeFormRules()
{
    D set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    QCheckBox* polynomial = d->CheckBox(D::PolynomialField);
    QCheckBox* obscure = d->CheckBox(D::ObscureField);
    QVERIFY(!d->CheckBox(D::FunctionGraphField)->isEnabled());
    QCOMPARE(d->ComboBox(D::MultiplierRangeField)->currentText(), QString("1"));
    polynomial->click();
    QVERIFY(polynomial->isChecked());
    obscure->click();
    QCOMPARE(int(d->m_settings.Int(D::ObscureField)), 1);
    d->CheckBox(D::LnField)->click();
    QVERIFY(!obscure->isChecked() && !obscure->isEnabled());
    QCOMPARE(int(d->m_settings.Int(D::ObscureField)), 0);
    d->CheckBox(D::LnField)->click();
    QVERIFY(obscure->isEnabled() && !obscure->isChecked());
    d->ComboBox(D::MultiplierRangeField)->setCurrentIndex(1);
    QCOMPARE(QString::fromUtf8(d->m_settings.Text(D::MultiplierRangeField).GetString()), QString("5"));
    d->hide();
}

void TestNewtonLimitsOptions::hopitalRules()
{
    L set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    QCheckBox* ratio = d->CheckBox(L::RatioField);
    QCheckBox* product = d->CheckBox(L::ProductField);
    QCheckBox* difference = d->CheckBox(L::DifferenceField);
    QCheckBox* power = d->CheckBox(L::PowerField);
    // A new set: most problems, the other forms cleared and disabled.
    QVERIFY(d->RadioButton(L::CanBeAppliedField, 1)->isChecked());
    for (QCheckBox* box : {product, difference, power})
        QVERIFY(!box->isEnabled() && !box->isChecked());
    QVERIFY(!d->CheckBox(L::FunctionGraphField)->isEnabled());
    ratio->click();
    QVERIFY(ratio->isChecked());
    // All problems: the forms enabled, unchecked.
    d->RadioButton(L::CanBeAppliedField, 0)->click();
    for (QCheckBox* box : {product, difference, power})
        QVERIFY(box->isEnabled() && !box->isChecked());
    // Medium checks two forms; most problems again clears them.
    d->findChild<QPushButton*>("medium")->click();
    QVERIFY(product->isChecked() && difference->isChecked() && product->isEnabled());
    QVERIFY(d->RadioButton(L::CanBeAppliedField, 0)->isChecked());
    d->RadioButton(L::CanBeAppliedField, 1)->click();
    QVERIFY(!product->isChecked() && !difference->isChecked() && !product->isEnabled());
    // Medium had cleared the ratio form, so it comes back.
    QVERIFY(ratio->isChecked());
    QCOMPARE(int(d->m_settings.Int(L::RatioField)), 1);
    QCOMPARE(int(d->m_settings.Int(L::ProductField)), 0);
    d->hide();
}

} // namespace newton_limits_options

WS_TEST_MAIN(newton_limits_options::TestNewtonLimitsOptions)
#include "tst_NewtonLimitsOptions.moc"
