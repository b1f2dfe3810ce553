// ExtractEmailAddresses: the e-mail addresses a feedback message holds, in order.
#include "ExtractEmailAddresses.h"

#include "CString.h"
#include "CStringArray.h"

#include <string>

namespace ExtractEmailAddressesDetail {

bool IsAsciiAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsDomainChar(char c)
{
    return IsAsciiAlnum(c) || c == '.' || c == '-';
}

bool IsLocalChar(char c)
{
    return IsDomainChar(c) || c == '_';
}

// The run of local-part characters just before the next "@", as the text stands after the cuts so far,
// with what the local-part tests need kept up to date character by character.
struct LocalRun
{
    std::string text;
    bool allDots = true;       // empty, or dots only: nothing is left once the leading dots go
    bool lastDot = false;
    bool doubleDot = false;    // ".." after the leading dots

    void Clear() { *this = LocalRun(); }

    void Append(char c)
    {
        text += c;
        if (c == '.') {
            if (!allDots && lastDot)
                doubleDot = true;
            lastDot = true;
        } else {
            allDots = false;
            lastDot = false;
        }
    }

    bool Acceptable() const { return !allDots && !doubleDot && !lastDot; }

    std::string WithoutLeadingDots() const { return text.substr(text.find_first_not_of('.')); }
};

bool AcceptableDomain(const std::string& domain)
{
    const std::size_t dot = domain.find('.');
    return domain.size() > 2 && domain.find("..") == std::string::npos && dot != std::string::npos && dot > 0;
}

} // namespace ExtractEmailAddressesDetail

using namespace ExtractEmailAddressesDetail;

void ExtractEmailAddresses(const CString& text, CStringArray& addresses)
{
    addresses.RemoveAll();
    const char* s = text.GetString();
    const int n = text.GetLength();
    // Only the run before the next "@" matters: a character that cannot be in a local part ends every
    // earlier run's reach.
    LocalRun run;
    int i = 0;
    while (i < n) {
        const char c = s[i];
        if (c != '@') {
            if (IsLocalChar(c))
                run.Append(c);
            else
                run.Clear();
            ++i;
            continue;
        }
        int end = i + 1;
        while (end < n && IsDomainChar(s[end]))
            ++end;
        if (run.text.empty() || end == i + 1) {
            // Only the "@" goes; the characters after it join the run, as the loop reads them.
            ++i;
            continue;
        }
        std::string domain(s + i + 1, std::size_t(end - i - 1));
        domain.erase(domain.find_last_not_of('.') + 1);
        if (run.Acceptable() && AcceptableDomain(domain)) {
            addresses.Add(CString((run.WithoutLeadingDots() + '@' + domain).c_str()));
            // The address is cut out; what stood before it cannot be in a local part.
            run.Clear();
            i = end;
        } else {
            ++i;
        }
    }
}
