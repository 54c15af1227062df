#pragma once
// The web reservation form package: the two scripts that the shop's form page reads (mailsend.js, the
// form's mail action to the shop's address; maker.js, the car names of M車名) and mailform.zip, every
// file of the data folder's Form folder packed for the customer. Texts written into the scripts are
// escaped, so a name with a quote or "</script>" cannot break the page.

#include <QByteArray>
#include <QList>
#include <QString>

namespace lm::mail
{

struct CarNameRow {
    QString name, code;
};

// A JavaScript string literal's content: quotes, backslashes, line breaks and "<" escaped; characters
// CP932 cannot hold as \u escapes.
QString Js_Escape(const QString& text);

// The scripts as written: CP932, each line ended by CR LF.
QByteArray WebPackage_MailSend(const QString& address);
QByteArray WebPackage_Maker(const QList<CarNameRow>& names);

// The rows of M車名 in 各種マスター.mdb of the database folder, in table order; false with *error when
// the master cannot be read.
bool CarNames_Read(QList<CarNameRow>& names, QString* error);

// Writes the two scripts into `dataDir`/Form and replaces Form/mailform.zip (every file directly in Form
// but *.txt, *.exe and *.zip). Nothing happens without a Form folder. A failure leaves the earlier
// archive in place and returns false with *error.
bool WebPackage_Build(const QString& dataDir, const QString& address, const QList<CarNameRow>& names,
                      QString* error);

} // namespace lm::mail
