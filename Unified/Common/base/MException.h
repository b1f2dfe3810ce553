// MException: the base of the exceptions thrown while reading and writing archives.
#pragma once

#include "CString.h"

#include <QtCore/QException>

// Carries one translated message; every kind keeps its class through raise() and clone().
class MException : public QException
{
public:
    // Leaves m_message empty; the text constructor below fills it in.
    MException() = default;
    explicit MException(const char* sourceText);
    MException(const MException& other) = default;
    ~MException() override = default;

    // The pointer refers to m_message, so it is valid only while this exception object lives.
    const char* what() const noexcept override { return m_message.GetString(); }
    // A throw uses the static type of its expression, so a derived class without its own raise()
    // would be sliced to MException and miss its own catch clause.
    void raise() const override { throw *this; }
    // The caller owns the copy.
    MException* clone() const override { return new MException(*this); }

protected:
    CString m_message;
};

// Repeats raise() and clone() for each kind so that both work on the full type. The default
// constructor is only declared, so each kind needs a definition in a source file. The protected
// constructor lets a further derived kind pass its own text down to the base.
#define M_DECLARE_EXCEPTION(name, base)                                   \
    class name : public base                                              \
    {                                                                     \
    public:                                                               \
        name();                                                           \
        name(const name& other) = default;                                \
        void raise() const override { throw *this; }                      \
        name* clone() const override { return new name(*this); }          \
                                                                          \
    protected:                                                            \
        explicit name(const char* sourceText)                             \
            : base(sourceText)                                            \
        {                                                                 \
        }                                                                 \
    };
