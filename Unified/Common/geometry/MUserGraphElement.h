// MUserGraphElement: one command of a user-composed graph with its colour, thickness factor and name,
// and the outcome of its last drawing.
#pragma once

#include "CString.h"

#include <cstdint>

class CArchive;
class MGeometryElement;

class MUserGraphElement
{
public:
    static constexpr int32_t DefaultColour = 0x00AA0000;

    MUserGraphElement();
    // Copies start without a result link: the link belongs to the drawing that made it.
    MUserGraphElement(const MUserGraphElement& other);
    MUserGraphElement& operator=(const MUserGraphElement& other);
    virtual ~MUserGraphElement();

    // Version 1, command, colour, thickness factor, name. Loading throws the future-version exception above
    // version 1, reads the whole record before changing anything, then clears the error text and the link.
    virtual void Serialize(CArchive& ar);

    const CString& GetCommand() const { return m_command; }
    void SetCommand(const CString& text) { m_command = text; }
    int32_t GetColour() const { return m_colour; }
    void SetColour(int32_t colour) { m_colour = colour; }
    double GetThickness() const { return m_thickness; }
    void SetThickness(double factor) { m_thickness = factor; }
    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    // The name under the record's word for it: the text stored after the thickness.
    CString GetSecondText() const { return m_name; }
    const CString& GetErrorText() const { return m_errorText; }
    void SetErrorText(const CString& text) { m_errorText = text; }
    // What the last drawing added to its plane; not owned, valid only while that plane lives.
    MGeometryElement* GetResult() const { return m_result; }
    void SetResult(MGeometryElement* element) { m_result = element; }

    // The least bytes one stored record takes.
    static constexpr int64_t MinRecordBytes = 4 + 1 + 4 + 8 + 1;

private:
    CString m_command;
    int32_t m_colour = DefaultColour;
    double m_thickness = 1.0;
    CString m_name;
    CString m_errorText;
    MGeometryElement* m_result = nullptr;
};
