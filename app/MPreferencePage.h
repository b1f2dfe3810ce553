// MPreferencePage: the base of the preferences dialog's pages, which all edit the dialog's one working copy.
#pragma once

#include <QtWidgets/QWidget>

class MPreferences;

// A page writes every control change into the working copy at once; the application's record is
// touched only by the dialog, after OK.
class MPreferencePage : public QWidget
{
    Q_OBJECT

public:
    MPreferencePage(MPreferences* workingCopy, QWidget* parent = nullptr);

public slots:
    // Gives this page's preferences their defaults and shows them.
    virtual void restoreDefaults();
    // Whether OK may close the dialog as far as this page is concerned.
    virtual bool okToAccept();

protected:
    MPreferences* m_preferences; // the dialog's working copy, not owned
};
