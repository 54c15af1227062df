// Adds issued certificates to the monthly issue-record file, as one workstation would:
//   lm_hoteki_adder <report folder> <count>
// Each certificate: vehicle row 2, application kind 0, issued 2024-04-15.
#include "print/hoteki_issue.h"
#include "settings/paths.h"
#include "store/daicho_table.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    lm::settings::paths().HotekiReportDir = args[1];
    lm::DaichoRec rec;
    rec.車両ID = QStringLiteral("1234品川  300あ");
    rec.適合証交付日 = QDateTime(QDate(2024, 4, 15), QTime(10, 30));
    const int n = args[2].toInt();
    for (int i = 0; i < n; ++i) {
        rec.交付番号 = i + 1;
        lm::print::Hoteki_RegisterIssued(2, 0, 0, rec);
    }
    return 0;
}
