/*
 * Prepares the selection lists of the name, address and use fields and writes the picked text back
 * into the snapshot. NameList_Prepare copies the thirteen field texts and the keep code into a
 * request; NameList_Take later resolves the chosen code against that request, so both need the
 * same index. Codes for the customer record or the opening text are read from the state instead.
 * Focus, key strokes and the beep are only requested, through the state's Request.
 */
#include "certificate/screen/name_select.h"

#include "certificate/screen/entry_rules.h"

namespace lm::certificate
{

namespace
{
const QString kNameKind = QStringLiteral("保適氏名");
const QString kAddressKind = QStringLiteral("保適住所");
const QString kUseKind = QStringLiteral("用途");
// Each keep code is one past the last source code, 7 in nameSource and 4 in addressSource, so a
// source added to either moves its constant too.
constexpr int kNameKeep = 8, kAddressKeep = 5;

// Data row 1-3 of a policy-holder field (6, 8, 10), else 0.
int holderRow(int index)
{
    // Field 8 gives (8 - 4) / 2 = 2. Rows count from 1 so that 0 can mean "no holder field".
    return index == 6 || index == 8 || index == 10 ? (index - 4) / 2 : 0;
}

// The text the field had when the screen opened.
QString openedText(const HotekiState& s, int index)
{
    switch (index) {
    case 2:
        return s.OpenedUserName;
    case 3:
        return s.OpenedUserAddress;
    case 11:
        return s.OpenedRequesterName;
    case 12:
        return s.OpenedRequesterAddress;
    default:
        break;
    }
    const int row = holderRow(index);
    return row > 0 ? s.OpenedHolderName[row - 1] : QString();
}

QString nameSource(const HotekiState& s, const NameListRequest& r, int index, int code)
{
    switch (code) {
    case 0:
        return s.HtkKokyaku.使用者;
    case 1:
        return s.HtkKokyaku.依頼者;
    case 2:
        return r.texts[2];
    case 3:
        return r.texts[11];
    case 4:
    case 5:
    case 6:
        // Code 5 reads texts[2 * 2 + 4], which is texts[8], the holder of row 2.
        return r.texts[2 * (code - 3) + 4]; // holders of data rows 1-3, whatever their places
    case 7:
        return openedText(s, index);
    default:
        return QString();
    }
}

QString addressSource(const HotekiState& s, const NameListRequest& r, int index, int code)
{
    switch (code) {
    case 0:
        return s.HtkKokyaku.使用者住所;
    case 1:
        return s.HtkKokyaku.依頼者住所;
    case 2:
        return r.texts[3];
    case 3:
        return r.texts[12];
    case 4:
        return openedText(s, index);
    default:
        return QString();
    }
}
} // namespace

bool NameList_HasList(int index)
{
    switch (index) {
    case 2:
    case 3:
    case 4:
    case 6:
    case 8:
    case 10:
    case 11:
    case 12:
        return true;
    default:
        return false;
    }
}

NameListRequest NameList_Prepare(const HotekiSnapshot& h, int index)
{
    NameListRequest r;
    if (!NameList_HasList(index))
        return r;
    const HotekiFields& f = h.f;
    r.open = true;
    // A Tag without a leading number gives code 0.
    r.currentCode = f.imText1[index].Tag.left(5).trimmed().toInt();
    for (int i = 0; i < int(r.texts.size()); ++i)
        r.texts[i] = FieldText(f, i);
    r.textBefore = r.texts[index];
    if (index == 4) {
        r.title = r.kind = kUseKind;
        r.xOffset = 2040;
        r.yOffset = 5990;
        r.fixedY = true;
        return r;
    }
    // The user's and the requester's fields by title and list position; a policy holder's list is titled
    // with the place its row stands in now.
    static const struct {
        int index;
        const char* title;
        int x;
    } fixedLists[] = {{2, "使用者の氏名", 2400},
                      {3, "使用者の住所", 2400},
                      {11, "整備依頼者の氏名", 9360},
                      {12, "整備依頼者の住所", 9360}};
    // This title and offset are provisional: the loop below replaces both for the four fixed
    // fields, so they last only for a holder.
    r.title = QStringLiteral("契約者氏名(%1段目)").arg(InsRow_Place(f, holderRow(index) + 5));
    r.xOffset = 9720;
    for (const auto& l : fixedLists) {
        if (l.index == index) {
            r.title = QString::fromUtf8(l.title);
            r.xOffset = l.x;
        }
    }
    // The caption's wording picks the code set, so a name title that loses 氏名 would be resolved
    // with the address sources.
    const bool name = r.title.contains(QStringLiteral("氏名"));
    r.kind = name ? kNameKind : kAddressKind;
    r.keepCode = name ? kNameKeep : kAddressKeep;
    return r;
}

void NameList_Take(HotekiSnapshot& h, int index, const NameListRequest& request, bool chosen, int selCode)
{
    if (!request.open)
        return;
    // The use list moves on from the field whether a use was chosen or not.
    if (request.kind == kUseKind) {
        h.s.Request.keys = Keys_Repeat(KeyStep::Enter);
        return;
    }
    if (!chosen)
        return;
    QString& text = FieldText(h.f, index);
    // Tested before the sources, which do not know the keep code and would return an empty text
    // for it.
    if (selCode == request.keepCode) {
        text = request.textBefore;
        h.s.Request.focus = HotekiField{HotekiControl::imText1, index};
        return;
    }
    text = request.kind == kNameKind ? nameSource(h.s, request, index, selCode)
                                     : addressSource(h.s, request, index, selCode);
    h.s.Request.keys = Keys_Repeat(KeyStep::Enter);
}

bool NameList_OnChange(HotekiSnapshot& h, int index)
{
    // " 0 " counts as the request for a list, "10" does not.
    if (!NameList_HasList(index) || FieldText(h.f, index).trimmed() != QLatin1String("0"))
        return false;
    h.s.Request.beep = true;
    return true;
}

} // namespace lm::certificate
