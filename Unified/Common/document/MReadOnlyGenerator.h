// MReadOnlyGenerator: the product-neutral form of a question set, in which worksheets store every set.
#pragma once

#include "CRuntimeClass.h"
#include "MGenerator.h"

#include <QtCore/QString>

class QBuffer;

// Keeps its questions exactly and is never regenerated. It carries the set it was made from,
// archived without its questions, so that this program can turn it back into that set.
class MReadOnlyGenerator : public MGenerator
{
    DECLARE_SERIAL(MReadOnlyGenerator)

public:
    MReadOnlyGenerator();
    ~MReadOnlyGenerator() override;

    // ---- Overrides
    // Schema 1 after the set's record; the description becomes "[abbreviation] source description".
    void Serialize(CArchive& ar) override;
    // 8 and 9 only; the problem type follows.
    void SetQuestionFormat(int32_t format) override;
    // An empty math question in the problem type's format.
    MQuestion* CreateQuestion() override;
    void SettingsToDialog() override {}
    void DialogToSettings() override {}

    // ---- Conversion
    // A new set of the source class holding this set's questions (this set is left empty), or null
    // when the set came from another program, its source archive is missing or damaged, or it does
    // not hold a question set. The caller owns the result.
    MGenerator* ConvertToOriginal();
    // A set read from a file as it should stand in the worksheet: a wrapper is replaced by (and deleted
    // for) its original where one can be made; readOnlyLeft is set when a wrapper stays.
    static MGenerator* ConvertWhereKnown(MGenerator* set, bool& readOnlyLeft);

    // The short form of a product name of the family, or "Unknown".
    static QString ProductAbbreviation(const CString& productName);

    // ---- Fields
    int32_t GetProblemType() const { return m_problemType; }
    const CString& GetImportedFrom() const { return m_importedFrom; }
    const CString& GetOriginalDescription() const { return m_originalDescription; }
    const CString& GetOriginalClass() const { return m_originalClass; }
    const QBuffer* GetOriginalOptions() const { return m_originalOptions; }
    void SetProblemType(int32_t type) { m_problemType = type; }
    void SetImportedFrom(const CString& name) { m_importedFrom = name; }
    void SetOriginalDescription(const CString& text) { m_originalDescription = text; }
    void SetOriginalClass(const CString& name) { m_originalClass = name; }
    // Takes the buffer; null clears it.
    void SetOriginalOptions(QBuffer* buffer);

private:
    // The read-only notice dialog, or null where the option-dialog base is not built in.
    static MQueryOptions* MakeOptionDialog();

    int32_t m_problemType;
    CString m_importedFrom;
    CString m_originalDescription;
    QBuffer* m_originalOptions;
    CString m_originalClass;
};
