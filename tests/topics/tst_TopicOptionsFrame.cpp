// The options table (TopicOptionsFrame.h): its checks, run by each chapter's test class on that
// chapter's rows, and the table itself; this class checks that every topic of those chapters has its
// row. A new topic adds its row to its chapter's tst_TopicOptions<Chapter>.cpp.
#include "TestMain.h"
#include "TopicOptionsFrame.h"

#include "ChoiceChecks.h"
#include "TopicChecks.h"
#include "TopicClasses.h"
#include "TopicOptionsChecks.h"

#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"
#include "MTopicOptions.h"

#include "ClassRegistry.h"
#include "MExpQuestion.h"
#include "MPreferences.h"
#include "ScriptedClock.h"

#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>

#include <cstdlib>
#include <memory>
#include <set>

namespace topic_options_frame {

using namespace TopicOptionsChecks;

// The table is built once, on the first call, and stays constant after that. A test carries its
// row as an index into this vector, so the order must be the same in the data function and in the
// test that runs on it, and references to rows stay valid.
const std::vector<OptionsTopic>& OptionsTopics()
{
    static const std::vector<OptionsTopic> rows = [] {
        std::vector<OptionsTopic> all;
        AddDerivativesOptionsTopics(all);
        AddAnalysisOptionsTopics(all);
        AddIntegrationOptionsTopics(all);
        AddDiffEqOptionsTopics(all);
        return all;
    }();
    return rows;
}

namespace frame_checks {

std::unique_ptr<MTopicGenerator> NewSet(const OptionsTopic& t)
{
    return NewSetNamed<MTopicGenerator>(t.generator);
}

std::unique_ptr<MTopicGenerator> LoadedSet(const OptionsTopic& t, const QByteArray& bytes)
{
    return LoadedSetNamed<MTopicGenerator>(t.generator, bytes);
}

// A record as "version: value value ..." or "version: name=value ...", in file order.
struct RecordText
{
    int32_t version = 0;
    QStringList names;   // empty when the values go without names
    QStringList values;  // a quoted value is a text
};

// Takes "1: find=0 size="5"" apart into version 1, names find and size, and values 0 and "5", the
// quotes kept. A record written without names, such as "1: 0 5", leaves the names empty.
RecordText ParseRecord(const QString& all)
{
    RecordText r;
    const int colon = all.indexOf(':');
    r.version = all.left(colon).trimmed().toInt();
    for (const QString& word : Words(all.mid(colon + 1))) {
        // A word that starts with a quote is a bare text, so an equals sign inside it does not
        // split it into name and value.
        const int at = word.startsWith('"') ? -1 : word.indexOf('=');
        if (at >= 0)
            r.names << word.left(at);
        // Without a name the position is -1, so this takes the word from its start.
        r.values << word.mid(at + 1);
    }
    return r;
}

// Writes the version and then each value in order, a quoted one as a string and any other as an
// int32. This is the layout the checks expect at the end of a stored set.
QByteArray RecordBytes(int32_t version, const QStringList& values)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        for (const QString& v : values) {
            if (v.startsWith('"'))
                ar.WriteString(CString(Unquoted(v).toUtf8().constData()));
            else
                ar.WriteInt32(v.toInt());
        }
    });
}

// The record's values by the names in file order, texts quoted.
QStringList ValuesByName(const MTopicRecord& r, const QStringList& names)
{
    QStringList values;
    for (const QString& name : names) {
        const QByteArray n = name.toLatin1();
        const int f = r.Table().Find(n.constData());
        // A text gets its quotes back, so the list can be compared with the parsed values and
        // RecordBytes writes it as a string. A name the table lacks becomes "?", which equals no
        // number or quoted text.
        values << (f < 0 ? QString("?") : IsText(r, f) ? '"' + r.Text(f).ToQString() + '"' : QString::number(r.Int(f)));
    }
    return values;
}

// The common set fields of a new set: its stored bytes without the topic's record.
QByteArray CommonPart(const OptionsTopic& t)
{
    // The topic's record comes last in the stored bytes, so cutting off the length of the default
    // record leaves the common part. This depends on the row's record text having the right size,
    // which CheckDefaultRecord tests.
    const RecordText spec = ParseRecord(t.record);
    const QByteArray all = StoredSet(*NewSet(t));
    return all.left(all.size() - RecordBytes(spec.version, spec.values).size());
}

