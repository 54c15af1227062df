#pragma once
// The program's own registry section "LMWIN" with its keys Path, Setting, User and Map, kept through
// QSettings (the registry on Windows, an INI-style file elsewhere), and its export to lmwin.reg.

#include <QByteArray>
#include <QString>

namespace lm::registry
{

// The value of Section\Key, or `def` when missing.
QString GetSetting(const QString& section, const QString& key, const QString& def = QString());
void SaveSetting(const QString& section, const QString& key, const QString& value);
void DeleteSetting(const QString& section, const QString& key);
bool HasSetting(const QString& section, const QString& key);

// Binary (REG_BINARY) and 32-bit number (REG_DWORD) values.
QByteArray GetBinary(const QString& section, const QString& key);
void SaveBinary(const QString& section, const QString& key, const QByteArray& value);
quint32 GetDword(const QString& section, const QString& key, quint32 def = 0);
void SaveDword(const QString& section, const QString& key, quint32 value);

// Writes the whole section as a REGEDIT4 file (CP932, CRLF).
// False, with nothing written, when the file cannot be written or a name or value holds a character
// CP932 lacks.
bool ExportReg(const QString& regFilePath);

// Where the section is kept: tests and demo installations point it at a file of their own.
void SetStoreFile(const QString& path);
// Removes every value (test fixtures).
void ClearAll();

} // namespace lm::registry
