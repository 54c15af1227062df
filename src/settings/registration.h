#pragma once
// How a settings registration tells the outcome of its write: a file that could not be written, a
// character a file cannot hold, or keys another workstation changed since the screen opened. Every
// settings screen's registration goes through this one message set.

#include "platform/ini/ini_file.h"

#include <QString>
#include <initializer_list>

namespace lm::settings
{

// The message of a write that did not happen (empty when the write succeeded).
QString Registration_Text(const ini::WriteReport& r);

// Tells a failed or refused write under `title` and returns false; true when the files hold the keys.
// After a conflict the baselines count the newer values as seen, so registering again writes the
// screen's values over them.
bool Registration_Told(const ini::WriteReport& r, const QString& title,
                       std::initializer_list<ini::Baseline*> baselines = {});

// A refused text of one field, named as the screen names it: "『<field>』の「<character>」は…".
QString Unencodable_Text(const QString& field, const QString& character, const QString& file);

} // namespace lm::settings