// Every field another value than its default: a flag flipped, a radio group's next button, a number one
// more, another item of a combo box (the last, or the first when the last is the default).
void MoveOffDefaults(MTopicRecord& r)
{
    const MTopicFieldTable& table = r.Table();
    for (int f = 0; f < int(table.fields.size()); ++f) {
        const MTopicField& field = table.fields[size_t(f)];
        switch (field.kind) {
        case MTopicField::Flag:
            r.SetInt(f, 1 - field.defaultValue);
            break;
        case MTopicField::Radio:
            // The remainder wraps the last button to the first: with three buttons, default 0
            // moves to 1 and default 2 moves to 0.
            r.SetInt(f, (field.defaultValue + 1) % field.radioCount);
            break;
        case MTopicField::Number:
            r.SetInt(f, field.defaultValue + 1);
            break;
        case MTopicField::Text:
            // The items "5" and "10" with default "5" give "10"; a default that is itself the last
            // item gives the first one. The list must not be empty.
            r.SetText(f, field.items.back() == field.defaultText ? field.items.front() : field.items.back());
            break;
        }
    }
}

// The record of the row's set of its own.
void MakeOwnRecord(const OptionsTopic& t, MTopicRecord& r)
{
    // A row's held settings replace the general move altogether, while its adjust settings are
    // laid over the moved record, for fields whose moved values would not go together.
    if (!t.held.isEmpty()) {
        ApplySettings(r, t.held);
        return;
    }
    MoveOffDefaults(r);
    ApplySettings(r, t.adjust);
}

// A question's label is the directions with the closing periods and spaces exchanged for a colon:
// "Evaluate each sum." becomes "Evaluate each sum: ".
QString TrimmedLabel(QString directions)
{
    while (directions.endsWith('.') || directions.endsWith(' '))
        directions.chop(1);
    return directions + ": ";
}

const OptionsTopic& Row(int topic)
{
    return OptionsTopics()[size_t(topic)];
}

// Checks the dialog in two states: as constructed, against the row's fresh states, and after
// UpdateData(false) has put the record into the controls, against its opened states. The two calls
// of CheckStates must stay on either side of that update.
void CheckForm(const OptionsTopic& t)
{
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    QVERIFY(set);
    MTopicOptions* d = set->TopicOptions();
    QCOMPARE(QString(d->metaObject()->className()), QString(t.dialog));
    QCOMPARE(d->objectName(), QString(t.dialog));
    QCOMPARE(d->windowTitle(), t.title);
    // The row's size is a lower bound only, and an empty one skips the check.
    if (!t.size.isEmpty())
        QVERIFY2(d->width() >= t.size.width() && d->height() >= t.size.height(),
                 qPrintable(QString("%1 x %2").arg(d->width()).arg(d->height())));
    if (!t.preview.isEmpty())
        QCOMPARE(d->findChild<QScrollArea*>("preview")->minimumSize(), t.preview);
    for (const QString& control : t.controls) {
        // The text after the first equals sign is the expected caption; an entry without one
        // passes a null string.
        const int at = control.indexOf('=');
        CheckFormControl(*d, control.left(at), at < 0 ? QString() : control.mid(at + 1), t.dialog, t.title);
        // A failed check inside a helper returns from that helper only, so the loop has to ask
        // whether the test has failed before it goes on.
        if (QTest::currentTestFailed())
            return;
        // A radio button exchanges by its place in its group.
        if (auto* radio = d->findChild<QRadioButton*>(control.left(at)))
            QVERIFY2(radio->group() && radio->group()->buttons().contains(radio), qPrintable(control));
    }
    for (const QString& name : t.absent)
        QVERIFY2(!d->findChild<QObject*>(name), qPrintable(name));
    // The first entry is the group's object name. After it comes either the number of buttons or
    // the buttons' names in order; a name alone asks just that the group exists.
    for (const QStringList& g : t.groups) {
        auto* group = d->findChild<QButtonGroup*>(g[0]);
        QVERIFY2(group, qPrintable(g[0]));
        QStringList names;
        for (QAbstractButton* b : group->buttons())
            names << b->objectName();
        bool count = false;
        // toInt has to run before count is read. "5" sets count to true and compares the number of
        // buttons, while a single button name leaves it false and falls through to the comparison
        // of names.
        if (g.size() == 2 && g[1].toInt(&count) >= 0 && count)
            QCOMPARE(int(names.size()), g[1].toInt());
        else if (g.size() > 1)
            QCOMPARE(names, g.mid(1));
    }
    for (const Combo& c : t.combos) {
        auto* combo = d->findChild<QComboBox*>(c.name);
        QVERIFY2(combo, c.name);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items, c.items);
        // A default QSize has a width and height of -1, so a row that gives none skips both
        // comparisons.
        if (c.size.width() > 0)
            QCOMPARE(combo->width(), c.size.width());
        if (c.size.height() > 0)
            QCOMPARE(combo->height(), c.size.height());
    }
    CheckStates(d, d->m_settings, t.fresh);
    // The set's record in: the combo boxes' texts.
    d->UpdateData(false);
    for (const Combo& c : t.combos)
        QCOMPARE(d->findChild<QComboBox*>(c.name)->currentText(), c.current);
    CheckStates(d, d->m_settings, t.opened);
    // The question is made before the description is read and is not looked at itself; the
    // description must be the row's after that too.
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QCOMPARE(set->GetDescription().ToQString(), t.description);
}

