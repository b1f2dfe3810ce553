// MColorDialogs: the colour dialog, through one installable instance.
#pragma once

class QColor;
class QWidget;

// The default instance runs the toolkit's dialog; tests install one that answers as scripted.
class MColorDialogs
{
public:
    virtual ~MColorDialogs() = default;

    // The installed instance, or the toolkit's one when none is installed.
    static MColorDialogs* Current();
    // Null goes back to the toolkit's instance. The caller keeps ownership.
    static void SetCurrent(MColorDialogs* dialogs);

    // A modal colour dialog opened on the initial colour; false when the user cancels, and chosen is then
    // untouched.
    virtual bool ChooseColor(QWidget* parent, const QColor& initial, QColor* chosen) = 0;
};

// QColorDialog, run modally.
class MQtColorDialogs : public MColorDialogs
{
public:
    bool ChooseColor(QWidget* parent, const QColor& initial, QColor* chosen) override;
};
