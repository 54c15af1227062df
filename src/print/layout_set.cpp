#include "print/layout_set.h"
#include "base/files.h"

#include "platform/codepage/codepage.h"
#include "print/certificate_layouts.h"
#include "print/diagnosis_layout.h"
#include "print/form_boxes.h"
#include "print/item_list_file.h"
#include "print/kiroku_style.h"
#include "print/kiroku_upgrade.h"
#include "print/layout_file.h"
#include "print/mail_layouts.h"
#include "print/ocr_layouts.h"
#include "print/register_layouts.h"
#include "print/report_layouts.h"
#include "settings/item_lists.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QLineF>
#include <QMap>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QRectF>
#include <QSet>

namespace lm::print
{

namespace
{

const QString kUseWords[5] = {QStringLiteral("乗用"), QStringLiteral("貨物"), QStringLiteral("事業用"),
                              QStringLiteral("二輪"), QStringLiteral("トレーラー")};
constexpr double kPtToMm = 25.4 / 72.0;
const QSizeF kBookPaper(297, 420);
const QSizeF kLandscapeA4(297, 210);
const QSizeF kPeriodicPaper(297, 218.5);
const QSizeF kSlipPaper(257, 182);
const QString kUnmeasured = QStringLiteral("unmeasured");

QString yearOf(int version)
{
    return QStringLiteral("(%1)").arg(version == 2 ? 2007 : version == 3 ? 2018 : 2021);
}

QString base(int use)
{
    return QStringLiteral("記録簿(") + kUseWords[use] + QLatin1Char(')');
}

// The pictures of a vehicle-inspection book, as the style selection names them.
QStringList bookPictures(int kind, int use, int version, const QString& layoutName)
{
    const QString w = kirokuVariantWord(kind), y = yearOf(version);
    if (kind == 2)
        return {layoutName, base(use) + w + QStringLiteral("1") + y};
    if (kind == 12) {
        QString in = w, out = w;
        in.insert(in.size() - 1, u'入');
        out.insert(out.size() - 1, u'完');
        return {base(use) + in + y, base(use) + out + y};
    }
    if (kind == 5) {
        const QString open = QStringLiteral("記録簿(") + kUseWords[use];
        if (use == 4)
            return {open + QStringLiteral("入)") + w + y, open + QStringLiteral("完)") + w + y};
        // The other use classes print on the same two pictures whatever the regulation edition.
        if (version != 2)
            return {};
        return {open + QStringLiteral("入)") + w + QStringLiteral("(2007)"),
                open + QStringLiteral("完)") + w + QStringLiteral("(2007)")};
    }
    return {layoutName};
}

// The books of regulation edition 1: annex words for the use class, "(新)" for the nationwide layout, no
// year in the layout's name and "(2004)" in its pictures.
QString olderBase(int use)
{
    static const QString kAnnex[4] = {QStringLiteral("別表6"), QStringLiteral("別表4"),
                                      QStringLiteral("別表3"), QStringLiteral("別表5")};
    return QStringLiteral("記録簿(") + kAnnex[use] + QLatin1Char(')');
}

// The pictures of an edition-1 book: "(2004)" after the name, and edition 0's of the same layout without
// a year.
QStringList olderPictures(int kind, int use, const QString& layoutName)
{
    const QString w = kirokuVariantWord(kind);
    static const QString kAnnex[4] = {QStringLiteral("別表6"), QStringLiteral("別表4"),
                                      QStringLiteral("別表3"), QStringLiteral("別表5")};
    QStringList out;
    for (const QString& y : {QStringLiteral("(2004)"), QString()}) {
        QStringList names;
        if (kind == 2)
            names = {layoutName + y, layoutName + QStringLiteral("1") + y};
        else if (kind == 5 && use == 2)
            names = {layoutName, layoutName + y};
        else if (kind == 5)
            names = {QStringLiteral("記録簿(") + kAnnex[use] + QStringLiteral("入)") + w,
                     QStringLiteral("記録簿(") + kAnnex[use] + QStringLiteral("完)") + w + y};
        else if (kind == 12)
            names = {olderBase(use) + QStringLiteral("(様式12入)") + y,
                     olderBase(use) + QStringLiteral("(様式12完)") + y};
        else
            names = {layoutName + y};
        for (const QString& n : names)
            if (!out.contains(n))
                out.append(n);
    }
    return out;
}

// The size of a row of the paper table as shipped.
QSizeF paperOfRow(int row, bool preview = false)
{
    settings::PaperSizeRec rec;
    settings::parsePaperEntry(settings::defaultPaperEntry(row, preview), rec);
    return QSizeF(rec.Width, rec.Height);
}

QVector<ShippedLayout> buildSet()
{
    QVector<ShippedLayout> set;
    for (int use = 0; use < 5; ++use)
        for (int version = 2; version <= 4; ++version)
            for (int kind = 0; kind <= 21; ++kind) {
                ShippedLayout l;
                l.type = ShippedType::Book;
                l.kind = kind;
                l.use = use;
                l.version = version;
                l.name = base(use) + kirokuVariantWord(kind) + yearOf(version);
                l.upgraded = use != 3;
                l.listName = settings::styleItemListName(use, version, kind);
                l.paper = kind == 12 ? kLandscapeA4 : kBookPaper;
                l.pictures = bookPictures(kind, use, version, l.name);
                set.append(l);
            }
    for (int use = 0; use < 5; ++use)
        for (int version = 2; version <= 4; ++version)
            for (int kind = 0; kind <= 21; ++kind)
                for (const QString& book : {QStringLiteral("点検"), QStringLiteral("その他の点検")}) {
                    ShippedLayout l;
                    l.type = ShippedType::Periodic;
                    l.kind = kind;
                    l.use = use;
                    l.version = version;
                    l.name = base(use) + kirokuVariantWord(kind) + book + yearOf(version);
                    l.statutory = book == QStringLiteral("点検");
                    l.listName = settings::styleItemListName(use, version, kind);
                    l.paper = kPeriodicPaper;
                    l.pictures = {l.name};
                    set.append(l);
                }
    // Edition 1 has no trailer book; its layouts 0 to 12 serve the four other use classes.
    for (int use = 0; use < 4; ++use)
        for (int kind = 0; kind <= 12; ++kind) {
            ShippedLayout l;
            l.type = ShippedType::Book;
            l.kind = kind;
            l.use = use;
            l.version = 1;
            l.name = olderBase(use) + (kind == 0 ? QStringLiteral("(新)") : kirokuVariantWord(kind));
            l.upgraded = use != 3;
            l.listName = settings::styleItemListName(use, 1, kind);
            l.paper = kind == 12 ? kLandscapeA4 : kBookPaper;
            l.pictures = olderPictures(kind, use, l.name);
            set.append(l);
        }
    ShippedLayout chain;
    chain.name = firmBookStyleName(4);
    chain.listName = settings::styleItemListName(0, 4, 0);
    chain.paper = kBookPaper;
    chain.pictures = {chain.name};
    set.append(chain);
    ShippedLayout slip;
    slip.type = ShippedType::Slip;
    slip.name = QStringLiteral("部品票");
    slip.paper = kSlipPaper;
    slip.pictures = {slip.name};
    set.append(slip);
    slip.type = ShippedType::SlipA4;
    slip.name = QStringLiteral("部品票(白紙A4横)");
    slip.paper = kLandscapeA4;
    slip.pictures = {slip.name};
    set.append(slip);
    // The certificate layouts lie on the papers the certificate prints choose: 14 and 28.
    ShippedLayout certificate;
    certificate.type = ShippedType::Certificate;
    certificate.name = QStringLiteral("保適");
    certificate.paper = paperOfRow(14);
    set.append(certificate);
    certificate.type = ShippedType::ECertificate;
    certificate.name = QStringLiteral("保適(電子)");
    certificate.paper = paperOfRow(28);
    set.append(certificate);
    // The car diagnosis sheet on the paper its print chooses (13), with the lines of the service item tables.
    ShippedLayout diagnosis;
    diagnosis.type = ShippedType::Diagnosis;
    diagnosis.name = QStringLiteral("愛車診断");
    diagnosis.paper = paperOfRow(13);
    // The picture that the car diagnosis sheet screen's preview needs.
    diagnosis.pictures = {QStringLiteral("愛車診断書")};
    set.append(diagnosis);
    // The older family's two sheets on the same paper.
    for (const ShippedType t : {ShippedType::OlderDiagnosis, ShippedType::OlderSchedule}) {
        ShippedLayout older;
        older.type = t;
        older.name = t == ShippedType::OlderDiagnosis ? QStringLiteral("愛車診断(診断)")
                                                      : QStringLiteral("愛車診断(整備)");
        older.paper = paperOfRow(13);
        set.append(older);
    }
    // The vehicle chart on plain A4 paper and on the pre-printed form (paper 21).
    for (int plain = 1; plain >= 0; --plain) {
        ShippedLayout chart;
        chart.type = ShippedType::Chart;
        chart.kind = plain;
        chart.name = plain ? QStringLiteral("カルテ(白紙A4縦)") : QStringLiteral("カルテ(ヴァントレル)");
        chart.paper = paperOfRow(21);
        set.append(chart);
    }
    // The work-instruction sheets of every form kind and edition that has an item list (paper 2).
    for (int version : {2, 3, 4, 1})
        for (int kind = 0; kind <= 4; ++kind) {
            if (settings::instructionItemListName(kind, version).isEmpty())
                continue;
            ShippedLayout sheet;
            sheet.type = ShippedType::Instruction;
            sheet.kind = kind;
            sheet.use = kind;
            sheet.version = version;
            sheet.name = instructionLayoutName(kind, version, 0);
            // The list as the record books name it (the sheet finds it without regard to letter case).
            sheet.listName = settings::styleItemListName(kind, version, 0);
            sheet.paper = paperOfRow(2);
            set.append(sheet);
        }
    // The issue-register layouts on the paper of the register's print (entry 15), before any scaling.
    for (const QString& name : registerLayoutNames()) {
        ShippedLayout reg;
        reg.type = ShippedType::Register;
        reg.name = name;
        reg.paper = paperOfRow(15);
        set.append(reg);
    }
    // The forms' layouts lie on their papers: the slips 11 (the light vehicles' 12), the application 17.
    for (const QString& name : weightTaxLayoutNames()) {
        ShippedLayout slipLayout;
        slipLayout.type = ShippedType::WeightTax;
        slipLayout.name = name;
        slipLayout.paper = paperOfRow(name == QStringLiteral("重量税(軽新用紙)") ? 12 : 11);
        set.append(slipLayout);
    }
    for (int ja = 0; ja <= 1; ++ja) {
        ShippedLayout application;
        application.type = ShippedType::Insurance;
        application.kind = ja;
        application.name = ja ? QStringLiteral("自賠責(JA)") : QStringLiteral("自賠責(標準)");
        application.paper = paperOfRow(17);
        set.append(application);
    }
    // The OCR sheets on papers 4 to 6 (the sheet no. 1's place on both of its papers), the power of
    // attorney and the application request on 26 and 27, the light-vehicle sheets on 7 to 10 (each
    // paper entry serves both papers of its sheet).
    const struct {
        const char16_t* name;
        OcrDocument document;
        int row;
    } ocr[] = {{u"OCR(1号)", OcrDocument::Sheet1, 4},
               {u"OCR(3号2005)", OcrDocument::Sheet3, 5},
               {u"OCR(専用3号)", OcrDocument::Sheet3S, 6},
               {u"委任状", OcrDocument::Attorney, 26},
               {u"申請依頼書", OcrDocument::Attorney, 27},
               {u"OCR(軽1号2009)", OcrDocument::Light1, 7},
               {u"OCR(軽1号2019)", OcrDocument::Light1, 7},
               {u"OCR(軽2号2009)", OcrDocument::Light2, 8},
               {u"OCR(軽2号2019)", OcrDocument::Light2, 8},
               {u"OCR(軽3号2009)", OcrDocument::Light3, 9},
               {u"OCR(軽3号2019)", OcrDocument::Light3, 9},
               {u"OCR(軽専用2号2009)", OcrDocument::Light2S, 10},
               {u"OCR(軽専用2号2019)", OcrDocument::Light2S, 10}};
    for (const auto& o : ocr) {
        ShippedLayout l;
        l.type = ShippedType::Ocr;
        l.name = QString::fromUtf16(o.name);
        l.kind = int(o.document);
        l.paper = paperOfRow(o.row).boundedTo(paperOfRow(o.row, true));
        set.append(l);
    }
    // The direct mail's postcard forms of one and two columns, both sides (the preview buttons need
    // their pictures), and its label sheet on paper 24.
    for (int columns = 1; columns <= 2; ++columns)
        for (int front = 1; front >= 0; --front) {
            ShippedLayout card;
            card.type = ShippedType::DirectMail;
            card.kind = columns;
            card.use = front;
            card.name = dmCardLayoutName(front == 1, columns);
            card.paper = dmCardPaper(columns);
            card.pictures = {card.name};
            set.append(card);
        }
    ShippedLayout labels;
    labels.type = ShippedType::TackSeal;
    labels.name = tackSealLayoutName();
    labels.paper = paperOfRow(24);
    set.append(labels);
    return set;
}

bool readList(const QString& folder, const QString& listName, QVector<ItemListLine>& lines)
{
    return ItemList_Read(settings::itemListPath(folder, listName + QStringLiteral(".tbl")), lines);
}

// The default item groups a shipped instruction sheet already holds: every group of its form kind and
// edition on the nationwide record book, with the customer body's and the interim measure's too.
QList<UpgradeGroup> instructionGroups(const ShippedLayout& l)
{
    return instructionDefaultGroups(l.kind, l.version, 0, true, 1);
}

QVector<LayoutItemName> tableNames(const ShippedLayout& l)
{
    switch (l.type) {
    case ShippedType::Book:
        return l.version < 2 ? olderBookItemNames(l.kind, l.use)
                             : recordBookItemNames(l.kind, l.use, l.version);
    case ShippedType::Periodic:
        return periodicFileItemNames(l.kind, l.use, l.version, l.statutory);
    case ShippedType::Slip:
        return partsSlipItemNames(false);
    case ShippedType::SlipA4:
        return partsSlipItemNames(true);
    case ShippedType::Certificate:
        return certificateItemNames();
    case ShippedType::ECertificate:
        return eCertificateItemNames(kECertificateRuleLines);
    case ShippedType::Diagnosis:
        return diagnosisItemNames();
    case ShippedType::Register:
        return registerItemNames(l.name);
    case ShippedType::WeightTax:
        return weightTaxItemNames(l.name);
    case ShippedType::Insurance:
        return insuranceItemNames(l.kind == 1);
    case ShippedType::Ocr:
        return ocrItemNames(OcrDocument(l.kind));
    case ShippedType::Estimate:
        return estimateItemNames();
    case ShippedType::Chart:
        return chartItemNames(l.kind == 1);
    case ShippedType::OlderDiagnosis:
    case ShippedType::OlderSchedule:
        return olderDiagnosisItemNames(l.type == ShippedType::OlderSchedule, {});
    case ShippedType::DirectMail:
        return dmCardItemNames(l.use == 1, l.kind);
    case ShippedType::TackSeal:
        return tackSealItemNames();
    case ShippedType::Instruction: {
        QVector<LayoutItemName> names = instructionItemNames(l.kind, l.version);
        for (const UpgradeGroup& g : instructionGroups(l))
            for (const QString& line : g.lines)
                names.append({line.section(QLatin1Char(','), 0, 0).trimmed(), LayoutDoc::VehicleData, 20});
        return names;
    }
    }
    return {};
}

QString fmt(double v)
{
    return QString::number(v, 'f', 1);
}

struct PlacedItem {
    QString line;
    QRectF rect;
};

double lineHeight(double size)
{
    return size * kPtToMm * 1.25;
}

// A fixed line's rectangle: its name's width at its size from its place.
QRectF fixedRect(const QString& line)
{
    const QStringList f = line.split(QLatin1Char(','));
    const double size = f.value(1).trimmed().toDouble();
    return QRectF(f.value(2).trimmed().toDouble(), f.value(3).trimmed().toDouble(),
                  layoutTextWidth(f.value(0).trimmed(), size), lineHeight(size));
}

// The blank A4 slip is printed on plain paper and draws its own form from its items, so its layout is
// the form's design: a title, three rows of three fields and a row of two (each a box with its label
// left of a rule and the value centred right of it), then two columns of parts and quantities.
QVector<PlacedItem> slipA4Lines()
{
    constexpr double kLeft = 10, kRight = 287, kLabel = 25, kRow = 10, kTop = 22, kText = 3;
    QVector<PlacedItem> out;
    auto put = [&out](const QString& name, double size, double x, double y) {
        const QString line = layoutLine(name, fmt(size), fmt(x), fmt(y));
        out.append({line, fixedRect(line)});
    };
    // A field's box from `x0` to `x1` on row `row`, or a column box of the parts table.
    auto field = [&](const QString& f, double x0, double x1, double y0, double y1, bool column) {
        put(QStringLiteral("外枠1(") + f + QLatin1Char(')'), 9, x0, y0);
        put(QStringLiteral("外枠2(") + f + QLatin1Char(')'), 9, x1, y1);
        if (column) {
            put(QStringLiteral("横線1(") + f + QLatin1Char(')'), 9, x0, y0 + kRow);
            put(QStringLiteral("横線2(") + f + QLatin1Char(')'), 9, x1, y0 + kRow);
            put(QStringLiteral("項目名(") + f + QLatin1Char(')'), 10, (x0 + x1) / 2, y0 + kText);
            return;
        }
        put(QStringLiteral("横線1(") + f + QLatin1Char(')'), 9, x0 + kLabel, y0);
        put(QStringLiteral("横線2(") + f + QLatin1Char(')'), 9, x0 + kLabel, y1);
        put(QStringLiteral("項目名(") + f + QLatin1Char(')'), 10, x0 + kLabel / 2, y0 + kText);
        put(f, 10, (x0 + kLabel + x1) / 2, y0 + kText);
    };
    put(QStringLiteral("項目名(タイトル)"), 16, (kLeft + kRight) / 2, 10);
    const QString rows[3][3] = {
        {QStringLiteral("登録番号"), QStringLiteral("車名"), QStringLiteral("型式")},
        {QStringLiteral("初度登録"), QStringLiteral("エンジン"), QStringLiteral("車台番号")},
        {QStringLiteral("入庫日"), QStringLiteral("整備日"), QStringLiteral("整備者")}};
    const double cuts[4] = {kLeft, 110, 210, kRight};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            field(rows[r][c], cuts[c], cuts[c + 1], kTop + r * kRow, kTop + (r + 1) * kRow, false);
    const double y3 = kTop + 3 * kRow;
    field(QStringLiteral("お客様名"), kLeft, 110, y3, y3 + kRow, false);
    field(QStringLiteral("お客様住所"), 110, kRight, y3, y3 + kRow, false);
    // The parts table: a heading row and ten lines of 12 mm in each column.
    constexpr double kTableTop = 68, kLine = 12;
    constexpr int kPerColumn = kSlipLines / 2;
    const double bottom = kTableTop + kRow + kPerColumn * kLine;
    const double columns[2][3] = {{kLeft, 116, 143}, {150, 256, kRight}};
    for (int c = 0; c < 2; ++c) {
        const QString side = c == 0 ? QStringLiteral("L") : QStringLiteral("R");
        field(QStringLiteral("部品名") + side, columns[c][0], columns[c][1], kTableTop, bottom, true);
        field(QStringLiteral("数量") + side, columns[c][1], columns[c][2], kTableTop, bottom, true);
        for (int k = 1; k <= kPerColumn; ++k) {
            const int n = c * kPerColumn + k;
            const double y = kTableTop + kRow + (k - 1) * kLine + 4;
            put(QStringLiteral("部品名(%1)").arg(n), 10, columns[c][0] + 2, y);
            put(QStringLiteral("部品数量(%1)").arg(n), 10, columns[c][2] - 2, y);
        }
    }
    return out;
}

// The lines that the upgrade would add or correct, so that it finds the layout complete. Each keeps the
// room of its widest value free (as the table gives it), not only its name's.
QVector<PlacedItem> fixedLines(const ShippedLayout& l, const QVector<LayoutItemName>& names)
{
    QHash<QString, LayoutItemName> byName;
    for (const LayoutItemName& n : names)
        if (!byName.contains(n.name))
            byName.insert(n.name, n);
    const auto fixedRect = [&byName](const QString& line) {
        const QRectF nameRect = lm::print::fixedRect(line);
        const auto it = byName.constFind(line.section(QLatin1Char(','), 0, 0).trimmed());
        if (it == byName.constEnd())
            return nameRect;
        LayoutItemName value = *it;
        value.name.clear();
        const QStringList f = line.split(QLatin1Char(','));
        return nameRect.united(valueBox(value, f.value(2).trimmed().toDouble(),
                                        f.value(3).trimmed().toDouble(), f.value(1).trimmed().toDouble()));
    };
    QVector<PlacedItem> out;
    if (l.type == ShippedType::SlipA4)
        return slipA4Lines();
    if (!l.upgraded)
        return out;
    QSet<QString> seen;
    auto take = [&](const QString& line) {
        const QString name = line.section(QLatin1Char(','), 0, 0).trimmed();
        if (seen.contains(name))
            return;
        seen.insert(name);
        out.append({line, fixedRect(line)});
    };
    for (bool late : {false, true})
        for (const UpgradeGroup& g : upgradeGroups(l.kind, l.use, l.version, false, late))
            for (const QString& line : g.lines)
                take(line);
    if (l.kind == 0 || l.kind == 3) {
        for (PlacedItem& p : out) {
            const QString target =
                upgradeCorrectedLine(p.line.section(QLatin1Char(','), 0, 0).trimmed(), l.use, l.version);
            if (!target.isEmpty())
                p = {target, fixedRect(target)};
        }
        for (const LayoutItemName& n : names) {
            const QString target = upgradeCorrectedLine(n.name, l.use, l.version);
            if (!target.isEmpty())
                take(target);
        }
    }
    return out;
}

// The width an item takes: its name or its widest value, whichever is wider.
double contentWidth(const LayoutItemName& n, double size)
{
    return qMax(layoutTextWidth(n.name, size), layoutTextWidth(qMax(2, n.valueChars), size));
}

// The width an item takes in the flow: the room its print may start the value in left of the item, its
// content and a millimetre to the next item.
double itemWidth(const LayoutItemName& n, double size)
{
    return n.leadMm + contentWidth(n, size) + 1.0;
}

// The X an item's line gives for a box starting at `left`: past the room its print may move the value
// into, the value starts there, ends at the box's right end or stands centred in it.
double itemX(const LayoutItemName& n, double left, double size)
{
    const double start = left + n.leadMm;
    if (n.align == ItemAlign::Right)
        return start + contentWidth(n, size);
    if (n.align == ItemAlign::Centre)
        return start + contentWidth(n, size) / 2;
    return start;
}

// The follow-up service-mark items of a passenger or goods book: one for each main line of its list
// numbered 0 to 23.
QStringList serviceMarkItems(const ShippedLayout& l, const QVector<ItemListLine>& lines)
{
    QStringList items;
    if (l.type != ShippedType::Book || !printsServiceMarks(l.use))
        return items;
    for (const ItemListLine& line : lines)
        if (line.number >= 0 && line.number <= 23)
            items.append(serviceMarkItem(line.name));
    return items;
}

// The items that are the ends of one drawn figure rather than texts: the two ends of a strike
// (F(斜線1) and F(斜線2), 走行テスト斜線1 and 2), or a frame's corners (枠1 top left, 枠2 bottom right)
// followed by the ends of the lines drawn inside it (枠3 and 枠4, 枠5 and 枠6, …). `figure` names the
// figure, `end` is the item's number in it; an item that is no figure's end has an empty figure.
struct FigureEnd {
    QString figure;
    int end = 0;
    bool frame = false;
};

FigureEnd figureEnd(const QString& name)
{
    static const QString kStrike = QStringLiteral("(斜線"), kRunning = QStringLiteral("走行テスト斜線");
    static const QString kFrames[] = {QStringLiteral("ﾄﾗｸﾀ枠"), QStringLiteral("分離ﾌﾞﾚｰｷ枠")};
    if (name.endsWith(QStringLiteral("(斜線1)")) || name.endsWith(QStringLiteral("(斜線2)")))
        return {name.left(name.size() - 1 - 1), name.at(name.size() - 2).digitValue(), false};
    if (name.startsWith(kRunning) && name.size() == kRunning.size() + 1)
        return {kRunning, name.back().digitValue(), false};
    for (const QString& frame : kFrames)
        if (name.startsWith(frame)) {
            bool ok = false;
            const int end = name.mid(frame.size()).toInt(&ok);
            if (ok && end > 0)
                return {frame, end, true};
        }
    return {};
}

// The size of a figure's block in the flow: a strike across a value's room, a frame around one row of
// room for each line drawn inside it.
constexpr double kStrikeWidth = 10, kFrameWidth = 20, kFramePad = 1;

QSizeF figureSize(bool frame, int ends, double h)
{
    if (!frame)
        return {kStrikeWidth, h};
    const int lines = qMax(0, (ends - 2 + 1) / 2);
    return {kFrameWidth, lines * h + 2 * kFramePad};
}

// The place of end `end` in a figure's block at `block`: a strike from its foot on the left to its head
// on the right, a frame's corners, and each inner line across its own row.
QPointF figurePoint(bool frame, int end, const QRectF& block, double h)
{
    // A strike keeps a little inside its row, clear of the texts above and below it.
    const double inset = h * 0.15;
    if (!frame)
        return end == 1 ? block.bottomLeft() - QPointF(0, inset) : block.topRight() + QPointF(0, inset);
    if (end == 1)
        return block.topLeft();
    if (end == 2)
        return block.bottomRight();
    const int row = (end - 3) / 2;
    const double top = block.top() + kFramePad + row * h;
    return end % 2 == 1 ? QPointF(block.left() + kFramePad, top + h)
                        : QPointF(block.right() - kFramePad, top);
}

// The rectangles the figures of fixed items span: a flowed item keeps out of the line between the ends,
// not only off the ends themselves.
QVector<QRectF> fixedFigureSpans(const QVector<PlacedItem>& fixed)
{
    // The corners of each figure's span (a rectangle of no size is null to QRectF's union).
    QHash<QString, std::pair<QPointF, QPointF>> spans;
    for (const PlacedItem& p : fixed) {
        const QStringList f = p.line.split(QLatin1Char(','));
        const FigureEnd e = figureEnd(f.value(0).trimmed());
        if (e.figure.isEmpty())
            continue;
        const QPointF at(f.value(2).trimmed().toDouble(), f.value(3).trimmed().toDouble());
        auto it = spans.find(e.figure);
        if (it == spans.end()) {
            spans.insert(e.figure, {at, at});
            continue;
        }
        it->first = QPointF(qMin(it->first.x(), at.x()), qMin(it->first.y(), at.y()));
        it->second = QPointF(qMax(it->second.x(), at.x()), qMax(it->second.y(), at.y()));
    }
    QVector<QRectF> out;
    for (const auto& [topLeft, bottomRight] : spans)
        out.append(QRectF(topLeft, bottomRight).adjusted(-0.5, -0.5, 0.5, 0.5));
    return out;
}

// Flows the names in columns over the paper around the fixed rectangles; false when they do not fit.
// Only the fixed rectangles can be in the way: a column starts right of every earlier column and an item
// below every earlier item of its column.
bool flow(const QVector<LayoutItemName>& names, const QVector<PlacedItem>& fixed, const QSizeF& paper,
          double size, QVector<PlacedItem>& out)
{
    const double left = 8, top = 12, right = paper.width() - 6, bottom = paper.height() - 5;
    const double h = lineHeight(size);
    QVector<QRectF> taken;
    for (const PlacedItem& p : fixed)
        taken.append(p.rect);
    taken += fixedFigureSpans(fixed);
    // The ends of each figure, in the order of their numbers: a figure is placed whole, as one block.
    QHash<QString, QMap<int, const LayoutItemName*>> figures;
    for (const LayoutItemName& n : names)
        if (const FigureEnd e = figureEnd(n.name); !e.figure.isEmpty())
            figures[e.figure].insert(e.end, &n);
    // The items that stand beside another (a part's quantity beside its part) take that item's line.
    QHash<QString, const LayoutItemName*> besideOf;
    for (const LayoutItemName& n : names)
        if (const QString lead = layoutPairLead(n.name); !lead.isEmpty())
            besideOf.insert(lead, &n);
    QSet<QString> placedBeside;
    double x = left, y = top, columnWidth = 0;
    out.clear();
    for (const LayoutItemName& n : names) {
        if (placedBeside.contains(n.name))
            continue;
        const FigureEnd figure = figureEnd(n.name);
        if (!figure.figure.isEmpty() && figures.value(figure.figure).first() != &n)
            continue; // placed with the figure's first end
        const LayoutItemName* beside = besideOf.value(n.name);
        const QSizeF block = figure.figure.isEmpty()
                                 ? QSizeF()
                                 : figureSize(figure.frame, int(figures.value(figure.figure).size()), h);
        const double own = figure.figure.isEmpty() ? itemWidth(n, size) : block.width() + 1;
        const double w = own + (beside ? itemWidth(*beside, size) : 0);
        const double rowHeight = figure.figure.isEmpty() ? h : block.height();
        for (;;) {
            if (y + rowHeight > bottom) {
                x += columnWidth + 2;
                y = top;
                columnWidth = 0;
            }
            if (x + w > right)
                return false;
            const QRectF r(x, y, w, rowHeight);
            bool clear = true;
            for (const QRectF& t : taken)
                if (t.intersects(r)) {
                    clear = false;
                    break;
                }
            if (clear && !figure.figure.isEmpty()) {
                const QRectF at(x, y, block.width(), block.height());
                for (auto end = figures.value(figure.figure).cbegin();
                     end != figures.value(figure.figure).cend(); ++end) {
                    const QPointF p = figurePoint(figure.frame, end.key(), at, h);
                    out.append({layoutLine(end.value()->name, fmt(size), fmt(p.x()), fmt(p.y())),
                                QRectF(p, QSizeF(0, 0))});
                }
                columnWidth = qMax(columnWidth, w);
                y += rowHeight;
                break;
            }
            if (clear) {
                // A circle's item is its centre in the middle of its room and its size the radius.
                const double r = h / 2;
                out.append({n.circle ? layoutLine(n.name, fmt(r), fmt(x + r), fmt(y + r))
                                     : layoutLine(n.name, fmt(size), fmt(itemX(n, x, size)), fmt(y)),
                            QRectF(x, y, own, h)});
                if (beside) {
                    out.append(
                        {layoutLine(beside->name, fmt(size), fmt(itemX(*beside, x + own, size)), fmt(y)),
                         QRectF(x + own, y, w - own, h)});
                    placedBeside.insert(beside->name);
                }
                columnWidth = qMax(columnWidth, w);
                y += h;
                break;
            }
            y += h / 2;
        }
    }
    return true;
}

// Every item that stands beside another (a part's quantity beside its part) lies on that item's line,
// right of the widest value that item prints, so that the pair reads as one line of the form.
QStringList pairProblems(const QString& file, const LoadedLayout& l,
                         const QHash<QString, LayoutItemName>& table)
{
    QStringList problems;
    QHash<QString, int> index;
    for (int i = 1; i <= l.LayoutCount; ++i)
        index.insert(l.LayoutName[i].trimmed(), i);
    const auto boxOf = [&](int i) {
        const QString name = l.LayoutName[i].trimmed();
        LayoutItemName value = table.value(name, LayoutItemName{name, LayoutDoc::Marks, 2});
        value.name.clear();
        return valueBox(value, l.LayoutX[i], l.LayoutY[i], l.LayoutSize[i]);
    };
    for (int i = 1; i <= l.LayoutCount; ++i) {
        const QString name = l.LayoutName[i].trimmed();
        const QString lead = layoutPairLead(name);
        if (lead.isEmpty())
            continue;
        const int j = index.value(lead);
        if (j == 0) {
            problems.append(file + QStringLiteral(": ") + name + QStringLiteral(" has no ") + lead +
                            QStringLiteral(" to stand beside"));
            continue;
        }
        const QRectF own = boxOf(i), leader = boxOf(j);
        if (qAbs(l.LayoutY[i] - l.LayoutY[j]) > 0.5 || own.left() < leader.right() - 0.05)
            problems.append(file + QStringLiteral(": ") + name +
                            QStringLiteral(" does not stand on the line of %1, right of it (%2 mm away)")
                                .arg(lead)
                                .arg(QLineF(leader.topRight(), own.topLeft()).length(), 0, 'f', 1));
    }
    return problems;
}

// The boxes of a form layout whose items are the table's names and `markItems`, in the form's order.
QVector<FormBox> formBoxes(const ShippedLayout& layout, const QStringList& markItems)
{
    switch (layout.type) {
    case ShippedType::WeightTax:
        return weightTaxFormBoxes(layout.name);
    case ShippedType::Insurance:
        return insuranceFormBoxes(layout.kind == 1);
    case ShippedType::Instruction: {
        QSet<QString> names(markItems.cbegin(), markItems.cend());
        for (const LayoutItemName& n : tableNames(layout))
            names.insert(n.name);
        QVector<FormBox> out;
        for (const FormBox& b : instructionFormBoxes(layout.kind, layout.version, markItems))
            if (names.contains(b.item))
                out.append(b);
        return out;
    }
    default:
        return {};
    }
}

bool isFormLayout(const ShippedLayout& layout)
{
    return layout.type == ShippedType::WeightTax || layout.type == ShippedType::Insurance ||
           layout.type == ShippedType::Instruction;
}

// Where the proof sets the name of an item at `x` (the layout's X) that has a box on its form, with its
// alignment and room: as its value prints, narrowed to the box; a mark cell's name after the cell, up to
// the next box of its row. The box's place on the form moves with the item's place in the layout.
double proofPlace(const FormBox& b, const QVector<FormBox>& boxes, const QSizeF& paper, double x,
                  ItemAlign& align, double& room)
{
    const QRectF& r = b.box;
    if (!b.mark && !b.circle) {
        align = b.align;
        room = r.width() - 2;
        return x;
    }
    double end = paper.width() - 0.5;
    for (const FormBox& other : boxes)
        if (other.box.left() >= r.right() && other.box.top() < r.bottom() && other.box.bottom() > r.top())
            end = qMin(end, other.box.left());
    align = ItemAlign::Left;
    room = end - r.right() - 1;
    return x + (r.right() + 0.5 - formBoxX(b));
}

QString markUnmeasured(const QString& line)
{
    QStringList f = line.split(QLatin1Char(','));
    while (f.size() < 6)
        f.append(QString());
    f.append(kUnmeasured);
    return f.join(QLatin1Char(','));
}

} // namespace

bool isCertificateLineItem(const QString& name)
{
    if (name.endsWith(u'○') || name.endsWith(u'使'))
        return false;
    return name.startsWith(QStringLiteral("使用者氏名")) || name.startsWith(QStringLiteral("使用者住所")) ||
           name.startsWith(QStringLiteral("契約者名"));
}

double layoutTextWidth(const QString& text, double sizePt)
{
    double em = 0;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool half = u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F);
        em += half ? 0.6 : 1.0;
    }
    return em * sizePt * kPtToMm;
}