// Ties the row's record text to the bytes a new set stores, then to the names of the field table,
// and last loads the bytes again and expects the same settings in set and dialog and the same
// bytes on storing.
void CheckDefaultRecord(const OptionsTopic& t)
{
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    const RecordText spec = ParseRecord(t.record);
    const QByteArray bytes = StoredSet(*set);
    const QByteArray record = RecordBytes(spec.version, spec.values);
    // The common fields come before the record, so the stored set must be strictly longer than the
    // record.
    QVERIFY(bytes.size() > record.size());
    QVERIFY2(bytes.endsWith(record), qPrintable(QString("%1 stored").arg(QString(bytes.right(record.size()).toHex()))));
    if (!spec.names.isEmpty()) {
        // The record holds every field of the table but those it leaves out, each known by name.
        const std::set<QString> distinct(spec.names.begin(), spec.names.end());
        for (const QString& name : distinct)
            QVERIFY2(set->m_settings.Table().Find(name.toLatin1().constData()) >= 0, qPrintable(name));
        // With the names all known and counted once, the fields left out must make up the rest of
        // the table. A field added to the table but not to the row fails here.
        QCOMPARE(int(distinct.size() + t.unstored.size()), int(set->m_settings.Table().fields.size()));
        QCOMPARE(ValuesByName(set->m_settings, spec.names), spec.values);
        // For such rows the nth name in the file must also be the nth field of the table.
        if (t.inMemoryOrder) {
            for (int f = 0; f < int(spec.names.size()); ++f)
                QCOMPARE(QString(set->m_settings.Table().fields[size_t(f)].name), spec.names[f]);
        }
    }
    std::unique_ptr<MTopicGenerator> loaded = LoadedSet(t, bytes);
    QVERIFY(loaded->m_settings == set->m_settings);
    QVERIFY(loaded->TopicOptions()->m_settings == set->m_settings);
    QCOMPARE(StoredSet(*loaded), bytes);
}

// Gives a set values off the defaults and compares its stored bytes with bytes put together from
// the row, so that two fields exchanged in the file show up where equal defaults would hide them.
// The same bytes are then loaded and shown in the dialog.
void CheckMovedRecord(const OptionsTopic& t)
{
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    const RecordText spec = ParseRecord(t.record);
    const QByteArray common = CommonPart(t);
    // This refers into the set, so changes made through it are what StoredSet writes.
    MTopicRecord& r = set->m_settings;
    MakeOwnRecord(t, r);
    const QByteArray bytes = common + RecordBytes(spec.version, ValuesByName(r, spec.names));
    QCOMPARE(StoredSet(*set), bytes);
    std::unique_ptr<MTopicGenerator> loaded = LoadedSet(t, bytes);
    QVERIFY(loaded->m_settings == r);
    MTopicOptions* d = loaded->TopicOptions();
    QVERIFY(d->m_settings == r);
    QCOMPARE(StoredSet(*loaded), bytes);
    // Opened again, the dialog shows the record (a value no button offers shows none).
    d->UpdateData(false);
    const QString differ = ControlsDifferFrom(d, r, true);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    if (t.cloned) {
        // Replacing the set destroys the record that r refers to; r must not be used from here on.
        if (t.cloneOfNew)
            set = NewSet(t);
        ApplySettings(set->m_settings, t.cloneAdjust);
        CheckCloneStoresTheOriginalsBytes(*set);
    }
}

