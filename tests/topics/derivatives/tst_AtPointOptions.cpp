// The inverse-function and tangent-line dialogs and records: texts and items of the forms, the records
// byte for byte with their version-1 and older rules, damaged values repaired with a log line, the
// presets, the enable rules over click sequences and the directions.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MDifferentiationInverseGenerator.h"
#include "MDifferentiationPowerRuleTangentGenerator.h"
#include "MTopicFieldTable.h"
#include "MTopicOptions.h"

#include "MExpQuestion.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <cstdlib>
#include <memory>

namespace at_point_options {

using I = MDifferentiationInverseGenerator;
using T = MDifferentiationPowerRuleTangentGenerator;

// The version, then int32 values and, at the given place, one text.
QByteArray RecordBytes(int32_t version, const QList<int32_t>& values, int textAt, const char* text)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        for (int i = 0; i < values.size(); ++i) {
            if (i == textAt)
                ar.WriteString(CString(text));
            ar.WriteInt32(values[i]);
        }
    });
}

template <class Set>
QByteArray CommonPart(int defaultRecordSize)
{
    Set set;
    const QByteArray all = StoredSet(set);
    return all.left(all.size() - defaultRecordSize);
}

QStringList ItemsOf(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; combo && i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QString Directions(MGenerator& set)
{
    return QString::fromUtf8(set.GetDirections().GetString());
}

} // namespace at_point_options

class TestAtPointOptions : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(31);
    }

    void inverseForm();
    void inverseRecord();
    void inverseDirectionsRule();
    void inversePresets();
    void inverseDirections();
    void tangentForm();
    void tangentRecord();
    void tangentRules();
    void tangentPresets();
    void tangentDirections();
    void damagedRecordsAreRepairedAndGenerate();
};

void TestAtPointOptions::inverseForm()
{
    using namespace at_point_options;
    I set;
    QDialog* d = set.TopicOptions();
    const char* const controls[][2] = {{"label_1", "Number size:"},
                                       {"groupBox", "Complexity"},
                                       {"label", "Functions:"},
                                       {"IDC_RADIO_NOT_SOLVABLE", "Non-linear, inverse is not solvable in terms of x"},
                                       {"label_2", "Find derivative of inverse function:"},
                                       {"IDC_RADIO_AT_VALUE", "At a value"},
                                       {"label_3", "Directions:"},
                                       {"IDC_RADIO_THEOREM_SIMPLIFIED", "Use simplified theorem: dy/dx = 1/(dx/dy)"}};
    for (const auto& c : controls)
        TopicOptionsChecks::CheckFormControl(*d, c[0], c[1], "MDifferentiationInverseOptions",
                                             "Differentiation -  Inverse Functions");
    QVERIFY(d->findChild<QLayout*>("horizontalLayout_5"));
    QCOMPARE(ItemsOf(d->findChild<QComboBox*>("IDC_COMBO_COEF_SIZE")), QStringList({"5", "10"}));
    QCOMPARE(d->findChild<QComboBox*>("IDC_COMBO_COEF_SIZE")->currentText(), QString("5"));
    for (const char* group : {"buttonGroup", "buttonGroup_2", "buttonGroup_3"})
        QVERIFY2(d->findChild<QButtonGroup*>(group), group);
    QCOMPARE(d->findChild<QButtonGroup*>("buttonGroup_3")->buttons().size(), 4);
}

