// The option dialogs and records of Newton's method, the derivative-form limits and L'Hôpital's rule:
// names, titles and texts of the forms, each record byte for byte (the derivative form's and
// L'Hôpital's stored orders, L'Hôpital's version 1), damaged records repaired on load and still making
// questions, the presets, the enable rules over clicks and the directions.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MLHopitalsGenerator.h"
#include "MLimitsDerivativeFormGenerator.h"
#include "MNewtonsMethodGenerator.h"
#include "MTopicFieldTable.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>

#include <cstdlib>
#include <memory>
#include <vector>

namespace newton_limits_options {

using N = MNewtonsMethodGenerator;
using D = MLimitsDerivativeFormGenerator;
using L = MLHopitalsGenerator;

const QString kHopital = QString::fromUtf8("L'H\xC3\xB4pital");

struct Topic
{
    const char* tag;
    const char* generator;
    const char* dialog;
    QString title;
    QString windowTitle;
    QSize size;
    std::vector<std::pair<const char*, QString>> controls;
};

const std::vector<Topic>& Topics()
{
    static const std::vector<Topic> topics = {
        {"newton",
         "MNewtonsMethodGenerator",
         "MNewtonsMethodOptions",
         "Applications of Differentiation - Newton's Method",
         "Applications of Differentiation -  Newton's Method",
         QSize(897, 617),
         {{"label_15", "Notation:"},
          {"IDC_FORMATY", "y ="},
          {"IDC_FORMATFX", "f(x) ="},
          {"IDC_FORMATBOTH", "Either"},
          {"IDC_CHECK_LETTERS", "Vary letters for variables"},
          {"IDC_CHECK_GRAPH", "Provide a blank graph"},
          {"IDC_CHECK_FUNCTION", "Provide a graph of the function"},
          {"label_16", "Approximate:"},
          {"IDC_RADIO_ZEROS", "Zeros of a function"},
          {"IDC_RADIO_INTERSECTIONS", "Intersections of two functions"},
          {"IDC_RADIO_ROOT", "Positive root of a number"},
          {"label_17", "Number of zeros or intersections:"},
          {"IDC_RADIO_ONE", "One"},
          {"IDC_RADIO_TWO", "Two"},
          {"IDC_RADIO_ONE_OR_TWO", "Either"},
          {"label_18", "Provide initial guess:"},
          {"IDC_RADIO_YES_GUESS", "Yes"},
          {"IDC_RADIO_NO_GUESS", "No"},
          {"label_19", "Iterate:"},
          {"IDC_RADIO_TWO_TIMES", "Two times"},
          {"IDC_RADIO_THREE_TIMES", "Three times"},
          {"IDC_RADIO_UNTIL", "Until consecutive approximations differ by less than .001"}}},
        {"derivative form",
         "MLimitsDerivativeFormGenerator",
         "MLimitsDerivativeFormOptions",
         "Limits - In Form of Definition of Derivative",
         "Limits - In Form of Definition of Derivative",
         QSize(1016, 635),
         {{"IDC_CHECK_LETTERS", "Vary letters for functions and variables"},
          {"label_16", "Multiplier range:"},
          {"IDC_CHECK_GRAPH", "Provide a blank graph"},
          {"IDC_CHECK_FUNCTION", "Provide a graph of the function"},
          {"label_17", "f(x) in definition of derivative is:"},
          {"IDC_CHECK_POLYNOMIAL", "Quadratic or Cubic"},
          {"checkBoxQuarticQuintic", "Quartic or Quintic"},
          {"IDC_CHECK_RADICAL", "Square or cube root"},
          {"IDC_CHECK_TRIG", "Trigonometric"},
          {"IDC_CHECK_LN", "Natural log"},
          {"checkBoxObscure", "Simplify function to obscure form"}}},
        {"l'hopital",
         "MLHopitalsGenerator",
         "MLHopitalsOptions",
         "Applications of Differentiation - " + kHopital + "'s Rule",
         "Applications of Differentiation - " + kHopital + "'s Rule",
         QSize(897, 617),
         {{"IDC_CHECK_LETTERS", "Vary letters for functions and variables"},
          {"IDC_CHECK_GRAPH", "Provide a blank graph"},
          {"IDC_CHECK_FUNCTION2", "Provide a graph of the function"},
          {"IDC_CHECK_MORE", "Allow multiple problems with same solving technique"},
          {"label_20", "Number of applications of " + kHopital + "'s rule required:"},
          {"IDC_RADIO_ONE", "One"},
          {"IDC_RADIO_TWO", "Two"},
          {"IDC_RADIO_EITHER", "Either"},
          {"label_21", kHopital + "'s rule can be applied to:"},
          {"IDC_RADIO_ALL_PROBLEMS", "All problems"},
          {"IDC_RADIO_MOST_PROBLEMS", "Most problems (Student must indicate if rule cannot be applied)"},
          {"label_22", "Indeterminate forms:"},
          {"IDC_CHECK_ZERO_OVER_ZERO", "Ratio: 0/0 or infinity/infinity"},
          {"IDC_CHECK_ZERO_BY_INF", QString::fromUtf8("Product: 0 \xC2\xB7 infinity")},
          {"IDC_CHECK_INF_MINUS_INF", "Difference: infinity - infinity"},
          {"IDC_CHECK_EXPONENTS", "Power: 0^0, 1^0, or infinity^0"}}},
    };
    return topics;
}

void AddTopicRows()
{
    QTest::addColumn<int>("topic");
    for (size_t i = 0; i < Topics().size(); ++i)
        QTest::newRow(Topics()[i].tag) << int(i);
}

// A record: the version, int32 values, and (the derivative form) the range text after two of them.
QByteArray RecordBytes(int32_t version, const QList<int32_t>& values, const char* textAfterTwo = nullptr)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        for (int i = 0; i < values.size(); ++i) {
            if (textAfterTwo && i == 2)
                ar.WriteString(CString(textAfterTwo));
            ar.WriteInt32(values[i]);
        }
    });
}

