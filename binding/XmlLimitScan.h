#pragma once
// The limit scan of the XML reader (used by TXmlDocument only): element count, nesting, attributes
// and value sizes counted on the raw bytes, so that an oversized file is refused before it is
// parsed; and the two refusals of a DOCTYPE's declarations.

#include <QByteArray>

// How the file's text units are laid out, from its first bytes: XML text begins with '<' after
// an optional byte order mark and white space.
enum class TXmlTextForm { Bytes, Utf16LE, Utf16BE, Unsupported };
TXmlTextForm XmlTextForm(const QByteArray &bytes);

// Raises EXmlLimit for the first limit the bytes exceed (the file size is checked by the caller).
void ScanXmlLimits(const QByteArray &bytes);

[[noreturn]] void RefuseEntityDeclaration();
[[noreturn]] void RefuseInternalDtd();
