#pragma once
// What every print-settings screen's registration shares: the file, one batch write per file, and the
// reload of the print settings afterwards.

#include "platform/ini/ini_file.h"

#include <QString>

namespace lm::setup
{

// PRTINIT.ini of the data folder.
QString PrtIni_File();

// Writes the keys to the file in one batch, then reloads the print settings. A file that cannot be
// written is reported under `title` and the settings stay as they were (false; the screen stays open).
bool PrtIni_WriteAndReload(const QList<ini::ProfileKey>& keys, const QString& title);

} // namespace lm::setup