template <class Set>
QByteArray CommonOf(const QByteArray& defaultRecord)
{
    return TopicOptionsChecks::CommonPartOf<Set>(defaultRecord);
}

const QList<int32_t> kNewtonDefaults{0, 0, 0, 0, 0, 0, 0, 0, 0};
// questionType, letters, (range), blank, the five families, the function graph, obscure.
const QList<int32_t> kFormDefaults{0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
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
    void namesAndTexts_data() { AddTopicRows(); }
    void namesAndTexts();
    void newtonRecord();
    void derivativeFormRecordStoresTheFunctionGraphAfterTheFamilies();
    void hopitalRecordAndItsFirstVersion_data();
    void hopitalRecordAndItsFirstVersion();
    void damagedRecordsAreRepairedAndGenerate_data();
    void damagedRecordsAreRepairedAndGenerate();
    void presets_data();
    void presets();
    void newtonRules();
    void derivativeFormRules();
    void hopitalRules();
    void directions_data();
    void directions();
};

void TestNewtonLimitsOptions::namesAndTexts()
{
    QFETCH(int, topic);
    const Topic& t = Topics()[size_t(topic)];
    auto set = NewSetNamed<MTopicGenerator>(t.generator);
    QVERIFY(set);
    MTopicOptions* d = set->TopicOptions();
    QCOMPARE(QString(d->metaObject()->className()), QString(t.dialog));
    QVERIFY2(d->width() >= t.size.width() && d->height() >= t.size.height(),
             qPrintable(QString("%1 x %2").arg(d->width()).arg(d->height())));
    QCOMPARE(d->findChild<QScrollArea*>("preview")->minimumSize(), QSize(450, 550));
    for (const auto& [name, text] : t.controls) {
        TopicOptionsChecks::CheckFormControl(*d, name, text, t.dialog, t.windowTitle);
        if (QTest::currentTestFailed())
            return;
    }
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QCOMPARE(QString::fromUtf8(set->GetDescription().GetString()), t.title);
}

