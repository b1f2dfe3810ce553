// MFancyTextKind: styled text runs (1108) as a kind of object that MMathObject holds.
#include "MFancyText.h"

#include "MMathObject.h"
#include "MMathObjectKinds.h"

#include <QtGui/QFont>

namespace {

// The held pointer is always an MFancyText* passed through void*.
const MFancyText* Run(const void* object)
{
    return static_cast<const MFancyText*>(object);
}

MFancyText* Run(void* object)
{
    return static_cast<MFancyText*>(object);
}

class MFancyTextKind : public MMathObjectKind
{
public:
    void* Create() const override { return new MFancyText; }
    void* Copy(const void* object) const override { return new MFancyText(*Run(object)); }
    void Destroy(void* object) const override { delete Run(object); }
    void Serialize(CArchive& ar, void* object) const override { Run(object)->Serialize(ar); }

    bool IsEqual(const void* a, const void* b) const override { return Run(a)->IsEqual(*Run(b)); }
    CString ToPlainText(const void* object) const override { return Run(object)->GetText(); }
    CString ToMarkupText(const void* object) const override { return Run(object)->GetText(); }
    // Only the style given to unreadable markup writes back as that markup.
    bool HasMarkupText(const void* object) const override { return Run(object)->IsUnparsedMarker(); }
    void SetAnswerColors(void* object) const override { Run(object)->SetColor(0xFF); }
    bool GetText(const void* object, CString& text) const override
    {
        text = Run(object)->GetText();
        return true;
    }
    void* CopyWithText(const void* object, const CString& text) const override
    {
        auto* copy = new MFancyText(*Run(object));
        copy->SetText(text);
        return copy;
    }
    QFont TextFont(const void* object, const QFont&) const override { return Run(object)->MakeFont(); }

    MPrintExtent Print(void* object, QPainter* painter, MPenPosition* pen, const QFont&,
                       int measureOnly) const override
    {
        return Run(object)->print(painter, pen, measureOnly);
    }

    void* FromText(const CString& text) const override
    {
        return new MFancyText(MFancyText::CreateUnparsedMarker(text));
    }
};

// The table keeps the kind for the whole run; the layer is linked whole, so this runs before main().
[[maybe_unused]] const bool g_fancyTextKindRegistered = RegisterMathObjectKind(MathObjectFancyText, new MFancyTextKind);

} // namespace

MMathObject::MMathObject(const MFancyText& fancyText)
    : MMathObject(MathObjectFancyText, new MFancyText(fancyText))
{
}