// The version rows: an older version (read as the current one), or the next one (refused).
void CheckVersion(const OptionsTopic& t, int version)
{
    const RecordText spec = ParseRecord(t.record);
    std::unique_ptr<MTopicGenerator> model = NewSet(t);
    QStringList values = spec.values;
    // Moved values need names to be put in file order. Without names, or with moved off, the
    // version is tried with the default values, and the model stays a new set.
    if (!spec.names.isEmpty() && t.moved) {
        MakeOwnRecord(t, model->m_settings);
        values = ValuesByName(model->m_settings, spec.names);
    }
    const QByteArray common = CommonPart(t);
    const QByteArray bytes = common + RecordBytes(version, values);
    // With a record of version 1, version 2 takes this branch and must be refused. Version 0 goes
    // on below: it loads to the model's settings and is stored again as version 1.
    if (version > spec.version) {
        CheckRefusedAsNewer([&] { LoadedSet(t, bytes); });
        return;
    }
    std::unique_ptr<MTopicGenerator> loaded = LoadedSet(t, bytes);
    QVERIFY(loaded->m_settings == model->m_settings);
    QVERIFY(loaded->TopicOptions()->m_settings == model->m_settings);
    QCOMPARE(StoredSet(*loaded), common + RecordBytes(spec.version, values));
}

void CheckExchange(const OptionsTopic& t)
{
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    MTopicRecord values = set->m_settings;
    // Exchanged settings of the row's own are used in place of moving the fields.
    if (!t.exchanged.isEmpty()) {
        ApplySettings(values, t.exchanged);
    } else {
        // Only the fields a control shows: a value kept in the record alone stays.
        MoveOffDefaults(values);
        const MTopicRecord defaults = set->m_settings;
        for (int f = 0; f < int(values.Table().fields.size()); ++f) {
            if (!values.Table().fields[size_t(f)].control)
                values.SetInt(f, defaults.Int(f));
        }
    }
    CheckEveryFieldIsExchanged(set->TopicOptions(), values);
}

// Opens the loaded set's options within the watchdog; the four samples are sound questions.
void CheckOpensAndMakesSamples(MTopicGenerator& set, const char* what)
{
    // The dialog is left showing, so a caller that goes on to check its controls hides it
    // afterwards.
    MTopicOptions* d = set.TopicOptions();
    {
        // The inner block ends the watchdog as soon as show() has returned; the sample checks run
        // outside it.
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, what);
        d->show();
    }
    for (int i = 0; i < MQueryOptions::kMaxSamples; ++i)
        QVERIFY2(d->GetSample(i) && !d->GetSample(i)->IsInvalid(), qPrintable(QString("sample %1").arg(i)));
}

// Puts one unfit value straight into a copy of the record, stores it behind the common part and
// loads the result. The repaired value must then be in the settings, in the log and in the control
// that shows the field.
void CheckRepair(const OptionsTopic& t, const Repair& repair)
{
    // The log is caught from the start, as the message comes while the set is loading.
    ReadableLog log;
    std::unique_ptr<MTopicGenerator> model = NewSet(t);
    MTopicRecord v = model->m_settings;
    ApplySettings(v, repair.before);
    const int field = Field(v, repair.field);
    QVERIFY(field >= 0);
    SetValue(v, field, repair.stored);
    std::unique_ptr<MTopicGenerator> set = LoadedSet(t, CommonPart(t) + Store([&](CArchive& ar) { v.Store(ar); }));
    QCOMPARE(ValueText(set->m_settings, field), repair.loaded);
    QVERIFY2(log.Text().contains(repair.logged), qPrintable(log.Text()));
    CheckOpensAndMakesSamples(*set, "opening the repaired options");
    MTopicOptions* d = set->TopicOptions();
    // The kind of control decides the comparison: a combo box by its text, a radio group by the
    // button of the repaired number, a check box by on or off. A field with none of these is
    // checked in the record alone.
    if (IsText(v, field))
        QCOMPARE(d->ComboBox(field)->currentText(), repair.loaded);
    else if (QRadioButton* radio = d->RadioButton(field, repair.loaded.toInt()))
        QVERIFY(radio->isChecked());
    else if (QCheckBox* box = d->CheckBox(field))
        QCOMPARE(box->isChecked(), repair.loaded.toInt() != 0);
    d->hide();
}

