/*
 * Parses strictly after trimming a copy; the caller's text keeps its blanks and needs its own
 * trim.
 */
#include "base/web_address.h"

#include <QUrl>

namespace lm
{

bool Url_IsWeb(const QString& url)
{
    const QUrl u(url.trimmed(), QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) &&
           !u.host().isEmpty();
}

} // namespace lm
