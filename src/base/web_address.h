#pragma once
// Addresses from the settings files that the program hands to the desktop as web pages.

#include <QString>

namespace lm
{

// Whether the address may be opened as a web page: http or https with a host. Anything else (a program,
// a file, another scheme) would run or open whatever it names.
bool Url_IsWeb(const QString& url);

} // namespace lm