// A radio group stored out of its range, as a repair row.
Repair RadioRepair(const MTopicField& field, int stored)
{
    // For a field find with default 0 and a stored 7 the expected log text is "the stored find 7
    // is out of range; using 0".
    return {QString("%1 %2").arg(field.name).arg(stored), QString(), field.name, QString::number(stored),
            QString::number(field.defaultValue),
            QString("the stored %1 %2 is out of range; using %3").arg(field.name).arg(stored).arg(field.defaultValue)};
}

// AddRows numbers these repairs and Run builds the list again to pick one by that number, so the
// order must depend on the row alone: its own repairs first, then two for each radio field in
// table order.
std::vector<Repair> Repairs(const OptionsTopic& t)
{
    std::vector<Repair> repairs = t.repairs;
    if (t.radiosRepaired) {
        std::unique_ptr<MTopicGenerator> set = NewSet(t);
        for (const MTopicField& field : set->m_settings.Table().fields) {
            if (field.kind == MTopicField::Radio) {
                // The valid numbers run from 0 to radioCount - 1, so -1 and radioCount are the
                // nearest ones outside.
                repairs.push_back(RadioRepair(field, -1));
                repairs.push_back(RadioRepair(field, field.radioCount));
            }
        }
    }
    return repairs;
}

// Loads a whole record of unfit values, then checks the settings, the log, a run of generated
// questions and the opened dialog, in that order.
void CheckDamaged(const OptionsTopic& t, const Damaged& damaged)
{
    ReadableLog log;
    const RecordText spec = ParseRecord(damaged.record);
    std::unique_ptr<MTopicGenerator> set = LoadedSet(t, CommonPart(t) + RecordBytes(spec.version, spec.values));
    QVERIFY(set);
    CheckStates(nullptr, set->m_settings, damaged.expected);
    QVERIFY(set->TopicOptions()->m_settings == set->m_settings);
    for (const QString& logged : damaged.logged)
        QVERIFY2(log.Text().contains(logged), qPrintable(log.Text()));
    // A record expected to load as it stands must leave no message that mentions its generator.
    if (damaged.logged.isEmpty())
        QVERIFY2(!log.Text().contains(t.generator), qPrintable(log.Text()));
    // The questions come, of the topic's own kind.
    std::unique_ptr<MQuestion> own(NewSet(t)->CreateQuestion());
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "questions of a damaged record");
        QCOMPARE(set->GenerateQuestions(damaged.questions, false, true), damaged.questions);
    }
    // Each question's signature is compared with that of a question from a new set of the same
    // topic.
    for (int i = 0; i < damaged.questions; ++i)
        QCOMPARE(set->GetQuestionAt(i)->GetSignature(0), own->GetSignature(0));
    CheckOpensAndMakesSamples(*set, "opening the options of a damaged record");
    MTopicOptions* d = set->TopicOptions();
    CheckStates(d, d->m_settings, damaged.shown);
    d->hide();
}

void CheckPreset(const OptionsTopic& t, const Preset& preset)
{
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    MTopicOptions* d = set->TopicOptions();
    // A reference to the dialog's own record, so the values the clicks leave there are seen
    // through it.
    MTopicRecord& s = d->m_settings;
    // A leading star starts from a record moved off every default, and the settings after the star
    // are applied over it.
    if (preset.before.startsWith('*')) {
        MoveOffDefaults(s);
        ApplySettings(s, preset.before.mid(1));
    } else {
        ApplySettings(s, preset.before);
    }
    // A quantity to be found unchanged after the clicks.
    d->m_quantity = 7;
    // The samples are checked after the clicks: the show's refresh before them makes none.
    d->SetSampleCount(0);
    d->show();
    d->SetSampleCount(t.presetSamples);
    for (const QString& name : preset.buttons) {
        auto* button = d->findChild<QAbstractButton*>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
    }
    CheckStates(d, s, preset.after);
    QCOMPARE(d->m_quantity, 7);
    const QString differ = ControlsDifferFrom(d, s);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    // Samples count from 0, so with presetSamples at 4 this asks for sample 3, the last.
    QVERIFY(d->GetSample(t.presetSamples - 1));
    d->hide();
}

