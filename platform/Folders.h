#pragma once
// Where the program finds the files supplied with it and where it writes the user's data files.
// Run from its own folder (the build folder, a copied folder) everything lies beside the
// executable; installed (bin/shenbao with share/shenbao/sys), the supplied files lie under share/
// and the data files go to the user's "baopan" folder.

#include <QString>

// The folder in which ".\sys\..." paths are resolved, ending in a separator: executableDir when
// a sys folder lies beside the executable, else executableDir/../share/shenbao when the sys folder
// lies there; when neither holds one, executableDir (so that a missing file is reported there).
QString SysBaseDir(const QString &executableDir);
// The same for the running executable.
QString SysBaseDir();

// The folder that data files are written into, ending in a separator: executableDir when the
// program runs from a folder of its own (sys beside the executable) that the user may write
// into; otherwise homeDir/baopan, which is created when missing.
QString DataFileDir(const QString &executableDir, const QString &homeDir);
// The same for the running executable and the user's home folder; a folder named in the
// environment variable SHENBAO_DATA_DIR instead, created when missing.
QString DataFileDir();
// True when the data folder is the one named in SHENBAO_DATA_DIR.
bool DataFileDirIsTold();
