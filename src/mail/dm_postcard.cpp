#include "mail/dm_postcard.h"

#include "base/era_dates.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "settings/prtinit_settings.h"

namespace lm::mail
{

namespace
{

bool hasItem(const QString& name)
{
    return print::findPrintItem(name) != 0;
}

// Draws at an item of the loaded layout in its own size, not bold; nothing when the layout lacks it.
void itemText(const QString& name, const QString& text, int align = print::AlignLeft)
{
    print::Print_ItemClip(name, text, 0, align, 0, 0, false);
}

// The place of an item with the print offsets; false when the layout lacks it.
bool itemPos(const QString& name, float& x, float& y)
{
    if (!hasItem(name))
        return false;
    float size = 0;
    print::Layout_ItemPos(name, x, y, size);
    return true;
}

// A line between two items, or a box with two items as corners (places include the offsets).
void itemLine(const QString& from, const QString& to, bool box)
{
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!itemPos(from, x1, y1) || !itemPos(to, x2, y2))
        return;
    if (box)
        print::Print_Box(x1, y1, x2, y2, false);
    else
        print::Print_Line(x1, y1, x2, y2, false);
}

// The person in charge of a result row: "担当者　/　" and the name, and the name alone.
void personLines(const QString& m, const DmRow& row)
{
    const QString person = row.person.trimmed();
    if (person.isEmpty())
        return;
    itemText(m + QStringLiteral("担当者氏名"), QStringLiteral("担当者　/　") + person);
    itemText(m + QStringLiteral("担当者"), person);
}

// The two words of the due-date title by DM kind.
std::pair<QString, QString> dueTitle(int kind)
{
    switch (kind) {
    case 2:
        return {QStringLiteral("点　検"), QStringLiteral("満　了")};
    case 3:
        return {QStringLiteral("最　終"), QStringLiteral("入　庫")};
    default:
        return {QStringLiteral("車　検"), QStringLiteral("満　了")};
    }
}

QString cardDueText(const DmCardRun& run, const DmRow& row)
{
    if (run.kind == 0)
        return QStringLiteral("裏面をご覧下さい");
    const QString text = ImDate_Format(QVariant(row.dueMonth), QStringLiteral("yyyy年 mm月"));
    return run.kind == 2 && !text.isEmpty() ? text + QStringLiteral(" 末日") : text;
}

void drawFront(const DmCardRun& run, const DmOutSlot& slot, const QString& m)
{
    const DmOutVehicle& v = slot.vehicle;
    const DmCardLines lines =
        DmCard_Lines(v.custName, v.custAddr, run.settings.honorificPrint == 1, run.settings.honorific);
    const QString zip = DmZip_Boxes(v.zip);
    for (int k = 1; k <= 7; ++k)
        itemText(m + QStringLiteral("郵便番号") + QString::number(k), zip.mid(k - 1, 1));
    for (int k = 1; k <= 5; ++k) {
        const QString item = m + QStringLiteral("住所") + QString::number(k);
        itemText(item, lines.addr[k - 1]);
        itemText(item + QStringLiteral("(右揃え)"), lines.addr[k - 1], print::AlignRight);
    }
    for (int k = 1; k <= 3; ++k) {
        const QString item = m + QStringLiteral("宛名") + QString::number(k);
        itemText(item, lines.name[k - 1]);
        itemText(item + QStringLiteral("(右揃え)"), lines.name[k - 1], print::AlignRight);
    }
    itemLine(m + QStringLiteral("表枠中央1"), m + QStringLiteral("表枠中央2"), false);
    itemLine(m + QStringLiteral("表枠左上"), m + QStringLiteral("表枠右下"), true);
    itemText(m + QStringLiteral("題整備種別1"), QStringLiteral("整　備"));
    itemText(m + QStringLiteral("題整備種別2"), QStringLiteral("種　別"));
    // The titles of the frame's rows, each row ruled off 2 mm above its first title.
    float left = 0, top = 0, right = 0, bottom = 0;
    const bool frame = itemPos(m + QStringLiteral("表枠左上"), left, top) &&
                       itemPos(m + QStringLiteral("表枠右下"), right, bottom);
    const std::pair<QString, QString> due = dueTitle(run.kind);
    const struct {
        const char16_t* stem;
        QString first, second;
    } titles[] = {{u"題有効期限", due.first, due.second},
                  {u"題車名", QStringLiteral("車　名"), QStringLiteral("型　式")},
                  {u"題登録番号", QStringLiteral("登　録"), QStringLiteral("番　号")},
                  {u"題車台番号", QStringLiteral("車　台"), QStringLiteral("番　号")}};
    for (const auto& t : titles) {
        const QString stem = m + QString::fromUtf16(t.stem);
        float x = 0, y = 0;
        if (frame && itemPos(stem + u'1', x, y))
            print::Print_Line(left, y - 2, right, y - 2, false);
        itemText(stem + u'1', t.first);
        itemText(stem + u'2', t.second);
    }
    itemText(m + QStringLiteral("整備種別"), run.kindText);
    itemText(m + QStringLiteral("有効期限"), cardDueText(run, slot.row));
    itemText(m + QStringLiteral("車名"), v.carName.trimmed() + u' ' + v.model.trimmed());
    if (!DmOut_NoPlates(v))
        itemText(m + QStringLiteral("登録番号"), v.regNoText);
    itemText(m + QStringLiteral("車台番号"), v.chassisNo);
    for (int k = 1; k <= 4; ++k)
        itemText(m + QStringLiteral("会社名") + QString::number(k), run.settings.companies.value(k - 1));
    personLines(m, slot.row);
}

void drawBack(const DmCardRun& run, const DmOutSlot& slot, const QString& m)
{
    const QStringList lines = DmCard_MessageLines(run, slot);
    // Every line has its item; a layout with fewer items prints fewer lines.
    for (int i = 0; i < lines.size(); ++i)
        itemText(m + QStringLiteral("DMメッセージ") + QString::number(i + 1), lines[i]);
    personLines(m, slot.row);
    itemLine(m + QStringLiteral("裏枠左上"), m + QStringLiteral("裏枠右下"), true);
}

bool sheetPrints(const QVector<DmOutSlot>& slots, int first, int count)
{
    for (int i = first; i < first + count && i < slots.size(); ++i)
        if (slots[i].filled)
            return true;
    return false;
}

bool paperRun(DmCardSide side, const DmCardRun& run, const QVector<DmOutSlot>& slots)
{
    const int sheets = DmCard_SheetCount(int(slots.size()), run.settings.paperType);
    const int per = DmCard_PerSheet(run.settings.paperType);
    int printed = 0;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        // A sheet on which nothing prints is not output.
        if (!sheetPrints(slots, sheet * per, per))
            continue;
        if (printed++ > 0)
            print::Print_NewPage();
        DmCard_DrawSheet(side, run, slots, sheet * per);
    }
    if (printed == 0) {
        print::Print_AbortDoc();
        return false;
    }
    return print::Print_EndDoc();
}

} // namespace

