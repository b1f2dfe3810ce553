// Fuzz target: arbitrary bytes read as a topic's question set (first byte: the topic, in the order of the
// topic class records), the rest as the set's own record, as the list that holds it in a worksheet reads
// it. What loads holds only values its dialog offers, stores to a form that reads back to the same bytes,
// and makes a question from those options.
#include "MTopicFieldTable.h"
#include "MTopicGenerator.h"
#include "TopicClasses.h"

#include "CArchive.h"
#include "CRuntimeClass.h"
#include "MException.h"
#include "MPreferences.h"
#include "MQuestion.h"

#include <QtCore/QBuffer>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The topics' dialogs are widgets: the whole toolkit, once for the run.
void StartTopics()
{
    static const bool started = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        RegisterTopicClasses();
        MPreferences::Current()->SetDefaults();
        return true;
    }();
    (void)started;
}

void Check(bool sound, const char* topic, const char* what)
{
    if (!sound) {
        std::fprintf(stderr, "%s: a loaded record %s\n", topic, what);
        std::abort();
    }
}

// The set and, once the event loop would have run, its dialog.
struct OwnedSet
{
    std::unique_ptr<CObject> object;
    MTopicGenerator* set = nullptr;

    explicit OwnedSet(CRuntimeClass* record)
        : object(record->CreateObject())
        , set(dynamic_cast<MTopicGenerator*>(object.get()))
    {
    }
    ~OwnedSet()
    {
        object.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

bool Read(MTopicGenerator& set, const QByteArray& bytes)
{
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, ArchiveLoad);
    try {
        set.Serialize(ar);
    } catch (const MException&) {
        return false;
    }
    return true;
}

QByteArray Stored(MTopicGenerator& set)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, ArchiveStore);
    set.Serialize(ar);
    ar.Close();
    return buffer.data();
}

void CheckFields(const MTopicRecord& record)
{
    const MTopicFieldTable& table = record.Table();
    for (size_t i = 0; i < table.fields.size(); ++i) {
        const MTopicField& field = table.fields[i];
        const int32_t value = record.Int(int(i));
        if (field.kind == MTopicField::Flag)
            Check(value == 0 || value == 1, table.topic, "holds a check box state other than 0 and 1");
        else if (field.kind == MTopicField::Radio)
            Check(value >= 0 && value < field.radioCount, table.topic, "holds a radio index out of range");
        else if (field.kind == MTopicField::Text && !field.items.empty())
            Check(std::find(field.items.begin(), field.items.end(), record.Text(int(i))) != field.items.end(),
                  table.topic, "holds a text its combo box does not offer");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 8192)
        return 0;
    StartTopics();
    const std::vector<CRuntimeClass*>& records = TopicClassRecords();
    if (records.empty())
        return 0;
    CRuntimeClass* record = records[data[0] % records.size()];
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, int(size - 1));

    OwnedSet loaded(record);
    if (!loaded.set || !Read(*loaded.set, bytes))
        return 0;
    CheckFields(loaded.set->m_settings);
    CheckFields(loaded.set->Options());

    const QByteArray once = Stored(*loaded.set);
    {
        OwnedSet again(record);
        Check(again.set && Read(*again.set, once), record->ClassName().GetString(), "stores a form it cannot read");
        Check(Stored(*again.set) == once, record->ClassName().GetString(), "stores a form that reads back differently");
    }

    // The question routine reads every option, and the signature is made from them.
    std::srand(1);
    std::unique_ptr<MQuestion> question(loaded.set->CreateQuestion());
    Check(question != nullptr, record->ClassName().GetString(), "makes no question");
    return 0;
}
