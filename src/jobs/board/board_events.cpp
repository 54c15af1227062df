// The board's key, click and double-click rules over the board's snapshot.
#include "jobs/board/board_events.h"

#include "print/marks.h"

#include <Qt>

namespace lm::jobs
{

// A key without a case here returns with `used` false and so passes on. Ctrl and Shift are copied
// unjudged; whether they make a delete the hidden one is for Board_HiddenDelete.
BoardKeyRequest Board_KeyDown(int key, bool ctrl, bool shift)
{
    BoardKeyRequest r;
    if (key == Qt::Key_Insert)
        r.command = 0;
    else if (key == Qt::Key_Delete)
        r.command = 1;
    else if (key == Qt::Key_Escape)
        r.outcome = ScreenOutcome<>::close();
    else
        return r;
    r.used = true;
    r.ctrl = ctrl;
    r.shift = shift;
    return r;
}

BoardKeyRequest Grid_KeyDown(const BoardView& v, int key, bool ctrl, bool shift)
{
    // Both Enter keys are used up even in a column outside 2-17, where `openItem` stays -1 and
    // nothing opens.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        BoardKeyRequest r;
        r.used = true;
        r.openItem = Board_WorkItem(v.currentColumn);
        return r;
    }
    if (key == Qt::Key_Space) {
        BoardKeyRequest r;
        r.used = true;
        r.space = true;
        return r;
    }
    return Board_KeyDown(key, ctrl, shift);
}