double layoutTextWidth(int halfWidthColumns, double sizePt)
{
    return halfWidthColumns * 0.6 * sizePt * kPtToMm;
}

const QVector<ShippedLayout>& shippedLayouts()
{
    static const QVector<ShippedLayout> set = buildSet();
    return set;
}

ShippedLayout estimateSampleLayout()
{
    ShippedLayout l;
    l.type = ShippedType::Estimate;
    l.name = QStringLiteral("見積書");
    l.paper = QSizeF(210, 297);
    return l;
}

const ShippedLayout* shippedLayout(const QString& name)
{
    for (const ShippedLayout& l : shippedLayouts())
        if (l.name == name)
            return &l;
    return nullptr;
}

QVector<LayoutItemName> requiredItemNames(const ShippedLayout& layout, const QString& listFolder)
{
    QVector<LayoutItemName> names = tableNames(layout);
    if (listFolder.isEmpty() || layout.listName.isEmpty())
        return names;
    QVector<ItemListLine> lines;
    if (readList(listFolder, layout.listName, lines)) {
        QVector<LayoutItemName> withList;
        for (const ItemListLine& line : lines)
            withList.append({line.name, LayoutDoc::Marks, 2});
        for (const QString& sk : serviceMarkItems(layout, lines))
            withList.append({sk, LayoutDoc::Marks, 2});
        withList += names;
        names = withList;
    }
    return names;
}