void TestAtPointOptions::inverseRecord()
{
    using namespace at_point_options;
    const QByteArray defaults = RecordBytes(2, {0, 0, 3, 0}, 1, "5");
    const QByteArray common = CommonPart<I>(defaults.size());
    I set;
    QCOMPARE(StoredSet(set), common + defaults);
    MTopicRecord& r = set.m_settings;
    r.SetInt(I::QuestionTypeField, 1);
    r.SetText(I::NumberSizeField, "10");
    r.SetInt(I::FunctionKindField, 3);
    r.SetInt(I::DirectionsKindField, 2);
    r.SetInt(I::FindAtValueField, 1);
    const QByteArray bytes = common + RecordBytes(2, {1, 3, 2, 1}, 1, "10");
    QCOMPARE(StoredSet(set), bytes);
    auto loaded = LoadedSet<I>(bytes);
    QVERIFY(loaded->m_settings == r);
    QVERIFY(loaded->TopicOptions()->m_settings == r);
    // Version 1: index 2 of both groups is now "Any" and "Unspecified"; the value mode is "In general".
    auto v1 = LoadedSet<I>(common + RecordBytes(1, {0, 2, 2}, 1, "10"));
    QCOMPARE(int(v1->m_settings.Int(I::FunctionKindField)), 3);
    QCOMPARE(int(v1->m_settings.Int(I::DirectionsKindField)), 3);
    QCOMPARE(int(v1->m_settings.Int(I::FindAtValueField)), 0);
    QCOMPARE(v1->m_settings.Text(I::NumberSizeField), CString("10"));
    // Below version 1 the indexes stay as stored.
    auto v0 = LoadedSet<I>(common + RecordBytes(0, {0, 2, 1}, 1, "5"));
    QCOMPARE(int(v0->m_settings.Int(I::FunctionKindField)), 2);
    QCOMPARE(int(v0->m_settings.Int(I::DirectionsKindField)), 1);
    TopicOptionsChecks::CheckFutureSchemaIsRefused<I>(common + RecordBytes(3, {0, 0, 3, 0}, 1, "5"));
    TopicOptionsChecks::CheckCloneStoresTheOriginalsBytes(set);
}

void TestAtPointOptions::inverseDirectionsRule()
{
    using namespace at_point_options;
    I set;
    MTopicOptions* d = set.TopicOptions();
    d->m_settings.SetInt(I::DirectionsKindField, 0);
    d->show();
    QRadioButton* direct = d->RadioButton(I::DirectionsKindField, 0);
    QVERIFY(direct->isChecked() && direct->isEnabled());
    // A kind whose inverse may have no formula never asks for a direct computation.
    d->RadioButton(I::FunctionKindField, 2)->click();
    QVERIFY(!direct->isEnabled());
    QVERIFY(d->RadioButton(I::DirectionsKindField, 3)->isChecked());
    QCOMPARE(int(d->m_settings.Int(I::DirectionsKindField)), 3);
    // "Linear" enables it again and keeps the choice.
    d->RadioButton(I::FunctionKindField, 0)->click();
    QVERIFY(direct->isEnabled());
    QCOMPARE(int(d->m_settings.Int(I::DirectionsKindField)), 3);
    direct->click();
    d->RadioButton(I::FunctionKindField, 3)->click();
    QCOMPARE(int(d->m_settings.Int(I::DirectionsKindField)), 3);
    // The hard preset with "Compute directly" chosen ends on "Unspecified".
    d->RadioButton(I::FunctionKindField, 0)->click();
    direct->click();
    d->findChild<QPushButton*>("hard")->click();
    QCOMPARE(int(d->m_settings.Int(I::FunctionKindField)), 2);
    QCOMPARE(int(d->m_settings.Int(I::DirectionsKindField)), 3);
    d->hide();
}

void TestAtPointOptions::inversePresets()
{
    using namespace at_point_options;
    const char* const buttons[] = {"easy", "medium", "hard"};
    for (int p = 0; p < 3; ++p) {
        I set;
        MTopicOptions* d = set.TopicOptions();
        MTopicRecord& s = d->m_settings;
        s.SetInt(I::QuestionTypeField, 1);
        s.SetText(I::NumberSizeField, "10");
        s.SetInt(I::FindAtValueField, 1);
        s.SetInt(I::DirectionsKindField, 1);
        d->show();
        d->findChild<QPushButton*>(buttons[p])->click();
        QCOMPARE(s.Text(I::NumberSizeField), CString("5"));
        QCOMPARE(int(s.Int(I::FunctionKindField)), p);
        QCOMPARE(int(s.Int(I::FindAtValueField)), 0);
        QCOMPARE(int(s.Int(I::DirectionsKindField)), 1);
        QCOMPARE(int(s.Int(I::QuestionTypeField)), 1);
        QVERIFY(d->GetSample(3));
        d->hide();
    }
}

