#pragma once
// The certificate readers as the certificate screen starts them: the QR-code reader (barcode reader or
// camera) or the scanner reader, waited for, with the barcode maker's support program beside it. What
// the run left is handed back: the QR reader's file only when the run wrote it, the scanner's record
// number as its exit code.

#include <QString>
#include <QStringList>

namespace lm::links
{

enum class ReaderKind { None, Qr, Scanner };

// The reader of the settings: QR (barcode or camera link) before the scanner.
ReaderKind Reader_Kind(int qrLink, int webCameraLink, int scannerLink);

struct ReaderRunResult {
    bool ran = false; // the program ran without a message
    int exitCode = 0;
    QString qrFile; // QR2LM.INI when this run wrote it, else ""
};
ReaderRunResult Reader_Run(ReaderKind kind);

// The barcode maker's support program (when installed): 0 starts it hidden as our child, 1 ends that
// child (never another program of the same name).
void ReaderSupport_Run(int mode);
// Where the support program is looked for ("" when the folder of the programs is not known).
QString ReaderSupport_Path();

} // namespace lm::links