QHash<QString, LayoutItemName> layoutItemTable(const ShippedLayout& layout, const QString& listFolder)
{
    QHash<QString, LayoutItemName> table;
    for (const LayoutItemName& n : requiredItemNames(layout, listFolder))
        if (!table.contains(n.name))
            table.insert(n.name, n);
    return table;
}

int layoutValueColumns(const QString& layoutName, const QString& itemName)
{
    // Built once per layout name: every item of every loaded layout asks.
    thread_local QHash<QString, QHash<QString, int>> columns;
    auto it = columns.find(layoutName);
    if (it == columns.end()) {
        QHash<QString, int> byName;
        const ShippedLayout sample = estimateSampleLayout();
        const ShippedLayout* shipped = layoutName == sample.name ? &sample : shippedLayout(layoutName);
        // A form's item takes what its box holds; another layout's what the table gives it.
        if (shipped && isFormLayout(*shipped)) {
            for (const FormBox& b : formBoxes(*shipped, {}))
                if (!byName.contains(b.item))
                    byName.insert(b.item, formBoxColumns(b));
        } else if (shipped) {
            for (const LayoutItemName& n : tableNames(*shipped))
                if (!byName.contains(n.name))
                    byName.insert(n.name, n.valueChars);
        }
        it = columns.insert(layoutName, byName);
    }
    return it->value(itemName);
}

