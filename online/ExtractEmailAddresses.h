// ExtractEmailAddresses: the e-mail addresses a feedback message holds, in order.
#pragma once

class CString;
class CStringArray;

// Empties the list, then adds each address found in the UTF-8 text. Each "@" in turn, the first one left
// first, is tried with the run of letters, digits, ".", "_" and "-" before it as the local part and the run of
// letters, digits, "." and "-" after it as the domain (ASCII only). The local part loses its leading dots and
// must be non-empty, hold no ".." and not end with "."; the domain loses its trailing dots and must be longer
// than two characters, hold no "..", and have its first "." after its first character. An accepted address
// is cut out of the text; a refused "@" alone is, so the runs on its two sides join. One pass, linear in the
// text's length.
void ExtractEmailAddresses(const CString& text, CStringArray& addresses);
