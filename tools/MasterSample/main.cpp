// MasterSample: `MasterSample "/r[<database folder>]"` creates the missing masters of that folder and
// fills the SAMPLE rows (addresses, conversions, the shop's own masters, car models, work and parts
// tables) into their empty tables, puts a few sample jobs on an empty board, books sample reservations
// into an empty reservation table and registers two sample approvers of the electronic certificate, for
// a demo installation. It is never run on a real installation, which receives the full reference masters.
// `/noapprovers` leaves the approvers out (they are kept in the keychain, whose first use may make the
// desktop ask for a keyring password); `/approvers` registers them alone, later.
// Exit code 0 when done, 1 on a failure, 2 without a database folder.

#include "platform/dao/dao_error.h"
#include "sample_jobs.h"
#include "sample_reservations.h"
#include "settings/ehoteki_samples.h"
#include "store/master_samples.h"
#include "store/shipped_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QRegularExpression folderSwitch(QStringLiteral("/r\\[([^\\]]*)\\]"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto m = folderSwitch.match(app.arguments().mid(1).join(QLatin1Char(' ')));
    QTextStream err(stderr);
    if (!m.hasMatch() || m.captured(1).trimmed().isEmpty()) {
        err << "MasterSample: /r[<database folder>]\n";
        return 2;
    }
    const QString folder = QDir::fromNativeSeparators(m.captured(1).trimmed());
    const QStringList switches = app.arguments().mid(1);
    const bool approversOnly = switches.contains(QStringLiteral("/approvers"), Qt::CaseInsensitive);
    const bool noApprovers = switches.contains(QStringLiteral("/noapprovers"), Qt::CaseInsensitive);
    if (!QDir(folder).exists()) {
        err << "MasterSample: " << folder << "\n";
        return 1;
    }
    try {
        if (approversOnly) {
            if (!noApprovers &&
                lm::settings::EHotekiSamples_Fill(folder) == lm::settings::SamplePersons::NoKeychain) {
                err << "MasterSample: no keychain (a Secret Service with a default collection), the sample "
                       "approvers are not registered\n";
                return 1;
            }
            return 0;
        }
        lm::MasterSamples_Fill(folder);
        lm::ShippedData_Fill(folder, lm::ShippedSet::Samples);
        if (!SampleJobs_Fill(folder)) {
            err << "MasterSample: sample jobs\n";
            return 1;
        }
        if (!SampleReservations_Fill(folder)) {
            err << "MasterSample: sample reservations\n";
            return 1;
        }
        // The persons who approve the demo's electronic certificates; without a keychain the demo
        // issues paper certificates only.
        if (!noApprovers &&
            lm::settings::EHotekiSamples_Fill(folder) == lm::settings::SamplePersons::NoKeychain)
            err << "MasterSample: no keychain (a Secret Service with a default collection), the sample "
                   "approvers are not registered: the demo issues paper certificates only (see README)\n";
    } catch (const lm::dao::DaoError& e) {
        err << "MasterSample: " << e.number() << " " << e.description() << "\n";
        return 1;
    }
    return 0;
}
