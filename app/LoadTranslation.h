// LoadTranslation: installs one of the embedded translations into the application.
#pragma once

#include <QtCore/QString>

// Loads ":/Lang/<name>.qm"; false (and nothing installed) when it is missing or cannot be installed.
bool LoadTranslation(const QString& name);
