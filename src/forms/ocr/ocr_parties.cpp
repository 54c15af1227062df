/*
 * Keeps the party fields of an OCR sheet and the boxes coded from them in step while the clerk
 * edits. Leaving a field compares owner, user and base location and sets the same-as boxes; a
 * changed same-as box then copies one party's text to the other and clears the boxes it replaces,
 * or codes the text again. Sheets with owner codes follow these rules, while corporate-user sheets
 * have their own for the representative's name and the name switches. The focus functions work as
 * a pair: the text noted on entry decides on leaving whether the field was edited.
 */
#include "forms/ocr/ocr_parties.h"

#include "lmstool/code_list.h"
#include "platform/vb/vb.h"
#include "print/ocr_address.h"
#include "print/ocr_names.h"

namespace lm::forms
{

namespace
{

// The result points into the traits' own table and is null for a text field that belongs to no
// party.
const OcrPartyField* partyField(const OcrSheetTraits& t, int index)
{
    for (const OcrPartyField& p : t.parties)
        if (p.index == index)
            return &p;
    return nullptr;
}

bool ownerCodes(const OcrSheetState& st)
{
    return st.traits().partyRules == OcrPartyRules::OwnerCodes;
}

bool corpUser(const OcrSheetState& st)
{
    return st.traits().partyRules == OcrPartyRules::CorpUser;
}

QString sameMark(bool same)
{
    return same ? QStringLiteral("1") : QString();
}

// Sets a same-as box; true when its value changed (its rule has then run).
bool setSame(OcrSheetState& st, int box, bool same)
{
    // The values are compared around the write because a change runs the box's rule by itself.
    // Callers use a false result to run the rule on their own where an edit needs it, so it does
    // not run twice.
    const QString before = st.imText2(box);
    st.setImText2(box, sameMark(same));
    return st.imText2(box) != before;
}

int restCell(const OcrSheetState& st, int firstBox)
{
    (void)st;
    // An address occupies one run of boxes whose remainder begins at a fixed distance: a first box
    // of 60 puts it at 74. OcrFill_Sheet1 uses the same distance when it disables boxes.
    return firstBox + 14;
}

void codeUser(OcrSheetState& st)
{
    const OcrPartyBoxes& b = st.traits().partyBoxes;
    // An empty address clears the boxes and is not sent through the coding.
    if (st.imText1(4).isEmpty())
        print::Ocr_ClearBoxesAll(st, b.restCount, b.userAddress, restCell(st, b.userAddress));
    else
        OcrAddress_Code(st, st.imText1(4), b.secondKind, kSecondParty, b.userAddress);
}

// A same-as box set: the field of one party takes the other's text.
void copySame(OcrSheetState& st, int firstField, int secondField)
{
    // The direction depends on the sheet: either the owner's text goes to the user's field or the
    // user's to the owner's.
    if (st.traits().partyBoxes.sameFillsSecond)
        st.setText1(secondField, st.imText1(firstField));
    else
        st.setText1(firstField, st.imText1(secondField));
}

void userSameRule(OcrSheetState& st)
{
    const OcrPartyBoxes& b = st.traits().partyBoxes;
    // With "1" the mark replaces the name on the paper, so the user's name boxes are emptied after
    // the copy.
    if (st.imText2(b.userSame) == QStringLiteral("1")) {
        copySame(st, 1, 3);
        print::Ocr_ClearBoxes(st, b.nameCount, b.userName);
    } else {
        print::Ocr_FillBoxes(st, st.imText1(3), b.nameCount, b.userName);
    }
}

void userAddressSameRule(OcrSheetState& st)
{
    const OcrPartyBoxes& b = st.traits().partyBoxes;
    if (st.imText2(b.userAddressSame) == QStringLiteral("1")) {
        copySame(st, 2, 4);
        print::Ocr_ClearBoxesAll(st, b.restCount, b.userAddress, restCell(st, b.userAddress));
    } else {
        codeUser(st);
    }
}

void baseSameRule(OcrSheetState& st)
{
    const OcrPartyBoxes& b = st.traits().partyBoxes;
    if (st.imText2(b.baseSame) == QStringLiteral("1")) {
        // The address is still coded although its boxes are cleared: the code is kept in AddrCodes
        // and the prefecture found goes to BaseLocation and the combo box.
        QString address = st.imText1(b.baseField), rest;
        const QString code = print::Ocr_AddressToCode(address, QStringLiteral("使用本拠地"), st.AddrWork,
                                                      st.cfg.ocr.CityForm, rest);
        st.AddrCodes[kBase].code = (code + QString(12, u' ')).left(12);
        st.BaseLocation = st.AddrWork.都道府県名;
        // An address without a recognised prefecture leaves the combo box as it is.
        if (!st.BaseLocation.isEmpty())
            st.at(ocrctl::Combo, 0).Text = st.BaseLocation;
        print::Ocr_ClearBoxesAll(st, b.restCount, b.baseAddress, restCell(st, b.baseAddress));
    } else {
        // When the base differs from the address, only the prefecture shown in the combo box is
        // coded.
        OcrAddress_Code(st, st.text(ocrctl::Combo, 0), QStringLiteral("使用本拠地"), kBase, b.baseAddress);
    }
}

// The base location's field was left: its same-as box follows whether the address lies in the prefecture
// shown, and an edited address codes the base location again.
void baseSameOnLeave(OcrSheetState& st, bool edited)
{
    const OcrPartyBoxes& b = st.traits().partyBoxes;
    const QString address = st.imText1(b.baseField);
    const bool changed =
        setSame(st, b.baseSame, !address.isEmpty() && address.startsWith(st.text(ocrctl::Combo, 0)));
    // An edit within the same prefecture leaves the box at "1", so no change runs the rule; it is
    // called here to renew the code kept for the base.
    if (!changed && edited && st.imText2(b.baseSame) == QStringLiteral("1"))
        baseSameRule(st);
}

QString customerValue(const KokyakuRec& k, int code, bool name)
{
    // Code 0 is the user; anything else gives the owner. OcrParty_List passes only 0 and 1.
    if (code == 0)
        return name ? k.使用者 : k.使用者住所;
    return name ? k.依頼者 : k.依頼者住所;
}

} // namespace

std::optional<print::Box> OcrParty_PrintedBox(const OcrSheetTraits& t, int index)
{
    const OcrPartyField* p = partyField(t, index);
    if (!p)
        return std::nullopt;
    return p->name ? print::Box::OcrName : print::Box::OcrAddress;
}

bool OcrParty_Holds(print::Box box, const QString& text)
{
    // Carriage returns are removed first, so both kinds of line end count alike. Breaks do not
    // count towards the limit: "AB" and "CD" on two lines are four characters.
    const QStringList lines = QString(text).remove(u'\r').split(u'\n');
    return lines.size() <= 2 && lines.join(QString()).size() <= print::Box_Limit(box).chars;
}

void OcrAddress_Code(OcrSheetState& st, const QString& address, const QString& kind, OcrParty party,
                     int firstBox, quint32 markColour)
{
    // Works on a copy, so the caller's address is not changed by the coding.
    QString text = address, rest;
    const QString code = print::Ocr_AddressToCode(text, kind, st.AddrWork, st.cfg.ocr.CityForm, rest);
    OcrAddrCode& a = st.AddrCodes[size_t(party)];
    a.code = (code + QString(12, u' ')).left(12);
    const OcrPartyBoxes& b = st.traits().partyBoxes;
    print::Ocr_SplitChome(rest, b.chomeWidth[size_t(party)], a.chome, a.rest);
    // The parts pass through the filler as work copies and are stored again afterwards, so
    // AddrCodes ends up with whatever the filler left in them.
    QString c = a.code, chome = a.chome, number = a.rest;
    print::Ocr_FillBoxesNum(st, c, chome, number, st.traits().partyBoxes.restCount, firstBox,
                            restCell(st, firstBox), markColour);
    a.code = c;
    a.chome = chome;
    a.rest = number;
    // A negative basePrefectureParty lets each coded party set the base location; otherwise only
    // the named party and the base itself do. The last address coded wins.
    if (b.basePrefectureParty < 0 || party == b.basePrefectureParty || party == kBase)
        st.BaseLocation = st.AddrWork.都道府県名;
}

void OcrParty_List(OcrSheetState& st, int index, const CodeListPorts& lists)
{
    const OcrPartyField* p = partyField(st.traits(), index);
    if (!p || !st.has(ocrctl::Text1, index) || !st.at(ocrctl::Text1, index).Enabled)
        return;
    // While the list is open for the user's name, a tick of the representative's switch must not
    // pull the focus away.
    if (corpUser(st) && index == 3)
        st.UserNameUnfocused = false;
    OcrCtl& field = st.at(ocrctl::Text1, index);
    const QPoint at = st.listPlace ? st.listPlace({ocrctl::Text1, index}) : QPoint();
    // The list works on copies, so leaving it without a choice changes neither the field nor its
    // tag. The number at the start of the tag preselects the entry, 0 when there is none.
    QString text = field.Text;
    QString tag = field.Tag;
    const QVariant current = vb::ValInt(field.Tag.left(5)).value_or(0);
    if (!CodeList_SelectText(lists, at.x(), at.y(), p->title,
                             p->name ? QStringLiteral("氏名２") : QStringLiteral("住所２"), current, text,
                             tag))
        return;
    field.Tag = tag;
    const int code = codeSelection().SelCode.toInt();
    // Codes 0 and 1 take the user's or owner's value from the customer record, 2 empties the field
    // and puts the cursor there for typing, and other codes take the text returned by the list.
    if (code == 0 || code == 1) {
        st.setText1(index, customerValue(st.kokyaku, code, p->name));
    } else if (code == 2) {
        st.setText1(index, QString());
        st.focus({ocrctl::Text1, index});
    } else {
        st.setText1(index, text);
    }
}

void OcrParty_GotFocus(OcrSheetState& st, int index)
{
    st.FocusField = index;
    st.FocusFieldText = st.has(ocrctl::Text1, index) ? st.imText1(index) : QString();
    if (corpUser(st) && index == 3)
        st.UserNameUnfocused = false;
}

void OcrParty_LostFocus(OcrSheetState& st, int index)
{
    // A field left without a matching OcrParty_GotFocus counts as edited, so its boxes are rather
    // coded once too often than left out of date.
    const bool edited = st.FocusField != index || st.FocusFieldText != st.imText1(index);
    st.FocusField = -1;
    if (corpUser(st)) {
        if (index == 3)
            st.UserNameUnfocused = true;
        return;
    }
    if (!ownerCodes(st))
        return;
    const OcrPartyBoxes& b = st.traits().partyBoxes;
    // The four texts are taken before a same-as box is set, because its rule can rewrite the
    // fields while this function is still comparing them.
    const QString owner = st.imText1(1), ownerAddress = st.imText1(2);
    const QString user = st.imText1(3), userAddress = st.imText1(4);
    switch (index) {
    case 1:
        // Equal but empty names do not count as the same; the other comparisons below keep this
        // rule too.
        setSame(st, b.userSame, user == owner && !owner.isEmpty());
        if (owner.isEmpty())
            print::Ocr_ClearBoxes(st, b.nameCount, b.ownerName);
        else
            print::Ocr_FillBoxes(st, owner, b.nameCount, b.ownerName);
        break;
    case 2:
        setSame(st, b.userAddressSame, userAddress == ownerAddress && !ownerAddress.isEmpty());
        // baseField names the address that the base location is compared with, 2 for the owner's
        // and 4 for the user's, so only leaving that field updates the base.
        if (b.baseField == 2)
            baseSameOnLeave(st, edited);
        if (ownerAddress.isEmpty()) {
            print::Ocr_ClearBoxesAll(st, b.restCount, b.ownerAddress, restCell(st, b.ownerAddress));
        } else {
            OcrAddress_Code(st, ownerAddress, b.firstKind, kFirstParty, b.ownerAddress);
            if (st.Tab == 2)
                st.focus({ocrctl::Text1, 3});
        }
        break;
    case 3:
        // The user's name boxes follow an edited name also when the same-as box keeps its value.
        if (!setSame(st, b.userSame, owner == user && !user.isEmpty()) && edited)
            userSameRule(st);
        break;
    case 4: {
        const bool sameChanged =
            setSame(st, b.userAddressSame, ownerAddress == userAddress && !userAddress.isEmpty());
        // Runs the rule only when the box kept its value; a changed box has already run it.
        if (!sameChanged && edited)
            userAddressSameRule(st);
        if (b.baseField == 4)
            baseSameOnLeave(st, edited);
        break;
    }
    default:
        break;
    }
}

void OcrParty_BoxChange(OcrSheetState& st, int box)
{
    if (!ownerCodes(st))
        return;
    const OcrPartyBoxes& b = st.traits().partyBoxes;
    if (box == b.userSame)
        userSameRule(st);
    else if (box == b.userAddressSame)
        userAddressSameRule(st);
    else if (box == b.baseSame)
        baseSameRule(st);
}

void OcrParty_TextChange(OcrSheetState& st, int index)
{
    // The name decides the switch: a corporate name ticks it, another clears it, and the switch in
    // turn controls the representative's field.
    if (corpUser(st) && index == 3)
        st.setCheck(ocrctl::Check1, 0, print::CorpName_Check(st.imText1(3).trimmed()) ? 1 : 0);
}

void OcrParty_CheckClick(OcrSheetState& st, int index)
{
    if (!corpUser(st))
        return;
    const bool on = st.ticked(ocrctl::Check1, index);
    switch (index) {
    case 0: {
        OcrCtl& rep = st.at(ocrctl::Text1, 1);
        rep.Visible = on;
        // The representative from the customer record is filled in only when the field is empty,
        // so a typed name survives switching off and on.
        if (on && rep.Text.isEmpty())
            st.setText1(1, st.kokyaku.法人代表者名);
        // The focus moves to the representative only while the user's name is not being edited;
        // otherwise typing a corporate name would pull the cursor out of the field.
        if (on && !st.FirstActivate && st.UserNameUnfocused)
            st.focus({ocrctl::Text1, 1});
        break;
    }
    case 2:
        st.at(ocrctl::Text1, 3).Enabled = on;
        st.at(ocrctl::Check1, 0).Enabled = on;
        // The representative's field follows this switch only while it is shown; whether it is
        // shown is up to switch 0.
        if (st.at(ocrctl::Text1, 1).Visible)
            st.at(ocrctl::Text1, 1).Enabled = on;
        st.focus({ocrctl::Command, 0});
        break;
    case 3:
        st.at(ocrctl::Text1, 4).Enabled = on;
        st.focus({ocrctl::Command, 0});
        break;
    default:
        break;
    }
}

void OcrCombo_Click(OcrSheetState& st)
{
    if (!ownerCodes(st))
        return;
    const OcrPartyBoxes& b = st.traits().partyBoxes;
    const QString text = st.text(ocrctl::Combo, 0);
    if (!text.isEmpty()) {
        if (st.imText1(b.baseField).startsWith(text)) {
            setSame(st, b.baseSame, true);
        } else if (!setSame(st, b.baseSame, false)) {
            // Reached when the same-as box was already empty, so no change ran the rule and the
            // new prefecture would not be coded otherwise.
            OcrAddress_Code(st, text, QStringLiteral("使用本拠地"), kBase, b.baseAddress);
        }
        // Set last because the coding above may have put its own result into BaseLocation; the
        // clerk's choice is to stand.
        st.BaseLocation = text;
    }
    st.focus({ocrctl::Command, 0});
}

} // namespace lm::forms
