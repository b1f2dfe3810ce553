// MWaitCursor: the wait cursor for a scope, taken off on every way out of it.
#pragma once

// Without a GUI application (tools, guiless tests) it does nothing. Pause takes the cursor off while
// the user is asked something; Resume puts it back.
class MWaitCursor
{
public:
    MWaitCursor();
    ~MWaitCursor();

    MWaitCursor(const MWaitCursor&) = delete;
    MWaitCursor& operator=(const MWaitCursor&) = delete;

    void Pause();
    void Resume();

private:
    bool m_shown = false;
};
