// Checks and writes the shipped record-book, periodic-sheet and parts-slip layouts:
//   LayoutLint <data folder>                       every shipped layout and item list; one problem a line
//   LayoutLint --derive <folder> [list folder]     writes every layout of the set from the item-name table
//                                                  and the item lists (default: the same folder)
//   LayoutLint --proof <layout> <layout folder> [pdf]
//                                                  prints every item's name at its place; by default into
//                                                  the PDF folder of the data folder
// Exit code 0 when nothing is reported, 1 with problems, 2 on wrong arguments.
#include "print/layout_set.h"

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

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if ((args.size() == 3 || args.size() == 4) && args[1] == QStringLiteral("--derive"))
        return report(lm::print::LayoutSet_WriteAll(args[2], args.size() == 4 ? args[3] : args[2]));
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
                         "--proof <layout> <layout folder> [pdf]\n");
    return 2;
}
