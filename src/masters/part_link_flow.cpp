/*
 * Carries out the commands of the part-link screen on a snapshot of its state: registering,
 * searching, deleting, previewing and printing the links of one section. Each command checks its
 * input, asks or warns through messages, and returns an outcome that tells the screen where to put
 * the focus, which row is current and whether to close. Writes go through a set of replaceable
 * functions, and after a write the links are loaded again, so row indexes from before it no longer
 * hold. The search position lives in the snapshot and is reset whenever the links change.
 */
#include "masters/part_link_flow.h"

#include "base/messages.h"
#include "platform/dao/dao_error.h"
#include "platform/env/prompter.h"
#include "store/db_error.h"

namespace lm::masters
{

namespace
{

// A command that met the section changed by another workstation since the list was shown.
QString linksChanged()
{
    return QStringLiteral("関連付けデータが他の端末で変更されています｡") + QStringLiteral("\r\n") +
           QStringLiteral("最新の内容を表示しますので確認して下さい｡");
}

QString noKind()
{
    return QStringLiteral("記録簿の種類が選択されていません｡");
}

QString noLinks(const PartLinkSnapshot& s)
{
    return s.place.section + QStringLiteral("の関連付けデータは何も設定されていません。");
}

QString itemName(const PartLinkSnapshot& s, int item)
{
    // No choice is held as -1, which gives an empty name here, as does an index past the end.
    return item >= 0 && item < s.bookItems.size() ? s.bookItems[item] : QString();
}

PartLinkOutcome closing()
{
    PartLinkOutcome o;
    o.outcome = ScreenOutcome<>::close();
    return o;
}

} // namespace

PartLinkPorts PartLinkPorts_Default()
{
    // The initializer is positional, so the functions must follow the field order of the struct:
    // add, set mark, remove, load.
    return {PartLinks_Add, PartLinks_SetMark, PartLinks_Delete, PartLinks_Load};
}

std::optional<QStringList> PartLinkFlow_PartsTables(const QString& partsMaster, const QString& title)
{
    QStringList entries;
    try {
        // Tables without a description are left out, and so are five-character names made of M部品９
        // and a full-width digit from ５ to ９: M部品９７ is skipped, M部品９４ stays. The length is tested
        // first so that at(4) is within the name. Each entry is the name and the description
        // joined by ";".
        for (const TableInfo& t : MasterTables_Read(partsMaster))
            if (!t.description.isEmpty() &&
                !(t.name.size() == 5 && t.name.startsWith(QStringLiteral("M部品９")) &&
                  t.name.at(4) >= u'５' && t.name.at(4) <= u'９'))
                entries << t.name + u';' + t.description;
    } catch (const dao::DaoError&) {
        // A failure gives nullopt, which a caller can tell apart from an empty list of tables.
        Err_Raise(DbNotOpened, QStringLiteral("部品マスター"), QString());
        DbError_Report(title);
        return std::nullopt;
    }
    return entries;
}

bool PartLinkFlow_LoadParts(PartLinkSnapshot& s, const QString& partsMaster, const QString& table,
                            const QString& nameContains)
{
    const MasterRows rows = MasterRows_Load({partsMaster,
                                             table,
                                             QStringLiteral("部品名"),
                                             QStringLiteral("単価"),
                                             {QStringLiteral("コード")},
                                             nameContains});
    // s.parts is replaced only after a complete read, so the earlier parts stay when the table is
    // locked or fails.
    if (!rows.ok) {
        Err_Raise(rows.inUse ? DbLocked : DbTableError, QStringLiteral("部品マスター"), table);
        DbError_Report(QStringLiteral("部品関連付け"));
        return false;
    }
    s.parts = rows.rows;
    return true;
}

void PartLink_Reload(PartLinkSnapshot& s, const PartLinkPorts& ports)
{
    s.links = LinkRows_Of(ports.load(s.place.file, s.place.section), s.bookItems);
}

void PartLink_ClearSentence(PartLinkSnapshot& s)
{
    s.sentence.partName.clear();
    // -1 means that nothing is chosen. The part code is not reset here.
    s.sentence.item = -1;
    s.sentence.mark = -1;
}

PartLinkOutcome PartLinkFlow_Register(PartLinkSnapshot& s, const PartLinkPorts& ports)
{
    const QString title = QStringLiteral("部品関連付け登録");
    LinkSentence& in = s.sentence;
    PartLinkOutcome o;
    const LinkCheck check =
        LinkRegister_Check(s.category >= 0 && !s.kindText.isEmpty(), in.partName, in.item, in.mark);
    if (!check.message.isEmpty()) {
        Msg_Exclamation(check.message, title);
        // check.focus is used as an index into this array, so the order must match the numbering
        // in LinkRegister_Check and the value must lie between 0 and 3.
        const PartLinkFocus targets[4] = {PartLinkFocus::Kind, PartLinkFocus::Parts, PartLinkFocus::Item,
                                          PartLinkFocus::Mark};
        o.focus = targets[check.focus];
        return o;
    }
    const QString item = itemName(s, in.item);
    // An existing link is looked for by part name and item name, not by part code. A hit turns the
    // registration into a change of that link's mark.
    const int k = LinkRow_Duplicate(s.links, in.partName, item);
    PartLink link;
    LinkChange r;
    if (k >= 0) {
        int buttons = 4;
        if (Msg_Question(LinkOverwrite_Question(in.partName, item, s.links[k]),
                         QStringLiteral("上書き確認メッセージ"), buttons) != AnsYes) {
            // Declining the overwrite drops the input and writes nothing.
            PartLink_ClearSentence(s);
            return o;
        }
        r = ports.setMark(s.place, s.links[k].link, in.mark);
        // The stored link is taken over with the new mark number, so that its row can be found
        // again after the reload.
        link = s.links[k].link;
        link.markNo = in.mark;
    } else {
        link.code = in.partCode;
        link.name = in.partName;
        link.position = in.item;
        link.markNo = in.mark;
        link.mark = LinkMarkCode(in.mark);
        r = ports.add(s.place, link);
    }
    // Giving up leaves the input and the list as they are, so the command can simply be repeated.
    // A failure closes the screen instead.
    if (r == LinkChange::GivenUp)
        return o;
    if (r == LinkChange::Failed)
        return closing();
    // The list shows the section as the file holds it now, with what other workstations wrote.
    PartLink_Reload(s, ports);
    o.showLinks = true;
    if (r == LinkChange::Stale) {
        // The inputs stay, to be registered again over what is stored now.
        Msg_Exclamation(linksChanged(), title);
        o.current = s.links.isEmpty() ? -1 : 0;
        return o;
    }
    // The row is looked up afresh because the reload may have moved it, for instance when another
    // workstation added links.
    o.current = LinkRow_Find(s.links, link);
    PartLink_ClearSentence(s);
    // The saved search position refers to the list before the reload, so the next search has to
    // start from the top.
    s.searchNext = false;
    return o;
}

PartLinkOutcome PartLinkFlow_Search(PartLinkSnapshot& s)
{
    const QString title = QStringLiteral("部品関連付け検索");
    PartLinkOutcome o;
    if (s.category < 0) {
        Msg_Exclamation(noKind(), title);
        o.focus = PartLinkFocus::Kind;
        return o;
    }
    if (s.links.isEmpty()) {
        Msg_Exclamation(noLinks(s), title);
        return o;
    }
    const QString part = s.sentence.partName;
    const QString item = itemName(s, s.sentence.item);
    // Either name alone is enough to search by. Only when both are empty is the search turned
    // down.
    if (part.isEmpty() && item.isEmpty()) {
        Msg_Exclamation(QStringLiteral("部品名、記録簿項目名のいずれも選択されていないため") +
                            QStringLiteral("検索できません。"),
                        title);
        o.focus = PartLinkFocus::Parts;
        return o;
    }
    const bool fresh = !s.searchNext;
    if (fresh)
        s.searchFrom = 0;
    // With hits at rows 2 and 5, the first search returns 2 and stores 3 as the next start, the
    // second returns 5 and stores 6, and the third finds nothing and says there are no more.
    const int g = LinkRow_Search(s.links, s.searchFrom, part, item);
    if (g >= 0) {
        o.moveTo = true;
        o.current = g;
        s.searchFrom = g + 1;
        s.searchNext = true;
        return o;
    }
    // The wording depends on fresh: a first search without a hit says there is no such data, a
    // continued one that there is no further data. Clearing the sentence afterwards means new
    // input is needed before the next search.
    s.searchNext = false;
    Msg_Exclamation(fresh ? QStringLiteral("データが存在しません。")
                          : QStringLiteral("これ以上データが存在しません。"),
                    title);
    PartLink_ClearSentence(s);
    return o;
}

PartLinkOutcome PartLinkFlow_Delete(PartLinkSnapshot& s, const PartLinkPorts& ports)
{
    PartLinkOutcome o;
    const int h = s.currentLink;
    // The current row may be unset or lie outside the list, so it is checked before it is used as
    // an index.
    if (s.links.isEmpty() || h < 0 || h >= s.links.size())
        return o;
    int buttons = 256;
    if (Msg_Question(LinkDelete_Question(s.links[h]), QStringLiteral("削除確認メッセージ"), buttons) !=
        AnsYes)
        return o;
    const LinkChange r = ports.remove(s.place, s.links[h].link);
    if (r == LinkChange::GivenUp)
        return o;
    if (r == LinkChange::Failed)
        return closing();
    // The list is reloaded for a stale link as well, so the message about the change appears once
    // the snapshot holds the latest rows. The links[h] used above must not be read again after
    // this.
    PartLink_Reload(s, ports);
    if (r == LinkChange::Stale)
        Msg_Exclamation(linksChanged(), QStringLiteral("部品関連付け削除"));
    o.showLinks = true;
    // The new current row is worked out from the old index and the size after the reload, which
    // may differ from the old size by more than one.
    o.current = LinkRow_AfterDelete(h, int(s.links.size()));
    s.searchNext = false;
    return o;
}

bool PartLinkFlow_PrintChecks(const PartLinkSnapshot& s, const QString& title, PartLinkFocus& focus)
{
    // The focus is reset first, so a caller never sees a leftover target. An empty list gives a
    // message but no focus target.
    focus = PartLinkFocus::None;
    if (s.category < 0) {
        Msg_Exclamation(noKind(), title);
        focus = PartLinkFocus::Kind;
        return false;
    }
    if (s.links.isEmpty()) {
        Msg_Exclamation(noLinks(s), title);
        return false;
    }
    return true;
}

PartLinkOutcome PartLinkFlow_Preview(PartLinkSnapshot& s, const QDate& today,
                                     const std::function<bool()>& startPreview)
{
    PartLinkOutcome o;
    if (!PartLinkFlow_PrintChecks(s, QStringLiteral("部品関連付け印字"), o.focus))
        return o;
    // When the preview does not start, s.doc keeps what it held before.
    if (!startPreview())
        return o;
    s.doc = PartLink_ListDoc(s, today);
    // The preview produces just the first page here, while PartLinkFlow_Print hands the whole
    // document to LinkList_Print.
    s.doc.page = 1;
    LinkList_PrintPage(s.doc);
    return o;
}

PartLinkOutcome PartLinkFlow_Print(PartLinkSnapshot& s, const QDate& today)
{
    PartLinkOutcome o;
    if (!PartLinkFlow_PrintChecks(s, QStringLiteral("部品関連付け印字"), o.focus))
        return o;
    s.doc = PartLink_ListDoc(s, today);
    // A failed print closes the screen, unlike a failed check, which leaves it open.
    if (!LinkList_Print(s.doc))
        return closing();
    return o;
}

void PartLinkFlow_AutoSearch(bool on)
{
    if (on)
        Msg_Info(LinkAutoSearch_Explanation(), QStringLiteral("検索機能の説明"));
}

LinkListDoc PartLink_ListDoc(const PartLinkSnapshot& s, const QDate& today)
{
    // The date comes from the caller and not from the clock, so the same snapshot and date give
    // the same document.
    LinkListDoc d;
    d.kindText = s.kindText;
    d.section = s.place.section;
    d.rows = s.links;
    d.today = today;
    return d;
}

} // namespace lm::masters