DmPrintSettings DmPrintSettings_Loaded()
{
    const settings::PrtIniSettings& p = settings::prtIni();
    DmPrintSettings s;
    s.honorificPrint = p.cond4.I[settings::prtinit::c4::kDmHonorificPrint];
    s.honorific = p.cond4.S[settings::prtinit::c4::kDmHonorific];
    s.paperType = p.cond4.I[settings::prtinit::c4::kDmPaperType];
    s.companies = p.DmCompany;
    return s;
}

QString DmZip_Boxes(const QString& zip)
{
    if (zip.size() > 4 && zip[3] == u'-')
        return zip.left(3) + zip.mid(4, 4);
    return zip;
}

QString DmSide_FirstMarker(int paperType)
{
    return paperType != 0 ? QStringLiteral("(左)") : QString();
}

QString DmSide_NextMarker(const QString& marker, int paperType)
{
    if (marker == QStringLiteral("(左)"))
        return paperType == 1 ? QStringLiteral("(右)") : QStringLiteral("(中)");
    if (marker == QStringLiteral("(中)"))
        return QStringLiteral("(右)");
    if (marker == QStringLiteral("(右)"))
        return QStringLiteral("(左)");
    return marker;
}

int DmCard_PerSheet(int paperType)
{
    return paperType == 0 ? 1 : paperType == 1 ? 2 : 3;
}

int DmCard_SheetCount(int slotCount, int paperType)
{
    const int per = DmCard_PerSheet(paperType);
    return slotCount <= 0 ? 0 : (slotCount + per - 1) / per;
}

QStringList DmCard_MessageLines(const DmCardRun& run, const DmOutSlot& slot)
{
    return run.message.lines.mid(0, run.message.count) +
           DmMsg_AddVehicleLines({run.kind, run.condition, run.partHead, slot.parts, slot.vehicle.dueDate});
}

bool DmCard_DrawSheet(DmCardSide side, const DmCardRun& run, const QVector<DmOutSlot>& slots, int first)
{
    const int per = DmCard_PerSheet(run.settings.paperType);
    QString marker = DmSide_FirstMarker(run.settings.paperType);
    bool printed = false;
    for (int pos = first; pos < first + per; ++pos) {
        // An empty place keeps its postcard: the next vehicle never moves into it.
        if (pos < slots.size() && slots[pos].filled) {
            if (side == DmCardSide::Front)
                drawFront(run, slots[pos], marker);
            else
                drawBack(run, slots[pos], marker);
            printed = true;
        }
        marker = DmSide_NextMarker(marker, run.settings.paperType);
    }
    return printed;
}

bool DmCard_PrintSheet(DmCardSide side, const DmCardRun& run, const QVector<DmOutSlot>& slots, int sheet)
{
    if (sheet < 0 || sheet >= DmCard_SheetCount(int(slots.size()), run.settings.paperType))
        return false;
    DmCard_DrawSheet(side, run, slots, sheet * DmCard_PerSheet(run.settings.paperType));
    print::Print_EndDoc();
    return true;
}

bool DmCardFront_Print(const DmCardRun& run, const QVector<DmOutSlot>& slots)
{
    return paperRun(DmCardSide::Front, run, slots);
}

bool DmCardBack_Print(const DmCardRun& run, const QVector<DmOutSlot>& slots)
{
    return paperRun(DmCardSide::Back, run, slots);
}

} // namespace lm::mail
