// InstallerPackage: the local name of a downloaded installer package and the private folder it goes to.
#pragma once

#include <QtCore/QString>

// The last part of the web path when it is a plain package name: letters, digits, ".", "_" and "-" only,
// a letter or digit first, no "..", at most 100 characters, ending in ".msi" (in any case). Otherwise an
// empty text, and why says what was wrong.
QString InstallerPackageName(const QString& webPath, QString* why = nullptr);

// A folder of this run that only the user can reach, made on first use and removed when the program ends;
// empty when it cannot be made.
QString PrivateDownloadFolder();
// Keeps the folder after the program ends (the installer reads the package once the program has closed), or
// with false lets it go again.
void KeepPrivateDownloadFolder(bool keep = true);
