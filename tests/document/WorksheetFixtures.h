// WorksheetFixtures: stand-in question sets and a text recording of one drawn page, for worksheet tests.
#pragma once

#include "HeadingRecorder.h"
#include "MDocument.h"
#include "MGenerator.h"
#include "MPreferences.h"
#include "ProgramInfo.h"
#include "StandInTopic.h"

#include <QtGui/QPainter>

#include <cstdlib>

inline StandInTopic* Set(int questions, const CString& directions = "Answer each question.", int32_t space = 480)
{
    return StandInTopic::WithQuestions(questions, directions, space);
}

inline MGenerator* SetNo(const MDocument& d, int i)
{
    return static_cast<MGenerator*>(d.GetSets().GetAt(d.GetSets().FindIndex(i)));
}

// Draws one page on the text recorder with a plain painter: recorded positions are page units, y up.
inline QList<DrawnText> Texts(MDocument& d, int32_t page, bool screen, bool oddOnly = false)
{
    TextRecordingDevice device;
    QPainter painter(&device);
    d.PaintPage(&painter, page, oddOnly, true, nullptr, screen);
    painter.end();
    return device.Drawn();
}

inline QString Joined(const QList<DrawnText>& drawn)
{
    QStringList parts;
    for (const DrawnText& t : drawn)
        parts << t.text;
    return parts.join(QLatin1Char('|'));
}

inline const DrawnText* FindText(const QList<DrawnText>& drawn, const QString& text)
{
    for (const DrawnText& t : drawn) {
        if (t.text == text)
            return &t;
    }
    return nullptr;
}


// A fresh current document titled "Limits" for each test, under a fictional product name.
struct WorksheetFixture
{
    MDocument* doc = nullptr;
    ProgramInfo info;

    void InstallProgramInfo()
    {
        info.m_productName = "Fictional Sheets";
        info.m_productNameTr = "Fictional Sheets";
        ProgramInfo::SetCurrent(&info);
    }
    static void RemoveProgramInfo() { ProgramInfo::SetCurrent(nullptr); }

    void NewDocument()
    {
        MPreferences::Current()->SetDefaults();
        std::srand(11);
        doc = new MDocument;
        doc->Reset();
        MDocument::SetCurrent(doc);
        doc->Heading().m_title = "Limits";
    }
    void DeleteDocument()
    {
        delete doc;
        doc = nullptr;
    }
};
