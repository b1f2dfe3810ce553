// MUserGraphElement: the element record and its copies.
#include "MUserGraphElement.h"

#include "GeometryArchive.h"

#include "CArchive.h"
#include "CheckedReads.h"

namespace {

// Copies one graph element and moves it to and from an archive. Command, colour, thickness and
// name are its lasting data; the error text goes along with copies but is not stored, and the
// result link is neither copied nor stored.
constexpr int32_t ElementVersion = 1;

} // namespace

MUserGraphElement::MUserGraphElement() = default;

MUserGraphElement::MUserGraphElement(const MUserGraphElement& other)
    : m_command(other.m_command)
    , m_colour(other.m_colour)
    , m_thickness(other.m_thickness)
    , m_name(other.m_name)
    , m_errorText(other.m_errorText)
{
}

MUserGraphElement& MUserGraphElement::operator=(const MUserGraphElement& other)
{
    if (this == &other)
        return *this;
    m_command = other.m_command;
    m_colour = other.m_colour;
    m_thickness = other.m_thickness;
    m_name = other.m_name;
    m_errorText = other.m_errorText;
    // The old link came from drawing the command just overwritten, so the target drops it instead
    // of keeping it or taking the other's.
    m_result = nullptr;
    return *this;
}

MUserGraphElement::~MUserGraphElement() = default;

void MUserGraphElement::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteInt32(ElementVersion);
        // The loading half reads in exactly this order, so a field moved here must move there too.
        ar.WriteString(m_command);
        ar.WriteInt32(m_colour);
        ar.WriteDouble(m_thickness);
        ar.WriteString(m_name);
        return;
    }
    SerializeSchema(ar, ElementVersion);
    const CString command = ReadCheckedString(ar);
    const int32_t colour = ReadCheckedInt32(ar);
    const double thickness = ReadCheckedDouble(ar);
    const CString name = ReadCheckedString(ar);
    m_command = command;
    m_colour = colour;
    m_thickness = thickness;
    m_name = name;
    m_errorText = CString();
    m_result = nullptr;
}
