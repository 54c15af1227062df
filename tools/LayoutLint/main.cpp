// Checks and writes the shipped record-book, periodic-sheet and parts-slip layouts:
//   LayoutLint <data folder>                       every shipped layout and item list; one problem a line
//   LayoutLint --derive <folder> [list folder]     writes every layout of the set from the item-name table
//                                                  and the item lists (default: the same folder)
//   LayoutLint --proof <layout> <layout folder> [pdf]
//                                                  prints every item's name at its place (a form's boxes
//                                                  drawn, each name kept to its box); by default into
//                                                  the PDF folder of the data folder
//   LayoutLint --proof <layout> --job <vehicle ID> [/r[<database folder>] /i[<data folder>]]
//                                                  prints the job's vehicle data and marks (and its
//                                                  completion part once the job holds a completion
//                                                  result) on the layout as a record-book print would,
//                                                  into the data folder's PDF
//                                                  folder; the job's records and steps stay unchanged
// Exit code 0 when nothing is reported, 1 with problems, 2 on wrong arguments.
#include "platform/env/env.h"
#include "print/layout_file.h"
#include "print/layout_set.h"
#include "print/print_target.h"
#include "recordbook/book_run.h"
#include "settings/paths.h"
#include "settings/settings_load.h"
#include "store/job_db.h"
#include "vehicle/vehicle_id.h"

#include <QRegularExpression>

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace
{

int report(const QStringList& problems)
{
    for (const QString& p : problems)
        std::fprintf(stdout, "%s\n", qPrintable(p));
    return problems.isEmpty() ? 0 : 1;
}

} // namespace

// The proof of a job: the folders from the switches (or the program's registered ones), the settings,
// the job's records, the sections.
int jobProof(const QString& layout, const QString& job, const QStringList& switches)
{
    lm::settings::PathSetInput input;
    input.arguments = switches;
    input.programDir = QCoreApplication::applicationDirPath();
    if (lm::settings::Path_Set(input) != lm::settings::PathSetResult::Ok)
        return 1;
    lm::storeState().DataBaseDir = QDir::cleanPath(lm::settings::paths().DataBaseDir);
    lm::settings::loadSettingsBeforeDatabaseCheck();
    lm::settings::loadSettingsAfterDatabaseCheck();
    // A plate typed with single blanks ("足立 330 た 5678") names the same vehicle as its display form.
    QString carId = job;
    const QStringList parts = job.split(QRegularExpression(QStringLiteral("[ \u3000]+")), Qt::SkipEmptyParts);
    if (job.size() != lm::CarIdDispLength && parts.size() == 4)
        carId = lm::CarID_Make(parts[0], parts[1], parts[2], parts[3]);
    QString pdf, error;
    try {
        const lm::recordbook::RecordBookContext ctx = lm::recordbook::Context_LoadJob(
            carId, lm::recordbook::BookSettings_FromLoaded(), lm::env::now().date());
        lm::AllDB_Close();
        if (!lm::recordbook::RecordBook_Proof(ctx, layout, pdf, error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    } catch (const lm::recordbook::RecordBookError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
    std::fprintf(stdout, "%s\n", qPrintable(pdf));
    return 0;
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if ((args.size() == 3 || args.size() == 4) && args[1] == QStringLiteral("--derive"))
        return report(lm::print::LayoutSet_WriteAll(args[2], args.size() == 4 ? args[3] : args[2]));
    if (args.size() >= 5 && args[1] == QStringLiteral("--proof") && args[3] == QStringLiteral("--job"))
        return jobProof(args[2], args[4], args.mid(5));
    if ((args.size() == 4 || args.size() == 5) && args[1] == QStringLiteral("--proof")) {
        QString pdf = args.size() == 5 ? args[4] : QString();
        if (pdf.isEmpty()) {
            // The PDF folder of the data folder: the layouts lie in it, or in its Pos folder.
            QDir folder(args[3]);
            if (folder.dirName().compare(QStringLiteral("Pos"), Qt::CaseInsensitive) == 0)
                folder.cdUp();
            if (!folder.mkpath(QStringLiteral("PDF"))) {
                std::fprintf(stderr, "cannot make the PDF folder\n");
                return 1;
            }
            pdf = folder.filePath(QStringLiteral("PDF/") + args[2] + QStringLiteral("_proof.pdf"));
        }
        QString error;
        if (!lm::print::LayoutLint_Proof(args[3], args[2], pdf, error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        std::fprintf(stdout, "%s\n", qPrintable(pdf));
        return 0;
    }
    if (args.size() == 2 && !args[1].startsWith(QStringLiteral("--")))
        return report(lm::print::LayoutLint_All(args[1]));
    std::fprintf(stderr, "usage: LayoutLint <data folder> | --derive <folder> [list folder] | "
                         "--proof <layout> <layout folder> [pdf] | --proof <layout> --job <vehicle ID> "
                         "[/r[<database folder>] /i[<data folder>]]\n");
    return 2;
}
