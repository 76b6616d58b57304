#pragma once
// Qt's own file-open dialog made to fit what it shows: file sizes as file managers show them,
// and columns and dialog wide enough that no title, type or date is cut off.

#include <QString>

class QFileDialog;

// A file size as file managers show it, and as the open dialog lists it: "512 字节", "12 KB".
QString FileSizeText(qint64 bytes);

// Fits the dialog before it is shown. The desktop's own dialog, where the platform offers one,
// looks after itself and is left alone.
void FitFileDialog(QFileDialog &dialog);