QVector<FormBox> LayoutSet_FormBoxes(const ShippedLayout& layout, const QString& listFolder, QString& error)
{
    QStringList marks;
    if (layout.type == ShippedType::Instruction && !listFolder.isEmpty()) {
        QVector<ItemListLine> lines;
        if (!readList(listFolder, layout.listName, lines)) {
            error = layout.listName + QStringLiteral(".tbl cannot be read");
            return {};
        }
        for (const ItemListLine& line : lines)
            marks.append(line.name);
    }
    return formBoxes(layout, marks);
}

QRectF valueBox(const LayoutItemName& item, double x, double y, double sizePt)
{
    const double w = contentWidth(item, sizePt);
    double left = x;
    if (item.align == ItemAlign::Right)
        left = x - w;
    else if (item.align == ItemAlign::Centre)
        left = x - w / 2;
    // The room left of it that the print may move the value into belongs to the item too.
    return QRectF(left - item.leadMm, y, w + item.leadMm, lineHeight(sizePt));
}

// The lines of a generated layout as its CP932 file; nothing, with the reason, when a character has no
// CP932 form (a "?" would name an item no document asks for).
QByteArray layoutBytes(const QStringList& lines, const QString& name, QString& error)
{
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    if (const std::optional<QByteArray> bytes = cp932::encodeExact(text))
        return *bytes;
    error = name + QStringLiteral(": \"") + cp932::unencodable(text) + QStringLiteral("\" has no CP932 form");
    return {};
}

