// MGenerator: the read-only set that stands for a set in a worksheet file.
#include "MGenerator.h"

#include "CArchive.h"
#include "DeepCopy.h"
#include "MQuestion.h"
#include "MReadOnlyGenerator.h"
#include "ProgramInfo.h"

#include <QtCore/QBuffer>

#include <memory>

namespace {

// Empties a list for a scope and gives its elements back however the scope ends.
class QuestionsSetAside
{
public:
    // Only the pointers move; no element is copied or deleted.
    explicit QuestionsSetAside(CObList& list)
        : m_list(list)
    {
        m_aside.AddTailList(m_list);
        m_list.RemoveAll();
    }
    // The order is kept. The list is expected to be still empty here, as anything added meanwhile
    // would come before the returned elements.
    ~QuestionsSetAside()
    {
        m_list.AddTailList(m_aside);
        m_aside.RemoveAll();
    }
    // A copy would give the same elements back a second time.
    QuestionsSetAside(const QuestionsSetAside&) = delete;
    QuestionsSetAside& operator=(const QuestionsSetAside&) = delete;

private:
    CObList& m_list;
    CObList m_aside;
};

} // namespace

// The caller owns the result; until the release, an exception deletes it. A set that is already
// read-only passes on its recorded origin, so a copy of a copy still names the first generator.
MReadOnlyGenerator* MGenerator::MakeReadOnlyCopy() const
{
    auto copy = std::make_unique<MReadOnlyGenerator>();
    copy->CopyFrom(*this);
    if (auto* readOnly = dynamic_cast<const MReadOnlyGenerator*>(this)) {
        copy->SetProblemType(readOnly->GetProblemType());
        copy->SetImportedFrom(readOnly->GetImportedFrom());
        copy->SetOriginalDescription(readOnly->GetOriginalDescription());
        copy->SetOriginalClass(readOnly->GetOriginalClass());
        // Copied, so that each set has a buffer of its own.
        copy->SetOriginalOptions(readOnly->GetOriginalOptions() ? CopyBuffer(*readOnly->GetOriginalOptions())
                                                                : nullptr);
        return copy.release();
    }

    // The first question alone decides the type. An empty set leaves the default.
    if (!m_questions.IsEmpty())
        copy->SetProblemType(QuestionAt(m_questions.GetHeadPosition())->GetFormat() != QuestionFreeResponse ? 1 : 0);
    copy->SetImportedFrom(ProgramInfo::Current()->m_productName);
    copy->SetOriginalDescription(m_description);
    copy->SetOriginalClass(GetRuntimeClass()->ClassName());

    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::ReadWrite);
    {
        // The options travel without the questions.
        QuestionsSetAside aside(const_cast<CObList&>(m_questions));
        CArchive ar(buffer.get(), ArchiveStore);
        ar.WriteInt32(1);
        ar.WriteObject(this);
        // Closed inside the scope, so all writing is over before the questions come back.
        ar.Close();
    }
    // Writing left the position at the end; a later reader must start at the first byte.
    buffer->seek(0);
    copy->SetOriginalOptions(buffer.release());
    return copy.release();
}
