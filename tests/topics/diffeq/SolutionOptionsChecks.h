// SolutionOptionsChecks: what the option tests of the diffeq topics share beyond the options table's
// rows: the introduction's and separable topic's record as bytes, clicks on named controls, the state of
// a control in one word, and the notation "either" no button offers.
#pragma once

#include "ChoiceChecks.h"
#include "TopicChecks.h"
#include "TopicOptionsChecks.h"

#include "MTopicOptions.h"
#include "MTopicRecord.h"

#include "CArchive.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QWidget>

#include <functional>

namespace SolutionOptionsChecks {

// The record after the set's common fields: version, question type, the two texts, eleven int32.
inline QByteArray RecordBytes(int32_t version, int32_t type, const char* size, const char* interval,
                              const QList<int32_t>& eleven)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        ar.WriteInt32(type);
        ar.WriteString(size);
        ar.WriteString(interval);
        for (int32_t v : eleven)
            ar.WriteInt32(v);
    });
}

// Clicks the named buttons in turn ("IDC_CHECK_GRAPH IDC_RADIO_PARTICULAR").
inline void Click(QWidget* dialog, const QString& names)
{
    for (const QString& name : names.split(' ', Qt::SkipEmptyParts)) {
        auto* button = dialog->findChild<QAbstractButton*>(name);
        QVERIFY2(button, qPrintable(name));
        button->click();
    }
}

// "on", "off", "on, disabled" or "off, disabled" for a button; "enabled" or "disabled" for another control.
inline QString State(QWidget* dialog, const char* name)
{
    auto* widget = dialog->findChild<QWidget*>(name);
    if (!widget)
        return QString("(no %1)").arg(name);
    QString state;
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        state = button->isChecked() ? "on" : "off";
    if (!widget->isEnabled())
        return state.isEmpty() ? QString("disabled") : state + ", disabled";
    return state.isEmpty() ? QString("enabled") : state;
}

// The common set fields of a default set of G, whose eleven option values are the defaults.
template <class G>
QByteArray CommonPart(const QList<int32_t>& defaults)
{
    return TopicOptionsChecks::CommonPartOf<G>(RecordBytes(1, 0, "3", "1/2", defaults));
}

// The form has no button for "either"; a record that holds it keeps it through the dialog until a
// notation is clicked. box is a check box to click meanwhile.
template <class G>
void CheckEitherNotationStays(const QList<int32_t>& defaults, int box)
{
    ReadableLog log;
    G model;
    MTopicRecord v = model.m_settings;
    v.SetInt(G::NotationField, 2);
    auto set = LoadedSet<G>(CommonPart<G>(defaults) + Store([&](CArchive& ar) { v.Store(ar); }));
    QCOMPARE(set->m_settings.Int(G::NotationField), 2);
    QVERIFY2(!log.Text().contains("notation"), qPrintable(log.Text()));
    MTopicOptions* d = set->TopicOptions();
    d->show();
    QVERIFY(d->GetSample(0));
    QVERIFY(!d->RadioButton(G::NotationField, 0)->isChecked() && !d->RadioButton(G::NotationField, 1)->isChecked());
    d->CheckBox(box)->click();
    QCOMPARE(d->m_settings.Int(G::NotationField), 2);
    d->RadioButton(G::NotationField, 1)->click();
    QCOMPARE(d->m_settings.Int(G::NotationField), 1);
    d->hide();
}

// After the clicks on the shown dialog, the named controls are in the states.
inline void CheckStatesAfterClicks(MTopicOptions* d, const QString& clicks, const QStringList& names,
                                   const QStringList& states)
{
    // Every click refreshes the samples; one shows the refresh ran, the rules are the controls'.
    d->SetSampleCount(1);
    d->show();
    Click(d, clicks);
    QStringList shown;
    for (const QString& name : names)
        shown << State(d, name.toLatin1().constData());
    QCOMPARE(shown, states);
}

} // namespace SolutionOptionsChecks
