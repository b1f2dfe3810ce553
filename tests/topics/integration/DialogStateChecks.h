// Reading and setting a chapter dialog by field names: the record's fields, the controls' texts and the
// buttons' states, for the integration chapter's dialog and option tests.
#pragma once

#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

namespace DialogStateChecks {

// The number of a field of the topic's table by name; fails the test when there is none.
inline int Field(const MTopicGenerator& set, const char* name)
{
    const int field = set.m_settings.Table().Find(name);
    if (field < 0)
        QTest::qFail(qPrintable(QString("no field %1").arg(name)), __FILE__, __LINE__);
    return field;
}

inline QString ShownText(QObject* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    return QString();
}

// Applies "field=value field=value" to the record (a value in quotes is a text).
inline void ApplySettings(MTopicGenerator& set, MTopicRecord& r, const QString& settings)
{
    for (const QString& item : settings.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split('=');
        const QByteArray name = parts[0].toLatin1();
        const int field = Field(set, name.constData());
        if (parts[1].startsWith('"'))
            r.SetText(field, CString(parts[1].mid(1, parts[1].size() - 2).toUtf8().constData()));
        else
            r.SetInt(field, parts[1].toInt());
    }
}

// Checks "name=state,state" items: states on, off, enabled, disabled of a button; a "#field=value" item
// checks a field of the record (the dialog's copy).
inline void CheckStates(MTopicGenerator& set, QWidget* d, const MTopicRecord& r, const QString& expected)
{
    for (const QString& item : expected.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split('=');
        if (parts[0].startsWith('#')) {
            const QByteArray name = parts[0].mid(1).toLatin1();
            const int field = Field(set, name.constData());
            if (r.Table().fields[size_t(field)].kind == MTopicField::Text)
                QCOMPARE(QString::fromUtf8(r.Text(field).GetString()), parts[1].mid(1, parts[1].size() - 2));
            else
                QVERIFY2(r.Int(field) == parts[1].toInt(), qPrintable(item + " is " + QString::number(r.Int(field))));
            continue;
        }
        auto* button = d->findChild<QAbstractButton*>(parts[0]);
        QVERIFY2(button, qPrintable(parts[0]));
        for (const QString& state : parts[1].split(',')) {
            const bool holds = state == "on"         ? button->isChecked()
                               : state == "off"      ? !button->isChecked()
                               : state == "enabled"  ? button->isEnabled()
                               : state == "disabled" ? !button->isEnabled()
                                                     : false;
            QVERIFY2(holds, qPrintable(item));
        }
    }
}

} // namespace DialogStateChecks
