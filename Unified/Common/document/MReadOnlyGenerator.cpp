// MReadOnlyGenerator: the product-neutral form of a question set, in which worksheets store every set.
#include "MReadOnlyGenerator.h"

#include "CArchive.h"
#include "CheckedReads.h"
#include "MArchiveException.h"
#include "MCustomQuestionGenerator.h"
#include "MExpQuestion.h"
#include "MLoadingFutureVersionException.h"
#include "MLogFile.h"
#include "MSerializeHelper.h"
#include "OwnedObjectReads.h"
#include "ProgramInfo.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>

// Wraps a question set together with the name of the program and class it came from and, where
// present, a buffer holding its original options. Serialize stores these after the base class's
// record and rebuilds the displayed description on loading. ConvertWhereKnown is the way back: it
// asks ConvertToOriginal to read the real generator out of the buffer and, if that succeeds,
// replaces the wrapper with it. When conversion fails, the wrapper is kept with its questions and
// can still create plain ones.
IMPLEMENT_SERIAL(MReadOnlyGenerator, CObject, 1)

namespace {

// Compared with the stored class name, ignoring case, to decide whether another program's set may
// be converted.
const char kCustomClass[] = "MCustomQuestionGenerator";

// The abbreviation is only marked for translation in the table and is translated at each lookup,
// so it follows the language in use at that time.
struct ProductRow
{
    const char* name;
    const char* abbreviation;
};

// The program family; two written forms of one product share its abbreviation.
const ProductRow kProducts[] = {
    {"Zelmora Zudazeve", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "ZZ")},
    {"Zelmora Pre-Algebra", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "ZPA")},
    {"Zelmora Algebra 1", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "ZA1")},
    {"Zelmora Algebra I", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "ZA1")},
    {"Zelmora Geometry", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "ZG")},
    {"Zelmora Algebra 2", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "ZA2")},
    {"Zelmora Precalculus", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "ZPC")},
    {"Zelmora Trigonometry", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "ZT")},
    {"Zelmora Statistics", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "ZS")},
    {"Zelmora Basic Math", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "ZBM")},
    {"Zelmora Fractions", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "ZF")},
    {"Zelmora Word Problems", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "ZWP")},
    {"Zelmora Test Builder", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "ZTB")},
    {"Zelmora Number Sense", QT_TRANSLATE_NOOP("MReadOnlyGenerator", "ZNS")},
};

bool SameNameIgnoringCase(const CString& a, const CString& b)
{
    return a.ToQString().compare(b.ToQString(), Qt::CaseInsensitive) == 0;
}

} // namespace

// ---- Construction

MReadOnlyGenerator::MReadOnlyGenerator()
    : m_problemType(0)
    , m_originalOptions(nullptr)
{
    SetOptionDialog(MakeOptionDialog());
}

MReadOnlyGenerator::~MReadOnlyGenerator()
{
    delete m_originalOptions;
}

void MReadOnlyGenerator::SetOriginalOptions(QBuffer* buffer)
{
    // Takes ownership of the buffer. Without this check, passing the buffer already held would
    // delete it and keep a dangling pointer.
    if (buffer == m_originalOptions)
        return;
    delete m_originalOptions;
    m_originalOptions = buffer;
}

QString MReadOnlyGenerator::ProductAbbreviation(const CString& productName)
{
    for (const ProductRow& row : kProducts) {
        if (SameNameIgnoringCase(productName, row.name))
            return QCoreApplication::translate("MReadOnlyGenerator", row.abbreviation);
    }
    // A name outside the table is no error; the set's description then starts with "[Unknown]".
    return QStringLiteral("Unknown");
}

// ---- Archive

void MReadOnlyGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        // This class's own schema number, separate from whatever the base class wrote before it.
        ar.WriteInt32(1);
        MSerializeHelper helper;
        helper.addInt("ProblemType", m_problemType);
        helper.addString("ImportedFrom", m_importedFrom);
        helper.addString("OriginalDescription", m_originalDescription);
        helper.addString("OriginalClass", m_originalClass);
        if (m_originalOptions)
            helper.addBuffer("OriginalOptions", m_originalOptions, true);
        helper.store(ar);
        return;
    }

    const int32_t schema = ReadCheckedInt32(ar);
    if (schema > 1)
        ThrowFutureVersionException();
    MSerializeHelper helper;
    helper.load(ar);
    // Everything is cleared first so that a field absent from the record cannot leave this
    // object's earlier value behind.
    m_problemType = 0;
    m_importedFrom = CString();
    m_originalDescription = CString();
    m_originalClass = CString();
    // Frees the old buffer now, because the member is assigned directly further down and the old
    // pointer would be lost.
    SetOriginalOptions(nullptr);
    helper.getInt("ProblemType", m_problemType);
    helper.getString("ImportedFrom", m_importedFrom);
    helper.getString("OriginalDescription", m_originalDescription);
    helper.getString("OriginalClass", m_originalClass);
    m_originalOptions = helper.getBuffer("OriginalOptions", true);
    // Built from the unprefixed original description, so saving and loading again never stacks
    // prefixes. A geometry set described as "Circles" shows as "[ZG] Circles".
    m_description = CString("[" + ProductAbbreviation(m_importedFrom) + "] ") + m_originalDescription;
    SettingsToDialog();
}