void TestNewtonLimitsOptions::newtonRecord()
{
    N set;
    const QByteArray common = CommonOf<N>(RecordBytes(1, kNewtonDefaults));
    QCOMPARE(StoredSet(set), common + RecordBytes(1, kNewtonDefaults));
    const QList<int32_t> values{1, 2, 1, 1, 1, 2, 1, 1, 2};
    for (int f = 0; f < values.size(); ++f)
        set.m_settings.SetInt(f, values[f]);
    const QByteArray bytes = common + RecordBytes(1, values);
    QCOMPARE(StoredSet(set), bytes);
    auto loaded = LoadedSet<N>(bytes);
    QVERIFY(loaded->m_settings == set.m_settings);
    QVERIFY(loaded->TopicOptions()->m_settings == set.m_settings);
    // Version 0 reads like version 1; version 2 is refused.
    QVERIFY(LoadedSet<N>(common + RecordBytes(0, values))->m_settings == set.m_settings);
    TopicOptionsChecks::CheckFutureSchemaIsRefused<N>(common + RecordBytes(2, values));
    TopicOptionsChecks::CheckCloneStoresTheOriginalsBytes(set);
}

void TestNewtonLimitsOptions::derivativeFormRecordStoresTheFunctionGraphAfterTheFamilies()
{
    D set;
    const QByteArray common = CommonOf<D>(RecordBytes(1, kFormDefaults, "1"));
    QCOMPARE(StoredSet(set), common + RecordBytes(1, kFormDefaults, "1"));
    MTopicRecord& r = set.m_settings;
    r.SetInt(D::QuestionTypeField, 1);
    r.SetText(D::MultiplierRangeField, CString("5"));
    r.SetInt(D::BlankGraphField, 1);
    r.SetInt(D::FunctionGraphField, 1);
    r.SetInt(D::RootField, 1);
    r.SetInt(D::TrigField, 1);
    r.SetInt(D::ObscureField, 1);
    // The tenth stored value is the trigonometric family, the eleventh the graph of the function.
    const QByteArray bytes = common + RecordBytes(1, {1, 0, 1, 1, 0, 1, 0, 1, 1, 1}, "5");
    QCOMPARE(StoredSet(set), bytes);
    auto loaded = LoadedSet<D>(bytes);
    QVERIFY(loaded->m_settings == r);
    TopicOptionsChecks::CheckFutureSchemaIsRefused<D>(common + RecordBytes(2, kFormDefaults, "1"));
    TopicOptionsChecks::CheckCloneStoresTheOriginalsBytes(set);
}

void TestNewtonLimitsOptions::hopitalRecordAndItsFirstVersion_data()
{
    QTest::addColumn<int>("blank");
    QTest::newRow("blank graph") << 1;
    QTest::newRow("no graph") << 0;
}

void TestNewtonLimitsOptions::hopitalRecordAndItsFirstVersion()
{
    QFETCH(int, blank);
    L set;
    const QByteArray common = CommonOf<L>(RecordBytes(2, kHopitalDefaults));
    QCOMPARE(StoredSet(set), common + RecordBytes(2, kHopitalDefaults));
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
    TopicOptionsChecks::CheckFutureSchemaIsRefused<L>(common + RecordBytes(3, kHopitalDefaults));
    TopicOptionsChecks::CheckCloneStoresTheOriginalsBytes(*loaded);
}

void TestNewtonLimitsOptions::damagedRecordsAreRepairedAndGenerate_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("logged");
    // Newton: kind 7, notation -3, five zeros wanted, guess 4, iterate 9.
    QTest::newRow("newton kind 7")
        << 0 << RecordBytes(1, {0, -3, 1, 1, 1, 7, 5, 4, 9}) << "problemKind 7";
    // The derivative form: range "abc" and no family.
    QTest::newRow("derivative form range abc")
        << 1 << RecordBytes(1, {0, 1, 1, 0, 0, 0, 0, 0, 1, 1}, "abc") << "multiplierRange \"abc\"";
    // L'Hôpital: applications 9, can be applied 5, no form.
    QTest::newRow("l'hopital applications 9")
        << 2 << RecordBytes(2, {0, 0, 1, 0, 0, 0, 0, 9, 5, 0, 1}) << "applications 9";
}

