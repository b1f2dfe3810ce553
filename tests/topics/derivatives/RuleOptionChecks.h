// RuleOptionChecks: what the derivative topics' option tests share: the bytes of a topic record, the
// set's common part before it, and the text a named control shows.
#pragma once

#include "TopicChecks.h"

#include "MGenerator.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include <cstdint>

namespace rule_option_checks {

// A record of int32 fields after its version.
inline QByteArray IntRecordBytes(int32_t version, const QList<int32_t>& fields)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        for (int32_t v : fields)
            ar.WriteInt32(v);
    });
}

// A record of the sizes' layout: version, question type, the two size texts, then int32 fields.
inline QByteArray SizedRecordBytes(int32_t version, int32_t type, const char* coefficientSize,
                                   const char* exponentSize, const QList<int32_t>& fields)
{
    return Store([&](CArchive& ar) {
        ar.WriteInt32(version);
        ar.WriteInt32(type);
        ar.WriteString(coefficientSize);
        ar.WriteString(exponentSize);
        for (int32_t v : fields)
            ar.WriteInt32(v);
    });
}

// The stored set up to its topic record, whose default bytes are given.
inline QByteArray CommonPartOf(MGenerator& set, const QByteArray& defaultRecord)
{
    const QByteArray all = StoredSet(set);
    return all.left(all.size() - defaultRecord.size());
}

// The text of the dialog's label or button of that name; a note when it has none.
inline QString ControlText(QWidget* dialog, const QString& name)
{
    QObject* control = dialog->findChild<QObject*>(name);
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    return QString("(no %1)").arg(name);
}

// The rows of a record version test: 1 and 0 are read, 2 is refused.
inline void AddVersionRows()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("refused");
    QTest::newRow("version 1") << 1 << false;
    QTest::newRow("version 0 reads as 1") << 0 << false;
    QTest::newRow("version 2 is refused") << 2 << true;
}

} // namespace rule_option_checks
