// The slope fields topic's options: the form and its controls, the record byte for byte, its versions
// and its clone, the exchange of every field, the repair of values no control offers, no enable
// rules, the presets and the format change.
#include "TestMain.h"
#include "ChoiceChecks.h"
#include "SolutionOptionsChecks.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MDiffEqSlopeFieldGenerator.h"
#include "MDiffEqSlopeFieldOptions.h"

#include "CArchive.h"
#include "MPreferences.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>

#include <cstdlib>

namespace slope_field_options_test {

using G = MDiffEqSlopeFieldGenerator;

struct Values
{
    int32_t type = 0;
    const char* size = "4x4";
    const char* interval = "1";
    int32_t letters = 0, problem = 0, rightSide = 0;
};

QByteArray RecordBytes(int32_t version, const Values& v)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        ar.WriteInt32(v.type);
        ar.WriteString(v.size);
        ar.WriteString(v.interval);
        ar.WriteInt32(v.letters);
        ar.WriteInt32(v.problem);
        ar.WriteInt32(v.rightSide);
    });
}

QByteArray Common()
{
    return TopicOptionsChecks::CommonPartOf<G>(RecordBytes(1, Values()));
}

class TestSlopeFieldOptions : public QObject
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
    void cloneStoresTheOriginalsBytes();
    void everyFieldIsExchanged();
    void valuesNoControlOffersAreRepaired_data();
    void valuesNoControlOffersAreRepaired();
    void noEnableRules();
    void presets_data();
    void presets();
    void formatChange();
};

void TestSlopeFieldOptions::init()
{
    MPreferences::Current()->SetDefaults();
    std::srand(8);
}

void TestSlopeFieldOptions::form()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    QVERIFY(dynamic_cast<MDiffEqSlopeFieldOptions*>(d));
    QCOMPARE(d->objectName(), QString("MDiffEqSlopeFieldOptions"));
    QVERIFY2(d->width() >= 1016 && d->height() >= 635, qPrintable(QString("%1 x %2").arg(d->width()).arg(d->height())));
    QCOMPARE(d->findChild<QScrollArea*>("preview")->minimumSize(), QSize(450, 550));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Options")->layout()->objectName(), QString("verticalLayout_3"));
    QCOMPARE(d->findChild<QGroupBox*>("groupBox_Complexity")->layout()->objectName(), QString("verticalLayout_2"));
    const struct {
        const char* name;
        QStringList items;
        QString current;
    } combos[] = {{"IDC_COMBO_PLOT_SIZE2", {"4x4", "6x6", "8x8"}, "4x4"}, {"IDC_COMBO_PLOT_SIZE", {"1", "1/2", "1/3"}, "1"}};
    for (const auto& c : combos) {
        auto* box = d->findChild<QComboBox*>(c.name);
        QVERIFY2(box, c.name);
        QCOMPARE(SolutionOptionsChecks::Items(box), c.items);
        QCOMPARE(box->currentText(), c.current);
        QCOMPARE(box->height(), 21);
    }
    QCOMPARE(d->findChild<QComboBox*>("IDC_COMBO_PLOT_SIZE")->size(), QSize(55, 21));
    const struct {
        const char* group;
        QStringList buttons;
    } groups[] = {{"questionTypeGroup", {"freeResponse", "multipleChoice"}},
                  {"buttonGroup7", {"IDC_RADIO_GIVEN_DIFFERENTIAL_EQUATION", "IDC_RADIO_GIVEN_SLOPE_FIELD"}},
                  {"buttonGroup8", {"IDC_RADIO_NO_XY", "IDC_RADIO_YES_XY", "IDC_RADIO_EITHER_XY"}}};
    for (const auto& g : groups) {
        auto* group = d->findChild<QButtonGroup*>(g.group);
        QVERIFY2(group, g.group);
        QStringList names;
        for (QAbstractButton* b : group->buttons())
            names << b->objectName();
        QCOMPARE(names, g.buttons);
        QVERIFY(group->buttons().first()->isChecked());
    }
}

void TestSlopeFieldOptions::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const char* rows[][2] = {{"groupBox_Options", "Options"},
                             {"IDC_CHECK_LETTERS", "Vary letters for variables"},
                             {"label_14", "Slope field size:"},
                             {"label_15", "Slope field interval:"},
                             {"groupBox_Complexity", "Complexity"},
                             {"label_16", "Problem:"},
                             {"IDC_RADIO_GIVEN_DIFFERENTIAL_EQUATION", "Given the differential equation, sketch the slope field"},
                             {"IDC_RADIO_GIVEN_SLOPE_FIELD", "Given the slope field, find a possible differential equation"},
                             {"label_17", "Right side of differential equation contains x and y:"},
                             {"IDC_RADIO_NO_XY", "No"},
                             {"IDC_RADIO_YES_XY", "Yes"},
                             {"IDC_RADIO_EITHER_XY", "Either"}};
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString(row[0]) << QString(row[1]);
}