// ---- Overrides

void MReadOnlyGenerator::SetQuestionFormat(int32_t format)
{
    // The problem type knows two states only, 1 for multiple choice and 0 for free response, so an
    // unset or mixed format is ignored.
    if (format != QuestionMultipleChoice && format != QuestionFreeResponse)
        return;
    MGenerator::SetQuestionFormat(format);
    m_problemType = format == QuestionMultipleChoice ? 1 : 0;
    SettingsToDialog();
}

MQuestion* MReadOnlyGenerator::CreateQuestion()
{
    auto* q = new MExpQuestion;
    q->SetFormat(m_problemType != 0 ? QuestionMultipleChoice : QuestionFreeResponse);
    q->SetAnswersShown(m_answersShown != 0);
    return q;
}

// ---- Conversion

MGenerator* MReadOnlyGenerator::ConvertWhereKnown(MGenerator* set, bool& readOnlyLeft)
{
    // The caller must go on with the returned pointer, since the one passed in may have been
    // deleted. A null set, or one of another class, comes back as it is.
    auto* wrapper = dynamic_cast<MReadOnlyGenerator*>(set);
    if (!wrapper)
        return set;
    if (MGenerator* original = wrapper->ConvertToOriginal()) {
        delete wrapper;
        return original;
    }
    // Set to true but never to false here, so one flag, cleared by the caller beforehand, can
    // gather the result over many sets.
    readOnlyLeft = true;
    return set;
}

MGenerator* MReadOnlyGenerator::ConvertToOriginal()
{
    if (!m_originalOptions)
        return nullptr;
    // A set from this same program may hold any generator class; one from another program
    // qualifies only under the custom-question class name.
    const bool ownProgram = SameNameIgnoringCase(m_importedFrom, ProgramInfo::Current()->m_productName);
    const bool customSet = SameNameIgnoringCase(m_originalClass, kCustomClass);
    if (!ownProgram && !customSet)
        return nullptr;

    if (!m_originalOptions->isOpen() && !m_originalOptions->open(QIODevice::ReadWrite))
        return nullptr;
    // An earlier use may have left the buffer's position elsewhere, and the record begins at its
    // start.
    m_originalOptions->seek(0);
    CObject* object = nullptr;
    {
        CArchive ar(m_originalOptions, ArchiveLoad);
        try {
            // The buffer opens with its own version number; any value but 1 leaves the set
            // read-only without a log entry.
            if (ReadCheckedInt32(ar) != 1)
                return nullptr;
            // A record that throws is freed by the read, so nothing half-made is left.
            object = ReadOwnedObject(ar, nullptr);
        } catch (const MException& e) {
            // A future version here spoils only this set, not the whole worksheet.
            MLogFile::Current()->log(
                1, "Exception while trying to convert a read-only generator back to its original form: '%s'", e.what());
            // Nothing of this wrapper has been changed yet, so it remains usable as it was.
            return nullptr;
        }
        ar.Close();
    }
    // Null both when nothing was read and when the object is of an unrelated class.
    auto* generator = dynamic_cast<MGenerator*>(object);
    // Another program's set comes back only as the custom-question set its name promised.
    const bool accepted = generator && (ownProgram || dynamic_cast<MCustomQuestionGenerator*>(generator));
    if (!accepted) {
        MLogFile::Current()->log(1, "A read-only question set of class '%s' does not hold that question set.",
                                 m_originalClass.GetString());
        // Deletes through object, because generator is null when the class was wrong and the
        // object would leak.
        delete object;
        return nullptr;
    }
    // Done only once the generator is accepted, so no failure above can cost the wrapper its
    // questions. The answer display is likewise taken from the wrapper, not from the stored
    // options.
    generator->AdoptQuestionsFrom(*this);
    generator->SetAnswersShown(m_answersShown != 0);
    return generator;
}
