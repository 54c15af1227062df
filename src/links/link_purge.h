#pragma once
// The privacy deletion of the files the outside links keep with personal data: the dealer-host logs by
// day and the e-CRB and TECSET archives by day, older than the identification period.

#include <QDate>
#include <QString>

namespace lm::links
{

// Deletes the day folders of the dealer-host logs (data folder's ai21Log, yyyy-mm-dd, and the socket
// log folder's files by their date) and of Stock, NotFind and Error under the exchange folder
// (yyyymmdd) dated before `today` less `years` years. Returns how many folders and files went.
int Links_PrivacyPurge(int years, const QDate& today);

} // namespace lm::links