void TestAtPointOptions::inverseDirections()
{
    using namespace at_point_options;
    I set;
    MTopicRecord& s = set.TopicOptions()->m_settings;
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    QCOMPARE(Directions(set), QString("For each problem, find [eval( lagrange(1, f^-1), x )]"));
    QCOMPARE(QString::fromUtf8(set.GetDescription().GetString()), QString("Differentiation - Inverse Functions"));
    QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), QString("For each problem, find [eval( lagrange(1, f^-1), x )]: "));
    s.SetInt(I::DirectionsKindField, 0);
    s.SetInt(I::FindAtValueField, 1);
    q.reset(set.CreateQuestion());
    QCOMPARE(Directions(set), QString("For each problem, find [eval( lagrange(1, f^-1), a )] by direct computation."));
    s.SetInt(I::DirectionsKindField, 1);
    q.reset(set.CreateQuestion());
    QCOMPARE(Directions(set), QString("For each problem, find [eval( lagrange(1, f^-1), a )] by using the theorem "
                                      "[eval( lagrange(1, f^-1), x ) = 1/(eval( lagrange(1, f), eval(f^-1, x) ))]"));
    // The theorem form's where-clause follows the answer in general for a function without a formula.
    s.SetInt(I::FindAtValueField, 0);
    s.SetInt(I::FunctionKindField, 2);
    q.reset(set.CreateQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(q.get());
    QVERIFY(question && !question->IsInvalid());
    QVERIFY2(ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice()).contains(", where "),
             qPrintable(ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice())));
    s.SetInt(I::DirectionsKindField, 2);
    q.reset(set.CreateQuestion());
    question = dynamic_cast<MExpQuestion*>(q.get());
    QVERIFY(!ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice()).contains(", where "));
}

void TestAtPointOptions::tangentForm()
{
    using namespace at_point_options;
    T set;
    QDialog* d = set.TopicOptions();
    const char* const controls[][2] = {
        {"label_97", "Notation:"},
        {"IDC_FORMATY", "Leibniz"},
        {"IDC_FORMATFX", "Lagrange"},
        {"IDC_FORMATBOTH", "Either"},
        {"label_98", "x value range: \u00b1"},
        {"label_99", "Find:"},
        {"IDC_RADIO_3_TAN_POINT_2", "Points of horizontal tangents (some problems don't have solutions)"},
        {"IDC_RADIO_5_NORMAL", "Normal line to function at point"},
        {"label_100", "Functions:"},
        {"IDC_CHECK_CHAIN", "Rational exponent"},
        {"IDC_CHECK_LN_EXP", "Natural logarithm or exponential"}};
    for (const auto& c : controls)
        TopicOptionsChecks::CheckFormControl(*d, c[0], QString::fromUtf8(c[1]), "MDifferentiationPowerRuleTangentOptions",
                                             "Applications of Differentiation -  Slope, Tanent, and Normal Lines");
    QCOMPARE(ItemsOf(d->findChild<QComboBox*>("IDC_COMBO_COEF_SIZE")), QStringList({"3", "4", "5", "6", "7"}));
    const QList<QAbstractButton*> finds = d->findChild<QButtonGroup*>("buttonGroup51")->buttons();
    QCOMPARE(finds.size(), 6);
    QCOMPARE(finds.at(2)->objectName(), QString("IDC_RADIO_2_POINT_INT"));
    QCOMPARE(finds.at(4)->objectName(), QString("IDC_RADIO_4_TANGENT"));
    QCOMPARE(d->findChild<QButtonGroup*>("buttonGroup50")->buttons().size(), 3);
}

