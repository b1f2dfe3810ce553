// topic_presets: what each preset of every catalogue topic does to its option record (a tool, not a test).
// Two builds print the same lines when their presets write the same values: `topic_presets > a.txt`,
// change, `topic_presets > b.txt`, `diff a.txt b.txt`. For every topic and preset it prints two lines:
// "marked", the fields the preset alone writes when every field starts from a mark no control offers
// (a field it leaves alone keeps its mark), and "chain", the stored record after a run of presets from
// the defaults, each followed by the dialog's exchange and rules as a click does.
#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"
#include "MTopicOptions.h"
#include "TopicClasses.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "MPreferences.h"

#include <QtCore/QBuffer>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <memory>

namespace {

using Preset = void (MQueryOptions::*)();

const struct {
    const char* label;
    Preset preset;
} kPresets[] = {{"easy", &MQueryOptions::setEasyOptions},
                {"medium", &MQueryOptions::setMediumOptions},
                {"hard", &MQueryOptions::setHardOptions}};

// Every field a value no control offers, so that a field the preset leaves alone shows.
void Mark(MTopicRecord& record)
{
    const MTopicFieldTable& table = record.Table();
    for (size_t i = 0; i < table.fields.size(); ++i) {
        if (table.fields[i].kind == MTopicField::Text)
            record.SetText(int(i), CString(QString("~%1").arg(i)));
        else
            record.SetInt(int(i), 1000 + int(i));
    }
}

QByteArray Written(const MTopicRecord& record)
{
    const MTopicFieldTable& table = record.Table();
    QByteArray line;
    for (size_t i = 0; i < table.fields.size(); ++i) {
        const int f = int(i);
        const bool text = table.fields[i].kind == MTopicField::Text;
        if (text ? record.Text(f) == CString(QString("~%1").arg(i)) : record.Int(f) == 1000 + f)
            continue;
        line += ' ';
        line += table.fields[i].name;
        line += '=';
        line += text ? '"' + record.Text(f).ToQString().toUtf8() + '"' : QByteArray::number(record.Int(f));
    }
    return line;
}

QByteArray Stored(const MTopicRecord& record)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        CArchive ar(&buffer, ArchiveStore);
        record.Store(ar);
        ar.Close();
    }
    return buffer.data().toHex();
}

std::unique_ptr<CObject> NewSet(CRuntimeClass* record, MTopicGenerator*& set)
{
    MPreferences::Current()->SetDefaults();
    std::unique_ptr<CObject> object(record->CreateObject());
    set = dynamic_cast<MTopicGenerator*>(object.get());
    return object;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    RegisterTopicClasses();
    // Each preset after each other one, and after itself.
    const int chain[] = {2, 0, 1, 2, 2, 1, 0, 0, 1, 1};
    for (CRuntimeClass* record : TopicClassRecords()) {
        const char* className = record->ClassName().GetString();
        for (const auto& p : kPresets) {
            MTopicGenerator* set = nullptr;
            std::unique_ptr<CObject> owner = NewSet(record, set);
            if (!set) {
                std::printf("%s makes no topic set\n", className);
                break;
            }
            MTopicOptions* dialog = set->TopicOptions();
            Mark(dialog->m_settings);
            (dialog->*p.preset)();
            std::printf("%s %s marked%s\n", className, p.label, Written(dialog->m_settings).constData());
        }
        MTopicGenerator* set = nullptr;
        std::unique_ptr<CObject> owner = NewSet(record, set);
        if (!set)
            continue;
        MTopicOptions* dialog = set->TopicOptions();
        std::printf("%s defaults chain %s\n", className, Stored(dialog->m_settings).constData());
        for (int step : chain) {
            (dialog->*kPresets[step].preset)();
            dialog->UpdateData(false);
            dialog->UpdateControls();
            std::printf("%s %s chain %s\n", className, kPresets[step].label, Stored(dialog->m_settings).constData());
        }
    }
    return 0;
}
