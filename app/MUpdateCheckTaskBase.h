// MUpdateCheckTaskBase: the update check as the main window sees it.
#pragma once

#include "MOnlineTask.h"
#include "MVersion.h"

// Supplied by the online services; records the last check itself after a valid answer.
class MUpdateCheckTaskBase : public MOnlineTask
{
    Q_OBJECT

public:
    explicit MUpdateCheckTaskBase(QObject* parent = nullptr);
    ~MUpdateCheckTaskBase() override;

    // The newest version the update file names; meaningful once updateAvailable() was emitted.
    virtual MVersion newestVersion() const = 0;

signals:
    // Only when the update file names a version newer than the running one.
    void updateAvailable();
};