void TestAtPointOptions::tangentRecord()
{
    using namespace at_point_options;
    const QList<int32_t> defaults{0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0};
    const QByteArray defaultBytes = RecordBytes(2, defaults, 1, "3");
    const QByteArray common = CommonPart<T>(defaultBytes.size());
    T set;
    QCOMPARE(StoredSet(set), common + defaultBytes);
    MTopicRecord& r = set.m_settings;
    const QList<int32_t> values{1, 2, 5, 1, 0, 1, 0, 1, 1, 1, 1, 0};
    r.SetText(T::XValueRangeField, "6");
    for (int i = 0; i < values.size(); ++i)
        r.SetInt(i == 0 ? 0 : i + 1, values[i]);
    const QByteArray bytes = common + RecordBytes(2, values, 1, "6");
    QCOMPARE(StoredSet(set), bytes);
    auto loaded = LoadedSet<T>(bytes);
    QVERIFY(loaded->m_settings == r);
    loaded->TopicOptions()->show();
    QCOMPARE(loaded->TopicOptions()->ComboBox(T::XValueRangeField)->currentText(), QString("6"));
    QVERIFY(loaded->TopicOptions()->RadioButton(T::FindField, 5)->isChecked());
    loaded->TopicOptions()->hide();
    // Version 1 ends before the graph of the function, which follows the blank graph.
    for (int32_t blank : {0, 1}) {
        QList<int32_t> eleven = values.mid(0, 11);
        eleven[10] = blank;
        auto v1 = LoadedSet<T>(common + RecordBytes(1, eleven, 1, "4"));
        QCOMPARE(int(v1->m_settings.Int(T::BlankGraphField)), int(blank));
        QCOMPARE(int(v1->m_settings.Int(T::FunctionGraphField)), int(blank));
        QCOMPARE(v1->m_settings.Text(T::XValueRangeField), CString("4"));
    }
    TopicOptionsChecks::CheckFutureSchemaIsRefused<T>(common + RecordBytes(3, defaults, 1, "3"));
    TopicOptionsChecks::CheckCloneStoresTheOriginalsBytes(set);
}

void TestAtPointOptions::tangentRules()
{
    using namespace at_point_options;
    T set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    QComboBox* range = d->ComboBox(T::XValueRangeField);
    QCheckBox* quadratic = d->CheckBox(T::QuadraticField);
    QCheckBox* lnExp = d->CheckBox(T::LnExpField);
    QCheckBox* exponent = d->CheckBox(T::RationalExponentField);
    lnExp->click();
    QVERIFY(lnExp->isChecked());
    // All problems with horizontal tangents: no range, no logarithms or rational exponents.
    d->RadioButton(T::FindField, 2)->click();
    QVERIFY(!range->isEnabled());
    QVERIFY(!lnExp->isChecked() && !lnExp->isEnabled());
    QVERIFY(!exponent->isChecked() && !exponent->isEnabled());
    QCOMPARE(int(d->m_settings.Int(T::LnExpField)), 0);
    // The tangent line enables them again, still cleared.
    d->RadioButton(T::FindField, 4)->click();
    QVERIFY(range->isEnabled() && lnExp->isEnabled() && exponent->isEnabled());
    QVERIFY(!lnExp->isChecked() && !exponent->isChecked());
    // Some problems without solutions: no quadratics; with only "Quadratic" left, "Cubic" is checked.
    for (int field : {T::CubicField, T::RationalField})
        d->CheckBox(field)->click();
    QVERIFY(quadratic->isChecked() && !d->CheckBox(T::CubicField)->isChecked());
    d->RadioButton(T::FindField, 3)->click();
    QVERIFY(!quadratic->isChecked() && !quadratic->isEnabled());
    QVERIFY(d->CheckBox(T::CubicField)->isChecked());
    QVERIFY(!range->isEnabled());
    // Clearing every box under another choice checks "Quadratic".
    d->RadioButton(T::FindField, 1)->click();
    d->CheckBox(T::CubicField)->click();
    QVERIFY(quadratic->isChecked());
    // The graph of the function only with a blank graph.
    QCheckBox* blank = d->CheckBox(T::BlankGraphField);
    QCheckBox* function = d->CheckBox(T::FunctionGraphField);
    QVERIFY(!function->isEnabled());
    blank->click();
    function->click();
    blank->click();
    QVERIFY(!function->isChecked() && !function->isEnabled());
    d->hide();
}