// The certificate layouts: the lines of their table, each required name placed.
QByteArray certificateLayout(const ShippedLayout& layout, QString& error)
{
    QStringList lines = layout.type == ShippedType::Certificate    ? certificateLayoutLines()
                        : layout.type == ShippedType::ECertificate ? eCertificateLayoutLines()
                                                                   : ocrLayoutLines(OcrDocument(layout.kind));
    QSet<QString> placed;
    for (const QString& line : lines)
        placed.insert(line.section(QLatin1Char(','), 0, 0).trimmed());
    for (const LayoutItemName& n : tableNames(layout))
        if (!placed.contains(n.name)) {
            error = layout.name + QStringLiteral(": no place for ") + n.name;
            return {};
        }
    lines[0] = markUnmeasured(lines[0]);
    return layoutBytes(lines, layout.name, error);
}

// A layout of a form that the program fills in: each required name in its box of the form; an
// instruction sheet's default items keep their lines as the instruction screen writes them.
QByteArray formLayout(const ShippedLayout& layout, const QString& listFolder, QString& error)
{
    const QVector<FormBox> boxes = LayoutSet_FormBoxes(layout, listFolder, error);
    if (!error.isEmpty())
        return {};
    QStringList lines;
    QSet<QString> placed;
    if (layout.type == ShippedType::Instruction)
        for (const QString& line : instructionFixedLines(layout.kind, layout.version)) {
            lines.append(line);
            placed.insert(line.section(QLatin1Char(','), 0, 0).trimmed());
        }
    QVector<FormBox> rest;
    for (const FormBox& b : boxes)
        if (!placed.contains(b.item))
            rest.append(b);
    for (const FormBox& b : boxes)
        placed.insert(b.item);
    for (const LayoutItemName& n : requiredItemNames(layout, listFolder))
        if (!placed.contains(n.name)) {
            error = layout.name + QStringLiteral(": no box for ") + n.name;
            return {};
        }
    lines += formBoxLines(rest);
    lines[0] = markUnmeasured(lines[0]);
    return layoutBytes(lines, layout.name, error);
}