void TestSlopeFieldOptions::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    G set;
    TopicOptionsChecks::CheckFormControl(*set.TopicOptions(), name, text, "MDiffEqSlopeFieldOptions",
                                         "Differential Equations - Slope Fields");
}

void TestSlopeFieldOptions::storedRecord()
{
    G set;
    const QByteArray common = Common();
    QCOMPARE(StoredSet(set), common + RecordBytes(1, Values()));
    MTopicRecord& r = set.m_settings;
    r.SetInt(G::QuestionTypeField, 1);
    r.SetText(G::SizeField, "8x8");
    r.SetText(G::IntervalField, "1/3");
    r.SetInt(G::VaryLettersField, 1);
    r.SetInt(G::ProblemField, 1);
    r.SetInt(G::RightSideField, 2);
    const QByteArray bytes = common + RecordBytes(1, {1, "8x8", "1/3", 1, 1, 2});
    QCOMPARE(StoredSet(set), bytes);
    auto loaded = LoadedSet<G>(bytes);
    QVERIFY(loaded->m_settings == r);
    QVERIFY(loaded->TopicOptions()->m_settings == r);
    QCOMPARE(StoredSet(*loaded), bytes);
}

void TestSlopeFieldOptions::versionsOfTheRecord_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("refused");
    QTest::newRow("version 1") << 1 << false;
    QTest::newRow("version 2 is refused") << 2 << true;
}

void TestSlopeFieldOptions::versionsOfTheRecord()
{
    QFETCH(int, version);
    QFETCH(bool, refused);
    const Values v{0, "6x6", "1/2", 1, 1, 1};
    const QByteArray bytes = Common() + RecordBytes(version, v);
    if (refused) {
        TopicOptionsChecks::CheckFutureSchemaIsRefused<G>(bytes);
        return;
    }
    QCOMPARE(StoredSet(*LoadedSet<G>(bytes)), bytes);
}

void TestSlopeFieldOptions::cloneStoresTheOriginalsBytes()
{
    G set;
    set.m_settings.SetInt(G::ProblemField, 1);
    set.m_settings.SetText(G::SizeField, "6x6");
    set.m_settings.SetInt(G::RightSideField, 2);
    TopicOptionsChecks::CheckCloneStoresTheOriginalsBytes(set);
}

void TestSlopeFieldOptions::everyFieldIsExchanged()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    MTopicRecord& r = d->m_settings;
    r.SetInt(G::QuestionTypeField, 1);
    r.SetText(G::SizeField, "6x6");
    r.SetText(G::IntervalField, "1/3");
    r.SetInt(G::VaryLettersField, 1);
    r.SetInt(G::ProblemField, 1);
    r.SetInt(G::RightSideField, 2);
    const MTopicRecord expected = r;
    d->UpdateData(false);
    QVERIFY(d->RadioButton(G::QuestionTypeField, 1)->isChecked());
    QVERIFY(d->RadioButton(G::ProblemField, 1)->isChecked());
    QVERIFY(d->RadioButton(G::RightSideField, 2)->isChecked());
    QCOMPARE(d->ComboBox(G::SizeField)->currentText(), QString("6x6"));
    QCOMPARE(d->ComboBox(G::IntervalField)->currentText(), QString("1/3"));
    r.SetDefaults();
    d->UpdateData(true);
    QVERIFY(r == expected);
}

void TestSlopeFieldOptions::valuesNoControlOffersAreRepaired_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("loaded");
    QTest::addColumn<QString>("logged");
    QTest::newRow("size 5x5 reads as 4x4") << int(G::SizeField) << QVariant(QString("5x5")) << QVariant(QString("4x4"))
                                           << "slopeFieldSize \"5x5\"";
    QTest::newRow("interval 2/3 reads as 1/3") << int(G::IntervalField) << QVariant(QString("2/3"))
                                               << QVariant(QString("1/3")) << "slopeFieldInterval \"2/3\"";
    QTest::newRow("problem 2") << int(G::ProblemField) << QVariant(2) << QVariant(0) << "problem 2";
    QTest::newRow("right side -1") << int(G::RightSideField) << QVariant(-1) << QVariant(0) << "rightSideVariables -1";
    QTest::newRow("question type 7") << int(G::QuestionTypeField) << QVariant(7) << QVariant(0) << "questionType 7";
}

