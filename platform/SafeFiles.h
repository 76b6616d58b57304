#pragma once
// Writing and reading the user's files so that nothing is lost. A write either completes, is on
// the disk and takes the file's name in one step, or fails with a message that names the file and
// the reason and leaves the old file exactly as it was. A small file is read without ever hanging
// on a special file or reading without bound.

#include <QByteArray>
#include <QString>

// Writes bytes as the file at path. They go into a new temporary file in the same folder, written
// unbuffered with every write checked and synced to the disk; only then does that file take the
// name, in one rename, and the folder is synced so that the rename survives a power failure. A
// symbolic link at the name is replaced by the file, never written through: the file it points to
// stays as it was. The file keeps the permissions of the regular file it replaces; a new file gets
// those of any newly created file. Raises EError naming the file and the reason ("磁盘空间已满"…);
// the old file is then unchanged and no temporary file is left.
void WriteFileSafely(const QString &path, const QByteArray &bytes);

// The reason of a failed file operation in the user's words, from the system's error number.
QString FileErrorReason(int error);

// True for the name of a temporary file that WriteFileSafely writes: hidden, ".shenbao-PID-…tmp".
// Such a file is never a data file.
bool IsSafeWriteTemporary(const QString &fileName);

// Removes from folder the temporary files of writes that never finished: the program that wrote
// them was killed. Only files that are provably such are removed: named by WriteFileSafely, owned
// by this user, their writing process gone and untouched for ten minutes (a write on a shared
// folder from another machine is never mistaken for one). Returns how many were removed.
int RemoveStaleTemporaries(const QString &folder);

// Reads the regular file at path, of at most maxBytes. A FIFO, a device, a folder or a link to one
// of them is refused at once, never opened for reading in a way that could block; a file that
// reports a size within the limit yet gives more is refused after maxBytes + 1 bytes.
enum class TReadResult { Read, Missing, NotRegular, TooLarge, Failed };
TReadResult ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray &bytes, QString *reason = nullptr);

// Refuses (EError) an output path that a PDF must never be written to: the input file itself,
// however spelled or linked; an existing file or folder that is not a PDF (a data file above all);
// and a name ending in ".qx", which would pass for a data file. input may be empty.
void CheckPdfOutputPath(const QString &input, const QString &output);