bool Grid_KeyUpMovesMark(const BoardView& v, int key)
{
    // With no current row or column the mark has no cell to move to.
    if (v.currentRow < 0 || v.currentColumn < 0)
        return false;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

int Board_WorkItem(int column)
{
    return column >= 2 && column <= 17 ? column : -1;
}

QString Board_WorkItemMenu(int index, const BoardSettings& s)
{
    // HhcType shapes three items. With 5, item 4 opens mnuInput_C, item 11 opens nothing and item
    // 12 runs mnuPrint_A4; with 6, item 4 is empty as well; with 1, items 11 and 12 run
    // mnuPrint_A1 and mnuPrint_A2.
    const int hhc = s.marks.HhcType;
    const bool handheldPrint = hhc == 5 || hhc == 6;
    switch (index) {
    case 2:
        return QStringLiteral("mnuInput_A");
    case 3:
        return QStringLiteral("mnuInput_B");
    case 4:
        return hhc != 0 && hhc != 2 && hhc != 6 ? QStringLiteral("mnuInput_C") : QString();
    case 5:
        return s.marks.InstrHandwritten == 0 ? QStringLiteral("mnuInput_D") : QString();
    case 6:
        return s.marks.PartsHandwritten == 0 ? QStringLiteral("mnuInput_E") : QString();
    case 7:
        return QStringLiteral("mnuInput_F");
    case 8:
        return QStringLiteral("mnuInput_G");
    case 9:
        return s.LineCpuActive != 3 ? QStringLiteral("mnuInput_H11") : QString();
    case 10:
        return QStringLiteral("mnuInput_I");
    case 11:
        return handheldPrint ? QString() : QStringLiteral("mnuPrint_A1");
    case 12:
        return handheldPrint ? QStringLiteral("mnuPrint_A4") : QStringLiteral("mnuPrint_A2");
    case 13:
        return QStringLiteral("mnuPrint_C");
    case 14:
        return QStringLiteral("mnuPrint_E");
    case 15:
        return QStringLiteral("mnuPrint_F");
    case 16:
        return QStringLiteral("mnuPrint_H");
    case 17:
        return QStringLiteral("mnuPrint_K");
    default:
        return QString();
    }
}

SpacePlan Board_SpacePlan(const BoardSettings& s, int windowState)
{
    SpacePlan p;
    // The count is set to the full refresh time, not to its start, so the next Board_RefreshTick
    // finds it due: with RefreshTime 6 it compares 6 >= 6. A member left unset means that count is
    // not touched.
    if (s.RefreshTime != 0)
        p.refreshTicks = s.RefreshTime;
    else
        p.activate = windowState == 0;
    // The key fetches the mail in the tick that follows: set after the refresh, which starts the count
    // anew.
    if (s.mailReserveOn())
        p.mailTicks = s.MailInterval;
    return p;
}

BoardCommand Board_ButtonCommand(int index, const BoardSettings& s)
{
    switch (index) {
    case 0:
        return BoardCommand::NewJob;
    case 1:
        return BoardCommand::Delete;
    case 2:
        return s.BoardReserveButton == 1 ? BoardCommand::Reserve : BoardCommand::End;
    case 3:
        return BoardCommand::Measuring;
    case 4:
        return BoardCommand::Search;
    case 6:
        return s.ProcessListKind != 0 ? BoardCommand::ProcessListScreen : BoardCommand::PrintList;
    case 7:
        return BoardCommand::FlagTool;
    case 8:
        return BoardCommand::Scanner;
    case 9:
        return BoardCommand::OcrPaper;
    case 10:
        return BoardCommand::Tecset;
    // Index 5 has no case and gives None, as does an index outside 0-10.
    default:
        return BoardCommand::None;
    }
}

SearchPlan Board_SearchPlan(int action)
{
    // An action without a case returns the plan as built: no screen and no menu, so there is
    // nothing to carry out.
    SearchPlan p;
    switch (action) {
    case 2:
        p.screen = ScreenId::DoitForm;
        p.pickedVehicle = p.plateFromId = true;
        break;
    case 3:
        p.menu = QStringLiteral("mnuDisp_F");
        p.pickedVehicle = true;
        break;
    case 4:
    case 5:
    case 7:
        p.screen = ScreenId::KarteForm;
        p.chartPage = action == 4   ? ChartMode::Inspection
                      : action == 5 ? ChartMode::Maintenance
                                    : ChartMode::All;
        p.pickedVehicle = p.reloadCriteria = true;
        break;
    case 6:
        p.menu = QStringLiteral("mnuInput_A");
        p.newJob = true;
        break;
    default:
        break;
    }
    return p;
}

ScreenOpening Board_SearchOpening(const SearchPlan& p, const BoardHandOff& handOff)
{
    // This test comes first because the plate plan also names DoitForm, and the general path at
    // the end would open it without the picked vehicle's identity mode.
    if (p.plateFromId)
        return Screen_Opening<ScreenId::DoitForm>(IntakeOpen{IntakeMode::Identity, true, 0, handOff.vehicle});
    if (p.screen == ScreenId::KarteForm)
        return Screen_HandedOff(Screen_Opening<ScreenId::KarteForm>({p.chartPage}), handOff);
    // A plan that runs a menu command has no screen and would fall back to DoitForm here, so
    // `p.screen` is to be checked before the call.
    return Screen_OpeningFor(p.screen.value_or(ScreenId::DoitForm), handOff);
}

bool Board_HiddenDelete(bool ctrl, bool shift, const BoardSettings& s)
{
    return ctrl && shift && s.LinkCpuKind != 0;
}

int Board_RowAfterDelete(int deletedRow, int rowCountAfter)
{
    if (deletedRow == 0)
        return -1;
    // The next row moves up into the gap, so the index stays unless it now lies past the end. Of 5
    // rows, deleting row 2 gives 2 (2 < 4); deleting row 4 gives 3.
    return deletedRow < rowCountAfter ? deletedRow : deletedRow - 1;
}

TickStep Board_MailTick(const BoardSettings& s, int mailTicks)
{
    if (!s.mailReserveOn())
        return {mailTicks, false};
    // With MailInterval 3 the count goes 1, 2, 3; the tick that finds 3 is due and hands back 1,
    // so the mail is fetched in one tick out of three.
    const bool due = mailTicks >= s.MailInterval;
    return {due ? 1 : mailTicks + 1, due};
}

TickStep Board_RefreshTick(const BoardSettings& s, int refreshTicks)
{
    if (s.RefreshTime == 0)
        return {refreshTicks, false};
    const bool due = refreshTicks >= s.RefreshTime;
    // A due count is handed back unchanged and not restarted here: with RefreshTime 3 it stays 3
    // and due in each tick until the refresh itself sets it anew.
    return {due ? refreshTicks : refreshTicks + 1, due};
}

namespace
{

// A header caption as the status line shows it: without its padding blanks, the long-vowel glyph of
// the mark font as the plain one.
QString statusCaption(QString caption)
{
    // Just the plain blank is stripped at both ends; a full-width blank would stay.
    while (caption.startsWith(u' '))
        caption.remove(0, 1);
    while (caption.endsWith(u' '))
        caption.chop(1);
    // The code point lies in Unicode's private use area, so a font without that glyph could not
    // show it.
    caption.replace(QChar(0xE6DB), QStringLiteral("ー"));
    return caption;
}

} // namespace

MarkPlan Board_MarkPlan(const BoardView& v, int selWorkItem, int prevWorkItem, const BoardSettings& s)
{
    MarkPlan p;
    p.selWorkItem = selWorkItem == 0 ? 2 : selWorkItem;
    p.prevWorkItem = prevWorkItem == 0 ? 2 : prevWorkItem;
    const int sel = p.selWorkItem;
    const QString indent = QStringLiteral("　　　");
    // This is the text for the early return below: the registration alone, with the item's caption
    // line left empty.
    p.panel3 = indent + v.currentReg;
    // Without a handheld the handheld-fed items have no status line.
    if ((sel == 4 || sel == 5 || sel == 7 || sel == 8) && s.marks.HhcType == 0)
        return p;
    // The bounds keep `sel` inside the 21-entry panel arrays; item 1 is treated as having no
    // panel.
    const bool hasPanel = sel >= 0 && sel <= 20 && sel != 1;
    const QString tag = hasPanel ? v.panelTag[size_t(sel)] : QString();
    const QString& reg = v.currentReg;
    // The joining の appears when both parts are there; with one of them empty the other stands
    // alone after the indent.
    p.panel3 =
        indent + (reg.isEmpty() ? tag : reg + (tag.isEmpty() ? QString() : QStringLiteral(" の") + tag));
    const QString legend = sel >= 2 && sel <= 17 ? print::MarkLegend(sel, s.legend) : tag;
    const QString header = hasPanel ? statusCaption(v.panelCaption[size_t(sel)]) : QString();
    // Without a header caption the whole line stays empty, even where there is a legend.
    p.panel2 = header.isEmpty() ? QString() : QStringLiteral("　") + header + QStringLiteral(" ： ") + legend;
    return p;
}

} // namespace lm::jobs