// The settings go into the dialog's record, not the set's, and the question is made before the
// directions are read.
void CheckDirections(const OptionsTopic& t, const Directions& directions)
{
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    ApplySettings(set->TopicOptions()->m_settings, directions.settings);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QVERIFY(q && !q->IsInvalid());
    QCOMPARE(set->GetDefaultDirections().ToQString(), directions.text);
    QCOMPARE(q->GetLabel().ToQString(), TrimmedLabel(directions.text));
    QCOMPARE(set->GetDescription().ToQString(), t.description);
}

void CheckRunsOut(const OptionsTopic& t)
{
    // No draw allowed: every loop runs out at once, each question is marked invalid, and the set stops
    // at its budget with the shortfall in the log.
    ReadableLog log;
    ScriptedClock clock(QDateTime(QDate(2026, 1, 5), QTime(9, 0)), 50);
    std::unique_ptr<MTopicGenerator> set = NewSet(t);
    set->SetRedrawBound(0);
    std::unique_ptr<MQuestion> q(set->CreateQuestion());
    QVERIFY(q->IsInvalid());
    {
        ChoiceChecks::Watchdog watchdog(ChoiceChecks::kHangSeconds, "a set whose loops run out");
        QCOMPARE(set->GenerateQuestions(3, false, true), 0);
    }
    QVERIFY2(log.Text().contains("found nothing fitting after 0 draws; the question is dropped"), qPrintable(log.Text()));
    QVERIFY2(log.Text().contains("Only 0 of 3 questions could be generated"), qPrintable(log.Text()));
    // With the usual bound the same set fills.
    set->SetRedrawBound(200);
    QCOMPARE(set->GenerateQuestions(3, false, true), 3);
}

} // namespace frame_checks

void AddRows(const char* chapter, Check check, int part, int parts)
{
    using namespace frame_checks;
    // The repairs below may create sets by class name while the rows are still being added, so the
    // classes are registered first.
    RegisterTopicClasses();
    QTest::addColumn<int>("topic");
    // What item means depends on the check: a version number for Versions, an index into the row's
    // list for Repairs, Damaged, Presets and Directions, and an unused 0 for the rest.
    QTest::addColumn<int>("item");
    std::vector<int> mine;
    for (int i = 0; i < int(OptionsTopics().size()); ++i) {
        if (qstrcmp(Row(i).chapter, chapter) == 0)
            mine.push_back(i);
    }
    // Neighbouring parts share their boundary, so no row is lost or run twice: 7 rows in 2 parts
    // give 0 to 2 and 3 to 6.
    const size_t from = mine.size() * size_t(part) / size_t(parts);
    const size_t to = mine.size() * size_t(part + 1) / size_t(parts);
    for (size_t n = from; n < to; ++n) {
        const int i = mine[n];
        const OptionsTopic& t = Row(i);
        const bool named = !ParseRecord(t.record).names.isEmpty();
        switch (check) {
        case Check::Form:
        case Check::DefaultRecord:
        case Check::Exchange:
            QTest::newRow(t.tag) << i << 0;
            break;
        case Check::MovedRecord:
            // The moved values are put in file order by name, so a record without names gets no
            // row here.
            if (named && t.moved)
                QTest::newRow(t.tag) << i << 0;
            break;
        case Check::Versions:
            for (int version : t.older)
                QTest::addRow("%s, version %d", t.tag, version) << i << version;
            QTest::addRow("%s, version %d is refused", t.tag, ParseRecord(t.record).version + 1)
                << i << ParseRecord(t.record).version + 1;
            break;
        case Check::Repairs: {
            const std::vector<Repair> repairs = Repairs(t);
            for (int k = 0; k < int(repairs.size()); ++k)
                QTest::addRow("%s: %s", t.tag, qPrintable(repairs[size_t(k)].tag)) << i << k;
            break;
        }
        case Check::Damaged:
            for (int k = 0; k < int(t.damaged.size()); ++k)
                QTest::addRow("%s: %s", t.tag, t.damaged[size_t(k)].tag) << i << k;
            break;
        case Check::Presets:
            for (int k = 0; k < int(t.presets.size()); ++k)
                QTest::addRow("%s %s", t.tag, t.presets[size_t(k)].tag) << i << k;
            break;
        case Check::Directions:
            for (int k = 0; k < int(t.directions.size()); ++k)
                QTest::addRow("%s: %s", t.tag, t.directions[size_t(k)].tag) << i << k;
            break;
        case Check::RunsOut:
            if (t.runsOut)
                QTest::newRow(t.tag) << i << 0;
            break;
        }
    }
}