void TestSlopeFieldOptions::valuesNoControlOffersAreRepaired()
{
    QFETCH(int, field);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, loaded);
    QFETCH(QString, logged);
    ReadableLog log;
    G model;
    MTopicRecord v = model.m_settings;
    const bool text = field == G::SizeField || field == G::IntervalField;
    if (text)
        v.SetText(field, CString(stored.toString().toUtf8().constData()));
    else
        v.SetInt(field, stored.toInt());
    auto set = LoadedSet<G>(Common() + Store([&](CArchive& ar) { v.Store(ar); }));
    if (text)
        QCOMPARE(QString::fromUtf8(set->m_settings.Text(field).GetString()), loaded.toString());
    else
        QCOMPARE(int(set->m_settings.Int(field)), loaded.toInt());
    QVERIFY2(log.Text().contains(logged), qPrintable(log.Text()));
    MTopicOptions* d = set->TopicOptions();
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "opening the repaired options");
        d->show();
    }
    QVERIFY(d->GetSample(3));
    if (text)
        QCOMPARE(d->ComboBox(field)->currentText(), loaded.toString());
    else
        QVERIFY(d->RadioButton(field, loaded.toInt())->isChecked());
    d->hide();
}

// Every topic control stays enabled whatever is clicked, and the values follow the clicks.
void TestSlopeFieldOptions::noEnableRules()
{
    G set;
    MTopicOptions* d = set.TopicOptions();
    d->show();
    SolutionOptionsChecks::Click(d, "IDC_RADIO_GIVEN_SLOPE_FIELD IDC_RADIO_EITHER_XY IDC_CHECK_LETTERS multipleChoice");
    d->ComboBox(G::SizeField)->setCurrentIndex(2);
    d->ComboBox(G::IntervalField)->setCurrentIndex(1);
    for (QWidget* w : d->findChildren<QWidget*>()) {
        if ((qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)) && w->objectName().startsWith("IDC_"))
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    }
    const MTopicRecord& r = d->m_settings;
    QCOMPARE(r.Int(G::ProblemField), 1);
    QCOMPARE(r.Int(G::RightSideField), 2);
    QCOMPARE(r.Int(G::VaryLettersField), 1);
    QCOMPARE(r.Int(G::QuestionTypeField), 1);
    QCOMPARE(r.Text(G::SizeField), CString("8x8"));
    QCOMPARE(r.Text(G::IntervalField), CString("1/2"));
    QVERIFY(d->GetSample(0));
    d->hide();
}

void TestSlopeFieldOptions::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("rightSide");
    QTest::newRow("easy") << "easy" << 0 << 0;
    QTest::newRow("medium changes only the right side") << "medium" << 0 << 1;
    QTest::newRow("hard") << "hard" << 1 << 1;
}

void TestSlopeFieldOptions::presets()
{
    QFETCH(QString, button);
    QFETCH(int, problem);
    QFETCH(int, rightSide);
    G set;
    MTopicOptions* d = set.TopicOptions();
    MTopicRecord& s = d->m_settings;
    s.SetInt(G::QuestionTypeField, 1);
    s.SetInt(G::VaryLettersField, 1);
    s.SetText(G::SizeField, "6x6");
    s.SetText(G::IntervalField, "1/3");
    s.SetInt(G::ProblemField, 1 - problem);
    s.SetInt(G::RightSideField, 2);
    d->m_quantity = 7;
    d->show();
    d->findChild<QPushButton*>(button)->click();
    QCOMPARE(s.Int(G::QuestionTypeField), 1);
    QCOMPARE(s.Int(G::VaryLettersField), 1);
    QCOMPARE(s.Text(G::SizeField), CString("6x6"));
    QCOMPARE(s.Text(G::IntervalField), CString("1/3"));
    QCOMPARE(d->m_quantity, 7);
    QCOMPARE(int(s.Int(G::ProblemField)), problem);
    QCOMPARE(int(s.Int(G::RightSideField)), rightSide);
    QVERIFY(d->RadioButton(G::ProblemField, problem)->isChecked());
    QVERIFY(d->RadioButton(G::RightSideField, rightSide)->isChecked());
    QVERIFY(d->GetSample(0));
    d->hide();
}

void TestSlopeFieldOptions::formatChange()
{
    G set;
    std::srand(3);
    QCOMPARE(set.GenerateQuestions(3, false, true), 3);
    const QByteArray before = StoredSet(set);
    set.SetQuestionFormat(10);
    QCOMPARE(StoredSet(set), before);
    set.SetQuestionFormat(8);
    QCOMPARE(set.m_settings.Int(G::QuestionTypeField), 1);
    QCOMPARE(set.TopicOptions()->m_settings.Int(G::QuestionTypeField), 1);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(set.GetQuestionAt(i)->GetFormat(), 8);
}

} // namespace slope_field_options_test

WS_TEST_MAIN(slope_field_options_test::TestSlopeFieldOptions)
#include "tst_SlopeFieldOptions.moc"
