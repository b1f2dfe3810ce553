// TopicOptionsFrame: the options checks every topic of the derivatives, applications, integration and
// differential-equations chapters shares, as one table with a row per topic (tst_TopicOptionsFrame.cpp
// holds the checks; each chapter's rows, and the classes that run them, are in its
// tst_TopicOptions<Chapter>*.cpp). A row gives the topic's own facts: the form, the record in file order
// with its defaults and versions, values repaired on load, damaged records, the presets and the
// directions. What one topic alone does stays in its own tests.
#pragma once

#include "TopicOptionsChecks.h"

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

namespace topic_options_frame {

// Settings and expectations are written as in the dialog tests, words apart: "name=value" sets a field
// of the record ("name=\"text\"" a combo field), "#name=value" expects one, "object=on,disabled" expects
// a control's states (on, off, enabled, disabled) and "object=\"text\"" a combo box's shown text.

// A combo box of the form: its items, the text it shows once the set's record is in, its width and
// height (each checked when above 0).
struct Combo
{
    const char* name;
    QStringList items;
    QString current;
    QSize size;
};

// A value no control offers, stored in a record otherwise made of before: it loads as loaded (the
// kind of the field tells an int from a text) with a log line holding logged.
struct Repair
{
    QString tag;
    QString before;
    const char* field;
    QString stored;
    QString loaded;
    QString logged;
};

// A whole record as a file might hold it ("version: values" after the set's common part): it loads as
// expected (and the log holds each of logged, or does not name the topic when logged is empty), the
// set then makes questions, and the options open, make their samples and show shown.
struct Damaged
{
    const char* tag;
    QString record;
    QString expected;
    QStringList logged;
    int questions = 4;
    QString shown;
};

// The buttons clicked on the shown dialog whose record is before (after every field is moved off its
// default when it opens with "*"): the record and the controls are then after, the count stays and the
// samples are made.
struct Preset
{
    const char* tag;
    QStringList buttons;
    QString before;
    QString after;
};

// The directions of a set with the settings, the label its questions keep, the set's description.
struct Directions
{
    const char* tag;
    QString settings;
    QString text;
};

struct OptionsTopic
{
    const char* tag = "";
    const char* chapter = "";
    const char* generator = "";  // the class name it is registered and stored under

    // The form: its class and object name, window title, least size and the preview's least size
    // (empty: not checked), the controls as "name=text" ("name=" any text), the object names it
    // lacks, the button groups (the group's name, then its buttons in order, or their number) and the
    // combo boxes; the states of a new form, and once the set's record is in.
    const char* dialog = "";
    QString title;
    QSize size;
    QSize preview;
    std::vector<QString> controls;
    std::vector<QString> absent;
    std::vector<QStringList> groups;
    std::vector<Combo> combos;
    QString fresh;
    QString opened;
    // The set's description once it made a question.
    QString description;

    // The new set's record after its common part: "version: name=value ..." in file order (a field
    // may appear twice); a value without its name where the record stores a code (the record then
    // has no moved-record rows).
    QString record;
    // Fields of the table the record does not store; the table holds the fields in file order.
    std::vector<QString> unstored;
    bool inMemoryOrder = false;
    // The record of a set of its own: every field off its default (a flag flipped, a radio group's
    // next button, another combo item), then adjust; or held (when given) in its place.
    QString adjust;
    QString held;
    // That record is a row (its topic's own tests may have one of their own).
    bool moved = true;
    // A clone of that set (or of a new one, cloneOfNew) with cloneAdjust applied and questions stores
    // its bytes.
    bool cloned = false;
    bool cloneOfNew = false;
    QString cloneAdjust;
    // Versions below the current one that read as it; the next version is refused.
    QList<int> older;
    // The values exchanged with the controls: every field off its default, or these settings.
    QString exchanged;

    std::vector<Repair> repairs;
    // Every radio group stored at -1 and at its count reads as its default.
    bool radiosRepaired = false;
    std::vector<Damaged> damaged;
    std::vector<Preset> presets;
    // The samples a preset's options make.
    int presetSamples = 1;
    std::vector<Directions> directions;
    // With no draw allowed every question is dropped and the set reports the shortfall.
    bool runsOut = false;
};

// The whole table; each chapter adds its rows.
const std::vector<OptionsTopic>& OptionsTopics();
void AddDerivativesOptionsTopics(std::vector<OptionsTopic>& rows);
void AddAnalysisOptionsTopics(std::vector<OptionsTopic>& rows);
void AddIntegrationOptionsTopics(std::vector<OptionsTopic>& rows);
void AddDiffEqOptionsTopics(std::vector<OptionsTopic>& rows);

// The checks of the table, each with the data rows of one chapter's topics (the part-th of parts,
// consecutive topics).
enum class Check { Form, DefaultRecord, MovedRecord, Versions, Exchange, Repairs, Damaged, Presets, Directions, RunsOut };
void AddRows(const char* chapter, Check check, int part = 0, int parts = 1);
void Run(Check check);

} // namespace topic_options_frame
