// The inverse-function and tangent-line options beyond the options table's rows: the records' version-1
// and older rules, the enable rules over click sequences, the theorem's where-clause, and the tangent's
// damaged record without a kind.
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
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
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

const QList<int32_t> kTangentDefaults{0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0};

QByteArray InverseCommonPart()
{
    return TopicOptionsChecks::CommonPartOf<I>(RecordBytes(2, {0, 0, 3, 0}, 1, "5"));
}

QByteArray TangentCommonPart()
{
    return TopicOptionsChecks::CommonPartOf<T>(RecordBytes(2, kTangentDefaults, 1, "3"));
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

    void inverseOlderRecords();
    void inverseDirectionsRule();
    void theoremWhereClauseInGeneral();
    void tangentVersionOne();
    void tangentRules();
    void tangentWithoutAKindMakesQuadratics();
};

void TestAtPointOptions::inverseOlderRecords()
{
    using namespace at_point_options;
    const QByteArray common = InverseCommonPart();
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

void TestAtPointOptions::theoremWhereClauseInGeneral()
{
    // The theorem form's where-clause follows the answer in general for a function without a formula.
    using namespace at_point_options;
    I set;
    MTopicRecord& s = set.TopicOptions()->m_settings;
    s.SetInt(I::DirectionsKindField, 1);
    s.SetInt(I::FindAtValueField, 0);
    s.SetInt(I::FunctionKindField, 2);
    std::unique_ptr<MQuestion> q(set.CreateQuestion());
    auto* question = dynamic_cast<MExpQuestion*>(q.get());
    QVERIFY(question && !question->IsInvalid());
    QVERIFY2(ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice()).contains(", where "),
             qPrintable(ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice())));
    s.SetInt(I::DirectionsKindField, 2);
    q.reset(set.CreateQuestion());
    question = dynamic_cast<MExpQuestion*>(q.get());
    QVERIFY(!ChoiceChecks::ChoiceText(*question, question->GetCorrectChoice()).contains(", where "));
}

void TestAtPointOptions::tangentVersionOne()
{
    // Version 1 ends before the graph of the function, which follows the blank graph.
    using namespace at_point_options;
    const QList<int32_t> values{1, 2, 5, 1, 0, 1, 0, 1, 1, 1, 1, 0};
    for (int32_t blank : {0, 1}) {
        QList<int32_t> eleven = values.mid(0, 11);
        eleven[10] = blank;
        auto v1 = LoadedSet<T>(TangentCommonPart() + RecordBytes(1, eleven, 1, "4"));
        QCOMPARE(int(v1->m_settings.Int(T::BlankGraphField)), int(blank));
        QCOMPARE(int(v1->m_settings.Int(T::FunctionGraphField)), int(blank));
        QCOMPARE(v1->m_settings.Text(T::XValueRangeField), CString("4"));
    }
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

void TestAtPointOptions::tangentWithoutAKindMakesQuadratics()
{
    // A damaged record with no kind (its repairs are a row of the options table) makes quadratics.
    using namespace at_point_options;
    auto t = LoadedSet<T>(TangentCommonPart() + RecordBytes(2, {0, 8, 44, 0, 0, 0, 0, 0, 0, 0, 1, 1}, 1, "ninety"));
    ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "questions of a damaged record");
    QCOMPARE(t->GenerateQuestions(4, false, true), 4);
    QCOMPARE(t->GetQuestionAt(3)->GetSignature(2), int32_t(T::QuadraticFamily));
}

WS_TEST_MAIN(TestAtPointOptions)
#include "tst_AtPointOptions.moc"