void TestNewtonLimitsOptions::damagedRecordsAreRepairedAndGenerate()
{
    QFETCH(int, topic);
    QFETCH(QByteArray, record);
    QFETCH(QString, logged);
    const Topic& t = Topics()[size_t(topic)];
    ReadableLog log;
    QByteArray defaults = topic == 0 ? RecordBytes(1, kNewtonDefaults)
                                     : topic == 1 ? RecordBytes(1, kFormDefaults, "1") : RecordBytes(2, kHopitalDefaults);
    auto fresh = NewSetNamed<MTopicGenerator>(t.generator);
    const QByteArray all = StoredSet(*fresh);
    auto set = LoadedSetNamed<MTopicGenerator>(t.generator, all.left(all.size() - defaults.size()) + record);
    QVERIFY(set);
    QVERIFY2(log.Text().contains(logged), qPrintable(log.Text()));
    const MTopicRecord& r = set->m_settings;
    if (topic == 0) {
        QCOMPARE(int(r.Int(N::ProblemKindField)), 0);
        QCOMPARE(int(r.Int(N::NotationField)), 0);
        QCOMPARE(int(r.Int(N::IterateField)), 0);
    } else if (topic == 1) {
        QCOMPARE(QString::fromUtf8(r.Text(D::MultiplierRangeField).GetString()), QString("1"));
        QCOMPARE(int(r.Int(D::PolynomialField)), 1);
    } else {
        QCOMPARE(int(r.Int(L::ApplicationsField)), 0);
        QCOMPARE(int(r.Int(L::CanBeAppliedField)), 1);
        QCOMPARE(int(r.Int(L::RatioField)), 1);
    }
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "questions of a damaged record");
        QCOMPARE(set->GenerateQuestions(4, false, true), 4);
    }
    MTopicOptions* d = set->TopicOptions();
    d->show();
    QVERIFY(d->GetSample(3));
    d->hide();
}

void TestNewtonLimitsOptions::presets_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QList<int>>("values");
    const QList<int> newton{N::ProblemKindField, N::NumZerosField, N::ProvideGuessField, N::IterateField};
    QTest::newRow("newton easy") << 0 << "easy" << newton << QList<int>{0, 0, 0, 0};
    QTest::newRow("newton medium") << 0 << "medium" << newton << QList<int>{1, 0, 0, 0};
    QTest::newRow("newton hard") << 0 << "hard" << newton << QList<int>{2, 0, 1, 0};
    const QList<int> form{D::PolynomialField, D::QuarticQuinticField, D::RootField, D::LnField, D::TrigField,
                          D::ObscureField};
    QTest::newRow("derivative form easy") << 1 << "easy" << form << QList<int>{1, 0, 0, 0, 0, 0};
    QTest::newRow("derivative form medium") << 1 << "medium" << form << QList<int>{0, 1, 1, 1, 1, 0};
    QTest::newRow("derivative form hard") << 1 << "hard" << form << QList<int>{1, 1, 1, 0, 1, 1};
    const QList<int> hopital{L::RatioField,        L::PowerField,        L::ProductField,     L::DifferenceField,
                             L::ApplicationsField, L::CanBeAppliedField, L::SameTechniqueField};
    QTest::newRow("l'hopital easy") << 2 << "easy" << hopital << QList<int>{1, 0, 0, 0, 0, 1, 0};
    QTest::newRow("l'hopital medium") << 2 << "medium" << hopital << QList<int>{0, 0, 1, 1, 2, 0, 0};
    QTest::newRow("l'hopital hard") << 2 << "hard" << hopital << QList<int>{0, 1, 0, 0, 2, 0, 0};
}

