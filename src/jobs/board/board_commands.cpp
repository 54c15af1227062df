/*
 * Carries out what the board's buttons ask for: deleting a job, loading the grid, searching, and
 * starting outside tools. The BoardFlow functions choose or wrap a command and turn its result
 * into what the screen does next, while the BoardCmd functions do the work itself. They share the
 * BoardSnapshot, whose table, standing row and sticker state they read and update. Everything that
 * touches the window goes through ports, and the databases are read and changed here through the
 * store calls.
 */
#include "jobs/board/board_commands.h"

#include "base/config_paths.h"
#include "base/ext_process.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "jobs/board/board_events.h"
#include "jobs/board/board_grid.h"
#include "jobs/board/board_layout.h"
#include "jobs/board/job_delete.h"
#include "platform/env/prompter.h"
#include "settings/mesinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/car_model_master.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "store/wheelbase_master.h"
#include "vehicle/vehicle_id.h"

namespace lm::jobs
{

namespace
{

// Calls a port only if it is set, so a caller may leave out those it doesn't need; an unset one is
// skipped without notice and a port's return value is dropped.
template <typename F, typename... A> void callPort(const F& port, A&&... args)
{
    if (port)
        port(std::forward<A>(args)...);
}

// Asks the delete questions for the job and deletes it on Yes; true when it was deleted.
bool deleteJob(BoardSnapshot& s, const DeleteTarget& target, const QString& details, bool hidden,
               const BoardCommandPorts& ports)
{
    int msg = 0;
    IndexRec index;
    index.車両ID = target.id;
    // Only this read is checked: if it fails, the questions are built with no progress value
    // instead of the one in an unread record.
    const bool indexRead = Index_Access(0, index, msg) == DbOk;
    ShashuRec model;
    model.車両ID = target.id;
    SharyoRec car;
    car.車両ID = target.id;
    Shashu_Access(0, model, msg);
    Sharyo_Access(0, car, msg);
    // The records have been copied into index, model and car by now, so the questions and date
    // updates below work without reading them again.
    AllDB_Close();
    const DeleteQuestions q =
        JobDelete_Questions(details, indexRead ? std::optional<int32_t>(index.進捗状況1) : std::nullopt,
                            s.settings, settings::mesIni().BrakeTesters);
    bool yes = true;
    int buttons = 4 + 256;
    // A refusal shows its text and leaves yes at true; what happens next is for
    // JobDelete_WarningAnswer to decide from the warning's kind.
    if (q.warning.kind == LineReserveWarning::Kind::Refuse)
        Msg_Critical(q.warning.text, JobDelete_Title);
    else if (q.warning.kind == LineReserveWarning::Kind::Ask)
        yes = Msg_Question(q.warning.text, JobDelete_Title, buttons) == AnsYes;
    const WarningAnswer answer = JobDelete_WarningAnswer(q.warning, yes);
    // Both follow-ups are carried out before goOn is looked at, so they take effect even when the
    // job then stays.
    if (answer.activate)
        callPort(ports.activate);
    if (answer.cancelReservation)
        callPort(ports.cancelReservation);
    buttons = 4 + 256;
    if (!answer.goOn || Msg_Question(q.confirm, JobDelete_Title, buttons) != AnsYes)
        return false;
    // The date updates use the model and vehicle records read before the deletion, and run only
    // once the user has confirmed.
    if (q.modelDates)
        CarModel_UpdateDate(1, model.車種コード, msg, car.車種DB);
    if (q.wheelbaseDates)
        Wheelbase_UpdateDate(model.型式, car.車種DB, 1);
    // A hidden delete differs here only in the second argument, which is false for it and true for
    // an ordinary one.
    return Delete_Job(target.id, !hidden, false, s.settings);
}

} // namespace

// Deletes the job at `row` and takes that row out of the table. An outcome with deleted false
// covers a row without a job, missing details, a declined question and a failed deletion alike,
// and in those cases the table is left as it was.
DeleteOutcome BoardCmd_Delete(BoardSnapshot& s, int row, bool hidden, const BoardCommandPorts& ports)
{
    const JobDbSession session;
    if (hidden) {
        const QString text = JobDelete_HiddenText(settings::sysIni().LinkSystemName());
        // Shown at least once, then again for as long as the port reports the keys held; without
        // that port, exactly once.
        do
            Msg_Info(text, JobDelete_HiddenTitle);
        while (ports.hiddenKeysHeld && ports.hiddenKeysHeld());
    }
    // Comes before the first return, so the board is enabled even when there turns out to be
    // nothing to delete.
    callPort(ports.enableBoard);
    DeleteOutcome out;
    const std::optional<DeleteTarget> target = JobDelete_Target(s.table, row);
    if (!target)
        return out;
    callPort(ports.setCurCarIdDisp, target->disp);
    const std::optional<QString> details = JobDelete_Details(target->disp, target->id);
    if (!details || !deleteJob(s, *target, *details, hidden, ports))
        return out;
    // The row leaves the board in place: no reload, so the rows around it keep their order and marks.
    Rows_RemoveAt(s.table, row);
    out.deleted = true;
    // Takes the row count after the removal, so the row chosen fits the shortened table.
    out.selectRow = Board_RowAfterDelete(row, s.table.rowCount);
    return out;
}

DeleteFinish BoardFlow_Delete(BoardSnapshot& s, int row, bool hidden, const BoardCommandPorts& ports)
{
    const DeleteOutcome out = BoardCmd_Delete(s, row, hidden, ports);
    DeleteFinish done;
    if (out.deleted) {
        // The standing row is stored in the snapshot before the reload is requested, so that the
        // reload can come back to it.
        s.standOn = out.selectRow;
        done.outcome.request.reload = true;
        done.outcome.request.focus = Control<BoardControl>{BoardControl::TDBGrid1};
    }
    // Asked for only when nothing was deleted and the window state is not 0; without a windowState
    // port it stays off.
    done.guidePanel = !out.deleted && ports.windowState && ports.windowState() != 0;
    return done;
}

GridLoadFinish BoardFlow_Load(BoardSnapshot& s)
{
    const GridLoadOutcome out = Grid_Load(s.table, {s.SortType, s.SortSeq, s.DispType}, s.settings);
    GridLoadFinish done;
    // Ending the program and a failed load both return before the snapshot's sticker state is
    // touched, so the earlier values stand. `loaded` is false in both, and only the close outcome
    // tells them apart.
    if (out.endProgram) {
        done.outcome = ScreenOutcome<>::close();
        return done;
    }
    if (!out.loaded)
        return done;
    done.loaded = true;
    s.StickerUnconfirmed = out.stickerUnconfirmed;
    s.StickerJobs = out.stickerJobs;
    s.StickerJobs.sort(); // the same jobs whatever the board's order
    if (s.settings.LineDouble == 1)
        done.caption = out.caption;
    return done;
}

void BoardFlow_Search(int action, const QString& searchCarId, const QString& carIdDisp,
                      const BoardButtonPorts& ports)
{
    const SearchPlan p = Board_SearchPlan(action);
    // Done before anything opens, so the search starts from the current criteria.
    if (p.reloadCriteria)
        settings::MesIni_ReloadWhenChanged();
    // The screen opened for the picked vehicle is handed it, and asks for no vehicle of its own.
    BoardHandOff handOff;
    if (p.pickedVehicle) {
        // The converted number serves both as the vehicle handed over and as the picked vehicle's
        // id, so the two can't differ.
        handOff.vehicle.id = RegNo_Convert(searchCarId, 0);
        handOff.picked = PickedVehicle{handOff.vehicle.id, carIdDisp};
    }
    handOff.newJob = p.newJob;
    // A plan that names a screen wins over its menu command; with neither, nothing opens.
    if (p.screen)
        callPort(ports.open, Board_SearchOpening(p, handOff));
    else if (!p.menu.isEmpty())
        callPort(ports.runMenu, p.menu, handOff);
}

// Maps a button to its command under the current settings and sends it to the matching port. End
// alone returns a close outcome; the other commands return an empty one, whatever their port did.
ScreenOutcome<> BoardFlow_Button(int index, bool ctrl, bool shift, const BoardSnapshot& s,
                                 const BoardButtonPorts& ports)
{
    switch (Board_ButtonCommand(index, s.settings)) {
    case BoardCommand::NewJob:
        callPort(ports.runMenu, QStringLiteral("mnuInput_A"), BoardHandOff{.newJob = true});
        break;
    case BoardCommand::Delete:
        // The held keys matter to this command alone: with the settings they decide whether the
        // delete is the hidden kind.
        callPort(ports.deleteJob, Board_HiddenDelete(ctrl, shift, s.settings));
        break;
    case BoardCommand::Reserve:
        callPort(ports.runMenu, QStringLiteral("mnuInput_L"), BoardHandOff{});
        break;
    case BoardCommand::End:
        callPort(ports.leave);
        return ScreenOutcome<>::close();
    case BoardCommand::Measuring:
        callPort(ports.measuring);
        break;
    case BoardCommand::Search:
        callPort(ports.search);
        break;
    case BoardCommand::ProcessListScreen:
        callPort(ports.open, ScreenOpening(ScreenId::IndexPrtForm));
        break;
    case BoardCommand::PrintList:
        callPort(ports.printList);
        break;
    case BoardCommand::FlagTool:
        BoardCmd_FlagTool(s);
        break;
    case BoardCommand::Scanner: {
        // The two scannerRuns calls bracket the tool's run, and the intake opens only after the
        // second.
        callPort(ports.scannerRuns, true);
        const int record = BoardCmd_Scanner(s);
        callPort(ports.scannerRuns, false);
        // The tool's exit code is the number of the record it read; below 1 it read nothing. The intake
        // opens for a new job with that record.
        if (record >= 1)
            callPort(ports.runMenu, QStringLiteral("mnuInput_A"),
                     BoardHandOff{.scannedRecord = record, .newJob = true});
        break;
    }
    case BoardCommand::OcrPaper:
        callPort(ports.open, Screen_Opening<ScreenId::OCRPaperSelForm>({PaperList::OnlineMenu}));
        break;
    case BoardCommand::Tecset:
        callPort(ports.tecset);
        break;
    case BoardCommand::None:
        break;
    }
    return {};
}

// Returns true once the question has been put, whether it was answered Yes or No; false means
// there was no job or no display number to ask about.
bool BoardCmd_Tecset(const BoardSnapshot& s, int row, const BoardCommandPorts& ports)
{
    // Without a current row the request does nothing; the link takes the vehicle as stored.
    const std::optional<DeleteTarget> job = JobDelete_Target(s.table, row);
    if (!job || job->disp.isEmpty())
        return false;
    int buttons = 4 + 256;
    if (Msg_Question(job->disp + QStringLiteral(" をトヨタ TECSETへ要求します") + QStringLiteral("\r\n\r\n") +
                         QStringLiteral("要求して宜しいですか？"),
                     QString(), buttons) == AnsYes) {
        // The timers are off only for the length of the request, and a No never touches them.
        callPort(ports.timers, false);
        callPort(ports.tecsetRequest, job->id);
        callPort(ports.timers, true);
    }
    return true;
}

void BoardCmd_FlagTool(const BoardSnapshot& s)
{
    const QString tool = cfgpath::toLocal(FlagTool_Program(s.FlagToolDir));
    const QString folder = cfgpath::toLocal(FlagTool_Folder(s.FlagToolDir));
    ExtProcess_Run(tool, {},
                   {QStringLiteral("フラグ操作ツールの起動時にエラーが発生しました｡"),
                    cfgpath::join(folder, QStringLiteral("フラグ操作ツールが存在しません｡"))},
                   nullptr, true, true, true);
}

int BoardCmd_Scanner(const BoardSnapshot& s)
{
    const ExtRun scan = ExtProcess_Run(s.settings.ScanToolPath,
                                       {QStringLiteral("LM"), QStringLiteral("1"), QStringLiteral("-1")},
                                       {QStringLiteral("車検証読み取り機能の起動時にエラーが発生しました｡"),
                                        s.settings.ScanToolPath + QStringLiteral("が存在しません｡")},
                                       nullptr, true, true, true);
    // Exit code 3 comes back as 3, while 0 and negative codes come back as 0, so the caller has
    // one value for nothing read.
    return scan.exitCode >= 1 ? scan.exitCode : 0;
}

void BoardCmd_Measuring(const CompanionWindows& windows)
{
    MeasuringProgram_Bring(windows);
}

} // namespace lm::jobs