// A register layout: its names at their places.
QByteArray registerLayout(const ShippedLayout& layout, QString& error)
{
    QStringList lines = registerLayoutLines(layout.name, error);
    if (lines.isEmpty())
        return {};
    lines[0] = markUnmeasured(lines[0]);
    return layoutBytes(lines, layout.name, error);
}

QByteArray LayoutSet_Generate(const ShippedLayout& layout, const QString& listFolder, QString& error)
{
    if (layout.type == ShippedType::Certificate || layout.type == ShippedType::ECertificate ||
        layout.type == ShippedType::Ocr)
        return certificateLayout(layout, error);
    if (layout.type == ShippedType::Diagnosis) {
        const QStringList visual = diagnosisVisualItems(listFolder);
        if (visual.isEmpty()) {
            error = layout.name + QStringLiteral(": the service item tables cannot be read");
            return {};
        }
        QStringList lines = diagnosisLayoutLines(visual);
        lines[0] = markUnmeasured(lines[0]);
        return layoutBytes(lines, layout.name, error);
    }
    if (layout.type == ShippedType::Register)
        return registerLayout(layout, error);
    if (isFormLayout(layout))
        return formLayout(layout, listFolder, error);
    if (layout.type == ShippedType::DirectMail || layout.type == ShippedType::TackSeal) {
        QStringList lines = layout.type == ShippedType::TackSeal
                                ? tackSealLayoutLines()
                                : dmCardLayoutLines(layout.use == 1, layout.kind);
        lines[0] = markUnmeasured(lines[0]);
        return layoutBytes(lines, layout.name, error);
    }
    if (layout.type == ShippedType::Chart || layout.type == ShippedType::OlderDiagnosis ||
        layout.type == ShippedType::OlderSchedule) {
        QStringList visual;
        if (layout.type == ShippedType::OlderDiagnosis) {
            visual = diagnosisVisualItems(listFolder);
            if (visual.isEmpty()) {
                error = layout.name + QStringLiteral(": the service item tables cannot be read");
                return {};
            }
        }
        QStringList lines =
            layout.type == ShippedType::Chart
                ? chartLayoutLines(layout.kind == 1)
                : olderDiagnosisLayoutLines(layout.type == ShippedType::OlderSchedule, visual);
        lines[0] = markUnmeasured(lines[0]);
        return layoutBytes(lines, layout.name, error);
    }
    QVector<LayoutItemName> names = requiredItemNames(layout, QString());
    if (!layout.listName.isEmpty()) {
        QVector<ItemListLine> lines;
        if (!readList(listFolder, layout.listName, lines)) {
            error = layout.listName + QStringLiteral(".tbl cannot be read");
            return {};
        }
        names = requiredItemNames(layout, listFolder);
    }
    const QVector<PlacedItem> fixed = fixedLines(layout, names);
    QSet<QString> fixedNames;
    for (const PlacedItem& p : fixed)
        fixedNames.insert(p.line.section(QLatin1Char(','), 0, 0).trimmed());
    QVector<LayoutItemName> free;
    QSet<QString> seen = fixedNames;
    for (const LayoutItemName& n : names)
        if (!seen.contains(n.name)) {
            seen.insert(n.name);
            free.append(n);
        }
    QVector<PlacedItem> placed;
    bool fits = false;
    for (double size = 9; size >= 4 && !fits; size -= 0.5)
        fits = flow(free, fixed, layout.paper, size, placed);
    if (!fits) {
        error = layout.name + QStringLiteral(": the items do not fit the paper");
        return {};
    }
    QStringList lines;
    for (const PlacedItem& p : fixed)
        lines.append(p.line);
    for (const PlacedItem& p : placed)
        lines.append(p.line);
    if (!lines.isEmpty())
        lines[0] = markUnmeasured(lines[0]);
    return layoutBytes(lines, layout.name, error);
}