void TestNewtonLimitsOptions::presets()
{
    QFETCH(int, topic);
    QFETCH(QString, button);
    QFETCH(QList<int>, fields);
    QFETCH(QList<int>, values);
    const Topic& t = Topics()[size_t(topic)];
    auto set = NewSetNamed<MTopicGenerator>(t.generator);
    MTopicOptions* d = set->TopicOptions();
    MTopicRecord& s = d->m_settings;
    // The options the presets leave: question type, letters and both graph boxes.
    const int letters = s.Table().Find("varyLetters");
    const int blank = s.Table().Find("blankGraph");
    const int function = s.Table().Find("functionGraph");
    s.SetInt(0, 1);
    s.SetInt(letters, 1);
    s.SetInt(blank, 1);
    s.SetInt(function, 1);
    const int notation = s.Table().Find("notation");
    if (notation >= 0)
        s.SetInt(notation, 2);
    d->show();
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE(int(s.Int(0)), 1);
    QCOMPARE(int(s.Int(letters)), 1);
    QCOMPARE(int(s.Int(blank)), 1);
    QCOMPARE(int(s.Int(function)), 1);
    if (notation >= 0)
        QCOMPARE(int(s.Int(notation)), 2);
    for (int i = 0; i < fields.size(); ++i)
        QCOMPARE(int(s.Int(fields[i])), values[i]);
    if (topic == 1)
        QCOMPARE(QString::fromUtf8(s.Text(D::MultiplierRangeField).GetString()), QString(button == "easy" ? "1" : "5"));
    QVERIFY(d->GetSample(3));
    d->hide();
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

void TestNewtonLimitsOptions::directions_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QString>("expected");
    const QList<int> n{N::ProblemKindField, N::NumZerosField, N::ProvideGuessField, N::IterateField,
                       N::BlankGraphField, N::FunctionGraphField};
    QTest::newRow("newton three steps") << 0 << n << QList<int>{0, 0, 0, 1, 0, 0}
                                        << "Use three iterations of Newton's Method to approximate the real zeros of "
                                           "each function.  Use the provided initial guess.";
    QTest::newRow("newton until") << 0 << n << QList<int>{0, 1, 0, 2, 0, 0}
                                  << "Use Newton's Method to approximate the real zeros of each function.  Continue "
                                     "until two successive approximations differ by less than 0.001.  Use the "
                                     "provided initial guesses.";
    QTest::newRow("newton no guess") << 0 << n << QList<int>{0, 0, 1, 0, 1, 1}
                                     << "Use Newton's Method to approximate the real zeros of each function.";
    QTest::newRow("newton intersections") << 0 << n << QList<int>{1, 2, 1, 0, 1, 0}
                                          << "Use Newton's Method to approximate the [x]-coordinates where the two "
                                             "functions intersect.  You may use the provided graph to sketch the two "
                                             "functions.";
    QTest::newRow("newton root, function") << 0 << n << QList<int>{2, 1, 0, 0, 1, 1}
                                           << "For each problem, use Newton's Method to approximate the positive root."
                                              "  Use the provided initial guess.  The graph shows the function "
                                              "needed to find the root.";
    QTest::newRow("newton root, blank") << 0 << n << QList<int>{2, 0, 1, 0, 1, 0}
                                        << "For each problem, use Newton's Method to approximate the positive root."
                                           "  You may use the provided graph to sketch the function needed to find "
                                           "the root.";
    const QList<int> d{D::BlankGraphField, D::FunctionGraphField};
    QTest::newRow("form, blank") << 1 << d << QList<int>{1, 0}
                                 << "Evaluate each limit.  You may use a graphing calculator to sketch the function.";
    QTest::newRow("form, function") << 1 << d << QList<int>{1, 1} << "Evaluate each limit.";
    const QList<int> l{L::CanBeAppliedField, L::BlankGraphField, L::FunctionGraphField};
    QTest::newRow("l'hopital most, blank")
        << 2 << l << QList<int>{1, 1, 0}
        << "Evaluate each limit.  Use " + kHopital + "'s Rule if it can be applied.  If it cannot be applied, "
                                                     "evaluate using another method and write a * next to your "
                                                     "answer.  You may use the provided graph to sketch the function.";
    QTest::newRow("l'hopital all, function") << 2 << l << QList<int>{0, 1, 1}
                                             << "Evaluate each limit using " + kHopital + "'s Rule.";
}

void TestNewtonLimitsOptions::directions()
{
    QFETCH(int, topic);
    QFETCH(QList<int>, fields);
    QFETCH(QList<int>, values);
    QFETCH(QString, expected);
    const Topic& t = Topics()[size_t(topic)];
    auto set = NewSetNamed<MTopicGenerator>(t.generator);
    MTopicRecord& r = set->TopicOptions()->m_settings;
    for (int i = 0; i < fields.size(); ++i)
        r.SetInt(fields[i], values[i]);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QCOMPARE(QString::fromUtf8(set->GetDefaultDirections().GetString()), expected);
    QString own = expected;
    while (own.endsWith('.') || own.endsWith(' '))
        own.chop(1);
    QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), own + ": ");
    QCOMPARE(QString::fromUtf8(set->GetDescription().GetString()), t.title);
}

} // namespace newton_limits_options

WS_TEST_MAIN(newton_limits_options::TestNewtonLimitsOptions)
#include "tst_NewtonLimitsOptions.moc"