void TestAtPointOptions::tangentPresets()
{
    using namespace at_point_options;
    const char* const buttons[] = {"easy", "medium", "hard"};
    const int finds[] = {0, 4, 2};
    for (int p = 0; p < 3; ++p) {
        T set;
        MTopicOptions* d = set.TopicOptions();
        MTopicRecord& s = d->m_settings;
        s.SetInt(T::QuestionTypeField, 1);
        s.SetInt(T::NotationField, 2);
        s.SetInt(T::BlankGraphField, 1);
        s.SetInt(T::FunctionGraphField, 1);
        s.SetInt(T::VaryLettersField, 1);
        s.SetInt(T::LnExpField, 1);
        s.SetText(T::XValueRangeField, "7");
        d->show();
        d->findChild<QPushButton*>(buttons[p])->click();
        QCOMPARE(s.Text(T::XValueRangeField), CString("3"));
        QCOMPARE(int(s.Int(T::FindField)), finds[p]);
        QCOMPARE(int(s.Int(T::VaryLettersField)), 0);
        QCOMPARE(int(s.Int(T::QuadraticField)), 1);
        QCOMPARE(int(s.Int(T::CubicField)), 1);
        QCOMPARE(int(s.Int(T::RationalField)), 1);
        QCOMPARE(int(s.Int(T::RationalExponentField)), p == 2 ? 0 : 1);
        QCOMPARE(int(s.Int(T::TrigonometricField)), p == 2 ? 1 : 0);
        QCOMPARE(int(s.Int(T::LnExpField)), 0);
        QCOMPARE(int(s.Int(T::NotationField)), 2);
        QCOMPARE(int(s.Int(T::BlankGraphField)), 1);
        QCOMPARE(int(s.Int(T::FunctionGraphField)), 1);
        QCOMPARE(int(s.Int(T::QuestionTypeField)), 1);
        QVERIFY(d->GetSample(3));
        d->hide();
    }
}

void TestAtPointOptions::tangentDirections()
{
    using namespace at_point_options;
    T set;
    MTopicRecord& s = set.TopicOptions()->m_settings;
    s.SetInt(T::FindField, 5);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    const QString normal = "For each problem, find the equation of the line normal to the function at the given point.  "
                           "If the normal line is a vertical line, indicate so.  Otherwise, your answer should be in "
                           "slope-intecept form.";
    QCOMPARE(Directions(set), normal);
    QCOMPARE(QString::fromUtf8(q->GetLabel().GetString()), normal.left(normal.size() - 1) + ": ");
    QCOMPARE(QString::fromUtf8(set.GetDescription().GetString()),
             QString("Applications of Differentiation - Slope, Tangent, and Normal Lines"));
    s.SetInt(T::FindField, 3);
    s.SetInt(T::BlankGraphField, 1);
    q.reset(set.CreateQuestion());
    QCOMPARE(Directions(set), QString("For each problem, find the points where the tangent line to the function is "
                                      "horizontal.  Indicate if no horizontal tangent line exists.  You may use the "
                                      "provided graph to sketch the function."));
}

void TestAtPointOptions::damagedRecordsAreRepairedAndGenerate()
{
    using namespace at_point_options;
    ReadableLog log;
    // A number size and a range no item offers, radio indexes out of reach.
    const QByteArray inverse = CommonPart<I>(RecordBytes(2, {0, 0, 3, 0}, 1, "5").size()) +
                               RecordBytes(2, {4, 9, -1, 7}, 1, "12");
    auto i = LoadedSet<I>(inverse);
    QCOMPARE(i->m_settings.Text(I::NumberSizeField), CString("5"));
    QCOMPARE(int(i->m_settings.Int(I::FunctionKindField)), 0);
    QCOMPARE(int(i->m_settings.Int(I::DirectionsKindField)), 3);
    const QList<int32_t> tangentDefaults{0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0};
    const QByteArray tangent = CommonPart<T>(RecordBytes(2, tangentDefaults, 1, "3").size()) +
                               RecordBytes(2, {0, 8, 44, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 1, "ninety");
    auto t = LoadedSet<T>(tangent);
    QCOMPARE(t->m_settings.Text(T::XValueRangeField), CString("3"));
    QCOMPARE(int(t->m_settings.Int(T::FindField)), 0);
    const QString text = log.Text();
    QVERIFY2(text.contains("the stored numberSize \"12\" is not offered; using \"5\""), qPrintable(text));
    QVERIFY2(text.contains("the stored xValueRange \"ninety\" is not offered; using \"3\""), qPrintable(text));
    QVERIFY2(text.contains("find 44"), qPrintable(text));
    ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "questions of damaged records");
    QCOMPARE(i->GenerateQuestions(4, false, true), 4);
    QCOMPARE(t->GenerateQuestions(4, false, true), 4);
    QCOMPARE(t->GetQuestionAt(3)->GetSignature(2), int32_t(T::QuadraticFamily));
}

WS_TEST_MAIN(TestAtPointOptions)
#include "tst_AtPointOptions.moc"