QStringList LayoutSet_WriteAll(const QString& folder, const QString& listFolder)
{
    QStringList problems;
    if (!QDir().mkpath(folder))
        return {folder + QStringLiteral(": cannot make the folder")};
    for (const ShippedLayout& l : shippedLayouts()) {
        QString error;
        const QByteArray bytes = LayoutSet_Generate(l, listFolder, error);
        if (bytes.isEmpty()) {
            problems.append(error);
            continue;
        }
        // The folder is the one the tool was given: its own output.
        const QString path = QDir(folder).filePath(l.name + QStringLiteral(".txt"));
        if (!File_SaveOwn(path, bytes))
            problems.append(path + QStringLiteral(": cannot write"));
    }
    return problems;
}

QStringList LayoutLint_Layout(const QString& folder, const ShippedLayout& layout)
{
    QStringList problems;
    const QString file = layout.name + QStringLiteral(".txt");
    settings::Paths& paths = settings::paths();
    const QString savedPosDir = paths.PosDir;
    paths.PosDir = folder;
    LoadedLayout& l = loadedLayout();
    l.LayoutScale = l.LayoutScaleY = 1.0f;
    try {
        Layout_Load(layout.name, false);
    } catch (const LayoutError& e) {
        paths.PosDir = savedPosDir;
        return {file + QStringLiteral(": does not load: ") + QString::fromUtf8(e.what())};
    }
    paths.PosDir = savedPosDir;
    QHash<QString, int> first;
    for (int i = 1; i <= l.LayoutCount; ++i) {
        const QString name = l.LayoutName[i].trimmed();
        if (first.contains(name))
            problems.append(file + QStringLiteral(": duplicate item ") + name +
                            QStringLiteral(" (line %1 never prints)").arg(i));
        else
            first.insert(name, i);
    }
    QHash<QString, LayoutItemName> table;
    for (const LayoutItemName& n : tableNames(layout)) {
        table.insert(n.name, n);
        if (!first.contains(n.name))
            problems.append(file + QStringLiteral(": lacks ") + n.name);
    }
    problems += pairProblems(file, l, table);
    for (int i = 1; i <= l.LayoutCount; ++i) {
        const QString name = l.LayoutName[i].trimmed();
        const double size = l.LayoutSize[i];
        // An item of no table name (an item-list line) holds a mark.
        const LayoutItemName item = table.value(name, LayoutItemName{name, LayoutDoc::Marks, 2});
        // The widest value without the name: the name is not printed. A form's value keeps to its box.
        LayoutItemName value = item;
        value.name.clear();
        if (const int room = layoutValueColumns(layout.name, name); isFormLayout(layout) && room > 0)
            value.valueChars = room;
        QRectF box = valueBox(value, l.LayoutX[i], l.LayoutY[i], size);
        if (layout.type == ShippedType::Certificate && isCertificateLineItem(name)) {
            // A line item's text is fitted into its width: without one its family cannot print.
            if (l.LayoutOpt5Sng[i] <= 0)
                problems.append(file + QStringLiteral(": ") + name + QStringLiteral(" has no width"));
            box.setWidth(qMax(box.width(), double(l.LayoutOpt5Sng[i])));
        }
        if (l.LayoutX[i] < 0 || l.LayoutY[i] < 0 || box.right() > layout.paper.width() + 0.05 ||
            box.bottom() > layout.paper.height())
            problems.append(file + QStringLiteral(": ") + name + QStringLiteral(" lies outside the paper"));
        else if (box.left() < -0.05)
            problems.append(file + QStringLiteral(": ") + name +
                            QStringLiteral(" runs past the left paper edge with its widest value"));
    }
    return problems;
}