void Run(Check check)
{
    using namespace frame_checks;
    // Qt Test calls a test once without data when its data function added no row, and QFETCH would
    // then fail.
    if (!QTest::currentDataTag())
        QSKIP("no row of the chapter has this check");
    QFETCH(int, topic);
    QFETCH(int, item);
    const OptionsTopic& t = Row(topic);
    // Preferences and random seed are set anew for each row, so a row gives the same result alone
    // as after others. The seed comes from the row's index, so a row inserted earlier in the table
    // changes it.
    MPreferences::Current()->SetDefaults();
    std::srand(unsigned(7 + topic));
    switch (check) {
    case Check::Form:
        CheckForm(t);
        break;
    case Check::DefaultRecord:
        CheckDefaultRecord(t);
        break;
    case Check::MovedRecord:
        CheckMovedRecord(t);
        break;
    case Check::Versions:
        CheckVersion(t, item);
        break;
    case Check::Exchange:
        CheckExchange(t);
        break;
    case Check::Repairs:
        // The list is a temporary that lives until the call has returned, long enough for the
        // reference passed to it.
        CheckRepair(t, Repairs(t)[size_t(item)]);
        break;
    case Check::Damaged:
        CheckDamaged(t, t.damaged[size_t(item)]);
        break;
    case Check::Presets:
        CheckPreset(t, t.presets[size_t(item)]);
        break;
    case Check::Directions:
        CheckDirections(t, t.directions[size_t(item)]);
        break;
    case Check::RunsOut:
        CheckRunsOut(t);
        break;
    }
}

class TestTopicOptionsFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RegisterTopicClasses(); }
    void everyTopicOfTheChaptersHasItsRow();
};

void TestTopicOptionsFrame::everyTopicOfTheChaptersHasItsRow()
{
    // Each row names a topic class once, in one of the four chapters; every topic class but the limits
    // chapter's (whose frame table is tst_LimitsTopicFrame.cpp) has a row.
    const std::set<QString> limits{"MLimitsBasicGenerator",
                                   "MLimitsAtKinksJumpsGenerator",
                                   "MLimitsAtHolesGenerator",
                                   "MLimitsAtVerticalAsymptotesGenerator",
                                   "MLimitsAtInfinityGenerator",
                                   "MContinuityGenerator"};
    std::set<QString> named;
    for (const OptionsTopic& t : OptionsTopics()) {
        // insert reports false for a name already there, so a generator with two rows fails.
        QVERIFY2(named.insert(t.generator).second, t.generator);
        const QString chapter = t.chapter;
        QVERIFY2(chapter == "derivatives" || chapter == "analysis" || chapter == "integration" || chapter == "diffeq",
                 t.tag);
    }
    for (CRuntimeClass* record : TopicClassRecords()) {
        const QString name = record->ClassName().ToQString();
        QVERIFY2(named.count(name) == 1 || limits.count(name) == 1, qPrintable(name));
        // Names are struck off as their classes turn up; what remains after the loop is a row
        // whose generator is no topic class.
        named.erase(name);
    }
    for (const QString& name : named)
        QFAIL(qPrintable(name + " is no topic class"));
}

} // namespace topic_options_frame

WS_TEST_MAIN(topic_options_frame::TestTopicOptionsFrame)
#include "tst_TopicOptionsFrame.moc"
