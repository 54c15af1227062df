#pragma once
// The paper check of the document tests: a document drawn on the recording target has no text over
// another text, no rule or circle through a text and nothing off its paper (platform/printer/page_check).

#include "platform/printer/recording_device.h"
#include "print/box_limits.h"
#include "print/print_cuts.h"
#include "support/paper_tables.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace lm::test
{

// A full-width text of `n` characters, an address-like run, for a field at its widest.
inline QString PaperWide(int n)
{
    const QString pattern = QStringLiteral("東京都千代田区霞が関一丁目二番三号見本ビル");
    QString out;
    while (out.size() < n)
        out += pattern;
    return out.left(n);
}

// A box's value at its widest, as the table of printed items has it (print/box_limits.h): full-width
// characters where the box counts characters (each another, the first one the box's own, so that the
// value is told from every other fill), 'W' (the widest letter) where it counts columns only, and a line
// each for a box of lines.
inline QString PaperWidest(print::Box box)
{
    const print::BoxLimit limit = print::Box_Limit(box);
    if (limit.chars <= 0)
        return QString(limit.columns, u'W');
    QString t(QChar(0x5E00 + int(box)));
    for (int k = 0; t.size() < limit.chars; ++k)
        t += QChar(0x4E00 + k);
    return t;
}
inline QStringList PaperWidestLines(print::Box box)
{
    return QStringList(print::Box_Limit(box).lines, PaperWidest(box));
}

// A value that a box of the table takes at its widest prints whole on every document: a cut the print
// noted of such a value is a box that takes more than its item holds. And every cut names its item.
inline QString PaperWidest_Cuts()
{
    QSet<QString> widest;
    for (const print::PrintedItem& item : print::PrintedItems())
        for (const print::Box box : item.fedBy)
            widest.insert(PaperWidest(box));
    // The name and the address at their widest as the contact fills have them: a value split over an
    // item's lines hands each later line a tail of it, and a cut tail is as much a box past its paper.
    QStringList split;
    for (const print::Box box : {print::Box::CustomerName, print::Box::CustomerAddress})
        split << PaperWide(print::Box_Limit(box).chars);
    for (const QString& w : std::as_const(widest))
        if (std::any_of(w.begin(), w.end(), [](QChar ch) { return ch != u'W'; }))
            split << w;
    const auto tailOfWidest = [&](const QString& v) {
        return v.size() > 1 &&
               std::any_of(split.begin(), split.end(), [&](const QString& w) { return w.endsWith(v); });
    };
    QStringList lines;
    for (const print::PrintCut& c : print::PrintCuts_Noted())
        // The confirmation names each cut by its item: a cut noted without one tells the clerk nothing.
        if (c.item.trimmed().isEmpty())
            lines << QStringLiteral("a cut noted without its item: %1 printed of %2").arg(c.printed, c.value);
        else if (widest.contains(c.value) || tailOfWidest(c.value))
            lines << QStringLiteral("%1 printed %2 of the %3 characters its box takes: %4")
                         .arg(c.item)
                         .arg(c.printed.size())
                         .arg(c.value.size())
                         .arg(c.printed);
    return lines.join(u'\n');
}

// What the check finds on a list of pages, one fault a line (at most `limit`, then a count of the rest;
// every one with LM_PAPER_FAULTS_ALL set, for a look at a whole document).
inline QString PaperFaults_Text(const QVector<printer::PaperFault>& faults, int limit = 12)
{
    if (qEnvironmentVariableIsSet("LM_PAPER_FAULTS_ALL"))
        limit = int(faults.size());
    QStringList lines;
    for (const printer::PaperFault& f : faults) {
        if (lines.size() == limit) {
            lines << QStringLiteral("… and %1 more").arg(faults.size() - limit);
            break;
        }
        lines << f.describe();
    }
    return lines.join(u'\n');
}

// With LM_PAPER_PDF naming a folder, the pages a check is given are also written there as a PDF named by
// the document and its run, so that a reviewer can look at each document at its widest.
inline void PaperPdf_Write(const QVector<printer::PrintPage>& pages, QSizeF paperMm, const QString& document)
{
    const QString folder = qEnvironmentVariable("LM_PAPER_PDF");
    if (folder.isEmpty() || pages.isEmpty())
        return;
    QDir().mkpath(folder);
    QString name = document;
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' ||
            c == u'>' || c == u'|' || c == u' ')
            c = u'_';
    QPdfWriter writer(QDir(folder).filePath(name + QStringLiteral(".pdf")));
    writer.setResolution(600);
    const bool across = paperMm.width() > paperMm.height();
    const QSizeF upright(std::min(paperMm.width(), paperMm.height()),
                         std::max(paperMm.width(), paperMm.height()));
    writer.setPageLayout(QPageLayout(QPageSize(upright, QPageSize::Millimeter),
                                     across ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        return;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0 && !writer.newPage())
            break;
        printer::paintPage(painter, pages[i]);
    }
}

// With LM_PAPER_CUTS set, the values the print fitted by cutting (print/print_cuts.h) are listed on the
// test's output under the document's name, so that a reviewer sees what each document cut.
inline void PaperCuts_Show(const QString& document)
{
    if (!qEnvironmentVariableIsSet("LM_PAPER_CUTS"))
        return;
    for (const print::PrintCut& c : print::PrintCuts_Noted())
        std::printf("cut: %s | %s | %d of %d characters printed: %s\n", qPrintable(document),
                    qPrintable(c.item), int(c.printed.size()), int(c.value.size()), qPrintable(c.printed));
}

// The check of a document drawn on pages of paper of the given size.
inline ::testing::AssertionResult PaperIsClean(const QVector<printer::PrintPage>& pages, QSizeF paperMm,
                                               const QString& document)
{
    PaperPdf_Write(pages, paperMm, document);
    PaperCuts_Show(document);
    const QVector<printer::PaperFault> faults = printer::Document_Faults(pages, paperMm);
    const QString cut = PaperWidest_Cuts();
    if (faults.isEmpty() && cut.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << document.toStdString() << " (" << paperMm.width() << " x " << paperMm.height() << " mm):\n"
           << PaperFaults_Text(faults).toStdString() << cut.toStdString();
}

// The check of the document on a recording target, on the paper it was opened with.
inline ::testing::AssertionResult PaperIsClean(const printer::RecordingDevice& rec, const QString& document)
{
    return PaperIsClean(rec.pages(), rec.paper().sizeMm(), document);
}

} // namespace lm::test
