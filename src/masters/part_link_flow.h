#pragma once
// The part-link screen's state as plain values and its commands as flows over it: 登録 (new link or a new
// mark over a link of the same part and item, after the question), 検索 and 次検索 through the list, 削除
// after the question, and the checks before the list is printed. The link file is reached through the
// ports, so that a test steers a store that fails or finds the section changed; the questions and messages
// go through the prompter. A flow returns what the widget is to do afterwards.

#include "base/screen_outcome.h"
#include "masters/link_list_print.h"
#include "masters/master_rows.h"
#include "masters/part_link_rules.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace lm::masters
{

// The sentence being put together: 「交換部品入力で <part> が入力されたら 記録簿の <item> に 記号 <mark>
// を…」.
struct LinkSentence {
    QString partCode; // the parts master's code of the picked part
    QString partName; // SSPanel1(0)
    int item = -1;    // CSComboBox2(1): the index in the kind's item list
    int mark = -1;    // CSComboBox2(2)
    bool filled() const { return mark >= 0; }
};

struct PartLinkSnapshot {
    QVector<LinkKind> kinds;
    int category = -1;   // the chosen kind's category; -1 before a kind is chosen
    QString kindText;    // SSPanel1(1)
    PartLinkPlace place; // where the kind's links are kept (its section names them on the screen)
    QStringList bookItems;
    QVector<LinkRow> links; // the kind's section as the file held it when last read
    QVector<MasterRow> parts;
    LinkSentence sentence;
    bool searchNext = false; // SSCommand1(2) reads 次検索: the next search goes on from searchFrom
    int searchFrom = 0;
    int currentLink = -1;    // the link list's current row
    LinkListDoc doc;         // the list being shown in the preview
    int areaLast = -1;       // the parts table last shown (CSComboBox1's index)
    bool searchOpen = false; // the part-name search box is shown
    bool first = true;       // until the first activation has filled the lists
};

// Where the commands reach the link file. PartLinkPorts_Default() gives the program's.
struct PartLinkPorts {
    std::function<LinkChange(const PartLinkPlace&, const PartLink&)> add;
    std::function<LinkChange(const PartLinkPlace&, const PartLink&, int markNo)> setMark;
    std::function<LinkChange(const PartLinkPlace&, const PartLink&)> remove;
    std::function<QVector<PartLink>(const QString& file, const QString& section)> load;
};
PartLinkPorts PartLinkPorts_Default();

// Which control takes the focus after a command.
enum class PartLinkFocus { None, Kind, Parts, Item, Mark };

// What the widget does after a command: close the screen (a store that failed and said so), show the list
// again standing on `current` (-1: no row), or only move the list to `current`, then the focus.
struct PartLinkOutcome {
    ScreenOutcome<> outcome{};
    bool showLinks = false;
    bool moveTo = false;
    int current = -1;
    PartLinkFocus focus = PartLinkFocus::None;
};

// The parts tables of the parts master at `partsMaster` the screen offers ("name;description", the link
// tables M部品９５ to ９９ left out). Nothing, the failure reported under `title`, when the master cannot be
// read: the screen then closes.
std::optional<QStringList> PartLinkFlow_PartsTables(const QString& partsMaster, const QString& title);
// The parts of `table` (whose names hold `nameContains`, when given) into the snapshot. False, the failure
// reported, when the table cannot be read: the screen then closes.
bool PartLinkFlow_LoadParts(PartLinkSnapshot& s, const QString& partsMaster, const QString& table,
                            const QString& nameContains);

// The kind's section read again through the ports.
void PartLink_Reload(PartLinkSnapshot& s, const PartLinkPorts& ports);
// The sentence emptied (after a registration, a refusal of the overwrite, a search that found nothing).
void PartLink_ClearSentence(PartLinkSnapshot& s);

// 登録: the checks (the first missing input named, its list focused), then a new link, or after the
// overwrite question a new mark over the listed link of the same part and item; the list is read again
// (told when another workstation changed the section meanwhile: the inputs stay to be registered again).
PartLinkOutcome PartLinkFlow_Register(PartLinkSnapshot& s, const PartLinkPorts& ports);
// 検索 / 次検索 by the sentence's part name, item, or both.
PartLinkOutcome PartLinkFlow_Search(PartLinkSnapshot& s);
// 削除 of the current link after the question.
PartLinkOutcome PartLinkFlow_Delete(PartLinkSnapshot& s, const PartLinkPorts& ports);
// The checks before the list is printed or shown: a kind chosen and links to list. False (said) when not;
// `focus` then names the list to go to.
bool PartLinkFlow_PrintChecks(const PartLinkSnapshot& s, const QString& title, PartLinkFocus& focus);
// 印刷ﾌﾟﾚﾋﾞｭｰ: the checks, then `startPreview` opens the screen's preview and chooses its paper, and the
// first page of the kind's links as they stand, dated `today`, is drawn on it (no paper: nothing drawn).
PartLinkOutcome PartLinkFlow_Preview(PartLinkSnapshot& s, const QDate& today,
                                     const std::function<bool()>& startPreview);
// 印刷: the checks, then the list's paper run on the printer; a printer that could not be chosen closes the
// screen.
PartLinkOutcome PartLinkFlow_Print(PartLinkSnapshot& s, const QDate& today);
// The automatic item search switched on or off: on, its explanation is shown.
void PartLinkFlow_AutoSearch(bool on);
// The list document of the kind's links as they stand, dated `today`.
LinkListDoc PartLink_ListDoc(const PartLinkSnapshot& s, const QDate& today);

} // namespace lm::masters
