#pragma once
// The hand-over of a stored certificate to the outside one-stop-service program (OssBridge): a small
// INI-like link file with the vehicle's and the insurance data, and the program with the file's path
// left for the progress board, which starts it once the certificate screen has closed.

#include "base/screen_handover.h"
#include "certificate/hoteki_snapshot.h"

#include <QByteArray>
#include <QString>

namespace lm::certificate
{

// The link file's name from the four parts of the vehicle ID without their fill blanks, e.g.
// 品川300あ1234.txt.
QString OssLink_FileName(const QString& editCarId);

// The link file's CP932 text (one item a line, CR LF) from the stored records and the screen's expiry
// dates. Code names come from the code lists; a date that is not set is written empty.
// Nothing, with *refusal naming the key and its character, when a value holds a character CP932 lacks.
std::optional<QByteArray> OssLink_Bytes(const HotekiSnapshot& stored, QString* refusal = nullptr);

// Writes the link file into the one-stop-service data folder (created when missing, one level) whole,
// and answers the program with the file, which the board starts once the certificate has closed.
// Messages: the program missing, a vehicle ID that makes no safe file name, a failing write; nothing is
// answered then.
std::optional<OssCommand> Oss_FileWrite(const HotekiSnapshot& stored);

} // namespace lm::certificate