QStringList LayoutLint_ItemList(const QString& folder, const QString& listName)
{
    QStringList problems;
    const QString file = listName + QStringLiteral(".tbl");
    QFile f(settings::itemListPath(folder, file));
    if (!f.open(QIODevice::ReadOnly))
        return {file + QStringLiteral(": cannot be read")};
    const QStringList rows = cp932::decode(f.readAll()).split(QStringLiteral("\r\n"));
    QVector<ItemListLine> lines;
    for (int i = 0; i < rows.size(); ++i) {
        if (i == rows.size() - 1 && rows[i].isEmpty())
            break;
        const QStringList cells = rows[i].split(QLatin1Char(','));
        bool ok = false;
        const int number = cells.value(1).toInt(&ok);
        if (cells.size() != 2 || cells[0].isEmpty() || !ok) {
            problems.append(file + QStringLiteral(": line %1 is not \"name,number\"").arg(i + 1));
            continue;
        }
        lines.append({cells[0], number});
    }
    // The layouts that print this list: its use class and edition.
    QVector<const ShippedLayout*> layouts;
    for (const ShippedLayout& l : shippedLayouts())
        if (l.listName == listName)
            layouts.append(&l);
    if (layouts.isEmpty())
        return problems + QStringList{file + QStringLiteral(": no shipped layout prints this list")};
    StyleLengths s;
    const ShippedLayout& owner = *layouts.first();
    if (!kirokuStyleLengths(owner.use, owner.version, owner.kind, false, s))
        return problems + QStringList{file + QStringLiteral(": no style for this list")};
    const int expected = s.main + (s.obd ? 1 : 0) + s.severe;
    if (lines.size() != expected)
        problems.append(file + QStringLiteral(": %1 lines, the style has %2 (%3 main, %4 OBD, %5 severe)")
                                   .arg(lines.size())
                                   .arg(expected)
                                   .arg(s.main)
                                   .arg(s.obd ? 1 : 0)
                                   .arg(s.severe));
    for (int i = 0; i < lines.size(); ++i) {
        const int n = lines[i].number;
        if (i < s.main && !((n >= 0 && n <= 23) || n == kOtherMainItem))
            problems.append(file + QStringLiteral(": main line %1 numbered %2").arg(i + 1).arg(n));
        if (i >= s.main && n != kAfterMainItems)
            problems.append(file +
                            QStringLiteral(": line %1 after the main items numbered %2").arg(i + 1).arg(n));
    }
    settings::Paths& paths = settings::paths();
    const QString savedPosDir = paths.PosDir;
    paths.PosDir = folder;
    for (const ShippedLayout* l : layouts) {
        try {
            Layout_Load(l->name, false);
        } catch (const LayoutError&) {
            continue; // the layout's own check reports it
        }
        QStringList names;
        for (const ItemListLine& line : lines)
            names.append(line.name);
        names += serviceMarkItems(*l, lines);
        for (const QString& name : names) {
            int index = 0;
            if (!Layout_FindItem(name, index))
                problems.append(file + QStringLiteral(": ") + name + QStringLiteral(" is no item of ") +
                                l->name);
        }
    }
    paths.PosDir = savedPosDir;
    return problems;
}

QStringList LayoutLint_All(const QString& folder)
{
    QStringList problems;
    QStringList lists;
    for (const ShippedLayout& l : shippedLayouts()) {
        problems += LayoutLint_Layout(folder, l);
        if (!l.listName.isEmpty() && !lists.contains(l.listName))
            lists.append(l.listName);
    }
    for (const QString& list : lists)
        problems += LayoutLint_ItemList(folder, list);
    return problems;
}

bool LayoutLint_Proof(const QString& folder, const QString& layoutName, const QString& pdfPath,
                      QString& error)
{
    const ShippedLayout* shipped = shippedLayout(layoutName);
    const QSizeF paper = shipped ? shipped->paper : kBookPaper;
    settings::Paths& paths = settings::paths();
    const QString savedPosDir = paths.PosDir;
    paths.PosDir = folder;
    LoadedLayout& l = loadedLayout();
    l.LayoutScale = l.LayoutScaleY = 1.0f;
    try {
        Layout_Load(layoutName, false);
    } catch (const LayoutError& e) {
        paths.PosDir = savedPosDir;
        error = QString::fromUtf8(e.what());
        return false;
    }
    paths.PosDir = savedPosDir;
    QPdfWriter pdf(pdfPath);
    pdf.setPageSize(QPageSize(paper, QPageSize::Millimeter));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(720);
    pdf.setTitle(layoutName);
    QPainter p;
    if (!p.begin(&pdf)) {
        error = pdfPath + QStringLiteral(": cannot write");
        return false;
    }
    const double dotsPerMm = 720 / 25.4;
    const QHash<QString, LayoutItemName> table =
        shipped ? layoutItemTable(*shipped, QString()) : QHash<QString, LayoutItemName>();
    // A form's boxes are drawn, and each name kept to its box: a mark cell's name follows the cell, as the
    // form prints the item's name beside its mark.
    QString boxError;
    const QVector<FormBox> boxes = shipped && isFormLayout(*shipped)
                                       ? LayoutSet_FormBoxes(*shipped, folder, boxError)
                                       : QVector<FormBox>();
    QHash<QString, FormBox> boxOf;
    p.setPen(QPen(QColor(150, 150, 150), 0));
    for (const FormBox& b : boxes) {
        boxOf.insert(b.item, b);
        const QRectF& r = b.box;
        p.drawRect(
            QRectF(r.left() * dotsPerMm, r.top() * dotsPerMm, r.width() * dotsPerMm, r.height() * dotsPerMm));
    }
    p.setPen(Qt::black);
    for (int i = 1; i <= l.LayoutCount; ++i) {
        const QString name = l.LayoutName[i].trimmed();
        // The name stands where the value prints: from X, ending at X or centred on X.
        ItemAlign align = table.value(name).align;
        double x = l.LayoutX[i];
        double room = paper.width() - x - 0.5;
        if (align == ItemAlign::Right)
            room = x - 0.5;
        else if (align == ItemAlign::Centre)
            room = 2 * (qMin(x, paper.width() - x) - 0.5);
        if (const auto b = boxOf.constFind(name); b != boxOf.constEnd())
            x = proofPlace(*b, boxes, paper, x, align, room);
        QFont font(QStringLiteral("IPAexGothic"));
        double size = qMax(1.0f, l.LayoutSize[i]);
        for (;;) {
            font.setPointSizeF(size);
            const QFontMetricsF m(font, &pdf);
            if (m.horizontalAdvance(name) / dotsPerMm <= room || size <= 1)
                break;
            size *= 0.9;
        }
        p.setFont(font);
        const QFontMetricsF m(font, &pdf);
        const double w = m.horizontalAdvance(name) / dotsPerMm;
        const double left = align == ItemAlign::Right ? x - w : align == ItemAlign::Centre ? x - w / 2 : x;
        p.drawText(QPointF(left * dotsPerMm, l.LayoutY[i] * dotsPerMm + m.ascent()), name);
    }
    p.end();
    return true;
}

} // namespace lm::print
